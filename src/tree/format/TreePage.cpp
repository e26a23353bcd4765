/*
 * Splits a tree diagram into pages for display and printing. The page size is either the stored
 * Width and Height or, with UsePrinter, A4 at the primary screen's logical DPI. When no
 * application or screen is available, UsePrinter is switched off and the stored sizes are used
 * from then on. Columns and Rows count the pages needed to cover the total bounds, and Count
 * caches their product in FCount until UpdateCount recomputes it. SetPage selects a page and
 * Refresh moves the view offsets to that page's top-left; DrawBorder outlines the current page.
 */
#include "kiv/tree/format/TreePage.h"

#include <QGuiApplication>
#include <QPageSize>
#include <QScreen>
#include <algorithm>
#include <limits>

#include "kiv/canvas/contract/Canvas3D.h"
#include "kiv/canvas/contract/View3DOptions.h"
#include "kiv/component/ClassBuilder.h"
#include "kiv/panel/control/KivPanelExtended.h"
#include "kiv/platform/KivMath.h"
#include "kiv/tree/base/TreeHost.h"
#include "platform/KivLimits.h"

namespace kiv {

// Returns nothing when there is no QGuiApplication instance or no primary screen. Otherwise it
// gives A4 measured at the rounded logical DPI, for example 794 by 1123 pixels at 96 DPI.
std::optional<TKivSize> PrinterPageSize() {
  if (!QGuiApplication::instance()) return std::nullopt;
  const QScreen* Screen = QGuiApplication::primaryScreen();
  if (!Screen) return std::nullopt;
  const QSize Pixels = QPageSize(QPageSize::A4).sizePixels(Round(Screen->logicalDotsPerInch()));
  return TKivSize{float(Pixels.width()), float(Pixels.height())};
}

// ---- TTreePageBorder ----

TTreePageBorder::TTreePageBorder(TNotifyEvent OnChangeEvent) {
  SetDefaultColor(0xFFA9A9A9);
  SetOnChange(std::move(OnChangeEvent));
}

const TClassInfo& TTreePageBorder::StaticClassInfo() {
  using P = TTreePageBorder;
  static const TClassInfo Info =
      TClassBuilder<P>("TTreePageBorder", &TKivPen::StaticClassInfo())
          .Boolean("Print", &P::Print, &P::SetPrint, [](const P& X) { return X.Print(); })
          .Build();
  return Info;
}

void TTreePageBorder::Assign(const TPersistent& Source) {
  // The base pen properties are copied from any source; Print is taken only from another page
  // border.
  TKivPen::Assign(Source);
  if (const auto* Other = dynamic_cast<const TTreePageBorder*>(&Source)) FPrint = Other->FPrint;
}

// ---- TTreePage ----

TTreePage::TTreePage(ITreeHost* ATree) : ITree(ATree) {
  FBorder = std::make_unique<TTreePageBorder>(
      [ATree](TPersistent* Sender) { ATree->Panel().CanvasChanged(Sender); });
}

TTreePage::~TTreePage() = default;

const TClassInfo& TTreePage::StaticClassInfo() {
  using P = TTreePage;
  static const TClassInfo Info =
      TClassBuilder<P>("TTreePage", &TPersistent::StaticClassInfo())
          .Object(
              "Border", [](const P& X) -> const TKivPen* { return &X.Border(); },
              [](P& X) -> TKivPen& { return X.Border(); })
          .Integer(
              "Height", &P::Height, &P::SetHeight, [](const P& X) { return !X.UsePrinter(); }, 0,
              MaxCoordinate)
          .Integer(
              "Width", &P::Width, &P::SetWidth, [](const P& X) { return !X.UsePrinter(); }, 0, MaxCoordinate)
          .Boolean("UsePrinter", &P::UsePrinter, &P::SetUsePrinter,
                   [](const P& X) { return !X.UsePrinter(); })
          .Build();
  return Info;
}

// The member pointer selects the printer size's Width or Height. Without a printer size the const
// method clears FUsePrinter, so later calls use the stored values without trying again.
int TTreePage::SizeOf(int Stored, float TKivSize::*PrinterSide) const {
  if (!FUsePrinter) return Stored;
  if (const std::optional<TKivSize> Printer = PrinterPageSize()) return Round((*Printer).*PrinterSide);
  FUsePrinter = false;
  return Stored;
}

int TTreePage::Width() const { return SizeOf(FWidth, &TKivSize::Width); }

int TTreePage::Height() const { return SizeOf(FHeight, &TKivSize::Height); }

// Setting an explicit size clears UsePrinter directly rather than through UpdateProperty, so the
// stored size takes effect from then on.
void TTreePage::SetWidth(int Value) {
  FUsePrinter = false;
  ITree->Panel().UpdateProperty(FWidth, Value);
}

void TTreePage::SetHeight(int Value) {
  FUsePrinter = false;
  ITree->Panel().UpdateProperty(FHeight, Value);
}

void TTreePage::SetUsePrinter(bool Value) { ITree->Panel().UpdateProperty(FUsePrinter, Value); }

namespace {

// Pages along one side: the extent over the page side, rounded, plus one.
// Tiny pages on a huge diagram give at most int's largest value.
int PagesAlong(float Extent, int PageSide) {
  // A side of 0 or less counts as one page. Otherwise, for example, an extent of 2400 over a side
  // of 1000 rounds to 2, giving 3 pages.
  if (PageSide <= 0) return 1;
  return int(std::min<long long>(Round64(double(Extent) / PageSide) + 1, std::numeric_limits<int>::max()));
}

}  // namespace

int TTreePage::Columns() const { return PagesAlong(ITree->TotalBounds().Right, Width()); }

int TTreePage::Rows() const { return PagesAlong(ITree->TotalBounds().Bottom, Height()); }

void TTreePage::UpdateCount() { FCount = PageCount(); }

// A negative FCount means not yet computed; once set, size changes are not reflected until
// UpdateCount runs.
int TTreePage::Count() const {
  if (FCount < 0) FCount = PageCount();
  return FCount;
}

int TTreePage::PageCount() const {
  // The product is formed in long long and clamped, so a huge grid of pages cannot overflow int.
  return int(
      std::min<long long>(static_cast<long long>(Rows()) * Columns(), std::numeric_limits<int>::max()));
}

// Pages are numbered from 1, row by row, and any number below 2 gives the first page. With 3
// columns and 800 by 1000 pages, page 5 is row 1, column 1: (800,1000)-(1600,2000).
TRectF TTreePage::RectOfPage(int APage) const {
  const float W = float(Width());
  const float H = float(Height());
  if (APage < 2) return {0, 0, W, H};
  const int Across = Columns();
  const int RowIndex = (APage - 1) / Across;
  const float Row = float(RowIndex);
  const float Column = float((APage - 1) % Across);
  return {Column * W, Row * H, Column * W + W, Row * H + H};
}

TRectF TTreePage::PageRect() const { return RectOfPage(FPage); }

void TTreePage::SetPage(int Value) {
  // A page outside 1..Count, or the current page, leaves both the view and FPage unchanged.
  if (Value == FPage || Value < 1 || Value > Count()) return;
  FPage = Value;
  Refresh();
}

void TTreePage::Refresh() {
  const TRectF R = PageRect();
  // Negative offsets scroll the view so that the page's top-left corner sits at the canvas origin.
  ITree->Panel().View3DOptions().SetVertOffset(-Round(R.Top));
  ITree->Panel().View3DOptions().SetHorizOffset(-Round(R.Left));
  ITree->Panel().Invalidate();
}

void TTreePage::DrawBorder() {
  const bool Printing = ITree->Panel().Printing();
  // When printing, the border is skipped unless its Print flag is set.
  if (Printing && !FBorder->Print()) return;
  TCanvas3D& Canvas = ITree->Panel().Canvas();
  Canvas.AssignVisiblePen(*FBorder);
  // A brush style of None keeps the rectangle calls below from filling the page.
  Canvas.Brush().SetStyle(TBrushKind::None);
  const TRectF P = PageRect();
  const TView3DOptions& View = ITree->Panel().View3DOptions();
  if (Printing) {
    // When printing, the rectangle starts at the origin and is shrunk by the pen width so that its
    // right and bottom edges stay inside the page.
    const float PenWidth = FBorder->Width();
    Canvas.RectangleWithZ({0, 0, P.Right - PenWidth, P.Bottom - PenWidth}, TreeZ);
  } else if (View.HorizOffset() != 0 || View.VertOffset() != 0) {
    Canvas.RectangleWithZ(P, TreeZ);
  } else {
    // With no view offset, only the right and bottom edges of the page are drawn.
    Canvas.VertLine3D(Round(P.Right), 0, Round(P.Bottom), TreeZ);
    Canvas.HorizLine3D(0, Round(P.Right), Round(P.Bottom), TreeZ);
  }
}

void TTreePage::Assign(const TPersistent& Source) {
  const auto* Other = dynamic_cast<const TTreePage*>(&Source);
  if (!Other) {
    TPersistent::Assign(Source);
    return;
  }
  FBorder->Assign(*Other->FBorder);
  FHeight = Other->FHeight;
  // FPage is copied, but FCount is not, so the target keeps its own cached count until UpdateCount
  // runs.
  FPage = Other->FPage;
  FUsePrinter = Other->FUsePrinter;
  FWidth = Other->FWidth;
}

}  // namespace kiv
