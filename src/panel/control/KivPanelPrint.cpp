// TCustomKivPanel: printing on the platform printer.
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>

#include "kiv/panel/control/KivPanel.h"
#include "kiv/platform/KivExceptions.h"
#include "kiv/platform/KivMath.h"
#include "panel/control/PanelScope.h"

namespace kiv {

// One printer is shared by every panel: made on first use, never deleted, set to A4 at screen
// resolution, and writing PDF when the system lists no printers. Changes made to it persist for
// the next print, which is why PrintOrientation puts the orientation back.
QPrinter& KivPrinter() {
  static QPrinter* Printer = [] {
    auto* P = new QPrinter(QPrinter::ScreenResolution);
    P->setPageSize(QPageSize(QPageSize::A4));
    if (QPrinterInfo::availablePrinterNames().isEmpty()) P->setOutputFormat(QPrinter::PdfFormat);
    return P;
  }();
  return *Printer;
}

namespace {

// The printable page in printer pixels, origin at its top-left.
QSizeF PageSize() {
  // Only the size is used, so PrintArea measures its margin percentages from the printable area's
  // own top-left corner.
  const QRectF Page = KivPrinter().pageRect(QPrinter::DevicePixel);
  return Page.size();
}

}  // namespace

void TCustomKivPanel::Print() { PrintRect(ChartPrintRect()); }
void TCustomKivPanel::PrintLandscape() { PrintOrientation(QPageLayout::Landscape); }
void TCustomKivPanel::PrintPortrait() { PrintOrientation(QPageLayout::Portrait); }

// The orientation changes only for this print; the guard restores the previous orientation even
// when Print throws.
void TCustomKivPanel::PrintOrientation(QPageLayout::Orientation AOrientation) {
  QPrinter& Printer = KivPrinter();
  const QPageLayout::Orientation Old = Printer.pageLayout().orientation();
  TScopeExit RestoreOrientation([&] { Printer.setPageOrientation(Old); });
  Printer.setPageOrientation(AOrientation);
  Print();
}

void TCustomKivPanel::PrintRect(const TRect& R) { PrintPartial(R); }

void TCustomKivPanel::PrintPartial(const TRect& PrinterRect) {
  QPainter Painter;
  // A painter that cannot begin raises EKivError. After a successful begin, the guard ends the job
  // on every exit.
  if (!Painter.begin(&KivPrinter())) throw EKivError("Printer is not ready");
  TScopeExit EndJob([&] { Painter.end(); });
  PrintPartialCanvas(Painter, PrinterRect);
}

void TCustomKivPanel::PrintPartialCanvas(QPainter& PrintCanvas, const TRect& PrinterRect) {
  TRectF R{float(PrinterRect.Left), float(PrinterRect.Top), float(PrinterRect.Right),
           float(PrinterRect.Bottom)};
  if (OnBeforePrint) OnBeforePrint(this, PrintCanvas, R);
  // The panel is drawn at its own size, finer for a negative resolution,
  // then scaled onto R.
  const double Scale = std::max(0.01, 1 - FPrintResolution * 0.01);
  // Scale is 1 - PrintResolution/100, floored at 0.01. Resolution 0 draws at panel size; -100
  // gives scale 2, so a 400-wide panel is drawn 800 wide and finer; 100 hits the floor. W and H
  // are at least 1, so the scale below never divides by zero.
  const float W = float(std::max(1, Round(Width() * Scale)));
  const float H = float(std::max(1, Round(Height() * Scale)));
  // FPrinting stays true only during this drawing pass and is reset even if drawing throws.
  TTemporaryValue<bool> PrintingNow(FPrinting, true);
  PrintCanvas.save();
  TScopeExit RestorePainter([&] { PrintCanvas.restore(); });
  PrintCanvas.translate(R.Left, R.Top);
  // Maps the W×H drawing onto R; for example, R 600 wide with W 800 gives an x factor of 0.75.
  PrintCanvas.scale(R.Width() / W, R.Height() / H);
  DrawUnbuffered(PrintCanvas, TRectF{0, 0, W, H});
}

// The page inside the margins, in float pixels; proportional printing keeps
// the panel's aspect ratio and centres it in that area.
static QRectF PrintArea(const TRect& Margins, bool Proportional, float PanelWidth, float PanelHeight) {
  // Margins are percentages of the page. For an 800×1000 page with 15 on every side, the area is
  // (120,150)-(680,850), which is 560×700. A 400×200 panel has aspect 2, above the area's 0.8, so
  // the height becomes 560/2 = 280, centred at (400,500), giving (120,360)-(680,640).
  const QSizeF Page = PageSize();
  QRectF Area(
      QPointF(Page.width() * Margins.Left * 0.01, Page.height() * Margins.Top * 0.01),
      QPointF(Page.width() * (100 - Margins.Right) * 0.01, Page.height() * (100 - Margins.Bottom) * 0.01));
  // Without proportional printing, or with a zero panel side or an empty area, the full margin
  // area is returned; this also avoids dividing by a zero height.
  if (!Proportional || PanelWidth <= 0 || PanelHeight <= 0 || Area.height() <= 0) return Area;
  const double Aspect = double(PanelWidth) / PanelHeight;
  QSizeF Size = Area.size();
  if (Size.width() / Size.height() > Aspect)
    Size.setWidth(Size.height() * Aspect);
  else
    Size.setHeight(Size.width() / Aspect);
  QRectF Result(QPointF(), Size);
  Result.moveCenter(Area.center());
  return Result;
}

TRect TCustomKivPanel::ChartPrintRect() const {
  const QRectF Area = PrintArea(FPrintMargins, FPrintProportional, Width(), Height());
  return TRect{Round(Area.left()), Round(Area.top()), Round(Area.right()), Round(Area.bottom())};
}

// Expresses the proportional area as page percentages again. In the example above this gives left
// 120·100/800 = 15, top 360·100/1000 = 36, right 15 and bottom 36.
TRect TCustomKivPanel::CalcProportionalMargins() const {
  const QSizeF Page = PageSize();
  const QRectF Area = PrintArea(FPrintMargins, true, Width(), Height());
  return TRect{Round(Area.left() * 100 / Page.width()), Round(Area.top() * 100 / Page.height()),
               Round((Page.width() - Area.right()) * 100 / Page.width()),
               Round((Page.height() - Area.bottom()) * 100 / Page.height())};
}

}  // namespace kiv
