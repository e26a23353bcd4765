// The demo window driven as a user would: the frame scrolls the tree, the
// tree's wheel moves the frame, the options change the navigator, and the
// navigator keeps the diagram's proportions when the window changes size.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QSlider>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QUrl>
#include <QWheelEvent>
#include <QWidget>
#include <algorithm>
#include <memory>

#include "FormTreeNavigator.h"
#include "ImageDifference.h"
#include "PaintedArea.h"
#include "TestFiles.h"
#include "kiv/canvas/contract/View3DOptions.h"
#include "kiv/navigator/TreeNavigator.h"
#include "kiv/platform/KivMath.h"
#include "kiv/tools/rectangle/RectangleTool.h"
#include "kiv/tree/Tree.h"
#include "kiv/tree/node/TreeNodeShape.h"
#include "platform/KivRandom.h"
#include "tree/base/ViewProjection.h"
#include "tree/files/TreeElementsText.h"

namespace kiv {
namespace {

// The bytes of a literal that holds zero bytes, without its terminator.
template <std::size_t N>
QByteArray BytesOf(const char (&Literal)[N]) {
  return QByteArray(Literal, N - 1);
}

class DemoForm : public ::testing::Test {
 protected:
  void SetUp() override {
    RandSeed(11);
    Form = std::make_unique<TFormTreeNavigator>(400);
    Form->Widget()->resize(1000, 700);
    Form->Widget()->show();
    // The first paint renders the map; the tree repaints after it.
    SettleMap();
    QApplication::processEvents();
  }

  TTree& Tree() { return Form->Tree1(); }
  TTreeNavigator& Navigator() { return Form->Navigator(); }
  QWidget* Map() { return Navigator().Widget(); }
  TRectangleTool& Frame() { return Navigator().Selector(); }
  QPoint FrameCentre() {
    return {Frame().Left() + Frame().Width() / 2, Frame().Top() + Frame().Height() / 2};
  }

  // Paints until the map of the tree's diagram is in place.
  void SettleMap() {
    for (int Pass = 0; Pass < 20 && Navigator().BackImage().IsEmpty(); ++Pass) {
      Form->Widget()->grab();
      QApplication::processEvents();
    }
  }

  QString WriteFile(const QString& Name, const QByteArray& Bytes) {
    return test::WriteTestFile(Dir, Name, Bytes);
  }

  void DropFile(const QString& Path) {
    QMimeData Data;
    Data.setUrls({QUrl::fromLocalFile(Path)});
    // A drop reaches the widget that accepted the drag's entry.
    QDragEnterEvent Enter(QPoint(50, 100), Qt::CopyAction, &Data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Form->Widget(), &Enter);
    ASSERT_TRUE(Enter.isAccepted());
    QDropEvent Drop(QPointF(50, 100), Qt::CopyAction, &Data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Form->Widget(), &Drop);
  }

