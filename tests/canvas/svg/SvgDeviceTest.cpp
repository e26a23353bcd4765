// The SVG device as a file: its size, view box and title, a document that
// goes out while it is drawn, and failures of the device it writes to.
#include <gtest/gtest.h>

#include <QSvgRenderer>

#include "SvgDocument.h"
#include "SvgFixture.h"

namespace kiv::test {
namespace {

// A device that takes Room bytes and then refuses every write.
class TFullDevice : public QIODevice {
 public:
  explicit TFullDevice(qint64 Room) : FRoom(Room) { open(QIODevice::WriteOnly); }

 protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char*, qint64 Size) override {
    if (Size > FRoom) return -1;
    FRoom -= Size;
    return Size;
  }

 private:
  qint64 FRoom;
};

void DrawManyRects(QPainter& Painter, int Count) {
  Painter.setBrush(Qt::green);
  for (int I = 0; I < Count; ++I) Painter.drawRect(QRectF(I % 100, I % 70, 10, 10));
}

TEST(SvgDeviceTest, TheDocumentHasItsSizeViewBoxAndTitle) {
  QBuffer Buffer;
  TSvgPaintDevice Svg(Buffer, QSize(300, 200));
  Svg.SetTitle(QStringLiteral("a & <b>"));
  {
    QPainter Painter(&Svg);
    Painter.fillRect(QRect(0, 0, 300, 200), Qt::blue);
  }
  const std::vector<TSvgElement> Elements = SvgElements(Buffer.data());
  ASSERT_GE(Elements.size(), 2u);
  const TSvgElement& Root = Elements[0];
  EXPECT_EQ(Root.Name, "svg");
  EXPECT_EQ(Root.Own.value("width"), "300");
  EXPECT_EQ(Root.Own.value("height"), "200");
  EXPECT_EQ(Root.Own.value("viewBox"), "0 0 300 200");
  EXPECT_EQ(Elements[1].Name, "title");
  QXmlStreamReader Title(Buffer.data());
  while (!(Title.isStartElement() && Title.name() == u"title")) Title.readNext();
  EXPECT_EQ(Title.readElementText(), "a & <b>");
  EXPECT_EQ(QSvgRenderer(Buffer.data()).viewBox(), QRect(0, 0, 300, 200));
  EXPECT_EQ(RenderSvg(Buffer.data(), QSize(300, 200)).pixel(150, 100), QColor(Qt::blue).rgb());
}

TEST(SvgDeviceTest, TheDocumentGoesOutWhileItIsDrawn) {
  QBuffer Buffer;
  Buffer.open(QIODevice::WriteOnly);
  TSvgPaintDevice Svg(Buffer, SvgPictureSize);
  QPainter Painter(&Svg);
  DrawManyRects(Painter, 20000);
  const qint64 WhileDrawing = Buffer.size();
  ASSERT_TRUE(Painter.end());
  EXPECT_GT(WhileDrawing, 0);
  EXPECT_GT(Buffer.size(), WhileDrawing);
  EXPECT_EQ(SvgElementsNamed(Buffer.data(), "rect").size(), 20000u);
}

TEST(SvgDeviceTest, ADeviceThatRefusesAWriteMakesTheDrawingFail) {
  struct Case {
    qint64 Room;
    int Shapes;
  };
  // Refused at the last write only, at the first of many, and in the middle.
  for (const Case& C : {Case{100, 1}, Case{0, 20000}, Case{200000, 20000}}) {
    TFullDevice Device(C.Room);
    TSvgPaintDevice Svg(Device, SvgPictureSize);
    QPainter Painter;
    ASSERT_TRUE(Painter.begin(&Svg));
    DrawManyRects(Painter, C.Shapes);
    EXPECT_FALSE(Painter.end()) << C.Room;
  }
}

TEST(SvgDeviceTest, ADeviceThatCannotBeWrittenIsRefusedAtTheStart) {
  QBuffer Buffer;
  Buffer.open(QIODevice::ReadOnly);
  TSvgPaintDevice Svg(Buffer, SvgPictureSize);
  QPainter Painter;
  EXPECT_FALSE(Painter.begin(&Svg));
}

}  // namespace
}  // namespace kiv::test
