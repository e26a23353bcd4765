// The whole demo window under a fixed-seed random run of 10 000 real events:
// presses, drags and releases on the tree, on the map and its frame, wheel
// steps on both, the option boxes, the quality box, the zoom bar, the
// splitter, window resizes, keys and the in-place editor, with the live map
// and the zooming frame on for part of the run. Every hundred events the
// frame still shows the tree's view, the map fits the navigator and its
// quality, and no exception reached the event loop; at the end the diagram
// saves and reads back to the same stored form.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QSlider>
#include <QSplitter>
#include <QSplitterHandle>
#include <QTest>
#include <QWheelEvent>
#include <memory>
#include <random>
#include <sstream>

#include "FormTreeNavigator.h"
#include "kiv/canvas/contract/View3DOptions.h"
#include "kiv/navigator/TreeNavigator.h"
#include "kiv/panel/zoom/KivZoom.h"
#include "kiv/platform/KivExceptionHandler.h"
#include "kiv/tools/rectangle/RectangleTool.h"
#include "kiv/tree/Tree.h"
#include "kiv/tree/files/TreeFile.h"
#include "platform/KivRandom.h"
#include "tree/base/ViewProjection.h"

namespace kiv {
namespace {

constexpr int EventCount = 10000;
constexpr int CheckEvery = 1;

std::string WithoutScrollBarVisibility(const std::string& Stored) {
  std::string Result;
  std::istringstream Lines(Stored);
  for (std::string Line; std::getline(Lines, Line);)
    if (Line.find("ScrollBar.Visible = ") == std::string::npos) Result += Line + '\n';
  return Result;
}

class DemoRandomInput : public ::testing::Test {
 protected:
  void SetUp() override {
    SetApplicationExceptionHandler([this](const std::exception& E) { Escaped.push_back(E.what()); });
    RandSeed(5);
    Form = std::make_unique<TFormTreeNavigator>(300);
    Window()->resize(1100, 600);
    Window()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Window()));
    QApplication::setActiveWindow(Window());
    Settle();
  }

  void TearDown() override { SetApplicationExceptionHandler({}); }

  QWidget* Window() const { return Form->Widget(); }
  TTree& Tree() const { return Form->Tree1(); }
  TTreeNavigator& Navigator() const { return Form->Navigator(); }
  QWidget* TreeWidget() const { return Tree().Widget(); }
  QWidget* Map() const { return Navigator().Widget(); }

  // Paints what is pending and lets posted events and short timers run.
  void Settle() {
    Window()->grab();
    QApplication::processEvents();
  }

  unsigned Random() { return Generator(); }
  bool OneIn(unsigned N) { return Random() % N == 0; }
  QPoint AnyPointOf(const QWidget* W) {
    return {int(Random() % unsigned(std::max(1, W->width()))),
            int(Random() % unsigned(std::max(1, W->height())))};
  }
  Qt::KeyboardModifiers AnyKeys() {
    Qt::KeyboardModifiers Keys;
    if (OneIn(5)) Keys |= Qt::ShiftModifier;
    if (OneIn(5)) Keys |= Qt::ControlModifier;
    return Keys;
  }

  void Mouse(QWidget* W, QEvent::Type Type, QPoint At, Qt::MouseButton Button, Qt::MouseButtons Held,
             Qt::KeyboardModifiers Keys = {}) {
    QMouseEvent E(Type, QPointF(At), W->mapToGlobal(QPointF(At)), Button, Held, Keys);
    QApplication::sendEvent(W, &E);
  }

  // A press, a few moves and a release: a drag on the tree or on the map.
  void Drag(QWidget* W, QPoint From) {
    const Qt::MouseButton Button = OneIn(4) ? Qt::RightButton : Qt::LeftButton;
    const Qt::KeyboardModifiers Keys = AnyKeys();
    Mouse(W, QEvent::MouseButtonPress, From, Button, Button, Keys);
    QPoint At = From;
    for (unsigned Steps = 1 + Random() % 4; Steps > 0; --Steps) {
      At += QPoint(int(Random() % 81) - 40, int(Random() % 81) - 40);
      Mouse(W, QEvent::MouseMove, At, Qt::NoButton, Button, Keys);
    }
    Mouse(W, QEvent::MouseButtonRelease, At, Button, Qt::NoButton, Keys);
  }

