// The demo window: its widgets, laid out as a bar of options over the tree
// and, right of a splitter, the navigator; the handlers that tie the options
// and the tree's events to the navigator; and opening diagram files.
#include "FormTreeNavigator.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDropEvent>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QSignalBlocker>
#include <QSlider>
#include <QSplitter>
#include <QToolButton>
#include <QUndoStack>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>
#include <exception>
#include <utility>

#include "kiv/canvas/contract/View3DOptions.h"
#include "kiv/component/ClassBuilder.h"
#include "kiv/navigator/TreeNavigator.h"
#include "kiv/panel/zoom/KivZoom.h"
#include "kiv/platform/KivMath.h"
#include "kiv/tools/rectangle/RectangleTool.h"
#include "kiv/tree/Tree.h"
#include "kiv/tree/files/DiagramFileReader.h"
#include "random/RandomTree.h"

namespace kiv {

namespace {

constexpr int OptionBarHeight = 50;
constexpr int PanelZoomWidth = 160;
constexpr int MapOptionsWidth = 354;
// The options at fixed places on the bar's left end.
constexpr int OptionsWidth = 670;
constexpr int SplitterWidth = 9;
constexpr int SplitterMinimum = 20;

// Calls Handler whenever the watched widget changes size.
class TResizeWatch : public QObject {
 public:
  TResizeWatch(QWidget* Watched, std::function<void()> Handler)
      : QObject(Watched), FHandler(std::move(Handler)) {
    Watched->installEventFilter(this);
  }
  bool eventFilter(QObject*, QEvent* Event) override {
    if (Event->type() == QEvent::Resize) FHandler();
    return false;
  }

 private:
  std::function<void()> FHandler;
};

// The local file of a drag that carries exactly one.
std::optional<QString> DroppedFile(const QMimeData* Data) {
  if (!Data || !Data->hasUrls() || Data->urls().size() != 1 || !Data->urls().front().isLocalFile())
    return std::nullopt;
  return Data->urls().front().toLocalFile();
}

// Takes drags of one file over the watched widget and hands the dropped file
// to Handler.
class TFileDropWatch : public QObject {
 public:
  TFileDropWatch(QWidget* Watched, std::function<void(const QString&)> Handler)
      : QObject(Watched), FHandler(std::move(Handler)) {
    Watched->setAcceptDrops(true);
    Watched->installEventFilter(this);
  }
  bool eventFilter(QObject*, QEvent* Event) override {
    switch (Event->type()) {
      case QEvent::DragEnter:
      case QEvent::DragMove: {
        auto* Drag = static_cast<QDragMoveEvent*>(Event);
        if (!DroppedFile(Drag->mimeData())) return false;
        Drag->acceptProposedAction();
        return true;
      }
      case QEvent::Drop: {
        auto* Drop = static_cast<QDropEvent*>(Event);
        const std::optional<QString> File = DroppedFile(Drop->mimeData());
        if (!File) return false;
        Drop->acceptProposedAction();
        FHandler(*File);
        return true;
      }
      default:
        return false;
    }
  }

