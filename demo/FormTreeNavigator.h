#pragma once
// TFormTreeNavigator: the demo's window. A large random diagram in a tree on
// the left, its navigator map on the right, and a bar of options on top:
// scrolling outside the diagram, navigating by a click on the map, zooming
// the tree, the quality of the map, a live map and a frame that zooms.
// Diagram files dropped on the window open in it.
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

#include "kiv/panel/control/KivForm.h"
#include "kiv/platform/KivTypes.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QSlider;
class QSplitter;
class QToolButton;
class QWidget;

namespace kiv {

class TTree;
class TTreeNavigator;

class TFormTreeNavigator : public TKivForm {
  KIV_PERSISTENT(TFormTreeNavigator)

 public:
  // The window with its tree filled with ShapeCount random shapes.
  explicit TFormTreeNavigator(int ShapeCount = 4000, TComponent* AOwner = nullptr);
  ~TFormTreeNavigator() override;

  TTree& Tree1() const { return *FTree1; }
  TTreeNavigator& Navigator() const { return *FNavigator; }
  QCheckBox* CBScrollOutside() const { return FCBScrollOutside; }
  QCheckBox* CBClickOnMap() const { return FCBClickOnMap; }
  QCheckBox* CBTreeZoom() const { return FCBTreeZoom; }
  QComboBox* CBQuality() const { return FCBQuality; }
  QCheckBox* CBLiveMap() const { return FCBLiveMap; }
  QCheckBox* CBResizeZooms() const { return FCBResizeZooms; }
  QCheckBox* CBEditShapes() const { return FCBEditShapes; }
  QWidget* PanelZoom() const { return FPanelZoom; }
  QSlider* TBZoom() const { return FTBZoom; }
  QLabel* LZoom() const { return FLZoom; }
  QWidget* PanelNavigator() const { return FPanelNavigator; }
  QWidget* PanelTop() const { return FPanelTop; }
  QSplitter* Splitter1() const { return FSplitter1; }

  // Keeps the navigator at the diagram's proportions: the spacer above it
  // takes whatever height the map does not need.
  void FitNavigatorHeight();
  // The map's own options show where the bar has room for them beside the
  // fixed options and the zoom bar; on a narrower window they give way.
  void FitOptionBar();
  QWidget* MapOptions() const { return FMapOptions; }
  // Undo and Redo of the tree's edits, above the map; enabled from the
  // tree's undo stack.
  QToolButton* UndoButton() const { return FUndoButton; }
  QToolButton* RedoButton() const { return FRedoButton; }

  // Shows the diagram of a stored-form file or an indented text tree instead
  // of the current one; the map follows after the tree's next paint. When
  // the file cannot be read the current diagram stays, view and map
  // included, and the message says why. An empty file shows an empty
  // diagram only when OnConfirmEmpty agrees.
  std::optional<QString> OpenDiagram(const QString& FileName);
  // Replaces the diagram by ShapeCount random shapes, as the window starts.
  void ShowRandomDiagram(int ShapeCount);
  // Told why a dropped file could not be opened; a message box by default.
  std::function<void(const QString& Message)> OnOpenFailed;
  // Asked, with a message that says the file is empty, whether to show an
  // empty diagram; a question box by default. Unset, the diagram stays.
  std::function<bool(const QString& Message)> OnConfirmEmpty;

 private:
  QWidget* CreateOptionBar();
  void CreateTree();
  void CreateNavigatorPanel();
  // The tree records its edits, the buttons above the map undo and redo
  // them, and the clipboard keys copy, cut and paste shapes.
  void CreateEditButtons();
  void FormCreate(int ShapeCount);
  void ConnectOptions();
  // The window, the tree and the map open diagram files dropped on them.
  void AcceptDroppedFiles();
  // The map is made again after the tree's next paint has measured the
  // new diagram.
  void RemakeMap();
  // The track bar follows the tree's zoom without driving it back.
  void ShowZoomOnTrackBar(double ZoomPercent);
  // The value beside the track bar.
  void ShowZoomValue(int Percent);

  TTree* FTree1 = nullptr;
  TTreeNavigator* FNavigator = nullptr;
  QCheckBox* FCBScrollOutside = nullptr;
  QCheckBox* FCBClickOnMap = nullptr;
  QCheckBox* FCBTreeZoom = nullptr;
  QLabel* FLabel1 = nullptr;
  QComboBox* FCBQuality = nullptr;
  QCheckBox* FCBLiveMap = nullptr;
  QCheckBox* FCBResizeZooms = nullptr;
  QCheckBox* FCBEditShapes = nullptr;
  QWidget* FPanelZoom = nullptr;
  QWidget* FLayout1 = nullptr;
  QWidget* FMapOptions = nullptr;
  QSlider* FTBZoom = nullptr;
  QLabel* FLZoom = nullptr;
  QSplitter* FSplitter1 = nullptr;
  QWidget* FPanelNavigator = nullptr;
  QWidget* FPanelTop = nullptr;
  QToolButton* FUndoButton = nullptr;
  QToolButton* FRedoButton = nullptr;
  // The tree's drawing area at its last paint, which the frame shows.
  TRectF FPaintedView;
  // The diagram changed size since the map was made: the tree's next paint
  // makes it again.
  bool FMapStale = false;
  // Re-fits the navigator when its panel changes size.
  QObject* FPanelResizeWatch = nullptr;
  // Fits the option bar when it changes size.
  QObject* FBarResizeWatch = nullptr;
};

}  // namespace kiv
