#include "KivTreeArgs.h"

#include <QRegularExpression>
#include <limits>

namespace kivtree {

namespace {

constexpr int MaxShapeCount = 1000000;
constexpr int MaxPictureSide = 16384;
constexpr int MaxZoomPercent = 10000;

[[noreturn]] void Fail(const QString& Message) { throw EUsageError(Message.toStdString()); }

// Walks the arguments, handing out option values.
class TArgumentReader {
 public:
  explicit TArgumentReader(const QStringList& Arguments) : FArguments(Arguments) {}

  bool AtEnd() const { return FIndex >= FArguments.size(); }
  QString Next() { return FArguments[FIndex++]; }
  QString ValueOf(const QString& Option) {
    if (AtEnd()) Fail(Option + " needs a value");
    return Next();
  }

 private:
  const QStringList& FArguments;
  qsizetype FIndex = 0;
};

int ParseInteger(const QString& Option, const QString& Text, int Min, int Max) {
  bool Ok = false;
  const qlonglong Value = Text.toLongLong(&Ok);
  if (!Ok || Value < Min || Value > Max)
    Fail(QStringLiteral("%1 expects a whole number from %2 to %3, not '%4'")
             .arg(Option)
             .arg(Min)
             .arg(Max)
             .arg(Text));
  return int(Value);
}

void ParseSize(TArguments& Args, const QString& Text) {
  const QRegularExpressionMatch Match = QRegularExpression(QStringLiteral("^(\\d+)[xX](\\d+)$")).match(Text);
  if (!Match.hasMatch()) Fail(QStringLiteral("--size expects WIDTHxHEIGHT, not '%1'").arg(Text));
  Args.Width = ParseInteger(QStringLiteral("--size"), Match.captured(1), 1, MaxPictureSide);
  Args.Height = ParseInteger(QStringLiteral("--size"), Match.captured(2), 1, MaxPictureSide);
}

void ParseOffset(TArguments& Args, const QString& Text) {
  const QRegularExpressionMatch Match = QRegularExpression(QStringLiteral("^(-?\\d+),(-?\\d+)$")).match(Text);
  if (!Match.hasMatch()) Fail(QStringLiteral("--offset expects X,Y, not '%1'").arg(Text));
  constexpr int Limit = std::numeric_limits<int>::max() / 2;
  Args.OffsetX = ParseInteger(QStringLiteral("--offset"), Match.captured(1), -Limit, Limit);
  Args.OffsetY = ParseInteger(QStringLiteral("--offset"), Match.captured(2), -Limit, Limit);
  Args.HasOffset = true;
}

std::uint64_t ParseSeed(const QString& Text) {
  bool Ok = false;
  const qulonglong Value = Text.toULongLong(&Ok);
  if (!Ok) Fail(QStringLiteral("--seed expects a whole number of 0 or more, not '%1'").arg(Text));
  return Value;
}

TArguments ParseRandom(TArgumentReader& Reader) {
  TArguments Args;
  Args.Command = TCommand::Random;
  bool HasCount = false;
  while (!Reader.AtEnd()) {
    const QString Option = Reader.Next();
    if (Option == u"--count") {
      Args.Count = ParseInteger(Option, Reader.ValueOf(Option), 1, MaxShapeCount);
      HasCount = true;
    } else if (Option == u"--seed") {
      Args.Seed = ParseSeed(Reader.ValueOf(Option));
    } else if (Option == u"--connections") {
      Args.Connections = true;
    } else if (Option == u"--out") {
      Args.Output = Reader.ValueOf(Option);
    } else {
      Fail(QStringLiteral("unknown option '%1' for random").arg(Option));
    }
  }
  if (!HasCount) Fail(QStringLiteral("random needs --count N"));
  return Args;
}

TArguments ParseRender(TArgumentReader& Reader) {
  TArguments Args;
  Args.Command = TCommand::Render;
  while (!Reader.AtEnd()) {
    const QString Argument = Reader.Next();
    if (Argument == u"--out") {
      Args.Output = Reader.ValueOf(Argument);
    } else if (Argument == u"--size") {
      ParseSize(Args, Reader.ValueOf(Argument));
    } else if (Argument == u"--offset") {
      ParseOffset(Args, Reader.ValueOf(Argument));
    } else if (Argument == u"--zoom") {
      Args.Zoom = ParseInteger(Argument, Reader.ValueOf(Argument), 1, MaxZoomPercent);
    } else if (Argument == u"--expand") {
      Args.Expand = true;
    } else if (Argument.startsWith(u"--") || !Args.Input.isEmpty()) {
      Fail(QStringLiteral("unexpected argument '%1' for render").arg(Argument));
    } else {
      Args.Input = Argument;
    }
  }
  if (Args.Input.isEmpty()) Fail(QStringLiteral("render needs an INPUT file"));
  if (Args.HasOffset && !Args.Width) Fail(QStringLiteral("--offset needs --size"));
  return Args;
}

}  // namespace

TArguments ParseArguments(const QStringList& Arguments) {
  if (Arguments.isEmpty()) Fail(QStringLiteral("no command given (try --help)"));
  if (Arguments.contains(QStringLiteral("--help")) || Arguments.contains(QStringLiteral("-h")))
    return TArguments{};
  TArgumentReader Reader(Arguments);
  const QString Command = Reader.Next();
  TArguments Args;
  if (Command == u"random")
    Args = ParseRandom(Reader);
  else if (Command == u"render")
    Args = ParseRender(Reader);
  else
    Fail(QStringLiteral("unknown command '%1' (try --help)").arg(Command));
  if (Args.Output.isEmpty()) Fail(QStringLiteral("%1 needs --out FILE").arg(Command));
  return Args;
}

QString UsageText() {
  return QStringLiteral(
      "Usage:\n"
      "  kivtree random --count N [--seed S] [--connections] --out FILE\n"
      "      A random diagram of N shapes (the demo's, over an area that grows with N),\n"
      "      with 666 straight connections when --connections is given. FILE ending in\n"
      "      .png, .bmp, .jpg, .jpeg or .svg receives a picture of the whole diagram,\n"
      "      any other name the diagram as a stored form.\n"
      "  kivtree render INPUT --out IMAGE [--size WxH] [--offset X,Y] [--zoom PERCENT]\n"
      "                 [--expand]\n"
      "      Draws a stored-form diagram or an indented text tree (one node per line,\n"
      "      one leading blank per level) into a PNG, BMP, JPEG or SVG picture. With\n"
      "      --size, a view of that size scrolled by the offsets (--offset needs\n"
      "      --size); without it, the whole diagram. --expand opens every node first\n"
      "      (a text tree loads with only its roots showing).\n"
      "  kivtree --help\n"
      "Whole-diagram pictures are drawn at --zoom, or else at 100 % made smaller so\n"
      "that the longer side fits in 4096 pixels. An existing output file is replaced\n"
      "only by a complete new one. Work that takes longer than a second shows its\n"
      "progress on standard error when that is a terminal.\n"
      "Exit status: 0 done, 1 failure, 2 bad arguments.\n");
}

}  // namespace kivtree
