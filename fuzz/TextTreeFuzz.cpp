// The text-tree loader on any bytes: decoded and loaded into a tree, or
// refused as not text. Whatever it accepts is valid UTF-16, and reads back
// the same once written with a byte-order mark in each encoding it knows.
#include <QByteArray>
#include <QStringEncoder>
#include <cstdint>
#include <string>

#include "FuzzApplication.h"
#include "kiv/platform/KivExceptions.h"
#include "tree/text/TreeTextLoad.h"

namespace {

// The text written with a mark in Encoding must decode to itself.
void CheckReadsBackWithMark(const QString& Text, QStringConverter::Encoding Encoding) {
  QStringEncoder Encoder(Encoding, QStringConverter::Flag::WriteBom);
  const QByteArray Marked = Encoder(Text);
  const std::string Name = QStringConverter::nameForEncoding(Encoding);
  QString Again;
  try {
    Again = kiv::DecodeTextFile(Marked);
  } catch (const kiv::EReadError& E) {
    kiv::fuzz::Finding("an accepted text written as " + Name + " with a mark is refused: " + E.what());
  }
  if (Again != Text)
    kiv::fuzz::Finding("an accepted text written as " + Name + " with a mark reads back as another: " +
                       std::to_string(Text.size()) + " characters, then " + std::to_string(Again.size()));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* Argc, char*** Argv) {
  kiv::fuzz::StartApplication(Argc, Argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  const QByteArray Bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(Data), qsizetype(Size));
  QString Text;
  try {
    Text = kiv::DecodeTextFile(Bytes);
  } catch (const kiv::EReadError&) {
    return 0;
  }
  if (!Text.isValidUtf16()) kiv::fuzz::Finding("an accepted text holds a lone surrogate");
  for (const auto Encoding : {QStringConverter::Utf8, QStringConverter::Utf16LE, QStringConverter::Utf16BE})
    CheckReadsBackWithMark(Text, Encoding);
  kiv::TTree Tree(nullptr);
  Tree.LoadFromStrings(kiv::SplitTextLines(Text));
  return 0;
}
