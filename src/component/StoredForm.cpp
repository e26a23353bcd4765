/*
 * Public entry points that turn components and persistent objects into stored-form text and back,
 * and move that text to and from files. Writing goes through TStoredFormWriter. Reading builds a
 * TReadScope, hands it and the text to a TStoredFormReader, reads the object header through its
 * parser, then lets the reader fill the body. ReadComponentInto reads the text twice, first into a
 * throwaway instance of Root's class and then, only if that succeeded, into Root, so most faults
 * surface before Root changes.
 */
#include "kiv/component/StoredForm.h"

#include <QFile>
#include <QSaveFile>

#include "component/StoredFormReader.h"
#include "component/StoredFormWriter.h"
#include "kiv/component/Component.h"
#include "kiv/platform/KivExceptions.h"

namespace kiv {

namespace {

// Larger files are refused rather than loaded into memory.
constexpr qint64 MaxFormFileSize = qint64(1) << 30;

void NameRoot(TComponent& Root, const TObjectHeader& Header) {
  try {
    // A component error from renaming is turned into a read error carrying the header's line.
    Root.SetName(Header.Name);
  } catch (const EComponentError& E) {
    ThrowReadError(Header.Line, E.what());
  }
}

std::string FileErrorText(const QString& Action, const QString& Path, const QString& Reason) {
  return (Action + " " + Path + ": " + Reason).toStdString();
}

}  // namespace

std::string WriteComponentToString(const TComponent& Root) {
  TStoredFormWriter Writer;
  Writer.WriteComponent(Root);
  return Writer.Text();
}

std::unique_ptr<TComponent> ReadComponentFromString(std::string_view Text, TComponent* Owner,
                                                    std::vector<TStoredProperty>* RootProperties) {
  TReadScope Scope;
  Scope.Outer = Owner;
  TStoredFormReader Reader(Text, std::move(Scope));
  const TObjectHeader Header = Reader.Parser().ReadObjectHeader();
  std::unique_ptr<TComponent> Root(
      TStoredFormReader::Create(TStoredFormReader::CreatableClass(Header), Owner, Header.Line));
  NameRoot(*Root, Header);
  Reader.ReadRootBody(*Root, Header);
  // Only the property lines written directly on the root block are copied out, so
  // ApplyStoredProperties can replay them later.
  if (RootProperties) *RootProperties = Reader.RootProperties();
  return Root;
}

void ApplyStoredProperties(TComponent& Root, const std::vector<TStoredProperty>& Properties) {
  TReadScope Scope;
  Scope.Outer = Root.Owner();
  // With empty text, the reader only applies and resolves Properties, and it also looks references
  // up among the components of Root's owner.
  TStoredFormReader Reader(std::string_view(), std::move(Scope));
  Reader.ApplyProperties(Root, Properties);
}

void ReadComponentInto(TComponent& Root, std::string_view Text) {
  {
    TReadScope Scope;
    // The trial pass treats Root's current name as an alias of the root and refuses child names
    // Root already holds, as the real pass would meet them.
    Scope.RootAliases.push_back(Root.Name());
    Scope.ReservedNames = &Root;
    Scope.Outer = Root.Owner();
    TStoredFormReader Trial(Text, std::move(Scope));
    const TObjectHeader Header = Trial.Parser().ReadObjectHeader();
    if (Header.ClassName != Root.ClassName())
      ThrowReadError(Header.Line,
                     "expected an object of class " + Root.ClassName() + ", found " + Header.ClassName);
    if (!Root.ClassInfo().Create)
      ThrowReadError(Header.Line, "class '" + Root.ClassName() + "' cannot be created from a stored form");
    const std::unique_ptr<TComponent> StandIn(
        TStoredFormReader::Create(Root.ClassInfo(), nullptr, Header.Line));
    Trial.ReadRootBody(*StandIn, Header);
  }
  // The text read cleanly into the stand-in, so it reads the same way into
  // Root. Should a class still fail the second time, its new components go.
  TReadScope Scope;
  Scope.Outer = Root.Owner();
  TStoredFormReader Reader(Text, std::move(Scope));
  const TObjectHeader Header = Reader.Parser().ReadObjectHeader();
  try {
    Reader.ReadRootBody(Root, Header);
  } catch (...) {
    // Components made during the failed pass are deleted newest first, and Root's loading flag is
    // cleared before the error is rethrown.
    for (auto It = Reader.Created().rbegin(); It != Reader.Created().rend(); ++It) delete *It;
    Root.SetLoading(false);
    throw;
  }
}

std::string WritePersistentToString(const TPersistent& Object) {
  TStoredFormWriter Writer;
  Writer.WriteProperties(Object, std::string_view(), 0);
  return Writer.Text();
}

void ReadPersistentFromString(TPersistent& Object, std::string_view Text) {
  TReadScope Scope;
  // Only a component has an owner whose children the properties may reference.
  if (const auto* Component = dynamic_cast<const TComponent*>(&Object)) Scope.Outer = Component->Owner();
  TStoredFormReader Reader(Text, std::move(Scope));
  Reader.ReadPropertyLines(Object);
}

void WriteComponentToFile(const TComponent& Root, const QString& Path) {
  const std::string Text = WriteComponentToString(Root);
  // QSaveFile writes to a temporary file and replaces Path only on commit, so a failed write
  // leaves any existing file as it was.
  QSaveFile File(Path);
  if (!File.open(QIODevice::WriteOnly))
    throw EFileError(FileErrorText("Cannot create", Path, File.errorString()));
  const auto Size = static_cast<qint64>(Text.size());
  if (File.write(Text.data(), Size) != Size || !File.commit())
    throw EFileError(FileErrorText("Cannot write", Path, File.errorString()));
}

std::unique_ptr<TComponent> ReadComponentFromFile(const QString& Path, TComponent* Owner) {
  QFile File(Path);
  if (!File.open(QIODevice::ReadOnly))
    throw EFileError(FileErrorText("Cannot open", Path, File.errorString()));
  // Checked before readAll, so an oversized file is never loaded.
  if (File.size() > MaxFormFileSize)
    throw EReadError(Path.toStdString() + ": a stored form larger than 1 GiB is refused");
  const QByteArray Data = File.readAll();
  if (File.error() != QFileDevice::NoError)
    throw EFileError(FileErrorText("Cannot read", Path, File.errorString()));
  try {
    return ReadComponentFromString(std::string_view(Data.constData(), static_cast<std::size_t>(Data.size())),
                                   Owner);
  } catch (const EReadError& E) {
    throw EReadError(Path.toStdString() + ": " + E.what());
  }
}

}  // namespace kiv