  void Wheel(QWidget* W) {
    const QPointF At(AnyPointOf(W));
    const int Delta = (OneIn(2) ? 120 : -120) / (OneIn(4) ? 3 : 1);
    QWheelEvent E(At, W->mapToGlobal(At), QPoint(), QPoint(0, Delta), Qt::NoButton, AnyKeys(),
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(W, &E);
  }

  void Click(QWidget* W) {
    if (W->isVisible()) QTest::mouseClick(W, Qt::LeftButton, {}, QPoint(8, W->height() / 2));
  }

  // Keys go where a user's would: the in-place editor while it is open,
  // else the tree.
  void Key() {
    static const Qt::Key Keys[] = {Qt::Key_Left,   Qt::Key_Right, Qt::Key_Up,     Qt::Key_Down,
                                   Qt::Key_F2,     Qt::Key_A,     Qt::Key_Return, Qt::Key_Escape,
                                   Qt::Key_Delete, Qt::Key_Space};
    QWidget* Focus = QApplication::focusWidget();
    QWidget* Target = Focus && TreeWidget()->isAncestorOf(Focus) ? Focus : TreeWidget();
    QTest::keyClick(Target, Keys[Random() % std::size(Keys)], OneIn(6) ? Qt::ShiftModifier : Qt::NoModifier);
  }

  void DragSplitter() {
    QSplitterHandle* Handle = Form->Splitter1()->handle(1);
    const QPoint From(Handle->width() / 2, Handle->height() / 2);
    const QPoint To = From + QPoint(int(Random() % 301) - 150, 0);
    Mouse(Handle, QEvent::MouseButtonPress, From, Qt::LeftButton, Qt::LeftButton);
    Mouse(Handle, QEvent::MouseMove, To, Qt::NoButton, Qt::LeftButton);
    Mouse(Handle, QEvent::MouseButtonRelease, To, Qt::LeftButton, Qt::NoButton);
  }

  void OneEvent(int Index) {
    // The live map and the zooming frame are on through the middle third.
    const bool Middle = Index > EventCount / 3 && Index < 2 * EventCount / 3;
    if (Form->CBLiveMap()->isChecked() != Middle) Form->CBLiveMap()->click();
    if (Form->CBResizeZooms()->isChecked() != Middle) Form->CBResizeZooms()->click();
    const unsigned Kind = Random() % 16;
    LastKind = Kind;
    switch (Kind) {
      case 0:
      case 1:
        return Drag(TreeWidget(), AnyPointOf(TreeWidget()));
      case 2:
        return Mouse(TreeWidget(), QEvent::MouseMove, AnyPointOf(TreeWidget()), Qt::NoButton, Qt::NoButton);
      case 3:
        return QTest::mouseDClick(TreeWidget(), Qt::LeftButton, {}, AnyPointOf(TreeWidget()));
      case 4:
      case 5: {
        const TRectangleTool& Frame = Navigator().Selector();
        const QPoint OnFrame(Frame.Left() + Frame.Width() / 2, Frame.Top() + Frame.Height() / 2);
        return Drag(Map(), OneIn(2) ? OnFrame : AnyPointOf(Map()));
      }
      case 6:
        return QTest::mouseClick(Map(), Qt::LeftButton, {}, AnyPointOf(Map()));
      case 7:
        return Wheel(TreeWidget());
      case 8:
        return Wheel(Map());
      case 9:
      case 10:
        return Key();
      case 11: {
        QCheckBox* Boxes[] = {Form->CBScrollOutside(), Form->CBClickOnMap(), Form->CBTreeZoom()};
        return Click(Boxes[Random() % 3]);
      }
      case 12:
        return QTest::keyClick(Form->CBQuality(), OneIn(2) ? Qt::Key_Down : Qt::Key_Up);
      case 13:
        if (Form->TBZoom()->isVisible())
          QTest::keyClick(Form->TBZoom(), OneIn(2) ? Qt::Key_PageUp : Qt::Key_PageDown);
        return;
      case 14:
        return DragSplitter();
      default:
        Window()->resize(500 + int(Random() % 900), 300 + int(Random() % 500));
        return Settle();
    }
  }

  // The frame shows the part of the diagram the tree shows: the view's
  // corners, taken back through the tree's projection to the diagram and
  // scaled to the map.
  void ExpectFrameShowsTheView() {
    if (Navigator().ScrollOutside()) return;
    const TKivSize Total = Navigator().TotalSize();
    if (Total.Width <= 0 || Total.Height <= 0) return;
    const TRectF View = Tree().ChartBounds();
    const TTreeViewProjection Projection(Tree());
    const TViewPoint Start = Projection.ToDiagram({View.Left, View.Top});
    const TViewPoint End = Projection.ToDiagram({View.Right, View.Bottom});
    // The map covers the navigator's map area, in the diagram's proportions.
    const TRectF MapArea = Navigator().MapArea();
    const double ScaleX = (MapArea.Right - MapArea.Left) / double(Total.Width),
                 ScaleY = (MapArea.Bottom - MapArea.Top) / double(Total.Height);
    // A map pixel, plus the view's first device pixel in map pixels.
    const double Pixel = 100 / Tree().View3DOptions().ZoomFloat();
    // The frame is that part, grown about its centre to the smallest size
    // it has (half a pixel more either way for the rounding of its sides).
    const double Smallest = Navigator().MinimumFrameSize();
    const double Across = (End.X - Start.X) * ScaleX, Down = (End.Y - Start.Y) * ScaleY;
    const double PadX = std::max(0.0, Smallest - Across) / 2, PadY = std::max(0.0, Smallest - Down) / 2;
    const double Rounding = PadX > 0 || PadY > 0 ? 0.5 : 0;
    const TRectangleTool& Frame = Navigator().Selector();
    EXPECT_NEAR(Frame.Left(), MapArea.Left + std::max(0.0, Start.X * ScaleX) - PadX,
                1 + Pixel * ScaleX + Rounding);
    EXPECT_NEAR(Frame.Top(), MapArea.Top + std::max(0.0, Start.Y * ScaleY) - PadY,
                1 + Pixel * ScaleY + Rounding);
    EXPECT_NEAR(Frame.Width(), std::max(Smallest, Across), 2 + Pixel * ScaleX);
    EXPECT_NEAR(Frame.Height(), std::max(Smallest, Down), 2 + Pixel * ScaleY);
  }

  // The map is made at the chosen quality; with the live map on, pending
  // edits brought in, it is the map of the diagram as it is now.
  void ExpectMapFitsTheNavigator() {
    const TNavigatorQuality Chosen[] = {nqLow, nqNormal, nqHigh, nqHighest};
    EXPECT_EQ(Navigator().Quality(), Chosen[Form->CBQuality()->currentIndex()]);
    const QSize Map(Navigator().BackImage().Width(), Navigator().BackImage().Height());
    EXPECT_EQ(std::max(Map.width(), Map.height()), MapLongerSide(Navigator().Quality()));
    const TKivSize Total = Navigator().TotalSize();
    if (!Navigator().AutoRefresh() || Total.Width <= 0 || Total.Height <= 0) return;
    Navigator().UpdateMap();
    EXPECT_EQ(QSize(Navigator().BackImage().Width(), Navigator().BackImage().Height()),
              MapSize(Total.Width, Total.Height, Navigator().Quality()));
  }

  unsigned LastKind = 0;
  std::unique_ptr<TFormTreeNavigator> Form;
  std::vector<std::string> Escaped;
  std::mt19937 Generator{20261214};
};

TEST_F(DemoRandomInput, TenThousandEventsKeepTheWindowWhole) {
  for (int I = 1; I <= EventCount; ++I) {
    OneEvent(I);
    if (I % CheckEvery != 0) continue;
    // The checks see the view as last painted.
    Settle();
    SCOPED_TRACE(
        testing::Message() << "after event " << I << " kind " << LastKind << " zoom "
                           << Tree().View3DOptions().ZoomFloat() << " allow " << Tree().Zoom().Allow()
                           << " off " << Tree().View3DOptions().HorizOffsetFloat() << " tw "
                           << TreeWidget()->width() << " mw " << Map()->width() << " cb "
                           << Navigator().ChartBounds().Left << ".." << Navigator().ChartBounds().Right
                           << " fl " << Navigator().Selector().Left() << " total "
                           << Navigator().TotalSize().Width << " view " << Tree().ChartBounds().Left << ".."
                           << Tree().ChartBounds().Right);
    ExpectFrameShowsTheView();
    ExpectMapFitsTheNavigator();
    ASSERT_TRUE(Escaped.empty()) << Escaped.front();
    if (HasFailure()) return;
  }
  QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : TreeWidget(), Qt::Key_Escape);
  const std::string Saved = WriteTreeToString(Tree());
  TTree Loaded(nullptr);
  Loaded.SetName(Tree().Name());
  ReadTreeFromString(Loaded, Saved);
  // An automatic scroll bar's visibility follows the window the tree is
  // shown in, which the tree read back has not been.
  EXPECT_EQ(WithoutScrollBarVisibility(WriteTreeToString(Loaded)), WithoutScrollBarVisibility(Saved));
}

}  // namespace
}  // namespace kiv