  std::unique_ptr<TFormTreeNavigator> Form;
  QTemporaryDir Dir;
};

TEST(DemoFormLayout, StartsAt790By480WithTheNavigatorAtHalfItsWidth) {
  RandSeed(11);
  TFormTreeNavigator Form(50);
  Form.Widget()->show();
  QApplication::processEvents();
  EXPECT_EQ(Form.Widget()->size(), QSize(790, 480));
  EXPECT_EQ(Form.Splitter1()->handleWidth(), 9);
  EXPECT_EQ(Form.PanelNavigator()->width(), 790 / 2);
  EXPECT_EQ(Form.PanelNavigator()->minimumWidth(), 20);
  // The splitter sits just left of the navigator, the tree takes the rest.
  EXPECT_EQ(Form.Tree1().Widget()->width() + 9 + Form.PanelNavigator()->width(), 790);
  // At this width the map's own options give way to the fixed ones; wider,
  // they show at the bar's right end.
  EXPECT_FALSE(Form.MapOptions()->isVisible());
  Form.Widget()->resize(1100, 480);
  QApplication::processEvents();
  EXPECT_TRUE(Form.MapOptions()->isVisible());
  EXPECT_GE(Form.MapOptions()->x(), Form.CBQuality()->geometry().right());
}

TEST_F(DemoForm, TheOptionBarShowsItsCaptionsAndStartingStates) {
  const struct {
    QCheckBox* Box;
    const char* Caption;
    bool Checked;
  } Boxes[] = {{Form->CBScrollOutside(), "Enable scroll outside bounds", false},
               {Form->CBClickOnMap(), "Enable click on Map", true},
               {Form->CBTreeZoom(), "Enable Tree Zoom", false}};
  for (const auto& Expected : Boxes) {
    EXPECT_EQ(Expected.Box->text(), Expected.Caption);
    EXPECT_EQ(Expected.Box->isChecked(), Expected.Checked) << Expected.Caption;
  }
  const QList<QLabel*> Labels = Form->Widget()->findChildren<QLabel*>();
  EXPECT_TRUE(std::any_of(Labels.begin(), Labels.end(), [](QLabel* L) { return L->text() == "Quality:"; }));
  QStringList Items;
  for (int I = 0; I < Form->CBQuality()->count(); ++I) Items << Form->CBQuality()->itemText(I);
  EXPECT_EQ(Items, (QStringList{"Low", "Normal", "High", "Highest"}));
  EXPECT_EQ(Form->CBQuality()->currentIndex(), 1);
  EXPECT_EQ(Navigator().Quality(), nqNormal);
}

TEST_F(DemoForm, ScrollOutsideLetsTheViewLeaveTheDiagramAndBringsItBack) {
  Form->CBScrollOutside()->setChecked(true);
  EXPECT_TRUE(Navigator().ScrollOutside());
  Tree().View3DOptions().SetHorizOffset(150);  // the diagram moved right: the view starts left of it
  Navigator().Reposition();
  EXPECT_EQ(Tree().View3DOptions().HorizOffset(), 150);
  Form->CBScrollOutside()->setChecked(false);
  EXPECT_FALSE(Navigator().ScrollOutside());
  EXPECT_EQ(Tree().View3DOptions().HorizOffset(), 0);
  EXPECT_EQ(Frame().Left(), 0);
}

TEST(DemoFormLayout, ANavigatorOfADiagramWithoutHeightIsSquare) {
  TFormTreeNavigator Form(0);
  Form.Widget()->resize(1000, 700);
  Form.Widget()->show();
  QApplication::processEvents();
  Form.FitNavigatorHeight();
  QApplication::processEvents();
  const QWidget* Map = Form.Navigator().Widget();
  EXPECT_EQ(Form.Navigator().TotalBoundsRatio(), 1.0f);
  EXPECT_NEAR(Map->height(), Map->width(), 1);
}

TEST_F(DemoForm, StartsWithTheMapAndTheFrameAtTheOrigin) {
  EXPECT_EQ(Form->Widget()->windowTitle(), "KivTree Navigator FireMonkey Demo");
  EXPECT_EQ(std::max(Navigator().BackImage().Width(), Navigator().BackImage().Height()), 1024);
  EXPECT_EQ(Frame().Left(), 0);
  EXPECT_EQ(Frame().Top(), 0);
  // The frame is the tree's view, scaled from the diagram to the map.
  const TKivSize Size = Navigator().TotalSize();
  ASSERT_GT(Size.Width, 0);
  ASSERT_GT(Size.Height, 0);
  EXPECT_NEAR(Frame().Width(), Tree().ChartBounds().Width() * Map()->width() / Size.Width, 1);
  EXPECT_NEAR(Frame().Height(), Tree().ChartBounds().Height() * Map()->height() / Size.Height, 1);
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
  // The frame's top is the view's new top edge, scaled to the map.
  const double ViewTop = -Tree().View3DOptions().VertOffsetFloat();
  EXPECT_EQ(ViewTop, 20);
  EXPECT_NEAR(Frame().Top(), ViewTop * Map()->height() / Navigator().TotalSize().Height, 1);
}

TEST_F(DemoForm, AWheelStepAndAFrameDragRepaintOnlyWhatTheyUncover) {
  Tree().SetWheelNavigation(wnScrollVert);
  const QRect Middle = Tree().Widget()->rect().adjusted(60, 60, -60, -60);
  {
    test::TPaintedArea Tree1(Tree().Widget());
    const QPointF At(100, 100);
    QWheelEvent Wheel(At, Tree().Widget()->mapToGlobal(At), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(Tree().Widget(), &Wheel);
    QApplication::processEvents();
    EXPECT_FALSE(Tree1.Painted.isEmpty());
    EXPECT_FALSE(Tree1.Painted.intersects(Middle));
  }
  test::TPaintedArea Tree1(Tree().Widget());
  const QPoint From = FrameCentre();
  QTest::mousePress(Map(), Qt::LeftButton, {}, From);
  QTest::mouseMove(Map(), From + QPoint(2, 1));
  QApplication::processEvents();
  EXPECT_FALSE(Tree1.Painted.isEmpty());
  EXPECT_FALSE(Tree1.Painted.intersects(Middle));
  QTest::mouseRelease(Map(), Qt::LeftButton, {}, From + QPoint(2, 1));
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

// The slider zooms about the view's centre, shows its value, and the view
// never leaves the diagram: with scrolling outside allowed the diagram point
// at the view's centre stays within a pixel; without, the view is kept on
// the diagram. The frame stays on the map.
TEST_F(DemoForm, TheZoomSliderZoomsAboutTheViewsCentre) {
  Form->CBTreeZoom()->setChecked(true);
  for (const bool Outside : {true, false}) {
    Form->CBScrollOutside()->setChecked(Outside);
    Form->TBZoom()->setValue(100);
    Tree().View3DOptions().SetHorizOffset(-2000);
    Tree().View3DOptions().SetVertOffset(-1500);
    Form->Widget()->grab();
    for (const int Value : {150, 50, 10, 1, 200, 100}) {
      const TRectF Chart = Tree().ChartBounds();
      const TViewPoint Centre{(Chart.Left + Chart.Right) / 2, (Chart.Top + Chart.Bottom) / 2};
      const TViewPoint Shown = TTreeViewProjection(Tree()).ToDiagram(Centre);
      Form->TBZoom()->setValue(Value);
      Form->Widget()->grab();
      QApplication::processEvents();
      EXPECT_EQ(Form->LZoom()->text(), QStringLiteral("%1 %").arg(Value));
      if (Outside) {
        const TViewPoint Now = TTreeViewProjection(Tree()).ToScreen(Shown);
        EXPECT_NEAR(Now.X, Centre.X, 1) << Value;
        EXPECT_NEAR(Now.Y, Centre.Y, 1) << Value;
      }
      // The view is on the diagram.
      EXPECT_TRUE(TCustomTree::RectsOverlap(Tree().VisibleBounds(), Tree().TotalBounds()))
          << "zoom " << Value << (Outside ? " outside" : "");
      const TRectF Map = Navigator().MapArea();
      EXPECT_TRUE(QRectF(Frame().Left(), Frame().Top(), Frame().Width(), Frame().Height())
                      .intersects(QRectF(Map.Left, Map.Top, Map.Right - Map.Left, Map.Bottom - Map.Top)))
          << "zoom " << Value;
    }
  }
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

TEST_F(DemoForm, LiveMapRedrawsTheMapAfterAnEditOfTheDiagram) {
  EXPECT_EQ(Form->CBLiveMap()->text(), "Live map");
  for (bool Live : {false, true}) {
    Form->CBLiveMap()->setChecked(Live);
    const QImage Before = Navigator().BackImage().Image().copy();
    TTreeNodeShape* Shape = Tree().Shapes()[Live ? 1 : 0];
    Shape->SetColor(Shape->Color() ^ 0x00FFFFFF);
    Tree().Widget()->grab();
    Navigator().UpdateMap();  // as when the burst of edits pauses
    EXPECT_EQ(Navigator().BackImage().Image() != Before, Live) << (Live ? "live" : "not live");
  }
}

// With "Edit shapes" a shape is dragged by real mouse events, and the live
// map shows it where it went, as a full render of the map does.
TEST_F(DemoForm, EditShapesMovesAShapeByMouseAndTheLiveMapShowsIt) {
  EXPECT_EQ(Form->CBEditShapes()->text(), "Edit shapes");
  Form->CBEditShapes()->setChecked(true);
  Form->CBLiveMap()->setChecked(true);
  EXPECT_TRUE(Tree().Designing());
  // A shape whole in view, grabbed inside it away from its edges.
  const TRectF View = Tree().VisibleBounds();
  TTreeNodeShape* Shape = nullptr;
  for (int I = 0; I < Tree().Shapes().Count() && !Shape; ++I) {
    TTreeNodeShape* Candidate = Tree().Shapes()[I];
    const TRectF B = Candidate->Bounds();
    if (B.Left > View.Left + 20 && B.Right < View.Right - 100 && B.Top > View.Top + 20 &&
        B.Bottom < View.Bottom - 100 && B.Right - B.Left > 30)
      Shape = Candidate;
  }
  ASSERT_NE(Shape, nullptr);
  const int X0 = Shape->X0(), Y0 = Shape->Y0();
  const TViewPoint On = TTreeViewProjection(Tree()).ToScreen(
      {(Shape->X0() + Shape->X1()) / 2.0, Shape->Y0() + (Shape->Y1() - Shape->Y0()) / 4.0});
  const QPoint Grab(Round(On.X), Round(On.Y));
  const QImage Before = Navigator().BackImage().Image().copy();
  QTest::mousePress(Tree().Widget(), Qt::LeftButton, {}, Grab);
  for (int Step = 1; Step <= 4; ++Step) QTest::mouseMove(Tree().Widget(), Grab + QPoint(15, 10) * Step);
  QTest::mouseRelease(Tree().Widget(), Qt::LeftButton, {}, Grab + QPoint(60, 40));
  EXPECT_EQ(Shape->X0(), X0 + 60);
  EXPECT_EQ(Shape->Y0(), Y0 + 40);
  Form->Widget()->grab();
  Navigator().UpdateMap();  // as when the burst of edits pauses
  const QImage Live = Navigator().BackImage().Image().copy();
  Navigator().RefreshTreeMap();
  const QImage& Full = Navigator().BackImage().Image();
  EXPECT_GT(test::DifferentPixels(Before, Full, 24), 20);
  EXPECT_LT(test::DifferentPixels(Live, Full, 24), Full.width() * Full.height() / 10000);
}

TEST_F(DemoForm, ResizeFrameToZoomLetsTheWheelOnTheMapZoomTheTree) {
  EXPECT_EQ(Form->CBResizeZooms()->text(), "Resize frame to zoom");
  const auto WheelOnTheMap = [this] {
    const QPointF At = FrameCentre();
    QWheelEvent Wheel(At, Map()->mapToGlobal(At), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(Map(), &Wheel);
  };
  WheelOnTheMap();
  EXPECT_EQ(Tree().View3DOptions().Zoom(), 100);
  Form->CBResizeZooms()->setChecked(true);
  WheelOnTheMap();
  EXPECT_EQ(Tree().View3DOptions().Zoom(), 105);
}

TEST_F(DemoForm, OpensATextTreeAndItsMap) {
  const TKivSize Random = Navigator().TotalSize();
  EXPECT_EQ(Form->OpenDiagram(WriteFile("tree.txt", "top\n one\n two\nother\n")), std::nullopt);
  EXPECT_EQ(Tree().Shapes().Count(), 4);
  EXPECT_EQ(Tree().Roots().Count(), 2);
  SettleMap();
  EXPECT_FALSE(Navigator().BackImage().IsEmpty());
  EXPECT_LT(Navigator().TotalSize().Width, Random.Width / 10);
}

TEST_F(DemoForm, TheMapFollowsExpandingAndCollapsing) {
  ASSERT_EQ(Form->OpenDiagram(WriteFile("tree.txt", "top\n one\n two\n  deep\n  deeper\nother\n")),
            std::nullopt);
  SettleMap();
  TTreeNodeShape* Top = Tree().Roots()[0];
  for (const bool Expanded : {true, false, true}) {
    Top->SetExpanded(Expanded);
    Tree().Roots()[0]->Children()[1]->SetExpanded(Expanded);
    // The window paints (the tree measures the diagram anew), and paints
    // again if the map went to be made again.
    Form->Widget()->grab();
    QApplication::processEvents();
    SettleMap();
    // The map is made for the diagram as it is now, without the live map.
    const TKivSize Size = Navigator().TotalSize();
    const QImage& Map = Navigator().BackImage().Image();
    EXPECT_EQ(Map.size() / Map.devicePixelRatio(), MapSize(Size.Width, Size.Height, Navigator().Quality()))
        << "expanded " << Expanded;
  }
}

// At 400 000 shapes the view's part of the map is a few pixels; the frame
// around it is 8 x 8, and a drag of it by real mouse events moves the view
// by what the frame travels.
TEST(DemoFormLarge, TheSmallestFrameIsGrabbedAndTheViewFollows) {
  RandSeed(11);
  TFormTreeNavigator Form(400000);
  Form.Widget()->resize(1000, 700);
  Form.Widget()->show();
  for (int Pass = 0; Pass < 20 && Form.Navigator().BackImage().IsEmpty(); ++Pass) {
    Form.Widget()->grab();
    QApplication::processEvents();
  }
  const TRectangleTool& Frame = Form.Navigator().Selector();
  EXPECT_EQ(Frame.Width(), 8);
  EXPECT_EQ(Frame.Height(), 8);
  QWidget* Map = Form.Navigator().Widget();
  const TRectF Area = Form.Navigator().MapArea();
  const TKivSize Total = Form.Navigator().TotalSize();
  const TView3DOptions& View = Form.Tree1().View3DOptions();
  // Grabbed near its corner, dragged 40 pixels right and 30 down, then back.
  const QPoint Grab(Frame.Left() + 7, Frame.Top() + 7);
  QTest::mousePress(Map, Qt::LeftButton, {}, Grab);
  for (const QPoint Step : {QPoint(40, 30), QPoint(0, 0)}) {
    const int FrameLeft = Frame.Left(), FrameTop = Frame.Top();
    const double Left = View.HorizOffsetFloat(), Top = View.VertOffsetFloat();
    QTest::mouseMove(Map, Grab + Step);
    const int Moved = Frame.Left() - FrameLeft, Down = Frame.Top() - FrameTop;
    EXPECT_EQ(Moved, Step.x() == 0 ? -40 : 40);
    EXPECT_NEAR(View.HorizOffsetFloat() - Left, -Moved * Total.Width / (Area.Right - Area.Left), 1);
    EXPECT_NEAR(View.VertOffsetFloat() - Top, -Down * Total.Height / (Area.Bottom - Area.Top), 1);
  }
  QTest::mouseRelease(Map, Qt::LeftButton, {}, Grab);
}

// Missing, damaged and binary files: the message names the file, and the
// diagram, the view and the map on screen stay as they were.
TEST_F(DemoForm, AFileThatCannotBeReadKeepsTheDiagram) {
  Tree().View3DOptions().SetHorizOffset(-120);
  Tree().View3DOptions().SetVertOffset(-80);
  // The scroll bars follow on the paint after the offsets.
  for (int Pass = 0; Pass < 2; ++Pass) {
    Form->Widget()->grab();
    QApplication::processEvents();
  }
  const QImage MapBefore = Map()->grab().toImage();
  const QImage TreeBefore = Tree().Widget()->grab().toImage();
  const QByteArray Png = BytesOf("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10");
  const QByteArray Elf = BytesOf(
      "\x7f"
      "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0\x02\0>\0\x01\0\0\0");
  QByteArray Noise;
  for (int I = 0; I < 4096; ++I) Noise.append(char((I * 7919 + 13) % 256));
  const QString Paths[] = {
      Dir.filePath("missing.kiv"),
      WriteFile("damaged.kiv", "object Tree1: TTree\n  object S: TTreeNodeShape\n    X0 = \n"),
      WriteFile("picture.png", Png),
      WriteFile("program", Elf),
      WriteFile("noise.bin", Noise),
  };
  for (const QString& Path : Paths) {
    const std::optional<QString> Failure = Form->OpenDiagram(Path);
    ASSERT_TRUE(Failure.has_value()) << Path.toStdString();
    EXPECT_TRUE(Failure->contains(Path)) << Failure->toStdString();
    EXPECT_EQ(Tree().Shapes().Count(), 400);
    SettleMap();
    QApplication::processEvents();
    EXPECT_EQ(Tree().View3DOptions().HorizOffset(), -120);
    EXPECT_EQ(Tree().View3DOptions().VertOffset(), -80);
    EXPECT_EQ(Map()->grab().toImage(), MapBefore) << Path.toStdString();
    EXPECT_EQ(Tree().Widget()->grab().toImage(), TreeBefore) << Path.toStdString();
  }
}

// An empty file says so; the diagram gives way only when the user goes on.
TEST_F(DemoForm, AnEmptyFileAsksBeforeShowingAnEmptyDiagram) {
  const QString Empty = WriteFile("empty.txt", "\n\n");
  QStringList Asked;
  bool GoOn = false;
  Form->OnConfirmEmpty = [&](const QString& Message) {
    Asked << Message;
    return GoOn;
  };
  EXPECT_EQ(Form->OpenDiagram(Empty), std::nullopt);
  ASSERT_EQ(Asked.size(), 1);
  EXPECT_TRUE(Asked[0].contains(Empty) && Asked[0].contains("empty")) << Asked[0].toStdString();
  EXPECT_EQ(Tree().Shapes().Count(), 400);
  GoOn = true;
  EXPECT_EQ(Form->OpenDiagram(Empty), std::nullopt);
  EXPECT_EQ(Asked.size(), 2);
  EXPECT_EQ(Tree().Shapes().Count(), 0);
}

TEST_F(DemoForm, DroppingAFileOpensIt) {
  QStringList Failures;
  Form->OnOpenFailed = [&](const QString& Message) { Failures << Message; };
  DropFile(WriteFile("damaged.kiv", "object Tree1: TTree\n  Bogus = 1\nend\n"));
  EXPECT_EQ(Failures.size(), 1);
  EXPECT_EQ(Tree().Shapes().Count(), 400);
  DropFile(WriteFile("tree.txt", "alpha\n beta\n"));
  EXPECT_EQ(Failures.size(), 1);
  EXPECT_EQ(Tree().Shapes().Count(), 2);
}

TEST_F(DemoForm, UndoAndRedoButtonsTakeBackAndRedoTheTreesEdits) {
  EXPECT_FALSE(Form->UndoButton()->isEnabled());
  EXPECT_FALSE(Form->RedoButton()->isEnabled());
  // The diagram, not the view: selecting scrolls the shape into view.
  const std::string Before = WriteTreeElementsToString(Tree());
  Tree().Shapes()[0]->SetSelected(true);
  Tree().Widget()->setFocus();
  QTest::keyClick(Tree().Widget(), Qt::Key_Delete);
  const std::string Deleted = WriteTreeElementsToString(Tree());
  ASSERT_NE(Deleted, Before);
  ASSERT_TRUE(Form->UndoButton()->isEnabled());
  QTest::mouseClick(Form->UndoButton(), Qt::LeftButton);
  EXPECT_EQ(WriteTreeElementsToString(Tree()), Before);
  ASSERT_TRUE(Form->RedoButton()->isEnabled());
  QTest::mouseClick(Form->RedoButton(), Qt::LeftButton);
  EXPECT_EQ(WriteTreeElementsToString(Tree()), Deleted);
}

}  // namespace
}  // namespace kiv
