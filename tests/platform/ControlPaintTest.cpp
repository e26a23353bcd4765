/*
 * Checks that the control paints through the widget's painter, and that a failing paint is
 * reported outside the paint itself. Repeated failures are reported less often than they happen,
 * and a failure whose control is already destroyed is dropped. Also checks that nested BeginUpdate
 * calls hold back repainting until the last EndUpdate.
 */
#include <QImage>

#include "ControlFixture.h"

using namespace kiv;
using namespace kiv::test;
using Strings = std::vector<std::string>;

namespace {

class ControlPaint : public ControlFixture {
 protected:
  // The repaint is synchronous, and the pixel at 100,50 lies inside the area the recording Paint
  // fills with Fill.
  QColor PixelAfterRepaint() {
    W->repaint();
    return W->grab().toImage().pixelColor(100, 50);
  }
};

TEST_F(ControlPaint, PaintDrawsThroughThePainterOnTheWidget) {
  Control->Fill = Qt::blue;
  EXPECT_EQ(PixelAfterRepaint(), QColor(Qt::blue));
}

// After the synchronous repaint Reports is still empty; the report is delivered only when queued
// events are processed.
TEST_F(ControlPaint, AFailingPaintIsReportedAndTheNextPaintWorks) {
  Control->PaintFailure = "cannot draw";
  W->repaint();
  EXPECT_TRUE(Reports.empty()) << "never reported from inside the paint";
  QCoreApplication::processEvents();
  EXPECT_EQ(Reports, Strings{"cannot draw"});
  EXPECT_EQ(Control->CallsOf({"Paint"}).size(), 1u);

  Control->PaintFailure.clear();
  Control->Fill = Qt::red;
  EXPECT_EQ(PixelAfterRepaint(), QColor(Qt::red));
  QCoreApplication::processEvents();
  // The second paint succeeded, so Reports still holds only the first failure.
  EXPECT_EQ(Reports.size(), 1u);
}

// Twenty paints with the same message each throw, but fewer than twenty reports come out, and the
// first one carries the message.
TEST_F(ControlPaint, APaintThatFailsEveryTimeIsNotReportedEveryTime) {
  Control->PaintFailure = "still broken";
  for (int I = 0; I < 20; ++I) W->repaint();
  QCoreApplication::processEvents();
  EXPECT_EQ(Control->CallsOf({"Paint"}).size(), 20u);
  ASSERT_FALSE(Reports.empty());
  EXPECT_LT(Reports.size(), 20u);
  EXPECT_EQ(Reports.front(), "still broken");
}

// The control is destroyed between the failing paint and the processing of events, so its queued
// report never reaches Reports.
TEST_F(ControlPaint, AFailureOfAControlDestroyedMeanwhileIsDropped) {
  Control->PaintFailure = "gone";
  W->repaint();
  Control.reset();
  QCoreApplication::processEvents();
  EXPECT_TRUE(Reports.empty());
}

// A thrown int is not a std::exception; it is still reported, as "Unknown exception".
TEST_F(ControlPaint, ThrowingSomethingElseIsReportedToo) {
  Control->OnPaint = [](TKivControl*, QPainter&, const QRectF&) { throw 42; };
  W->repaint();
  QCoreApplication::processEvents();
  EXPECT_EQ(Reports, Strings{"Unknown exception"});
}

// BeginUpdate nests: after two calls, one EndUpdate leaves the control updating and the pending
// Repaint unpainted. Only the second EndUpdate brings the count to zero, and the repaint then
// happens on the next event processing.
TEST_F(ControlPaint, RepaintWaitsForTheLastEndUpdate) {
  Control->Calls.clear();
  Control->BeginUpdate();
  Control->BeginUpdate();
  Control->Repaint();
  QCoreApplication::processEvents();
  Control->EndUpdate();
  QCoreApplication::processEvents();
  EXPECT_TRUE(Control->IsUpdating());
  EXPECT_TRUE(Control->CallsOf({"Paint"}).empty());
  Control->EndUpdate();
  EXPECT_FALSE(Control->IsUpdating());
  QCoreApplication::processEvents();
  EXPECT_EQ(Control->CallsOf({"Paint"}).size(), 1u);
}

}  // namespace
