#include "kiv/tree/files/TreeFile.h"

#include <QFile>
#include <QSaveFile>
#include <QUndoStack>
#include <algorithm>
#include <cctype>
#include <functional>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "component/StoredFormWriter.h"
#include "kiv/canvas/contract/View3DOptions.h"
#include "kiv/component/ClassRegistry.h"
#include "kiv/component/StoredForm.h"
#include "kiv/platform/KivExceptions.h"
#include "kiv/tree/Tree.h"
#include "kiv/tree/connection/TreeConnection.h"
#include "kiv/tree/node/TreeNodeShape.h"
#include "panel/control/PanelScope.h"
#include "tree/files/TreeElementsText.h"
#include "tree/files/TreeFileGlobalFormat.h"
#include "tree/paint/TreePaintIndex.h"

namespace kiv {

namespace {

constexpr char GlobalFormatName[] = "GlobalFormat";
// Larger files are refused rather than loaded into memory.
constexpr qint64 MaxDiagramFileSize = qint64(1) << 30;

void RegisterTreeFileClasses() {
  static const bool Registered = [] {
    RegisterTreeClasses();
    RegisterClass(TTreeGlobalFormat::StaticClassInfo());
    return true;
  }();
  (void)Registered;
}

// The shapes, then the connections written: those of Part, or without it
// all of the tree's in Shapes and Connections order.
template <class F>
void ForEachWrittenElement(const TCustomTree& Tree, const TDiagramPart* Part, F Visit) {
  if (Part) {
    for (const TTreeNodeShape* Shape : Part->Shapes) Visit(*Shape);
    for (const TTreeConnection* Connection : Part->Connections) Visit(*Connection);
    return;
  }
  for (int I = 0; I < Tree.Shapes().Count(); ++I) Visit(*Tree.Shapes().GetShape(I));
  for (int I = 0; I < Tree.Connections().Count(); ++I) Visit(*Tree.Connections().GetConnection(I));
}

std::string LowerName(std::string_view Name) {
  std::string Lower(Name);
  std::transform(Lower.begin(), Lower.end(), Lower.begin(),
                 [](unsigned char C) { return char(std::tolower(C)); });
  return Lower;
}

// The names elements go by in a written diagram, so that parents and
// connection ends can be written as references: an element keeps its own
// name unless it has none or an earlier element took it (ignoring case);
// then it is Shape<n> or Connection<n>, with the first n, counting on from
// the last one given, that no element, no owner of the element and neither
// the tree nor its global format use. Only the elements written count. The
// elements themselves are left as they are.
class TElementNames {
 public:
  TElementNames(const TCustomTree& Tree, const TDiagramPart* Part) {
    FUsed.insert(LowerName(Tree.Name()));
    FUsed.insert(LowerName(GlobalFormatName));
    std::unordered_set<std::string> Taken = FUsed;
    ForEachWrittenElement(Tree, Part, [&](const TCustomTreeElement& Element) {
      if (!Element.Name().empty()) FUsed.insert(LowerName(Element.Name()));
    });
    if (!Part) FGiven.reserve(std::size_t(Tree.Shapes().Count()) + std::size_t(Tree.Connections().Count()));
    int Next = 1;
    ForEachWrittenElement(Tree, Part, [&](const TCustomTreeElement& Element) {
      if (!Element.Name().empty() && Taken.insert(LowerName(Element.Name())).second) return;
      const bool IsShape = dynamic_cast<const TTreeNodeShape*>(&Element) != nullptr;
      FGiven.emplace(&Element, FreeName(IsShape ? "Shape" : "Connection", Element, Next));
    });
  }

  const std::string& NameOf(const TComponent& Component) const {
    const auto Given = FGiven.find(&Component);
    return Given == FGiven.end() ? Component.Name() : Given->second;
  }

 private:
  // The first Base<n>, from Next on, that is free. Names given before are
  // all below Next but the last one, which Next still counts (shapes are all
  // named before the first connection, so no base comes back).
  std::string FreeName(const std::string& Base, const TComponent& Element, int& Next) {
    for (;; ++Next) {
      std::string Candidate = Base + std::to_string(Next);
      if (Candidate == FLastGiven || FUsed.contains(LowerName(Candidate))) continue;
      if (Element.Owner() && Element.Owner()->FindComponent(Candidate)) continue;
      FLastGiven = Candidate;
      return Candidate;
    }
  }

