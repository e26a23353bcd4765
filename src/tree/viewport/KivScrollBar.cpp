// TKivScrollBar: the stored settings, the automatic range after a paint,
// manual bars, and mirroring all of it onto the QScrollBar.
#include "kiv/tree/viewport/KivScrollBar.h"

#include <QScrollBar>
#include <QSignalBlocker>
#include <algorithm>
#include <climits>

#include "kiv/canvas/contract/View3DOptions.h"
#include "kiv/component/ClassBuilder.h"
#include "kiv/panel/control/KivPanelExtended.h"
#include "kiv/platform/KivMath.h"
#include "kiv/tree/base/TreeHost.h"
#include "kiv/tree/format/TreePage.h"
#include "kiv/tree/node/TreeLists.h"
#include "platform/KivLimits.h"
#include "tree/base/ViewProjection.h"

namespace kiv {

namespace {

// Saturates a 64-bit result into int instead of wrapping it; for example 3,000,000,000 becomes
// INT_MAX.
int ClampToInt(long long Value) { return int(std::clamp<long long>(Value, INT_MIN, INT_MAX)); }

}  // namespace

// Without a host widget IScroll stays null, and every later use of the platform bar checks for
// that, so Position then reports 0. The bar starts hidden, has a fixed thickness across its axis,
// and docks at the bottom or right edge.
TKivScrollBar::TKivScrollBar(ITreeHost* ATree, int ACode) : ITree(ATree), ICode(ACode) {
  QWidget* Host = ITree->Panel().Widget();
  if (!Host) return;
  IScroll = new QScrollBar(Horizontal() ? Qt::Horizontal : Qt::Vertical, Host);
  IScroll->hide();
  if (Horizontal())
    IScroll->setFixedHeight(Thickness);
  else
    IScroll->setFixedWidth(Thickness);
  ITree->Panel().AlignChildWidget(IScroll, Horizontal() ? TAlignLayout::Bottom : TAlignLayout::Right);
  // IScroll is the context object, so the connection ends when the bar is deleted.
  QObject::connect(IScroll, &QScrollBar::valueChanged, IScroll, [this](int Value) { BarMoved(Value); });
}

TKivScrollBar::~TKivScrollBar() { delete IScroll.data(); }

const TClassInfo& TKivScrollBar::StaticClassInfo() {
  using B = TKivScrollBar;
  // Each property is stored only when it differs from its default: Automatic when false, Max when
  // not 1000, Min and PageSize when not 0, Flat and Visible when true.
  static const TClassInfo Info =
      TClassBuilder<B>("TKivScrollBar", &TPersistent::StaticClassInfo())
          .Boolean("Automatic", &B::Automatic, &B::SetAutomatic, [](const B& X) { return !X.Automatic(); })
          .Boolean("Flat", &B::Flat, &B::SetFlat, [](const B& X) { return X.Flat(); })
          .Integer(
              "Max", &B::Max, &B::SetMax, [](const B& X) { return X.Max() != 1000; }, MinAnyInt, MaxAnyInt)
          .Integer(
              "Min", &B::Min, &B::SetMin, [](const B& X) { return X.Min() != 0; }, MinAnyInt, MaxAnyInt)
          .Integer(
              "PageSize", &B::PageSize, &B::SetPageSize, [](const B& X) { return X.PageSize() != 0; }, 0,
              MaxAnyInt)
          .Boolean("Visible", &B::Visible, &B::SetVisible, [](const B& X) { return X.Visible(); })
          .Build();
  return Info;
}

// While loading or being destroyed, setters only record their value and leave the platform bar
// alone.
bool TKivScrollBar::Quiet() const { return ITree->Panel().IsLoading() || ITree->Panel().Destroying(); }

// The bar's value is always the negated view offset: Sync and ShowOffset write -Offset(), and
// BarMoved writes -Value back.
int TKivScrollBar::Offset() const {
  const TView3DOptions& View = ITree->Panel().View3DOptions();
  return Horizontal() ? View.HorizOffset() : View.VertOffset();
}

QScrollBar* TKivScrollBar::Control() const { return IScroll; }

int TKivScrollBar::Position() const { return IScroll ? IScroll->value() : 0; }

void TKivScrollBar::SetAutomatic(bool Value) {
  if (Value == FAutomatic) return;
  FAutomatic = Value;
  if (Quiet()) return;
  // Turning automatic on lets the diagram decide the range and visibility; turning it off keeps
  // the current visibility and, if shown, takes the page range.
  if (FAutomatic) {
    FollowDiagram();
  } else {
    if (FVisible) TakePageRange();
    Sync();
  }
}

void TKivScrollBar::SetVisible(bool Value) {
  // While automatic, visibility belongs to FollowDiagram, so requests are ignored.
  if (FAutomatic || Value == FVisible) return;
  FVisible = Value;
  if (Quiet()) return;
  if (FVisible) TakePageRange();
  Sync();
}

void TKivScrollBar::SetMin(int Value) {
  FMin = Value;
  if (FVisible && !Quiet()) Sync();
}

void TKivScrollBar::SetMax(int Value) {
  FMax = Value;
  if (FVisible && !Quiet()) Sync();
}

void TKivScrollBar::SetPageSize(int Value) {
  FPageSize = Value;
  if (FVisible && !Quiet()) Sync();
}

void TKivScrollBar::TakePageRange() {
  const TTreePage& Page = ITree->Page();
  FMin = 0;
  // The vertical range multiplies in 64 bits before clamping; for example 3 pages of height 1100
  // give 3300.
  FMax = Horizontal() ? Page.Width() : ClampToInt(1LL * Page.Count() * Page.Height());
}

// Only Flat, Min, Max and Visible are copied; Automatic and PageSize keep their own values.
void TKivScrollBar::Assign(const TPersistent& Source) {
  const auto* Other = dynamic_cast<const TKivScrollBar*>(&Source);
  if (!Other) return TPersistent::Assign(Source);
  FFlat = Other->FFlat;
  FMin = Other->FMin;
  FMax = Other->FMax;
  FVisible = Other->FVisible;
  if (!Quiet()) Sync();
}

void TKivScrollBar::ShowOffset() {
  if (!FVisible || !IScroll || Quiet()) return;
  // Blocking keeps setValue from emitting valueChanged, which would run BarMoved and set the
  // offset again.
  const QSignalBlocker Blocker(IScroll);
  IScroll->setValue(-Offset());
}

void TKivScrollBar::FollowPaint() {
  if (Quiet()) return;
  if (FAutomatic)
    FollowDiagram();
  else
    ShowOffset();
}

// With no shapes the bar keeps its state. From and To are the diagram's ends with the scroll
// removed, so the range does not move as the view scrolls.
void TKivScrollBar::FollowDiagram() {
  if (ITree->Shapes().Count() == 0) return;
  // The diagram's extent on this axis as if the view were not scrolled.
  const TTreeViewProjection View(ITree->Panel());
  const TRectF& Total = ITree->TotalBounds();
  const TViewPoint A = View.ToScreen({Total.Left, Total.Top});
  const TViewPoint B = View.ToScreen({Total.Right, Total.Bottom});
  const long long Offset = this->Offset();
  const long long From = Round64(Horizontal() ? A.X : A.Y) - Offset;
  const long long To = Round64(Horizontal() ? B.X : B.Y) - Offset;
  const long long Page = Round64(Horizontal() ? ITree->Panel().Width() : ITree->Panel().Height());
  const bool BeforeStart = From + Offset < 0;
  const bool BeyondEnd = To + Offset >= Page;
  // An empty extent, or one that fits wholly on the page, hides the bar.
  if (To - From + 1 <= 0 || !(BeforeStart || BeyondEnd)) {
    if (!FVisible) return;
    FVisible = false;
    ITree->SyncScrollBarsLater();
    return;
  }
  bool Changed = !FVisible;
  if (!FVisible) {
    FVisible = true;
    FMin = FMax = 0;
  }
  // For example, with Offset -50 and the diagram starting at screen x -30, From is 20, the start
  // lies off screen, and the minimum becomes 19.
  const int NewMin = ClampToInt(BeforeStart ? From - 1 : -Offset);
  const int NewMax = ClampToInt(BeyondEnd ? To + 1 : Page - Offset - 1);
  if (NewMin != FMin || NewMax != FMax) {
    FMin = NewMin;
    FMax = NewMax;
    Changed = true;
  }
  if (FPageSize != ClampToInt(Page)) {
    FPageSize = ClampToInt(Page);
    Changed = true;
  }
  // Range changes reach the platform bar through a queued sync; otherwise only its position is
  // refreshed.
  if (Changed)
    ITree->SyncScrollBarsLater();
  else
    ShowOffset();
}

void TKivScrollBar::Sync() {
  if (!IScroll || ITree->Panel().Destroying()) return;
  const QSignalBlocker Blocker(IScroll);
  // isHidden equal to FVisible means the shown state differs from the setting.
  if (IScroll->isHidden() == FVisible) {
    IScroll->setVisible(FVisible);
    // The docking takes effect now, so the bar's length below is its own.
    if (QLayout* Docking = IScroll->parentWidget()->layout()) Docking->activate();
  }
  const int Length = Horizontal() ? IScroll->width() : IScroll->height();
  // The top of the range is FMax less the bar's own length, never below FMin; for example Min 0,
  // Max 1000 and length 300 give 0 to 700.
  IScroll->setRange(FMin, std::max(FMin, ClampToInt(1LL * FMax - Length)));
  // A PageSize of 0 means one bar length per page step.
  IScroll->setPageStep(FPageSize > 0 ? FPageSize : Length);
  IScroll->setValue(-Offset());
}

void TKivScrollBar::BarMoved(int Value) {
  // Setting the offset calls back through the view options' scroll notification, which moves this
  // bar with its signals blocked.
  ITree->Panel().Forward([&] {
    TView3DOptions& View = ITree->Panel().View3DOptions();
    if (Horizontal())
      View.SetHorizOffsetFloat(-Value);
    else
      View.SetVertOffsetFloat(-Value);
  });
}

}  // namespace kiv
