#pragma once
// What a control learns about a drag that passes over it.
class QMimeData;

namespace kiv {

class TKivControl;

enum class TDragOperation { None, Move, Copy, Link };

// How a press starts dragging the control: only through BeginDrag, or
// automatically once the left button moves the mouse far enough.
enum TDragMode { dmManual, dmAutomatic };

struct TDragObject {
  // The control the drag started on, when it is one of this application's.
  TKivControl* Source = nullptr;
  // What is being dragged; never null while an operation runs.
  const QMimeData* Data = nullptr;
};

}  // namespace kiv
