// The kivtree command run as a user runs it: exit codes, messages, pictures
// and files written, and outputs left alone when a run fails.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include "KivTreeRun.h"
#include "SvgDocument.h"

namespace {

using kiv::test::ReadAll;
using kiv::test::RunKivTree;
using kiv::test::TRun;
using kiv::test::WriteAll;

// More than one colour in the picture: something was drawn on the background.
int ColourCount(const QImage& Image) {
  // Samples every second pixel of every second row, a quarter of the image, so a mark one pixel
  // thin can be missed; an empty image counts 0.
  QSet<QRgb> Colours;
  for (int Y = 0; Y < Image.height(); Y += 2)
    for (int X = 0; X < Image.width(); X += 2) Colours.insert(Image.pixel(X, Y));
  return int(Colours.size());
}

// Each test gets its own QTemporaryDir, removed with the fixture, so no output of one test is seen
// by another.
class KivTreeToolTest : public ::testing::Test {
 protected:
  QString Path(const QString& Name) const { return Dir.filePath(Name); }
  QTemporaryDir Dir;
};

// Usage goes to standard output with nothing on standard error, and names both commands, both
// input forms and every output format and option.
TEST_F(KivTreeToolTest, HelpPrintsTheUsageWithTheInputAndOutputFormats) {
  const TRun Help = RunKivTree({"help"});
  EXPECT_EQ(Help.ExitCode, 0);
  EXPECT_TRUE(Help.Err.isEmpty()) << Help.Err.toStdString();
  EXPECT_TRUE(Help.Out.contains("kivtree random --count N")) << Help.Out.toStdString();
  EXPECT_TRUE(Help.Out.contains("kivtree render INPUT (--out FILE | --tiles DIR)"));
  for (const char* Named : {"stored form", "text outline", ".png", ".bmp", ".jpg", ".svg", ".pdf",
                            "--tiles DIR", "--pages", "--page-size", "--version"})
    EXPECT_TRUE(Help.Out.contains(Named)) << Named;
  // Both spellings must print exactly what help prints on standard output.
  for (const char* Same : {"--help", "-h"}) {
    const TRun Run = RunKivTree({Same});
    EXPECT_EQ(Run.ExitCode, 0) << Same;
    EXPECT_EQ(Run.Out, Help.Out) << Same;
  }
}

TEST_F(KivTreeToolTest, VersionPrintsTheProjectsVersion) {
  const TRun Run = RunKivTree({"--version"});
  EXPECT_EQ(Run.ExitCode, 0);
  EXPECT_TRUE(Run.Err.isEmpty()) << Run.Err.toStdString();
  // KIVTREE_VERSION must be a string literal to be joined to the others at compile time; the
  // pattern also holds it to three dotted numbers and one newline.
  EXPECT_EQ(Run.Out, QStringLiteral("kivtree " KIVTREE_VERSION "\n"));
  EXPECT_TRUE(QRegularExpression("^kivtree \\d+\\.\\d+\\.\\d+\n$").match(Run.Out).hasMatch())
      << Run.Out.toStdString();
}

TEST_F(KivTreeToolTest, BadArgumentsGiveOneLineAndExitCodeTwo) {
  const QString Out = Path("out.png");
  struct Case {
    QStringList Arguments;
    const char* Expected;
  };
  // Every case is a usage error: exit code 2 and one line saying what was wrong. Inputs such as
  // in.txt and a.txt do not exist, so these errors must be found before any input is opened, or
  // the run would end with exit code 1 instead.
  const Case Cases[] = {
      {{}, "no command"},
      {{"draw"}, "unknown command 'draw'"},
      {{"random", "--out", Out}, "--count"},
      {{"random", "--count", "0", "--out", Out}, "--count expects a whole number from 1"},
      {{"random", "--count", "ten", "--out", Out}, "'ten'"},
      {{"random", "--count", "5", "--seed", "-1", "--out", Out}, "--seed"},
      {{"random", "--count", "5"}, "--out"},
      {{"random", "--count", "5", "--out", Out, "--shapes"}, "unknown option '--shapes'"},
      {{"random", "--count"}, "--count needs a value"},
      {{"render", "--out", Out}, "INPUT"},
      {{"render", "in.txt", "--out", Out, "--size", "100"}, "WIDTHxHEIGHT"},
      {{"render", "in.txt", "--out", Out, "--size", "0x10"}, "--size"},
      {{"render", "in.txt", "--out", Out, "--offset", "1,2"}, "--offset needs --size"},
      {{"render", "in.txt", "--out", Out, "--size", "10x10", "--offset", "1;2"}, "X,Y"},
      {{"render", "in.txt", "--out", Out, "--zoom", "0"}, "--zoom"},
      {{"render", "in.txt", "--out", Path("out.txt")}, "out.txt"},
      {{"render", "a.txt", "b.txt", "--out", Out}, "unexpected argument 'b.txt'"},
      {{"render", "in.txt"}, "--out FILE or --tiles DIR"},
      {{"render", "in.txt", "--out", Out, "--tiles", Path("tiles")}, "not both"},
      {{"render", "in.txt", "--out", Out, "--tile-size", "512"}, "--tile-size needs --tiles"},
      {{"render", "in.txt", "--tiles", Path("tiles"), "--tile-size", "10"}, "--tile-size expects"},
      {{"render", "in.txt", "--tiles", Path("tiles"), "--size", "10x10"}, "--size"},
      {{"render", "in.txt", "--out", Out, "--pages"}, "--pages needs --out FILE.pdf"},
      {{"render", "in.txt", "--out", Path("out.pdf"), "--page-size", "A4"}, "--page-size needs --pages"},
      {{"render", "in.txt", "--out", Path("out.pdf"), "--pages", "--page-size", "B7"}, "'B7'"},
      {{"render", "in.txt", "--out", Path("out.pdf"), "--size", "10x10"}, "--size"},
      {{"random", "--count", "5", "--out", Path("out.kiv"), "--zoom", "50"}, "--zoom is for pictures"},
  };
  for (const Case& C : Cases) {
    const TRun Run = RunKivTree(C.Arguments);
    const std::string Name = C.Arguments.join(' ').toStdString();
    EXPECT_EQ(Run.ExitCode, 2) << Name;
    EXPECT_TRUE(Run.Err.startsWith("kivtree: ")) << Name << ": " << Run.Err.toStdString();
    // Exactly one newline rules out both a message spread over several lines and one with no line
    // end.
    EXPECT_EQ(Run.Err.count('\n'), 1) << Name << ": " << Run.Err.toStdString();
    EXPECT_TRUE(Run.Err.contains(C.Expected)) << Name << ": " << Run.Err.toStdString();
  }
  // Out appears in most cases; no run may create it, so argument checking comes before anything is
  // written.
  EXPECT_FALSE(QFile::exists(Out));
}

// Seed 11 fixes the diagram, so the sizes below hold on every run.
TEST_F(KivTreeToolTest, ARandomPictureShowsTheWholeDiagram) {
  const QString Out = Path("random.png");
  const TRun Run = RunKivTree({"random", "--count", "60", "--seed", "11", "--out", Out});
  ASSERT_EQ(Run.ExitCode, 0) << Run.Err.toStdString();
  const QImage Picture(Out);
  ASSERT_FALSE(Picture.isNull());
  // 60 shapes spread over about 1960 x 2450 pixels, drawn at 100 %.
  EXPECT_GT(Picture.width(), 1000);
  EXPECT_GT(Picture.height(), 1000);
  // However large the diagram, neither side may pass 4096 pixels.
  EXPECT_LE(std::max(Picture.width(), Picture.height()), 4096);
  // Over 20 distinct colours among the sampled pixels: far more than a background was drawn.
  EXPECT_GT(ColourCount(Picture), 20);
}

TEST_F(KivTreeToolTest, ASeededRandomDiagramFileIsTheSameEveryTimeAndRenders) {
  const QString First = Path("first.kiv"), Second = Path("second.kiv");
  ASSERT_EQ(RunKivTree({"random", "--count", "25", "--seed", "5", "--connections", "--out", First}).ExitCode,
            0);
  ASSERT_EQ(RunKivTree({"random", "--count", "25", "--seed", "5", "--connections", "--out", Second}).ExitCode,
            0);
  const QByteArray Form = ReadAll(First);
  // The same seed must give byte-identical files.
  EXPECT_EQ(Form, ReadAll(Second));
  EXPECT_TRUE(Form.startsWith("object "));
  // The trailing newline counts only lines ending in the class name: one shape for each of the 25
  // asked for.
  EXPECT_EQ(Form.count("TTreeNodeShape\n"), 25);
  EXPECT_EQ(Form.count("TTreeConnection\n"), 666);
  const QString Picture = Path("view.bmp");
  // A negative offset places the view above and left of the diagram's origin; the picture still
  // has exactly the --size asked for.
  const TRun Run =
      RunKivTree({"render", First, "--out", Picture, "--size", "320x240", "--offset", "-10,-20"});
  ASSERT_EQ(Run.ExitCode, 0) << Run.Err.toStdString();
  const QImage View(Picture);
  EXPECT_EQ(View.size(), QSize(320, 240));
}

TEST_F(KivTreeToolTest, ATextTreeRendersAndZoomScalesThePicture) {
  const QString Input = Path("tree.txt");
  // One space per level: root, three children, and a grandchild under second.
  WriteAll(Input, "root\n first\n second\n  deeper\n third\n");
  const QString Normal = Path("normal.png"), Double = Path("double.jpg");
  ASSERT_EQ(RunKivTree({"render", Input, "--out", Normal}).ExitCode, 0);
  // The output format follows the extension, here JPEG, while the zoomed size is checked against
  // the PNG at 100 %.
  const TRun Run = RunKivTree({"render", Input, "--out", Double, "--zoom", "200"});
  ASSERT_EQ(Run.ExitCode, 0) << Run.Err.toStdString();
  const QImage A(Normal), B(Double);
  ASSERT_FALSE(A.isNull());
  ASSERT_FALSE(B.isNull());
  EXPECT_GT(ColourCount(A), 2);
  // Twice the size, give or take the few blank pixels round the diagram.
  EXPECT_NEAR(B.width(), 2 * A.width(), 8);
  EXPECT_NEAR(B.height(), 2 * A.height(), 8);
}

TEST_F(KivTreeToolTest, ExpandShowsTheWholeTextTree) {
  const QString Input = Path("listing.txt");
  WriteAll(Input, "src\n tree\n  node\n panel\ndocs\n guide\n");
  // Collapsed, only the two top-level lines show; with --expand every line shows, compared in the
  // order SvgTexts returns them.
  for (auto [Expand, Labels] : {std::pair{false, "src docs"}, {true, "src tree node panel docs guide"}}) {
    const QString Out = Path(Expand ? "expanded.svg" : "collapsed.svg");
    QStringList Arguments{"render", Input, "--out", Out};
    if (Expand) Arguments << "--expand";
    const TRun Run = RunKivTree(Arguments);
    ASSERT_EQ(Run.ExitCode, 0) << Run.Err.toStdString();
    // Quick work on a pipe: no progress line.
    EXPECT_TRUE(Run.Err.isEmpty()) << Run.Err.toStdString();
    QString Error;
    QStringList Texts = kiv::test::SvgTexts(ReadAll(Out), Error);
    EXPECT_EQ(Texts.join(' ').toStdString(), Labels);
  }
}

TEST_F(KivTreeToolTest, ARandomDiagramRendersAsAnSvgDocumentHoldingEveryLabel) {
  // The upper-case .SVG extension must still select SVG output.
  const QString Form = Path("random.kiv"), Out = Path("random.SVG");
  ASSERT_EQ(RunKivTree({"random", "--count", "12", "--seed", "3", "--out", Form}).ExitCode, 0);
  const TRun Run = RunKivTree({"render", Form, "--out", Out});
  ASSERT_EQ(Run.ExitCode, 0) << Run.Err.toStdString();
  const QByteArray Document = ReadAll(Out);
  QString Error;
  const QStringList Texts = kiv::test::SvgTexts(Document, Error);
  EXPECT_TRUE(Error.isEmpty()) << Error.toStdString();
  // Twelve shapes labelled 0 to 11, each one a text in the document.
  EXPECT_EQ(Texts.join(' ').toStdString(), "0 1 2 3 4 5 6 7 8 9 10 11");
  // Drawn back at 400 x 400, the document must yield over 20 sampled colours.
  const QImage Drawn = kiv::test::RenderSvg(Document, QSize(400, 400));
  ASSERT_FALSE(Drawn.isNull());
  EXPECT_GT(ColourCount(Drawn), 20);
}

TEST_F(KivTreeToolTest, AFailureExitsWithOneAndLeavesTheOutputAlone) {
  const QString Out = Path("kept.png");
  // Out holds known bytes before every case; each failed run must leave them as they are.
  WriteAll(Out, "previous picture");
  const QString Malformed = Path("bad.kiv");
  WriteAll(Malformed, "object T: TTree\n  Designing = Perhaps\nend\n");
  const QString Empty = Path("empty.txt");
  WriteAll(Empty, "");
  const QString Mixed = Path("mixed.txt");
  WriteAll(Mixed, "root\n\tchild\n  other\n");
  struct Case {
    QStringList Arguments;
    const char* Expected;
  };
  const Case Cases[] = {
      {{"render", Path("missing.txt"), "--out", Out}, "Cannot open"},
      {{"render", Malformed, "--out", Out}, "line 2"},
      {{"render", Empty, "--out", Out}, "empty"},
      {{"render", Mixed, "--out", Out}, "line 3: indented with spaces where line 2 indents with tabs"},
      {{"render", Empty, "--out", Path("no/such/folder/x.png"), "--size", "10x10"}, "x.png"},
      {{"render", Empty, "--out", Path("no/such/folder/x.svg"), "--size", "10x10"}, "x.svg"},
      // The output folder is checked before the input is even read.
      {{"render", Path("missing.txt"), "--out", Path("no/such/folder/x.png")}, "does not exist"},
      {{"random", "--count", "5", "--out", Path("no/such/folder/x.kiv")}, "does not exist"},
  };
  for (const Case& C : Cases) {
    const TRun Run = RunKivTree(C.Arguments);
    const std::string Name = C.Arguments.join(' ').toStdString();
    // Exit code 1 marks a failure while running, apart from exit code 2 for bad arguments.
    EXPECT_EQ(Run.ExitCode, 1) << Name;
    EXPECT_TRUE(Run.Err.startsWith("kivtree: ")) << Name << ": " << Run.Err.toStdString();
    EXPECT_EQ(Run.Err.count('\n'), 1) << Name;
    EXPECT_TRUE(Run.Err.contains(C.Expected)) << Name << ": " << Run.Err.toStdString();
    // Cases that write into a missing folder never aim at Out, so for them this shows only that
    // Out was not touched.
    EXPECT_EQ(ReadAll(Out), "previous picture") << Name;
  }
}

// Each input is refused with exit code 1 and a message saying what it is instead of a diagram.
TEST_F(KivTreeToolTest, InputThatIsNotTextOrDrawsNothingIsNamedForWhatItIs) {
  QByteArray Binary;
  // Every byte value from 0 to 250 appears, NUL and bytes above 127 among them.
  for (int I = 0; I < 4096; ++I) Binary.append(char((I * 7919 + 13) % 251));
  WriteAll(Path("binary.txt"), Binary);
  // The explicit length keeps the NUL after child, where a plain char pointer would end the data.
  WriteAll(Path("nul.txt"), QByteArray("root\n child\0 two\n", 18));
  // A lone 0xE9 byte followed by a newline is not valid UTF-8, though it is valid Latin-1.
  WriteAll(Path("latin1.txt"), "caf\xe9\n au lait\n");
  // With AutoSize off, X1 = 20 lies left of X0 = 100, so the only shape spans no width and the
  // diagram covers no area.
  WriteAll(Path("reversed.kiv"),
           "object Tree1: TTree\n"
           "  object Shape1: TTreeNodeShape\n    AutoSize = False\n    X0 = 100\n    Y0 = 10\n    X1 = 20\n"
           "    Y1 = 40\n  end\n"
           "end\n");
  struct Case {
    const char* Input;
    const char* Expected;
  };
  const Case Cases[] = {
      {"binary.txt", "not a text file"},
      {"nul.txt", "not a text file: a NUL byte"},
      {"latin1.txt", "not a text file: invalid UTF-8"},
      {"reversed.kiv", "the shapes cover no area"},
  };
  for (const Case& C : Cases) {
    const TRun Run = RunKivTree({"render", Path(C.Input), "--out", Path("out.png")});
    EXPECT_EQ(Run.ExitCode, 1) << C.Input;
    EXPECT_TRUE(Run.Err.contains(C.Expected)) << C.Input << ": " << Run.Err.toStdString();
    // No case may leave a picture behind.
    EXPECT_FALSE(QFile::exists(Path("out.png"))) << C.Input;
  }
}

TEST_F(KivTreeToolTest, ATooLargePictureIsMeasuredInWholePixels) {
  // Two shapes 268000000 units apart give a width that, once zoomed, no 32-bit int can hold.
  WriteAll(Path("wide.kiv"),
           "object Tree1: TTree\n"
           "  object Shape1: TTreeNodeShape\n    X0 = 0\n    Y0 = 0\n  end\n"
           "  object Shape2: TTreeNodeShape\n    X0 = 268000000\n    Y0 = 0\n  end\n"
           "end\n");
  const TRun Run = RunKivTree({"render", Path("wide.kiv"), "--out", Path("wide.png"), "--zoom", "10000"});
  EXPECT_EQ(Run.ExitCode, 1);
  // At 10000 % each unit is 100 pixels: 268000000 x 100 = 26800000000, past 2147483647, so the
  // message must begin with these digits.
  EXPECT_TRUE(Run.Err.contains("would be 2680000")) << Run.Err.toStdString();
  // A width wrapped past the int range would print as a negative number, seen as be - or x-.
  EXPECT_FALSE(Run.Err.contains("be -") || Run.Err.contains("x-")) << Run.Err.toStdString();
}

}  // namespace
