// A chart with its tools written as a stored form and read back.
#include <gtest/gtest.h>

#include "kiv/chart/host/Chart.h"
#include "kiv/component/StoredForm.h"
#include "kiv/tools/rectangle/RectangleTool.h"

namespace kiv::test {
namespace {

// The chart goes through WriteComponentToString and ReadComponentFromString into a new component.
// The test compares what was set and also defaults that were never set: AllowDrag true,
// Transparency 75, the note's Tag 0 and AutoSize true.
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
  Frame->SetTag(7);
  int Data = 0;
  // TagObject points at a local int. The expectations below require that it is not written, so the
  // copy's TagObject is null.
  Frame->SetTagObject(&Data);
  auto* Note = new TAnnotationTool(&Chart);
  Note->SetName("Note");
  Chart.Tools().Add(Note);
  Note->SetText(QStringLiteral("Hello"));
  Note->SetPosition(ppRightBottom);
  Note->Shape().SetVertTextAlign(vtaTop);

  const std::string Text = WriteComponentToString(Chart);
  const std::unique_ptr<TComponent> Read = ReadComponentFromString(Text);
  auto* Copy = dynamic_cast<TChart*>(Read.get());
  // Streaming Text prints the whole stored form when the read does not give a chart.
  ASSERT_NE(Copy, nullptr) << Text;
  EXPECT_FALSE(Copy->View3D());
  EXPECT_FALSE(Copy->Title().Visible());
  // Axes().Hide() comes back as AxisVisible() false.
  EXPECT_FALSE(Copy->AxisVisible());
  ASSERT_EQ(Copy->Tools().Count(), 2) << Text;
  // The tools are read back in the order they were added: the frame at index 0 and the note at 1.
  auto* FrameCopy = dynamic_cast<TRectangleTool*>(Copy->Tools().Items(0));
  auto* NoteCopy = dynamic_cast<TAnnotationTool*>(Copy->Tools().Items(1));
  ASSERT_NE(FrameCopy, nullptr);
  ASSERT_NE(NoteCopy, nullptr);
  EXPECT_EQ(FrameCopy->Name(), "Frame");
  // The bounds given through SetBounds reappear in the copy as the shape's ShapeBounds.
  EXPECT_EQ(FrameCopy->Shape().ShapeBounds(), (TRectF{30, 40, 130, 90})) << Text;
  EXPECT_FALSE(FrameCopy->AllowResize());
  EXPECT_TRUE(FrameCopy->AllowDrag());
  EXPECT_EQ(FrameCopy->Shape().Pen().Color(), 0xFFFF0000u);
  EXPECT_EQ(FrameCopy->Shape().Transparency(), 75);
  EXPECT_EQ(FrameCopy->Tag(), 7);
  EXPECT_EQ(FrameCopy->TagObject(), nullptr) << "the tag object is not stored";
  EXPECT_EQ(NoteCopy->Tag(), 0);
  EXPECT_EQ(NoteCopy->Text(), QStringLiteral("Hello"));
  EXPECT_EQ(NoteCopy->Position(), ppRightBottom);
  EXPECT_EQ(NoteCopy->Shape().VertTextAlign(), vtaTop);
  EXPECT_TRUE(NoteCopy->AutoSize());
  // Written again, the copy gives the same text.
  EXPECT_EQ(WriteComponentToString(*Copy), Text);
}

// A tool's text follows its name while it is empty or the name; a text of
// its own stays, and reading a stored form does not rename anything.
TEST(ToolStoredForm, TheTextFollowsARenameOnlyWhenItWasEmptyOrTheOldName) {
  TChart Chart;
  Chart.SetName("Chart1");
  auto* Blank = new TAnnotationTool(&Chart);
  Chart.Tools().Add(Blank);
  Blank->SetName("First");
  // Naming a tool whose text is empty copies the name into the text, and the next rename follows
  // because the text still equals the old name.
  EXPECT_EQ(Blank->Text(), QStringLiteral("First"));
  Blank->SetName("Second");
  EXPECT_EQ(Blank->Text(), QStringLiteral("Second"));
  // Emptying the text after the renames lets the stored form carry an empty text.
  Blank->SetText(QString());
  auto* Own = new TAnnotationTool(&Chart);
  Chart.Tools().Add(Own);
  Own->SetText(QStringLiteral("Hello"));
  Own->SetName("Note");
  EXPECT_EQ(Own->Text(), QStringLiteral("Hello"));

  // Read owns the chart that was read back; the original Chart stays untouched.
  const std::unique_ptr<TComponent> Read = ReadComponentFromString(WriteComponentToString(Chart));
  auto* Copy = dynamic_cast<TChart*>(Read.get());
  ASSERT_NE(Copy, nullptr);
  auto* BlankCopy = dynamic_cast<TAnnotationTool*>(Copy->Tools().Items(0));
  auto* OwnCopy = dynamic_cast<TAnnotationTool*>(Copy->Tools().Items(1));
  ASSERT_NE(BlankCopy, nullptr);
  ASSERT_NE(OwnCopy, nullptr);
  // Reading sets the names but leaves the empty text empty. A rename after reading still fills it,
  // while the text "Hello", which belongs to the tool itself, survives renaming.
  EXPECT_EQ(BlankCopy->Text(), QString()) << "read as written, not named";
  EXPECT_EQ(OwnCopy->Text(), QStringLiteral("Hello"));
  BlankCopy->SetName("Renamed");
  OwnCopy->SetName("Other");
  EXPECT_EQ(BlankCopy->Text(), QStringLiteral("Renamed"));
  EXPECT_EQ(OwnCopy->Text(), QStringLiteral("Hello"));
}

}  // namespace
}  // namespace kiv::test