  std::unordered_set<std::string> FUsed;  // lower case
  std::string FLastGiven;
  std::unordered_map<const TComponent*, std::string> FGiven;
};

std::string FileError(const char* Action, const QString& Path, const QString& Reason) {
  return std::string(Action) + " " + Path.toStdString() + ": " + Reason.toStdString();
}

// Formats of the global-format blocks go straight into the tree; the blocks
// themselves are no part of the diagram.
void DropGlobalFormatBlocks(TCustomTree& Tree) {
  for (int I = Tree.ComponentCount() - 1; I >= 0; --I)
    if (auto* Block = dynamic_cast<TTreeGlobalFormat*>(Tree.Components(I))) delete Block;
}

// A component of the stand-in whose name the tree would still hold after
// Clear: reading into the tree would fail half-way, so refuse now.
void CheckNamesFree(const TCustomTree& Tree, const TCustomTree& StandIn) {
  for (int I = 0; I < StandIn.ComponentCount(); ++I) {
    const TComponent* Existing = Tree.FindComponent(StandIn.Components(I)->Name());
    if (Existing && !dynamic_cast<const TCustomTreeElement*>(Existing) &&
        !dynamic_cast<const TTreeGlobalFormat*>(Existing))
      throw EReadError("A component named " + Existing->Name() + " already exists");
  }
}

// Whether the stand-in holds nothing but elements and global-format blocks.
bool OnlyElementsRead(const TCustomTree& StandIn) {
  for (int I = 0; I < StandIn.ComponentCount(); ++I) {
    const TComponent* Component = StandIn.Components(I);
    if (!dynamic_cast<const TCustomTreeElement*>(Component) &&
        !dynamic_cast<const TTreeGlobalFormat*>(Component))
      return false;
  }
  return true;
}

// The elements of a stand-in, in the order they were read, with the
// stand-in's lists emptied at once, so that no element searches them on its
// way out.
std::vector<TCustomTreeElement*> TakeElements(TCustomTree& StandIn) {
  std::vector<TCustomTreeElement*> Elements;
  Elements.reserve(std::size_t(StandIn.ComponentCount()));
  for (int I = 0; I < StandIn.ComponentCount(); ++I)
    if (auto* Element = dynamic_cast<TCustomTreeElement*>(StandIn.Components(I))) Elements.push_back(Element);
  StandIn.Selected().Clear();
  StandIn.Connections().SetSelected(nullptr);
  StandIn.Shapes().TTreeList::Clear();
  StandIn.Roots().TTreeList::Clear();
  StandIn.Connections().TTreeList::Clear();
  StandIn.PaintIndex().MarkAllChanged();
  return Elements;
}

// Hands the elements read into the stand-in over to the tree, in the order
// they were read, as if they had been read into it.
void MoveElements(TCustomTree& StandIn, TCustomTree& Tree) {
  for (TCustomTreeElement* Element : TakeElements(StandIn)) {
    Element->SetTree(&Tree);
    Tree.InsertComponent(Element);
  }
}

}  // namespace

namespace {

// Text is handed on in pieces of about this size, so that writing a large
// diagram to a file never holds its whole text.
constexpr std::size_t WriteChunkSize = std::size_t(1) << 20;

// Without Formats, only the elements: no property of the tree, no global
// format. Without Part, every element; with it, those of Part, and no
// reference to the others.
void WriteTree(const TCustomTree& Tree, const std::function<void(std::string_view)>& Out, bool Formats = true,
               const TDiagramPart* Part = nullptr) {
  const TElementNames Names(Tree, Part);
  Out("object " + (Tree.Name().empty() ? std::string() : Tree.Name() + ": ") + Tree.ClassName() + "\n");
  TStoredFormWriter Writer;
  Writer.SetNameOf(
      [&Names](const TComponent& Component) -> const std::string& { return Names.NameOf(Component); });
  std::unordered_set<const TComponent*> InPart;
  if (Part) {
    ForEachWrittenElement(Tree, Part,
                          [&InPart](const TCustomTreeElement& Element) { InPart.insert(&Element); });
    Writer.SetLeftOut([&InPart](const TComponent& Component) {
      return dynamic_cast<const TCustomTreeElement*>(&Component) && !InPart.contains(&Component);
    });
  }
  auto Pass = [&](std::size_t AtLeast) {
    if (Writer.Text().size() < AtLeast) return;
    Out(Writer.Text());
    Writer.ClearText();
  };
  if (Formats) {
    Writer.WriteProperties(Tree, std::string_view(), 2);
    TTreeGlobalFormat GlobalFormat(nullptr, const_cast<TCustomTree*>(&Tree));
    GlobalFormat.SetName(GlobalFormatName);
    Writer.WriteComponent(GlobalFormat, 2);
  }
  ForEachWrittenElement(Tree, Part, [&](const TCustomTreeElement& Element) {
    Writer.WriteComponent(Element, 2);
    Pass(WriteChunkSize);
  });
  Pass(1);
  Out("end\n");
}

}  // namespace

std::string WriteTreeToString(const TCustomTree& Tree) {
  std::string Text;
  WriteTree(Tree, [&Text](std::string_view Piece) { Text += Piece; });
  return Text;
}

void SaveTreeToFile(const TCustomTree& Tree, const QString& FileName) {
  QSaveFile File(FileName);
  if (!File.open(QIODevice::WriteOnly))
    throw EFileError(FileError("Cannot create", FileName, File.errorString()));
  auto WriteFailed = [&] { return EFileError(FileError("Cannot write", FileName, File.errorString())); };
  // The file is written as the text is made; a failure leaves the old file.
  WriteTree(Tree, [&](std::string_view Piece) {
    const auto Size = qint64(Piece.size());
    if (File.write(Piece.data(), Size) != Size) throw WriteFailed();
  });
  if (!File.commit()) throw WriteFailed();
  // What is saved is the state the undo history calls clean.
  if (QUndoStack* Stack = Tree.UndoStack()) Stack->setClean();
}

void ReadTreeFromString(TCustomTree& Tree, std::string_view Text) {
  RegisterTreeFileClasses();
  // Reading into a stand-in finds any fault before the tree changes.
  std::vector<TStoredProperty> TreeProperties;
  const std::unique_ptr<TComponent> Read = ReadComponentFromString(Text, nullptr, &TreeProperties);
  auto* StandIn = dynamic_cast<TCustomTree*>(Read.get());
  if (!StandIn || Read->ClassName() != Tree.ClassName())
    throw EReadError("expected a diagram of class " + Tree.ClassName() + ", found " + Read->ClassName());
  CheckNamesFree(Tree, *StandIn);
  Tree.BeginUpdate();
  TScopeExit EndUpdate([&Tree] { Tree.EndUpdate(); });
  Tree.Clear();
  // Formats the text leaves at their defaults come from the stand-in too.
  Tree.Assign(*StandIn);
  AssignGlobalFormat(Tree.GlobalFormat(), StandIn->GlobalFormat());
  if (OnlyElementsRead(*StandIn)) {
    // As if the text were read into the tree: its own lines, then its
    // elements, which join it while it is still loading.
    Tree.SetLoading(true);
    TScopeExit Loading([&Tree] { Tree.SetLoading(false); });
    ApplyStoredProperties(Tree, TreeProperties);
    Tree.Loaded();
    MoveElements(*StandIn, Tree);
  } else {
    // Other components joined the stand-in as they were read; they join
    // the tree the same way.
    ReadComponentInto(Tree, Text);
    DropGlobalFormatBlocks(Tree);
  }
}

std::string WriteTreeElementsToString(const TCustomTree& Tree) {
  std::string Text;
  WriteTree(
      Tree, [&Text](std::string_view Piece) { Text += Piece; }, false);
  return Text;
}

std::string WriteTreePartToString(const TCustomTree& Tree, const TDiagramPart& Part) {
  std::string Text;
  WriteTree(
      Tree, [&Text](std::string_view Piece) { Text += Piece; }, true, &Part);
  return Text;
}

std::unique_ptr<TCustomTree> ReadDiagramStandIn(std::string_view Text) {
  RegisterTreeFileClasses();
  std::unique_ptr<TComponent> Read = ReadComponentFromString(Text);
  if (!dynamic_cast<TCustomTree*>(Read.get()))
    throw EReadError("expected a diagram, found a " + Read->ClassName());
  return std::unique_ptr<TCustomTree>(static_cast<TCustomTree*>(Read.release()));
}

void ReplaceTreeElements(TCustomTree& Tree, std::string_view Text) {
  const std::unique_ptr<TCustomTree> StandIn = ReadDiagramStandIn(Text);
  if (StandIn->ClassName() != Tree.ClassName() || !OnlyElementsRead(*StandIn))
    throw EReadError("expected the elements of a diagram of class " + Tree.ClassName());
  CheckNamesFree(Tree, *StandIn);
  Tree.BeginUpdate();
  TScopeExit EndUpdate([&Tree] { Tree.EndUpdate(); });
  // Clearing scrolls to the origin; the view stays where it was.
  TView3DOptions& View = Tree.View3DOptions();
  const double HorizOffset = View.HorizOffsetFloat(), VertOffset = View.VertOffsetFloat();
  Tree.Clear();
  View.SetHorizOffsetFloat(HorizOffset);
  View.SetVertOffsetFloat(VertOffset);
  Tree.SetLoading(true);
  TScopeExit Loading([&Tree] { Tree.SetLoading(false); });
  MoveElements(*StandIn, Tree);
}

void AppendTreeElements(TCustomTree& From, TCustomTree& Tree) {
  // Owned and named as the tree's own new shapes are.
  TComponent* Owner = Tree.NoOwnerShapes() ? nullptr : Tree.Owner();
  for (TCustomTreeElement* Element : TakeElements(From)) {
    From.RemoveComponent(Element);
    Element->SetName("");
    if (Owner) Owner->InsertComponent(Element);
    Element->SetTree(&Tree);
    if (auto* Shape = dynamic_cast<TTreeNodeShape*>(Element); Shape && Owner)
      Shape->SetName(Tree.FindFreeName(Shape).toStdString());
  }
}

void LoadTreeFromFile(TCustomTree& Tree, const QString& FileName) {
  QFile File(FileName);
  if (!File.open(QIODevice::ReadOnly))
    throw EFileError(FileError("Cannot open", FileName, File.errorString()));
  if (File.size() > MaxDiagramFileSize)
    throw EReadError(FileName.toStdString() + ": a diagram file larger than 1 GiB is refused");
  const QByteArray Data = File.readAll();
  if (File.error() != QFileDevice::NoError)
    throw EFileError(FileError("Cannot read", FileName, File.errorString()));
  try {
    ReadTreeFromString(Tree, std::string_view(Data.constData(), std::size_t(Data.size())));
  } catch (const EReadError& E) {
    throw EReadError(FileName.toStdString() + ": " + E.what());
  }
}

}  // namespace kiv
