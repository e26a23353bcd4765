// A chart with its tools written as a stored form and read back.
#include <gtest/gtest.h>

#include "kiv/chart/host/Chart.h"
#include "kiv/component/StoredForm.h"
#include "kiv/tools/rectangle/RectangleTool.h"

namespace kiv::test {
namespace {

TEST(ToolStoredForm, AChartWithItsToolsReadsBackAsWritten) {
  TChart Chart;
  Chart.SetName("Chart1");
  Chart.SetView3D(false);
  Chart.Title().SetVisible(false);
  Chart.Axes().Hide();
  auto* Frame = new TRectangleTool(&Chart);
  Frame->SetName("Frame");
  Chart.Tools().Add(Frame);
  Frame->SetBounds(TRectF{30, 40, 130, 90});
  Frame->SetAllowResize(false);
  Frame->Shape().Pen().SetColor(0xFFFF0000);
  auto* Note = new TAnnotationTool(&Chart);
  Note->SetName("Note");
  Chart.Tools().Add(Note);
  Note->SetText(QStringLiteral("Hello"));
  Note->SetPosition(ppRightBottom);
  Note->Shape().SetVertTextAlign(vtaTop);

  const std::string Text = WriteComponentToString(Chart);
  const std::unique_ptr<TComponent> Read = ReadComponentFromString(Text);
  auto* Copy = dynamic_cast<TChart*>(Read.get());
  ASSERT_NE(Copy, nullptr) << Text;
  EXPECT_FALSE(Copy->View3D());
  EXPECT_FALSE(Copy->Title().Visible());
  EXPECT_FALSE(Copy->AxisVisible());
  ASSERT_EQ(Copy->Tools().Count(), 2) << Text;
  auto* FrameCopy = dynamic_cast<TRectangleTool*>(Copy->Tools().Items(0));
  auto* NoteCopy = dynamic_cast<TAnnotationTool*>(Copy->Tools().Items(1));
  ASSERT_NE(FrameCopy, nullptr);
  ASSERT_NE(NoteCopy, nullptr);
  EXPECT_EQ(FrameCopy->Name(), "Frame");
  EXPECT_EQ(FrameCopy->Shape().ShapeBounds(), (TRectF{30, 40, 130, 90})) << Text;
  EXPECT_FALSE(FrameCopy->AllowResize());
  EXPECT_TRUE(FrameCopy->AllowDrag());
  EXPECT_EQ(FrameCopy->Shape().Pen().Color(), 0xFFFF0000u);
  EXPECT_EQ(FrameCopy->Shape().Transparency(), 75);
  EXPECT_EQ(NoteCopy->Text(), QStringLiteral("Hello"));
  EXPECT_EQ(NoteCopy->Position(), ppRightBottom);
  EXPECT_EQ(NoteCopy->Shape().VertTextAlign(), vtaTop);
  EXPECT_TRUE(NoteCopy->AutoSize());
  // Written again, the copy gives the same text.
  EXPECT_EQ(WriteComponentToString(*Copy), Text);
}

}  // namespace
}  // namespace kiv::test
