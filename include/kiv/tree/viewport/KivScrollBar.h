#pragma once
// TKivScrollBar: one of the tree's two scroll bars. It keeps the range and
// visibility the tree decides (after every paint, while automatic) and
// mirrors them onto a QScrollBar docked to the tree's bottom or right edge;
// moving that bar scrolls the tree.
#include <QPointer>

#include "kiv/component/Persistent.h"

class QScrollBar;

namespace kiv {

class ITreeHost;

/// One of the tree's two scroll bars: its range, position and visibility.
class TKivScrollBar : public TPersistent {
  KIV_PERSISTENT(TKivScrollBar)

 public:
  // ACode: HorizontalBar or VerticalBar.
  TKivScrollBar(ITreeHost* ATree, int ACode);
  ~TKivScrollBar() override;

  static constexpr int HorizontalBar = 0;
  static constexpr int VerticalBar = 1;
  // Thickness of the platform bar in pixels.
  static constexpr int Thickness = 15;

  // Range and visibility follow the diagram after every paint. Switching it
  // on follows the diagram at once; switching it off applies Visible and the
  // page range.
  bool Automatic() const { return FAutomatic; }
  void SetAutomatic(bool Value);
  bool Flat() const { return FFlat; }
  void SetFlat(bool Value) { FFlat = Value; }
  // Scroll range in pixels of the unscrolled view.
  int Min() const { return FMin; }
  void SetMin(int Value);
  int Max() const { return FMax; }
  void SetMax(int Value);
  // The visible length in pixels; the bar's thumb shows it.
  int PageSize() const { return FPageSize; }
  void SetPageSize(int Value);
  bool Visible() const { return FVisible; }
  // Ignored while Automatic. Showing a manual bar gives it the range of the
  // tree's pages.
  void SetVisible(bool Value);
  // The platform bar's value.
  int Position() const;
  int Code() const { return ICode; }
  // The bar the user operates.
  QScrollBar* Control() const;

  // Copies Flat, Min, Max and Visible.
  void Assign(const TPersistent& Source) override;

  // ---- what the tree calls ----
  // The offset of this bar's axis changed: a visible bar shows it.
  void ShowOffset();
  // After a paint: an automatic bar decides from the diagram's extent whether
  // it is needed and over which range; a visible manual one shows the
  // offset. The platform bar follows once the paint is over.
  void FollowPaint();
  // Applies visibility, range, page step and offset to the platform bar,
  // with its signals blocked: a value clamped to the bar's range never
  // feeds back into the offsets. The vertical bar's length depends on the
  // horizontal one, so the tree syncs that one first.
  void Sync();

 private:
  bool Horizontal() const { return ICode == HorizontalBar; }
  // The view offset of this bar's axis, rounded.
  int Offset() const;
  void FollowDiagram();
  // Min and Max of a manual bar from the tree's pages.
  void TakePageRange();
  // The user moved the platform bar.
  void BarMoved(int Value);
  // Nothing reaches the platform while the tree loads or goes away.
  bool Quiet() const;

  bool FAutomatic = true;
  bool FFlat = false;
  int FMin = 0;
  int FMax = 1000;
  int FPageSize = 0;
  bool FVisible = false;
  ITreeHost* ITree;
  int ICode;
  QPointer<QScrollBar> IScroll;
};

}  // namespace kiv