 private:
  std::function<void(const QString&)> FHandler;
};

TNavigatorQuality QualityOfItem(int ItemIndex) {
  switch (ItemIndex) {
    case 0:
      return nqLow;
    case 1:
      return nqNormal;
    case 2:
      return nqHigh;
    default:
      return nqHighest;
  }
}

QCheckBox* NewCheckBox(QWidget* Parent, const char* Text, QRect Geometry, bool Checked) {
  auto* Box = new QCheckBox(QString::fromUtf8(Text), Parent);
  Box->setGeometry(Geometry);
  Box->setChecked(Checked);
  return Box;
}

}  // namespace

const TClassInfo& TFormTreeNavigator::StaticClassInfo() {
  static const TClassInfo Info =
      TClassBuilder<TFormTreeNavigator>("TFormTreeNavigator", &TKivForm::StaticClassInfo()).Build();
  return Info;
}

TFormTreeNavigator::TFormTreeNavigator(int ShapeCount, TComponent* AOwner) : TKivForm(AOwner) {
  QWidget* Window = Widget();
  Window->setWindowTitle(QStringLiteral("KivTree Navigator FireMonkey Demo"));
  Window->resize(790, 480);
  auto* Column = new QVBoxLayout(Window);
  Column->setContentsMargins(0, 0, 0, 0);
  Column->setSpacing(0);
  Column->addWidget(CreateOptionBar());
  FSplitter1 = new QSplitter(Qt::Horizontal, Window);
  FSplitter1->setHandleWidth(SplitterWidth);
  FSplitter1->setChildrenCollapsible(false);
  Column->addWidget(FSplitter1, 1);
  CreateTree();
  CreateNavigatorPanel();
  FormCreate(ShapeCount);
  ConnectOptions();
  AcceptDroppedFiles();
  OnOpenFailed = [Window](const QString& Message) {
    QMessageBox::warning(Window, QStringLiteral("KivTree Navigator"), Message);
  };
  OnConfirmEmpty = [Window](const QString& Message) {
    return QMessageBox::question(Window, QStringLiteral("KivTree Navigator"),
                                 Message + QStringLiteral("\n\nShow an empty diagram?")) == QMessageBox::Yes;
  };
}

TFormTreeNavigator::~TFormTreeNavigator() {
  // The stack empties as the tree goes, after the navigator may have gone.
  if (QUndoStack* Stack = Tree1().UndoStack()) QObject::disconnect(Stack, nullptr, FPanelTop, nullptr);
}

QWidget* TFormTreeNavigator::CreateOptionBar() {
  auto* Layout1 = new QWidget(Widget());
  Layout1->setFixedHeight(OptionBarHeight);
  // The bar never widens the window past the form's own size; see FitOptionBar.
  Layout1->setMinimumWidth(1);
  auto* Row = new QHBoxLayout(Layout1);
  Row->setContentsMargins(0, 0, 0, 0);
  Row->setSpacing(0);
  // The options sit at fixed places on the left; the zoom bar docks right.
  auto* Options = new QWidget(Layout1);
  Options->setMinimumWidth(OptionsWidth);
  FCBScrollOutside = NewCheckBox(Options, "Enable scroll outside bounds", {8, 16, 193, 19}, false);
  FCBClickOnMap = NewCheckBox(Options, "Enable click on Map", {208, 16, 145, 19}, true);
  FCBTreeZoom = NewCheckBox(Options, "Enable Tree Zoom", {368, 16, 137, 19}, false);
  FLabel1 = new QLabel(QStringLiteral("Quality:"), Options);
  FLabel1->setWordWrap(false);
  FLabel1->move(512, 16);
  FLabel1->adjustSize();
  FCBQuality = new QComboBox(Options);
  FCBQuality->addItems(
      {QStringLiteral("Low"), QStringLiteral("Normal"), QStringLiteral("High"), QStringLiteral("Highest")});
  FCBQuality->setCurrentIndex(1);
  FCBQuality->setGeometry(560, 13, 100, 22);
  Row->addWidget(Options);
  Row->addStretch(1);
  // The options beyond the map's own at the bar's right end: the live map,
  // resizing the frame to zoom, editing the shapes.
  FMapOptions = new QWidget(Layout1);
  FMapOptions->setFixedSize(MapOptionsWidth, OptionBarHeight);
  FCBLiveMap = NewCheckBox(FMapOptions, "Live map", {8, 16, 80, 19}, false);
  FCBResizeZooms = NewCheckBox(FMapOptions, "Resize frame to zoom", {96, 16, 150, 19}, false);
  FCBEditShapes = NewCheckBox(FMapOptions, "Edit shapes", {254, 16, 96, 19}, false);
  Row->addWidget(FMapOptions);
  FPanelZoom = new QWidget(Layout1);
  FPanelZoom->setFixedSize(PanelZoomWidth, OptionBarHeight);
  FTBZoom = new QSlider(Qt::Horizontal, FPanelZoom);
  FTBZoom->setGeometry(8, 16, 94, 19);
  FTBZoom->setRange(1, 200);
  FTBZoom->setValue(1);
  // The slider's value beside it, in per cent.
  FLZoom = new QLabel(FPanelZoom);
  FLZoom->setGeometry(106, 16, 50, 19);
  FPanelZoom->hide();
  Row->addWidget(FPanelZoom);
  FLayout1 = Layout1;
  FBarResizeWatch = new TResizeWatch(Layout1, [this] { FitOptionBar(); });
  return Layout1;
}

void TFormTreeNavigator::FitOptionBar() {
  const int ZoomBar = FPanelZoom->isVisibleTo(FLayout1) ? PanelZoomWidth : 0;
  FMapOptions->setVisible(FLayout1->width() >= OptionsWidth + MapOptionsWidth + ZoomBar);
}

void TFormTreeNavigator::CreateTree() {
  FTree1 = new TTree(this);
  FTree1->SetName("Tree1");
  FTree1->SetBufferedDisplay(false);
  FSplitter1->addWidget(FTree1->Widget());
  FSplitter1->setStretchFactor(0, 1);
  FTree1->OnAfterDraw = [this](TCustomTree*) {
    const TRectF View = Tree1().ChartBounds();
    const bool NoMap = Navigator().BackImage().Width() * Navigator().BackImage().Height() == 0;
    if (std::exchange(FMapStale, false) || NoMap) Navigator().RefreshTreeMap();
    // A resize changes what the view shows (its size, and when zoomed its
    // start too, the zoom being about the view's centre), known from the
    // first paint at the new size on: the frame follows then.
    else if (std::exchange(FPaintedView, View) != View)
      Navigator().Reposition();
  };
  FTree1->OnResize = [this](TKivControl*) { FitNavigatorHeight(); };
  // Expanding and collapsing change the diagram's size: the map is made
  // again at the tree's next paint, the old one shown until then (the live
  // map follows such edits itself).
  FTree1->OnExpandedCollapsed = [this](TTreeNodeShape*) {
    if (Navigator().AutoRefresh()) return;
    FMapStale = true;
    Tree1().Invalidate();
  };
  FTree1->OnScroll = [this](TCustomKivPanel*) { Navigator().Reposition(); };
  FTree1->OnZoom = [this](TCustomKivPanel*) {
    Navigator().Reposition();
    ShowZoomOnTrackBar(Tree1().PendingZoom());
  };
}

void TFormTreeNavigator::CreateNavigatorPanel() {
  FPanelNavigator = new QWidget(Widget());
  FPanelNavigator->setMinimumWidth(SplitterMinimum);
  auto* Column = new QVBoxLayout(FPanelNavigator);
  Column->setContentsMargins(0, 0, 0, 0);
  Column->setSpacing(0);
  FPanelTop = new QWidget(FPanelNavigator);
  FPanelTop->setFixedHeight(OptionBarHeight);
  Column->addWidget(FPanelTop);
  FSplitter1->addWidget(FPanelNavigator);
  FPanelResizeWatch = new TResizeWatch(FPanelNavigator, [this] { FitNavigatorHeight(); });
  CreateEditButtons();
}

void TFormTreeNavigator::CreateEditButtons() {
  QUndoStack& Stack = Tree1().CreateUndoStack();
  Tree1().SetClipboardKeys(true);
  auto* Row = new QHBoxLayout(FPanelTop);
  Row->setContentsMargins(8, 0, 8, 0);
  FUndoButton = new QToolButton(FPanelTop);
  FUndoButton->setDefaultAction(Stack.createUndoAction(FUndoButton, QStringLiteral("Undo")));
  FRedoButton = new QToolButton(FPanelTop);
  FRedoButton->setDefaultAction(Stack.createRedoAction(FRedoButton, QStringLiteral("Redo")));
  Row->addWidget(FUndoButton);
  Row->addWidget(FRedoButton);
  Row->addStretch(1);
  // An edit, its undo or its redo may change the diagram's size: the map is
  // made again at the tree's next paint (the live map follows by itself).
  QObject::connect(&Stack, &QUndoStack::indexChanged, FPanelTop, [this] {
    if (Navigator().AutoRefresh()) return;
    FMapStale = true;
    Tree1().Invalidate();
  });
}

void TFormTreeNavigator::FormCreate(int ShapeCount) {
  Tree1().Page().Border().Hide();
  Tree1().SetBevelInner(bvNone);
  Tree1().SetBevelOuter(bvNone);
  Tree1().Zoom().SetAllow(false);
  // A zoom from the slider keeps the diagram point at the view's centre where
  // it is; zooming about the diagram's origin took the view away from the
  // user's place, and with scrolling outside the diagram allowed, off it.
  Tree1().SetZoomCentered(true);
  const int FormWidth = Widget()->width();
  FSplitter1->setSizes({FormWidth - FormWidth / 2 - SplitterWidth, FormWidth / 2});
  FillRandomTree(Tree1(), ShapeCount);
  FNavigator = new TTreeNavigator(this);
  FNavigator->SetName("Navigator");
  FPanelNavigator->layout()->addWidget(FNavigator->Widget());
  FNavigator->OnMapRendered = [this](TTreeNavigator*) { FitNavigatorHeight(); };
  // In a window too short for the fitted height the map stays undistorted,
  // and the frame of a view over a huge diagram can still be grabbed.
  FNavigator->SetKeepProportions(true);
  FNavigator->SetMinimumFrameSize(8);
  // The frame's edges are grabbed on the whole line drawn, outer half too.
  FNavigator->Selector().SetGrabEdgesFromOutside(true);
  FNavigator->SetTree(FTree1);
  Tree1().Zoom().SetAllow(false);
  ShowZoomOnTrackBar(Tree1().View3DOptions().ZoomFloat());
}

void TFormTreeNavigator::ConnectOptions() {
  QObject::connect(FCBScrollOutside, &QCheckBox::toggled,
                   [this](bool Checked) { Navigator().SetScrollOutside(Checked); });
  QObject::connect(FCBClickOnMap, &QCheckBox::toggled,
                   [this](bool Checked) { Navigator().SetClickToNavigate(Checked); });
  QObject::connect(FCBTreeZoom, &QCheckBox::toggled, [this](bool Checked) {
    Tree1().Zoom().SetAllow(Checked);
    FPanelZoom->setVisible(Tree1().Zoom().Allow());
    FitOptionBar();
  });
  QObject::connect(FCBQuality, &QComboBox::currentIndexChanged,
                   [this](int Index) { Navigator().SetQuality(QualityOfItem(Index)); });
  QObject::connect(FCBLiveMap, &QCheckBox::toggled,
                   [this](bool Checked) { Navigator().SetAutoRefresh(Checked); });
  QObject::connect(FCBResizeZooms, &QCheckBox::toggled,
                   [this](bool Checked) { Navigator().SetResizeZooms(Checked); });
  // Designing mode: shapes are moved and resized with the mouse.
  QObject::connect(FCBEditShapes, &QCheckBox::toggled,
                   [this](bool Checked) { Tree1().SetDesigning(Checked); });
  // While the tree may zoom, the track bar sets its zoom (about the view's
  // centre: the tree is ZoomCentered).
  QObject::connect(FTBZoom, &QSlider::valueChanged, [this](int Value) {
    ShowZoomValue(Value);
    if (Tree1().Zoom().Allow()) Tree1().View3DOptions().SetZoom(Value);
  });
}

void TFormTreeNavigator::AcceptDroppedFiles() {
  const auto Open = [this](const QString& FileName) {
    if (const std::optional<QString> Failure = OpenDiagram(FileName); Failure && OnOpenFailed)
      OnOpenFailed(*Failure);
  };
  for (QWidget* Target : {Widget(), Tree1().Widget(), Navigator().Widget()}) new TFileDropWatch(Target, Open);
}

std::optional<QString> TFormTreeNavigator::OpenDiagram(const QString& FileName) {
  try {
    LoadDiagramFile(Tree1(), FileName);
  } catch (const EEmptyDiagramFile& E) {
    if (!OnConfirmEmpty || !OnConfirmEmpty(QString::fromUtf8(E.what()))) return std::nullopt;
    Tree1().Clear();
  } catch (const std::exception& E) {
    return QString::fromUtf8(E.what());
  }
  RemakeMap();
  return std::nullopt;
}

void TFormTreeNavigator::ShowRandomDiagram(int ShapeCount) {
  Tree1().Clear();
  FillRandomTree(Tree1(), ShapeCount);
  RemakeMap();
}

void TFormTreeNavigator::RemakeMap() {
  Navigator().BackImage().SetImage(QImage());
  Tree1().Invalidate();
}

void TFormTreeNavigator::ShowZoomOnTrackBar(double ZoomPercent) {
  const QSignalBlocker Blocker(FTBZoom);
  FTBZoom->setValue(std::clamp(Round(ZoomPercent), FTBZoom->minimum(), FTBZoom->maximum()));
  ShowZoomValue(FTBZoom->value());
}

void TFormTreeNavigator::ShowZoomValue(int Percent) { FLZoom->setText(QStringLiteral("%1 %").arg(Percent)); }

void TFormTreeNavigator::FitNavigatorHeight() {
  if (!FNavigator) return;
  const double Ratio = FNavigator->TotalBoundsRatio();
  const int MapHeight = Round(FPanelNavigator->width() / Ratio);
  FPanelTop->setFixedHeight(std::max(0, FPanelNavigator->height() - MapHeight));
}

}  // namespace kiv
