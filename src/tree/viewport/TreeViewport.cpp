// The viewport part's life with the view options: it takes their scroll and
// zoom notifications while it exists, and answers a scroll with the scroll
// bar, the editor's place and OnScroll.
#include "tree/viewport/TreeViewport.h"

#include <utility>

#include "kiv/canvas/contract/View3DOptions.h"
#include "kiv/panel/control/KivPanelExtended.h"
#include "kiv/tree/base/TreeHost.h"
#include "kiv/tree/viewport/KivScrollBar.h"
#include "tree/editor/TreeInPlaceEditor.h"

namespace kiv {

TTreeViewport::TTreeViewport(ITreeHost& Host, TKivScrollBar& HorzScroll, TKivScrollBar& VertScroll,
                             TTreeDragDrop& DragDrop, TTreePaintIndex& PaintIndex, TTreeInPlaceEditor& Editor,
                             TProcessKey ProcessKey)
    : FHost(Host),
      FHorzScroll(HorzScroll),
      FVertScroll(VertScroll),
      FDragDrop(DragDrop),
      FPaintIndex(PaintIndex),
      FEditor(Editor),
      FProcessKey(std::move(ProcessKey)) {
  TView3DOptions& View = FHost.Panel().View3DOptions();
  View.OnScrolled = [this](bool IsHoriz) { ViewScrolled(IsHoriz); };
  View.OnChangedZoom = [this](int NewZoom) { ViewZoomChanging(NewZoom); };
}

TTreeViewport::~TTreeViewport() {
  TView3DOptions& View = FHost.Panel().View3DOptions();
  View.OnScrolled = nullptr;
  View.OnChangedZoom = nullptr;
}

void TTreeViewport::ViewScrolled(bool IsHoriz) {
  const TCustomKivPanelExtended& Panel = FHost.Panel();
  if (Panel.IsLoading() || Panel.Destroying()) return;
  (IsHoriz ? FHorzScroll : FVertScroll).ShowOffset();
  FEditor.PlaceEditor(PendingZoom());
  FireScroll();
}

void TTreeViewport::FireScroll() { FHost.Panel().NotifyScroll(); }

}  // namespace kiv
