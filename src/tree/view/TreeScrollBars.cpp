// The tree's two scroll bars: following each paint, and the platform bars
// taking their settings once the event that changed them is over.
#include <QMetaObject>
#include <QWidget>

#include "kiv/tree/Tree.h"

namespace kiv {

void TCustomTree::UpdateScrollBars() {
  FHorzScroll->FollowPaint();
  FVertScroll->FollowPaint();
}

void TCustomTree::SyncScrollBarsLater() {
  QWidget* Host = Widget();
  if (IScrollBarsSyncPending || !Host) return;
  IScrollBarsSyncPending = true;
  // Dropped with the widget when the tree goes first.
  QMetaObject::invokeMethod(
      Host,
      [this] {
        IScrollBarsSyncPending = false;
        Forward([this] {
          FHorzScroll->Sync();
          FVertScroll->Sync();
        });
      },
      Qt::QueuedConnection);
}

}  // namespace kiv
