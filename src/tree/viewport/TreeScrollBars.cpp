// The tree's two scroll bars: following each paint, and the platform bars
// taking their settings once the event that changed them is over.
#include <QMetaObject>
#include <QWidget>

#include "kiv/panel/control/KivPanelExtended.h"
#include "kiv/tree/base/TreeHost.h"
#include "kiv/tree/viewport/KivScrollBar.h"
#include "tree/viewport/TreeViewport.h"

namespace kiv {

void TTreeViewport::UpdateScrollBars() {
  FHorzScroll.FollowPaint();
  FVertScroll.FollowPaint();
}

void TTreeViewport::SyncScrollBarsLater() {
  if (IScrollBarsSyncPending || !FHost.Panel().Widget()) return;
  IScrollBarsSyncPending = true;
  // Dropped with the receiver when this part goes first.
  QMetaObject::invokeMethod(
      &ISyncReceiver,
      [this] {
        IScrollBarsSyncPending = false;
        FHost.Panel().Forward([this] {
          FHorzScroll.Sync();
          FVertScroll.Sync();
        });
      },
      Qt::QueuedConnection);
}

}  // namespace kiv
