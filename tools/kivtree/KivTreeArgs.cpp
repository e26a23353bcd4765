// kivtree's command line read into its arguments, its help and version.
#include "KivTreeArgs.h"

#include <QRegularExpression>
#include <limits>

#include "KivTreeRender.h"

namespace kivtree {

namespace {

constexpr int MaxShapeCount = 1000000;
constexpr int MaxPictureSide = 16384;
constexpr int MaxZoomPercent = 10000;
constexpr int MinTileSize = 64;

// The paper sizes --page-size knows.
struct TPaperName {
  const char16_t* Name;
  QPageSize::PageSizeId Id;
};
constexpr TPaperName PaperNames[] = {
    {u"A3", QPageSize::A3},         {u"A4", QPageSize::A4},       {u"A5", QPageSize::A5},
    {u"Letter", QPageSize::Letter}, {u"Legal", QPageSize::Legal},
};

// Every parse error ends the whole parse by throwing EUsageError with the message, so the parse
// functions below stop at the first bad argument and never return a partly filled TArguments.
[[noreturn]] void Fail(const QString& Message) { throw EUsageError(Message.toStdString()); }

// Walks the arguments, handing out option values.
class TArgumentReader {
 public:
  // Keeps a reference to the list rather than a copy, so the list must outlive the reader; in
  // ParseArguments it is the caller's Arguments.
  explicit TArgumentReader(const QStringList& Arguments) : FArguments(Arguments) {}

  bool AtEnd() const { return FIndex >= FArguments.size(); }
  // Does not check bounds: callers test AtEnd first, and ParseArguments reaches its first Next
  // only after rejecting an empty list.
  QString Next() { return FArguments[FIndex++]; }
  // Takes the next argument whatever it looks like, so "--out --zoom" makes "--zoom" the output
  // file; only a missing value fails.
  QString ValueOf(const QString& Option) {
    if (AtEnd()) Fail(Option + " needs a value");
    return Next();
  }

