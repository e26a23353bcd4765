// Indented text trees read in: a file's bytes decoded, the text split into
// lines, and the lines added to a tree as nodes.
#include "tree/text/TreeTextLoad.h"

#include <QFile>
#include <QStringDecoder>
#include <optional>
#include <string>
#include <utility>

#include "kiv/panel/control/KivPanelExtended.h"
#include "kiv/platform/KivExceptions.h"
#include "kiv/tree/base/TreeHost.h"
#include "kiv/tree/node/TreeNodeShape.h"
#include "panel/control/PanelScope.h"

namespace kiv {

namespace {

bool StartsWith(const QByteArray& Bytes, std::initializer_list<unsigned char> Mark) {
  if (Bytes.size() < qsizetype(Mark.size())) return false;
  qsizetype I = 0;
  for (const unsigned char B : Mark)
    if (static_cast<unsigned char>(Bytes[I++]) != B) return false;
  return true;
}

[[noreturn]] void NotText(const std::string& Why) { throw EReadError("not a text file: " + Why); }

// What is wrong with UTF-16 bytes and the text Qt decoded from them, or
// nothing. Qt's decoder passes lone surrogates through and turns an odd
// final byte into U+FFFD, both without an error, so the check is ours.
std::optional<std::string> Utf16Fault(QByteArrayView Bytes, QStringView Text) {
  if (Bytes.size() % 2 != 0) return "an odd number of bytes";
  for (qsizetype I = 0; I < Text.size(); ++I) {
    if (Text[I].isHighSurrogate() && I + 1 < Text.size() && Text[I + 1].isLowSurrogate())
      ++I;
    else if (Text[I].isSurrogate())
      return "a lone surrogate at character " + std::to_string(I);
  }
  return std::nullopt;
}

// Bytes decoded in one encoding, every character kept, and why they are not
// valid in it (empty when they are). The file's own mark is taken off
// before, so a U+FEFF at the start is a character, not a second mark.
struct TDecoded {
  QString Text;
  std::string Fault;
};

TDecoded DecodeExactly(QStringConverter::Encoding Encoding, QByteArrayView Bytes) {
  QStringDecoder Decoder(Encoding,
                         QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
  TDecoded Result{Decoder(Bytes), {}};
  if (Encoding == QStringConverter::Utf8) {
    if (Decoder.hasError()) Result.Fault = "invalid UTF-8";
  } else if (const std::optional<std::string> Fault = Utf16Fault(Bytes, Result.Text)) {
    Result.Fault = "invalid UTF-16 (" + *Fault + ")";
  }
  return Result;
}

// The text in one encoding; bytes that are not valid in it, or a NUL
// character, mean the input is not text.
QString Decode(QStringConverter::Encoding Encoding, QByteArrayView Bytes) {
  TDecoded Decoded = DecodeExactly(Encoding, Bytes);
  if (!Decoded.Fault.empty()) NotText(Decoded.Fault);
  if (const qsizetype Nul = Decoded.Text.indexOf(QChar(0)); Nul >= 0)
    NotText("a NUL character at character " + std::to_string(Nul));
  return std::move(Decoded.Text);
}

// The byte order of UTF-16 without a mark: Latin characters put their zero
// byte on the high-byte side.
QStringConverter::Encoding Utf16Order(const QByteArray& Bytes) {
  qsizetype EvenZeros = 0, OddZeros = 0;
  for (qsizetype I = 0; I < Bytes.size(); ++I)
    if (Bytes[I] == 0) ++(I % 2 == 0 ? EvenZeros : OddZeros);
  return OddZeros >= EvenZeros ? QStringConverter::Utf16LE : QStringConverter::Utf16BE;
}

[[noreturn]] void NulByte(const QByteArray& Bytes) {
  NotText("a NUL byte at byte " + std::to_string(Bytes.indexOf(char(0))));
}

// UTF-16 without a mark, taken only when every character is an assigned
// one and no control other than tab and line breaks: stray bytes decode to
// unassigned, private or control characters sooner or later.
std::optional<QString> PlainUtf16(QStringConverter::Encoding Encoding, QByteArrayView Bytes) {
  TDecoded Decoded = DecodeExactly(Encoding, Bytes);
  if (!Decoded.Fault.empty()) return std::nullopt;
  for (const char32_t C : QStringView(Decoded.Text).toUcs4()) {
    switch (QChar::category(C)) {
      case QChar::Other_Control:
        if (C != U'\t' && C != U'\r' && C != U'\n') return std::nullopt;
        break;
      case QChar::Other_NotAssigned:
      case QChar::Other_PrivateUse:
        return std::nullopt;
      default:
        break;
    }
  }
  return std::move(Decoded.Text);
}

// A line's leading blanks (code 32 only; tabs are text).
qsizetype LeadingBlanks(const QString& Line) {
  qsizetype Count = 0;
  while (Count < Line.size() && Line[Count] == u' ') ++Count;
  return Count;
}

}  // namespace

QString DecodeTextFile(const QByteArray& Bytes) {
  const QByteArrayView View(Bytes);
  // Exactly one mark, the file's own, is taken off.
  if (StartsWith(Bytes, {0xEF, 0xBB, 0xBF})) return Decode(QStringConverter::Utf8, View.sliced(3));
  if (StartsWith(Bytes, {0xFF, 0xFE})) return Decode(QStringConverter::Utf16LE, View.sliced(2));
  if (StartsWith(Bytes, {0xFE, 0xFF})) return Decode(QStringConverter::Utf16BE, View.sliced(2));
  TDecoded Utf8 = DecodeExactly(QStringConverter::Utf8, View);
  const bool IsUtf8 = Utf8.Fault.empty();
  // Zero bytes mean UTF-16 when they are a quarter of the bytes or more
  // (Latin text) or when the bytes are no UTF-8 (other scripts); a few zero
  // bytes in UTF-8 are NUL characters.
  if (const qsizetype Zeros = Bytes.count(char(0)); Zeros > 0) {
    if (IsUtf8 && 4 * Zeros < Bytes.size()) NulByte(Bytes);
    if (const std::optional<QString> Wide = PlainUtf16(Utf16Order(Bytes), View)) return *Wide;
    NulByte(Bytes);
  }
  if (IsUtf8) return std::move(Utf8.Text);
  // One line in no Latin script, as SaveToTextFile writes it without a line end.
  if (const std::optional<QString> Wide = PlainUtf16(QStringConverter::Utf16LE, View)) return *Wide;
  NotText("invalid UTF-8 (and no byte-order mark)");
}

QStringList SplitTextLines(const QString& Text) {
  QStringList Lines;
  qsizetype Start = 0;
  for (qsizetype I = 0; I < Text.size(); ++I) {
    if (Text[I] != u'\r' && Text[I] != u'\n') continue;
    Lines.append(Text.sliced(Start, I - Start));
    if (Text[I] == u'\r' && I + 1 < Text.size() && Text[I + 1] == u'\n') ++I;
    Start = I + 1;
  }
  if (Start < Text.size()) Lines.append(Text.sliced(Start));
  return Lines;
}

QStringList ReadTextFileLines(const QString& FileName) {
  QFile File(FileName);
  if (!File.open(QIODevice::ReadOnly))
    throw EFileError("Cannot open " + FileName.toStdString() + ": " + File.errorString().toStdString());
  const QByteArray Bytes = File.readAll();
  if (File.error() != QFileDevice::NoError)
    throw EFileError("Cannot read " + FileName.toStdString() + ": " + File.errorString().toStdString());
  try {
    return SplitTextLines(DecodeTextFile(Bytes));
  } catch (const EReadError& E) {
    throw EReadError(FileName.toStdString() + ": " + E.what());
  }
}

TTreeNodeShape* AddTextLines(ITreeHost& Tree, const QStringList& Strings) {
  const auto AddRoot = [&Tree](const QString& Text) {
    TTreeNodeShape* Root = Tree.AddShape(0, 0, Text, nullptr);
    Tree.Panel().Invalidate();
    return Root;
  };
  // A new node at the level of Current: a brother, or a root beside a root.
  const auto AddBeside = [&AddRoot](TTreeNodeShape* Current, const QString& Text) {
    return Current->Parent() ? Current->Parent()->AddChild(Text) : AddRoot(Text);
  };
  TTreeNodeShape* First = nullptr;
  TTreeNodeShape* Current = nullptr;
  qsizetype Level = 0;
  for (const QString& Line : Strings) {
    if (!First) {
      // The first line is a root whatever its indentation, blanks included.
      First = Current = AddRoot(Line);
      continue;
    }
    const qsizetype Depth = LeadingBlanks(Line);
    const QString Text = Line.sliced(Depth);
    if (Depth == 0) {
      Current = AddRoot(Text);
      Level = 0;
    } else if (Depth == Level) {
      Current = AddBeside(Current, Text);
    } else if (Depth > Level) {
      // A deeper jump is still one level.
      Current = Current->AddChild(Text);
      ++Level;
    } else {
      while (Level > Depth) {
        Current = Current->Parent();
        --Level;
      }
      Current = AddBeside(Current, Text);
    }
  }
  return First;
}

}  // namespace kiv
