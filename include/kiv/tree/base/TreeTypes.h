#pragma once
// Shared vocabulary of the tree elements: enumerations, margins and
// tolerances, callback types and forward declarations.
#include <array>
#include <cstdint>
#include <functional>

#include "kiv/component/EnumNames.h"
#include "kiv/panel/shapes/KivShapeTypes.h"
#include "kiv/platform/KivInput.h"
#include "kiv/platform/KivTypes.h"

namespace kiv {

class TCustomTree;
class TTree;
class TCustomTreeElement;
class TTreeNodeShape;
class TPolygonShape;
class TTreeConnection;
class TTreeConnectionPen;
class TChildManager;
class TTreeStrings;
class TTreeList;
class TNodeShapeList;
class TTreeShapeList;
class TNodeConnectionList;
class TTreeConnectionList;
class TImageList;
class TImageLevels;

// Gaps between a node's outline and its text or picture, and the distance
// within which a click still hits a line.
inline constexpr int ShapeTextMarginX = 3;
inline constexpr int ShapeTextMarginY = 3;
inline constexpr int ShapeImageMarginX = 3;
inline constexpr int ShapeImageMarginY = 2;
inline constexpr int ShapeLineTolerance = 3;
// Gap between an explorer connection's end arrow and the child.
inline constexpr int ExplorerArrowGap = 2;
// Depth of every 3D canvas call of the tree.
inline constexpr int TreeZ = 0;
// Capacity a node gives its children list up front (none).
inline constexpr int InitialListCapacity = 0;
// Size of the outline point buffer of a node.
inline constexpr int MaxShapePoints = 100;

using TShapePoints = std::array<TPointF, MaxShapePoints>;

enum TTreeShapeStyle : std::uint8_t {
  tssRectangle,
  tssCircle,
  tssVertLine,
  tssHorizLine,
  tssLine,
  tssInvertLine,
  tssDiamond,
  tssTriangleTop,
  tssTriangleBottom,
  tssTriangleLeft,
  tssTriangleRight,
  tssRoundRectangle,
  tssCustom,
  tssChamfer
};

// Built-in node pictures; a value beyond tiFolderRadioUnChecked names a
// picture added to the image pool at run time.
enum TTreeNodeImageIndex : int {
  tiNone,
  tiFolderClose,
  tiFolderOpen,
  tiDesktop,
  tiMyPC,
  tiNetworkNei,
  tiFloppy3,
  tiRecycleBin,
  tiHardDisk,
  tiNetShare,
  tiComputer,
  tiWorld,
  tiFolderOpenClose,
  tiFolderCloseChecked,
  tiFolderCloseUnChecked,
  tiChecked,
  tiUnChecked,
  tiRadioChecked,
  tiRadioUnChecked,
  tiFolderRadioChecked,
  tiFolderRadioUnChecked
};
inline constexpr int BuiltInImageCount = tiFolderRadioUnChecked + 1;

enum TTreeImageAlignment : std::uint8_t {
  iaAutomatic,
  iaLeftTop,
  iaRightBottom,
  iaLeftBottom,
  iaRightTop,
  iaLeft,
  iaTop,
  iaRight,
  iaBottom,
  iaCenter
};

enum TTreeNodeShapeShowCross : std::uint8_t { scAuto, scAlways, scNever };
enum THorizTextAlign : std::uint8_t { htaCenter, htaLeft, htaRight };

enum TTreeShapeHandle : std::uint8_t {
  rcNone,
  rcLeftTop,
  rcRightBottom,
  rcLeftBottom,
  rcRightTop,
  rcLeft,
  rcTop,
  rcRight,
  rcBottom,
  rcCustom
};

// Expand/collapse boxes of the tree.
enum TTreeCrossBoxStyle : std::uint8_t { cbsSquare, cbsDiamond, cbsCircle };
enum TTreeCrossSignStyle : std::uint8_t { cssCross, cssTriangle };

// What the arrow keys do, and what the mouse wheel does.
enum TTreeNavigation : std::uint8_t { tnExplorer, tnNearest, tnNone, tnCircularExplorer };
enum TTreeWheelNavigation : std::uint8_t { wnSelection, wnScrollVert, wnScrollHoriz, wnZoom, wnNone };

/// A part of a diagram as a picture shows it.
struct TDiagramArea {
  // The diagram point drawn at the painter's origin.
  TPointF Origin;
  // How far the part reaches right and down from Origin, in diagram units.
  TKivSize Size;
  // Painter pixels per diagram unit, across and down.
  TPointF Scale{1, 1};
};

using TClickShapeEvent =
    std::function<void(TTreeNodeShape* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseShapeEvent = std::function<void(TTreeNodeShape* Sender, TShiftState Shift, int X, int Y)>;
using TNodeListForEachProc = std::function<void(TTreeNodeShape* Sender)>;
using TConnListForEachProc = std::function<void(TTreeConnection* Sender)>;

}  // namespace kiv

KIV_ENUM_NAMES(kiv::TTreeShapeStyle, "tssRectangle", "tssCircle", "tssVertLine", "tssHorizLine", "tssLine",
               "tssInvertLine", "tssDiamond", "tssTriangleTop", "tssTriangleBottom", "tssTriangleLeft",
               "tssTriangleRight", "tssRoundRectangle", "tssCustom", "tssChamfer")
KIV_ENUM_NAMES(kiv::TTreeNodeImageIndex, "tiNone", "tiFolderClose", "tiFolderOpen", "tiDesktop", "tiMyPC",
               "tiNetworkNei", "tiFloppy3", "tiRecycleBin", "tiHardDisk", "tiNetShare", "tiComputer",
               "tiWorld", "tiFolderOpenClose", "tiFolderCloseChecked", "tiFolderCloseUnChecked", "tiChecked",
               "tiUnChecked", "tiRadioChecked", "tiRadioUnChecked", "tiFolderRadioChecked",
               "tiFolderRadioUnChecked")
KIV_ENUM_NAMES(kiv::TTreeImageAlignment, "iaAutomatic", "iaLeftTop", "iaRightBottom", "iaLeftBottom",
               "iaRightTop", "iaLeft", "iaTop", "iaRight", "iaBottom", "iaCenter")
KIV_ENUM_NAMES(kiv::TTreeNodeShapeShowCross, "scAuto", "scAlways", "scNever")
KIV_ENUM_NAMES(kiv::THorizTextAlign, "htaCenter", "htaLeft", "htaRight")
KIV_ENUM_NAMES(kiv::TTreeShapeHandle, "rcNone", "rcLeftTop", "rcRightBottom", "rcLeftBottom", "rcRightTop",
               "rcLeft", "rcTop", "rcRight", "rcBottom", "rcCustom")
KIV_ENUM_NAMES(kiv::TTreeCrossBoxStyle, "cbsSquare", "cbsDiamond", "cbsCircle")
KIV_ENUM_NAMES(kiv::TTreeCrossSignStyle, "cssCross", "cssTriangle")
KIV_ENUM_NAMES(kiv::TTreeNavigation, "tnExplorer", "tnNearest", "tnNone", "tnCircularExplorer")
KIV_ENUM_NAMES(kiv::TTreeWheelNavigation, "wnSelection", "wnScrollVert", "wnScrollHoriz", "wnZoom", "wnNone")
