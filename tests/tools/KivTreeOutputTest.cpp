// kivtree's pictures of whole diagrams as large as real outlines: SVG that
// keeps every text, bitmaps at a readable scale or refused with an offer of
// tiles, tiles that put together make the one picture, PDF pages.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>

#include "KivTreeRun.h"
#include "SvgDocument.h"
#include "random/ListingOutline.h"

namespace {

using kiv::test::ReadAll;
using kiv::test::RunKivTree;
using kiv::test::RunProgram;
using kiv::test::TRun;
using kiv::test::WriteAll;

// Tests of PDF files read them with poppler's tools, which the project's
// install step brings.
QString PopplerTool(const QString& Name) {
  const QString Path = QStandardPaths::findExecutable(Name);
  EXPECT_FALSE(Path.isEmpty()) << Name.toStdString() << " is missing: install poppler-utils";
  return Path;
}

int PdfPageCount(const QString& Pdf) {
  const TRun Info = RunProgram(PopplerTool("pdfinfo"), {Pdf});
  EXPECT_EQ(Info.ExitCode, 0) << Info.Err.toStdString();
  const QRegularExpressionMatch Pages = QRegularExpression("Pages:\\s+(\\d+)").match(Info.Out);
  return Pages.hasMatch() ? Pages.captured(1).toInt() : -1;
}

// The text of page Page (from 1), or of every page.
QString PdfText(const QString& Pdf, int Page = 0) {
  QStringList Arguments;
  if (Page > 0) Arguments << "-f" << QString::number(Page) << "-l" << QString::number(Page);
  Arguments << Pdf << "-";
  const TRun Text = RunProgram(PopplerTool("pdftotext"), Arguments);
  EXPECT_EQ(Text.ExitCode, 0) << Text.Err.toStdString();
  return Text.Out;
}

// The most pixels that differ in one row of two images of one size.
int MostDifferingInARow(const QImage& A, const QImage& B) {
  int Most = 0;
  for (int Y = 0; Y < A.height(); ++Y) {
    int Differing = 0;
    for (int X = 0; X < A.width(); ++X) Differing += A.pixel(X, Y) != B.pixel(X, Y);
    Most = std::max(Most, Differing);
  }
  return Most;
}

QStringList Sorted(QStringList List) {
  List.sort();
  return List;
}

class KivTreeOutputTest : public ::testing::Test {
 protected:
  QString Path(const QString& Name) const { return Dir.filePath(Name); }
  // The outline of Lines lines written to a file, which it returns.
  QString WriteListing(int Lines) {
    Listing = kiv::ListingOutline(Lines, 2026);
    const QString File = Path(QStringLiteral("listing-%1.txt").arg(Lines));
    WriteAll(File, Listing.Text);
    return File;
  }
  QTemporaryDir Dir;
  kiv::TListingOutline Listing;
};

TEST_F(KivTreeOutputTest, SvgOfAWholeListingHoldsEveryNameAsTextAtAnyZoom) {
  const QString Input = WriteListing(3000);
  // At 5 % a map would leave out every text; a vector picture keeps them.
  for (const char* Zoom : {"100", "5"}) {
    const QString Out = Path(QStringLiteral("listing-%1.svg").arg(Zoom));
    const TRun Run = RunKivTree({"render", Input, "--expand", "--zoom", Zoom, "--out", Out});
    ASSERT_EQ(Run.ExitCode, 0) << Zoom << ": " << Run.Err.toStdString();
    const QByteArray Document = ReadAll(Out);
    QString Error;
    const QStringList Texts = kiv::test::SvgTexts(Document, Error);
    EXPECT_TRUE(Error.isEmpty()) << Error.toStdString();
    EXPECT_EQ(Texts.size(), Listing.Names.size()) << Zoom;
    EXPECT_EQ(Sorted(Texts), Sorted(Listing.Names)) << Zoom;
    // A text for every shape: each shows its picture, whose data the
    // document holds once (every shape has the same one) and refers to.
    EXPECT_EQ(Document.count("<use "), Texts.size()) << Zoom;
    EXPECT_EQ(Document.count("<image "), 1) << Zoom;
  }
}

TEST_F(KivTreeOutputTest, AWholeBitmapIsDrawnAtTheTreesOwnSize) {
  // Taller than the 4096 pixels a fitted picture would shrink it to.
  const QString Input = WriteListing(400);
  const QString Png = Path("listing.png"), Svg = Path("listing.svg"), Double = Path("double.png");
  ASSERT_EQ(RunKivTree({"render", Input, "--expand", "--out", Png}).ExitCode, 0);
  ASSERT_EQ(RunKivTree({"render", Input, "--expand", "--out", Svg}).ExitCode, 0);
  const TRun Run = RunKivTree({"render", Input, "--expand", "--out", Double, "--zoom", "200"});
  ASSERT_EQ(Run.ExitCode, 0) << Run.Err.toStdString();
  const QImage Picture(Png), Twice(Double);
  ASSERT_FALSE(Picture.isNull());
  EXPECT_GT(Picture.height(), 4096);
  // Every line a shape at least as high as a line of its text at 100 %: the
  // text is as large as the diagram makes it.
  EXPECT_GE(Picture.height(), 400 * 10);
  // The SVG at its own size measures the same.
  EXPECT_EQ(QRect(QPoint(0, 0), Picture.size()), QSvgRenderer(ReadAll(Svg)).viewBox());
  EXPECT_NEAR(Twice.height(), 2 * Picture.height(), 8);
  EXPECT_NEAR(Twice.width(), 2 * Picture.width(), 8);
}

TEST_F(KivTreeOutputTest, ABitmapOverTheLimitIsRefusedWithAnOfferOfTiles) {
  const QString Input = WriteListing(3000);
  const QString Out = Path("listing.png");
  const TRun Run = RunKivTree({"render", Input, "--expand", "--out", Out});
  EXPECT_EQ(Run.ExitCode, 1);
  EXPECT_EQ(Run.Err.count('\n'), 1) << Run.Err.toStdString();
  EXPECT_TRUE(Run.Err.contains("would be")) << Run.Err.toStdString();
  EXPECT_TRUE(Run.Err.contains("at 100 %")) << Run.Err.toStdString();
  EXPECT_TRUE(Run.Err.contains("--tiles DIR")) << Run.Err.toStdString();
  EXPECT_FALSE(QFile::exists(Out));
}

TEST_F(KivTreeOutputTest, TilesPutTogetherAreTheWholePicture) {
  const QString Input = WriteListing(300);
  const QString Whole = Path("whole.png"), Tiles = Path("a&b <tiles>");
  ASSERT_EQ(RunKivTree({"render", Input, "--expand", "--out", Whole}).ExitCode, 0);
  const TRun Run = RunKivTree({"render", Input, "--expand", "--tiles", Tiles, "--tile-size", "1024"});
  ASSERT_EQ(Run.ExitCode, 0) << Run.Err.toStdString();
  const QImage Picture = QImage(Whole).convertToFormat(QImage::Format_ARGB32);
  ASSERT_FALSE(Picture.isNull());
  const int Rows = (Picture.height() + 1023) / 1024, Columns = (Picture.width() + 1023) / 1024;
  ASSERT_GT(Rows, 1);
  QImage Joined(Picture.size(), QImage::Format_ARGB32);
  Joined.fill(Qt::red);
  QStringList Expected{"index.html"};
  {
    QPainter Painter(&Joined);
    Painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (int Row = 0; Row < Rows; ++Row)
      for (int Column = 0; Column < Columns; ++Column) {
        const QString Name = QStringLiteral("tile-r%1-c%2.png")
                                 .arg(Row, 3, 10, QLatin1Char('0'))
                                 .arg(Column, 3, 10, QLatin1Char('0'));
        Expected << Name;
        const QImage Tile(QDir(Tiles).filePath(Name));
        ASSERT_FALSE(Tile.isNull()) << Name.toStdString();
        // Full tiles but in the last row and column, which end with the picture.
        EXPECT_EQ(Tile.width(), std::min(1024, Picture.width() - Column * 1024)) << Name.toStdString();
        EXPECT_EQ(Tile.height(), std::min(1024, Picture.height() - Row * 1024)) << Name.toStdString();
        Painter.drawImage(Column * 1024, Row * 1024, Tile);
      }
  }
  EXPECT_EQ(Sorted(QDir(Tiles).entryList(QDir::Files)), Sorted(Expected));
  // Not a pixel differs, at the seams either: no gap, no doubled row.
  // No gap, no doubled row, at the seams either: rows match but for a pixel
  // or two of a dotted line, whose dots start again at a tile's edge. A row
  // shifted by one differs in far more.
  constexpr int DottedLinePixels = 4;
  EXPECT_LE(MostDifferingInARow(Joined, Picture), DottedLinePixels);
  const QRect AllButOneRow(0, 0, Picture.width(), Picture.height() - 1);
  const QImage Shifted = Picture.copy(AllButOneRow.translated(0, 1));
  EXPECT_GT(MostDifferingInARow(Shifted, Picture.copy(AllButOneRow)), 10 * DottedLinePixels);
  const QString Index = QString::fromUtf8(ReadAll(QDir(Tiles).filePath("index.html")));
  EXPECT_EQ(Index.count("<tr>"), Rows);
  EXPECT_EQ(Index.count("<img "), Rows * Columns);
  EXPECT_TRUE(Index.contains("src=\"tile-r001-c000.png\""));
  EXPECT_TRUE(Index.contains("a&amp;b &lt;tiles&gt;")) << Index.toStdString();
  EXPECT_FALSE(Index.contains("<tiles>"));
}

TEST_F(KivTreeOutputTest, APdfIsOnePageOrPagesOfAPaperSizeInReadingOrder) {
  // Two shapes far apart: the picture is about 1790 x 1540 pixels, three A4
  // pages (190 x 277 mm inside the margins) across and two down.
  WriteAll(Path("corners.kiv"),
           "object Tree1: TTree\n"
           "  object Shape1: TTreeNodeShape\n    X0 = 0\n    Y0 = 0\n    Text.Strings = ('topleft')\n  end\n"
           "  object Shape2: TTreeNodeShape\n    X0 = 1700\n    Y0 = 1500\n"
           "    Text.Strings = ('bottomright')\n  end\n"
           "end\n");
  const QString One = Path("one.pdf"), Pages = Path("pages.pdf");
  ASSERT_EQ(RunKivTree({"render", Path("corners.kiv"), "--out", One}).ExitCode, 0);
  const TRun Run =
      RunKivTree({"render", Path("corners.kiv"), "--out", Pages, "--pages", "--page-size", "A4"});
  ASSERT_EQ(Run.ExitCode, 0) << Run.Err.toStdString();
  EXPECT_EQ(PdfPageCount(One), 1);
  EXPECT_TRUE(PdfText(One).contains("topleft"));
  EXPECT_TRUE(PdfText(One).contains("bottomright"));
  ASSERT_EQ(PdfPageCount(Pages), 6);
  EXPECT_TRUE(PdfText(Pages, 1).contains("topleft"));
  EXPECT_FALSE(PdfText(Pages, 1).contains("bottomright"));
  EXPECT_TRUE(PdfText(Pages, 6).contains("bottomright"));
  for (int Page = 2; Page <= 5; ++Page) EXPECT_FALSE(PdfText(Pages, Page).contains("bottomright")) << Page;
}

TEST_F(KivTreeOutputTest, APdfOfAWholeListingHoldsEveryName) {
  const QString Input = WriteListing(500);
  const QString Out = Path("listing.pdf");
  const TRun Run =
      RunKivTree({"render", Input, "--expand", "--out", Out, "--pages", "--page-size", "Letter"});
  ASSERT_EQ(Run.ExitCode, 0) << Run.Err.toStdString();
  EXPECT_GT(PdfPageCount(Out), 1);
  // Ligatures (the "fi" of "config") as their letters.
  const QString Text = PdfText(Out).normalized(QString::NormalizationForm_KC);
  for (const QString& Name : Listing.Names) EXPECT_TRUE(Text.contains(Name)) << Name.toStdString();
}

}  // namespace