 private:
  const QStringList& FArguments;
  qsizetype FIndex = 0;
};

// Reads into 64 bits so that a number too large for int fails the range check instead of wrapping,
// e.g. --count 99999999999 is refused. Min and Max are inclusive.
int ParseInteger(const QString& Option, const QString& Text, int Min, int Max) {
  bool Ok = false;
  const qlonglong Value = Text.toLongLong(&Ok);
  if (!Ok || Value < Min || Value > Max)
    Fail(QStringLiteral("%1 expects a whole number from %2 to %3, not '%4'")
             .arg(Option)
             .arg(Min)
             .arg(Max)
             .arg(Text));
  // The range check above leaves Value within int, so the cast keeps it unchanged.
  return int(Value);
}

void ParseSize(TArguments& Args, const QString& Text) {
  // Only unsigned digits around a single x or X: "800x600" and "800X600" match, "800 x 600" and
  // "-5x10" do not. "0x10" matches but its width of 0 then fails ParseInteger's minimum of 1.
  const QRegularExpressionMatch Match = QRegularExpression(QStringLiteral("^(\\d+)[xX](\\d+)$")).match(Text);
  if (!Match.hasMatch()) Fail(QStringLiteral("--size expects WIDTHxHEIGHT, not '%1'").arg(Text));
  Args.Width = ParseInteger(QStringLiteral("--size"), Match.captured(1), 1, MaxPictureSide);
  Args.Height = ParseInteger(QStringLiteral("--size"), Match.captured(2), 1, MaxPictureSide);
}

void ParseOffset(TArguments& Args, const QString& Text) {
  const QRegularExpressionMatch Match = QRegularExpression(QStringLiteral("^(-?\\d+),(-?\\d+)$")).match(Text);
  if (!Match.hasMatch()) Fail(QStringLiteral("--offset expects X,Y, not '%1'").arg(Text));
  // Each coordinate may be negative and is bounded to half of int's maximum either way.
  constexpr int Limit = std::numeric_limits<int>::max() / 2;
  Args.OffsetX = ParseInteger(QStringLiteral("--offset"), Match.captured(1), -Limit, Limit);
  Args.OffsetY = ParseInteger(QStringLiteral("--offset"), Match.captured(2), -Limit, Limit);
  // A separate flag because 0,0 is a valid offset; ParseRender uses it to require --size.
  Args.HasOffset = true;
}

std::uint64_t ParseSeed(const QString& Text) {
  bool Ok = false;
  const qulonglong Value = Text.toULongLong(&Ok);
  // Any value that fits an unsigned 64-bit number is accepted; there is no upper limit beyond
  // that.
  if (!Ok) Fail(QStringLiteral("--seed expects a whole number of 0 or more, not '%1'").arg(Text));
  return Value;
}

QPageSize::PageSizeId ParsePageSize(const QString& Text) {
  // Matching ignores case, so "a4" and "LETTER" are accepted.
  for (const TPaperName& Paper : PaperNames)
    if (Text.compare(QStringView(Paper.Name), Qt::CaseInsensitive) == 0) return Paper.Id;
  // Fail never returns, so no value is needed after the loop.
  Fail(QStringLiteral("--page-size expects A3, A4, A5, Letter or Legal, not '%1'").arg(Text));
}

// What both commands take: the output and how a whole diagram is drawn.
// False when Option is none of these.
bool ParseOutputOption(TArgumentReader& Reader, const QString& Option, TArguments& Args, bool& HasPageSize) {
  // Returns true when it consumed Option, together with its value if it takes one. Options given
  // twice keep the last value, e.g. "--zoom 50 --zoom 200" leaves 200. HasPageSize records that
  // --page-size was given at all, whatever size it names, so CheckOutput can reject it without
  // --pages.
  TPictureOptions& Picture = Args.Picture;
  if (Option == u"--out") {
    Args.Output = Reader.ValueOf(Option);
  } else if (Option == u"--zoom") {
    Picture.Zoom = ParseInteger(Option, Reader.ValueOf(Option), 1, MaxZoomPercent);
  } else if (Option == u"--tiles") {
    Picture.TilesFolder = Reader.ValueOf(Option);
  } else if (Option == u"--tile-size") {
    Picture.TileSize = ParseInteger(Option, Reader.ValueOf(Option), MinTileSize, MaxPictureSide);
  } else if (Option == u"--pages") {
    Picture.Pages = true;
  } else if (Option == u"--page-size") {
    Picture.PageSize = ParsePageSize(Reader.ValueOf(Option));
    HasPageSize = true;
  } else {
    return false;
  }
  return true;
}

// The output options fit together and with the command.
void CheckOutput(const TArguments& Args, const QString& Command, bool HasPageSize) {
  const TPictureOptions& Picture = Args.Picture;
  // Tiles count as requested only when --tiles named a non-empty folder.
  const bool Tiles = !Picture.TilesFolder.isEmpty();
  if (Tiles && !Args.Output.isEmpty()) Fail(QStringLiteral("give --out FILE or --tiles DIR, not both"));
  if (!Tiles && Args.Output.isEmpty())
    Fail(QStringLiteral("%1 needs --out FILE or --tiles DIR").arg(Command));
  // Compares with DefaultTileSize, so --tile-size given with exactly the default value passes
  // without --tiles.
  if (Picture.TileSize != DefaultTileSize && !Tiles) Fail(QStringLiteral("--tile-size needs --tiles DIR"));
  if (HasPageSize && !Picture.Pages) Fail(QStringLiteral("--page-size needs --pages"));
  if (Picture.Pages && !IsPdfFile(Args.Output)) Fail(QStringLiteral("--pages needs --out FILE.pdf"));
  // Width is nonzero only after --size, whose minimum is 1; random never sets it.
  if (Args.Width && (Tiles || IsPdfFile(Args.Output)))
    Fail(
        QStringLiteral("--size draws a view into a PNG, BMP, JPEG or SVG picture; tiles and PDF hold the "
                       "whole diagram"));
  // Tiles and picture files accept every option checked so far; the remaining case is an output
  // that is not a picture.
  if (Tiles || IsPictureFile(Args.Output)) return;
  // Render has no other form to write, so a non-picture output is an error there; random instead
  // writes the diagram's stored form.
  if (Args.Command == TCommand::Render)
    Fail(QStringLiteral("render writes .png, .bmp, .jpg, .jpeg, .svg or .pdf files, not '%1'")
             .arg(Args.Output));
  // Picture.Zoom is nonzero once --zoom has been parsed, as its minimum is 1.
  if (Picture.Zoom) Fail(QStringLiteral("--zoom is for pictures, not the stored form '%1'").arg(Args.Output));
}

TArguments ParseRandom(TArgumentReader& Reader) {
  TArguments Args;
  Args.Command = TCommand::Random;
  bool HasCount = false, HasPageSize = false;
  // Options may come in any order; only --count is required, and --seed and --connections are
  // optional.
  while (!Reader.AtEnd()) {
    const QString Option = Reader.Next();
    if (ParseOutputOption(Reader, Option, Args, HasPageSize)) continue;
    if (Option == u"--count") {
      Args.Count = ParseInteger(Option, Reader.ValueOf(Option), 1, MaxShapeCount);
      HasCount = true;
    } else if (Option == u"--seed") {
      Args.Seed = ParseSeed(Reader.ValueOf(Option));
    } else if (Option == u"--connections") {
      Args.Connections = true;
    } else {
      Fail(QStringLiteral("unknown option '%1' for random").arg(Option));
    }
  }
  if (!HasCount) Fail(QStringLiteral("random needs --count N"));
  CheckOutput(Args, QStringLiteral("random"), HasPageSize);
  return Args;
}

TArguments ParseRender(TArgumentReader& Reader) {
  TArguments Args;
  Args.Command = TCommand::Render;
  bool HasPageSize = false;
  while (!Reader.AtEnd()) {
    const QString Argument = Reader.Next();
    if (ParseOutputOption(Reader, Argument, Args, HasPageSize)) continue;
    if (Argument == u"--size") {
      ParseSize(Args, Reader.ValueOf(Argument));
    } else if (Argument == u"--offset") {
      ParseOffset(Args, Reader.ValueOf(Argument));
    } else if (Argument == u"--expand") {
      Args.Expand = true;
    } else if (Argument.startsWith(u"--") || !Args.Input.isEmpty()) {
      Fail(QStringLiteral("unexpected argument '%1' for render").arg(Argument));
    } else {
      Args.Input = Argument;
    }
  }
  if (Args.Input.isEmpty()) Fail(QStringLiteral("render needs an INPUT file"));
  // Checked after the loop, so --offset may come before --size on the line.
  if (Args.HasOffset && !Args.Width) Fail(QStringLiteral("--offset needs --size"));
  CheckOutput(Args, QStringLiteral("render"), HasPageSize);
  return Args;
}

}  // namespace

TArguments ParseArguments(const QStringList& Arguments) {
  if (Arguments.isEmpty()) Fail(QStringLiteral("no command given (try kivtree help)"));
  // Help wins over everything else, even over --version and over a bad command, and "--help" or
  // "-h" counts even where it stands as an option's value.
  if (Arguments.first() == u"help" || Arguments.contains(QStringLiteral("--help")) ||
      Arguments.contains(QStringLiteral("-h")))
    return TArguments{};
  if (Arguments.contains(QStringLiteral("--version"))) {
    TArguments Args;
    Args.Command = TCommand::Version;
    return Args;
  }
  // The reader starts at the command itself; Next consumes it, so ParseRandom and ParseRender see
  // only the options that follow.
  TArgumentReader Reader(Arguments);
  const QString Command = Reader.Next();
  if (Command == u"random") return ParseRandom(Reader);
  if (Command == u"render") return ParseRender(Reader);
  // Fail never returns, so the function needs no return after it.
  Fail(QStringLiteral("unknown command '%1' (try kivtree help)").arg(Command));
}

// The limits quoted here (16384 pixels a side, 2048-pixel tiles, the paper names) are written out
// as text and must be kept in step with the constants and PaperNames above.
QString UsageText() {
  return QStringLiteral(
      "Usage:\n"
      "  kivtree render INPUT (--out FILE | --tiles DIR) [--zoom PERCENT] [--expand]\n"
      "                 [--size WxH [--offset X,Y]] [--tile-size PIXELS]\n"
      "                 [--pages [--page-size A3|A4|A5|Letter|Legal]]\n"
      "      Draws a diagram. INPUT is a diagram's stored form (as kivtree random or\n"
      "      the tree's SaveTreeToFile write it) or an indented text outline: one node\n"
      "      a line, nested by its indentation. A text outline loads with only its\n"
      "      roots showing; --expand opens every node first.\n"
      "  kivtree random --count N [--seed S] [--connections] (--out FILE | --tiles DIR)\n"
      "                 [--zoom PERCENT] [--tile-size PIXELS] [--pages [--page-size P]]\n"
      "      A random diagram of N shapes (the demo's, over an area that grows with N),\n"
      "      with 666 straight connections when --connections is given. A picture FILE\n"
      "      or --tiles receives the whole diagram, any other FILE its stored form.\n"
      "  kivtree help         this text\n"
      "  kivtree --version    the version\n"
      "\n"
      "Output, by the extension of FILE:\n"
      "  .png .bmp .jpg .jpeg  a bitmap of at most 16384 pixels a side\n"
      "  .svg                  an SVG document: shapes as paths, every text as text\n"
      "  .pdf                  a PDF file: one page of the diagram's size, or with\n"
      "                        --pages pages of a paper size (A4 by default) that\n"
      "                        overlap a little, in reading order\n"
      "  --tiles DIR           PNG tiles of 2048 pixels (or --tile-size) named\n"
      "                        tile-rROW-cCOLUMN.png and an index.html that shows them\n"
      "                        together, for a diagram too large for one bitmap\n"
      "The whole diagram is drawn at --zoom, or at 100 %, where its text has the size\n"
      "the diagram gives it; a bitmap that would be larger than 16384 pixels a side is\n"
      "refused with its size, and --tiles, SVG or PDF draw it at that scale. SVG and PDF\n"
      "keep every shape, connection and text, however small. With --size, a view of\n"
      "that size scrolled by --offset is drawn instead, into a bitmap or an SVG.\n"
      "An existing output file is replaced only by a complete new one. Work that takes\n"
      "longer than a second shows its progress on standard error when that is a\n"
      "terminal.\n"
      "Exit status: 0 done, 1 failure, 2 bad arguments.\n");
}

// KIVTREE_VERSION is pasted in as a string literal, so it must be defined as one at compile time.
QString VersionText() { return QStringLiteral("kivtree " KIVTREE_VERSION "\n"); }

}  // namespace kivtree
