// The demo window driven as a user would: the frame scrolls the tree, the
// tree's wheel moves the frame, the options change the navigator, and the
// navigator keeps the diagram's proportions when the window changes size.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QSlider>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>
#include <memory>

#include "kiv/canvas/contract/View3DOptions.h"
#include "kiv/demo/FormTreeNavigator.h"
#include "kiv/navigator/TreeNavigator.h"
#include "kiv/platform/KivRandom.h"
#include "kiv/tools/rectangle/RectangleTool.h"
#include "kiv/tree/Tree.h"

namespace kiv {
namespace {

class DemoForm : public ::testing::Test {
 protected:
  void SetUp() override {
    RandSeed(11);
    Form = std::make_unique<TFormTreeNavigator>(400);
    Form->Widget()->resize(1000, 700);
    Form->Widget()->show();
    // The first paint renders the map; the tree repaints after it.
    for (int Pass = 0; Pass < 20 && Navigator().BackImage().IsEmpty(); ++Pass) {
      Form->Widget()->grab();
      QApplication::processEvents();
    }
    QApplication::processEvents();
  }

  TTree& Tree() { return Form->Tree1(); }
  TTreeNavigator& Navigator() { return Form->Navigator(); }
  QWidget* Map() { return Navigator().Widget(); }
  TRectangleTool& Frame() { return Navigator().Selector(); }
  QPoint FrameCentre() {
    return {Frame().Left() + Frame().Width() / 2, Frame().Top() + Frame().Height() / 2};
  }

  std::unique_ptr<TFormTreeNavigator> Form;
};

TEST_F(DemoForm, StartsWithTheMapAndTheFrameAtTheOrigin) {
  EXPECT_EQ(Form->Widget()->windowTitle(), "KivTree Navigator FireMonkey Demo");
  EXPECT_EQ(std::max(Navigator().BackImage().Width(), Navigator().BackImage().Height()), 1024);
  EXPECT_EQ(Frame().Left(), 0);
  EXPECT_EQ(Frame().Top(), 0);
  EXPECT_GT(Frame().Width(), 0);
  EXPECT_FALSE(Form->PanelZoom()->isVisible());
  EXPECT_EQ(Form->TBZoom()->value(), 100);
}

TEST_F(DemoForm, DraggingTheFrameScrollsTheTree) {
  const QPoint From = FrameCentre();
  QTest::mousePress(Map(), Qt::LeftButton, {}, From);
  QTest::mouseMove(Map(), From + QPoint(40, 30));
  QTest::mouseRelease(Map(), Qt::LeftButton, {}, From + QPoint(40, 30));
  EXPECT_EQ(Frame().Left(), 40);
  EXPECT_EQ(Frame().Top(), 30);
  const TKivSize Size = Navigator().TotalSize();
  EXPECT_NEAR(-Tree().View3DOptions().HorizOffsetFloat(), 40 * Size.Width / Map()->width(), 1e-2);
  EXPECT_NEAR(-Tree().View3DOptions().VertOffsetFloat(), 30 * Size.Height / Map()->height(), 1e-2);
}

TEST_F(DemoForm, AWheelStepOnTheTreeMovesTheFrame) {
  Tree().SetWheelNavigation(wnScrollVert);
  const int Top = Frame().Top();
  const QPointF At(100, 100);
  QWheelEvent Wheel(At, Tree().Widget()->mapToGlobal(At), QPoint(), QPoint(0, 120), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(Tree().Widget(), &Wheel);
  QApplication::processEvents();
  EXPECT_GT(Frame().Top(), Top);
}

TEST_F(DemoForm, QualityLowRendersAHalfSizeMap) {
  Form->CBQuality()->setCurrentIndex(0);
  EXPECT_EQ(Navigator().Quality(), nqLow);
  EXPECT_EQ(std::max(Navigator().BackImage().Width(), Navigator().BackImage().Height()), 512);
  Form->CBQuality()->setCurrentIndex(3);
  EXPECT_EQ(std::max(Navigator().BackImage().Width(), Navigator().BackImage().Height()), 4096);
}

TEST_F(DemoForm, UntickingClickOnMapStopsClickNavigation) {
  Form->CBClickOnMap()->setChecked(false);
  QTest::mouseClick(Map(), Qt::LeftButton, {}, QPoint(Map()->width() / 2, Map()->height() / 2));
  EXPECT_EQ(Frame().Left(), 0);
  Form->CBClickOnMap()->setChecked(true);
  QTest::mouseClick(Map(), Qt::LeftButton, {}, QPoint(Map()->width() / 2, Map()->height() / 2));
  EXPECT_GT(Frame().Left(), 0);
}

TEST_F(DemoForm, TreeZoomShowsTheTrackBarWhichZoomsTheTree) {
  Form->CBTreeZoom()->setChecked(true);
  EXPECT_TRUE(Form->PanelZoom()->isVisible());
  const int Width = Frame().Width();
  Form->TBZoom()->setValue(200);
  EXPECT_EQ(Tree().View3DOptions().Zoom(), 200);
  EXPECT_NEAR(Frame().Width(), Width / 2.0, 1);
}

TEST_F(DemoForm, ResizingKeepsTheNavigatorInTheDiagramsProportions) {
  for (QSize Size : {QSize(1200, 800), QSize(900, 900), QSize(1400, 600)}) {
    Form->Widget()->resize(Size);
    QApplication::processEvents();
    const double Expected = Map()->width() / Navigator().TotalBoundsRatio();
    EXPECT_NEAR(Map()->height(), std::min<double>(Expected, Form->PanelNavigator()->height()), 1.0)
        << Size.width() << " x " << Size.height();
  }
}

}  // namespace
}  // namespace kiv
