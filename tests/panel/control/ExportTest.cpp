// Rendering to bitmaps, files, metafiles and the clipboard.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include "PanelFixture.h"
#include "SvgDocument.h"
#include "kiv/platform/KivExceptions.h"

namespace kiv::test {
namespace {

// Each test writes into its own temporary directory; SetUp stops the test if that directory could
// not be created.
class ExportTest : public PanelFixture {
 protected:
  void SetUp() override {
    PanelFixture::SetUp();
    ASSERT_TRUE(Dir.isValid());
    Panel->SetColor(0xFF336699);
  }
  QString Path(const char* Name) const { return Dir.filePath(QString::fromLatin1(Name)); }
  // An ASSERT inside a void helper returns only from the helper, so a test that calls it goes on
  // even if the write failed.
  void WriteText(const QString& File, const QByteArray& Text) {
    QFile F(File);
    ASSERT_TRUE(F.open(QIODevice::WriteOnly));
    F.write(Text);
  }
  // A file that cannot be opened reads as an empty array, which no test expects as content.
  QByteArray ReadText(const QString& File) {
    QFile F(File);
    return F.open(QIODevice::ReadOnly) ? F.readAll() : QByteArray();
  }

  QTemporaryDir Dir;
};

// The file name is the parameter, so its extension picks the format, upper-case "JPEG" included.
class BitmapFileTest : public ExportTest, public ::testing::WithParamInterface<const char*> {};

// Writing "old" first checks that the save replaces an existing file; the tolerance of 3 per
// channel allows for lossy JPEG.
TEST_P(BitmapFileTest, SavedFileReadsBackAsThePanel) {
  const QString File = Path(GetParam());
  WriteText(File, "old");
  Panel->SaveToBitmapFile(File);
  QImage Image(File);
  ASSERT_FALSE(Image.isNull());
  EXPECT_EQ(Image.size(), QSize(200, 100));
  const QColor Centre = Image.pixelColor(100, 50);
  EXPECT_NEAR(Centre.red(), 0x33, 3);
  EXPECT_NEAR(Centre.green(), 0x66, 3);
  EXPECT_NEAR(Centre.blue(), 0x99, 3);
}

INSTANTIATE_TEST_SUITE_P(Formats, BitmapFileTest,
                         ::testing::Values("panel.png", "panel.bmp", "panel.jpg", "panel.JPEG"));

// The rectangle {100, 50, 200, 100} is the lower-right quarter, so the image is 100 x 50 and its
// (50, 25) is panel point (150, 75).
TEST_F(ExportTest, PartOfThePanel) {
  const QString File = Path("part.png");
  Panel->SaveToBitmapFile(File, TRectF{100, 50, 200, 100});
  const QImage Image(File);
  EXPECT_EQ(Image.size(), QSize(100, 50));
  EXPECT_EQ(Pixel(Image, 50, 25), 0xFF336699u);
}

// An extension with no known format throws EFileError before the existing file is touched.
TEST_F(ExportTest, UnknownExtensionRaisesAndKeepsTheFile) {
  const QString File = Path("panel.xyz");
  WriteText(File, "old");
  EXPECT_THROW(Panel->SaveToBitmapFile(File), EFileError);
  EXPECT_EQ(ReadText(File), "old");
}

// The "missing" subdirectory is never created, so both the bitmap save and the SVG save must
// throw.
TEST_F(ExportTest, UnwritablePathRaises) {
  EXPECT_THROW(Panel->SaveToBitmapFile(Path("missing/panel.png")), EFileError);
  EXPECT_THROW(Panel->SaveToSvgFile(Path("missing/panel.svg")), EFileError);
}

// The viewBox starts at 0 0 even though the rectangle starts at (100, 50): the part is moved to
// the origin.
TEST_F(ExportTest, SvgFileOfPartOfThePanelDrawsAsThePanel) {
  const QString File = Path("panel.svg");
  WriteText(File, "old");
  Panel->SaveToSvgFile(File, TRectF{100, 50, 200, 100});
  const QByteArray Document = ReadText(File);
  EXPECT_TRUE(Document.contains("viewBox=\"0 0 100 50\"")) << Document.left(400).toStdString();
  const QImage Image = RenderSvg(Document, QSize(100, 50));
  ASSERT_FALSE(Image.isNull());
  EXPECT_EQ(Pixel(Image, 50, 25), 0xFF336699u);
}

// With colour 0 and no bevel the given back colour shows through; 96 dots per inch is 96/0.0254,
// about 3779.5, stored as 3780 dots per metre.
TEST_F(ExportTest, BitmapWithBackColourAndResolution) {
  Panel->SetColor(0);
  Panel->SetBevelOuter(bvNone);
  const QImage Image = Panel->KivCreateBitmap(0xFF00FF00, TRectF{0, 0, 20, 10}, 96);
  EXPECT_EQ(Image.size(), QSize(20, 10));
  EXPECT_EQ(Pixel(Image, 5, 5), 0xFF00FF00u);
  EXPECT_EQ(Image.dotsPerMeterX(), 3780);
}

// A rectangle smaller than a pixel still gives a 1 x 1 bitmap; the metafiling flag is on during
// the pass and off again after it.
TEST_F(ExportTest, MetafileIsABitmapDrawnInMetafilingMode) {
  bool Metafiling = false;
  Panel->OnContent = [&] { Metafiling = Panel->Canvas().Metafiling(); };
  const TMetafile Meta = Panel->KivCreateMetafile(true, TRectF{0, 0, 0.2f, 0.3f});
  EXPECT_EQ(Meta.Bitmap.size(), QSize(1, 1));
  EXPECT_TRUE(Meta.Enhanced);
  EXPECT_TRUE(Metafiling);
  EXPECT_FALSE(Panel->Canvas().Metafiling());

  const QString File = Path("panel.emf");
  Panel->SaveToMetafileEnh(File);
  EXPECT_EQ(QImage(File).size(), QSize(200, 100));
}

// The clipboard is cleared first so a leftover image cannot pass the checks.
TEST_F(ExportTest, ClipboardReceivesTheBitmap) {
  QGuiApplication::clipboard()->clear();
  Panel->CopyToClipboardBitmap();
  const QImage Image = QGuiApplication::clipboard()->image();
  ASSERT_EQ(Image.size(), QSize(200, 100));
  EXPECT_EQ(Pixel(Image, 100, 50), 0xFF336699u);
}

}  // namespace
}  // namespace kiv::test
