/*
 * Draws the grid behind a tree diagram and holds its settings: horizontal, vertical and big steps,
 * a dot colour, and a minor and a major pen whose changes repaint the canvas. Draw takes the
 * visible area and the chart origin and doubles the horizontal step until columns are at least
 * four screen pixels apart. It then draws either a line grid with Pen or one-pixel dots in Color,
 * and, when BigPen is visible, a coarser line grid at BigStep times the steps. Step setters ignore
 * values below 1, which keeps the axis arithmetic and loops finite.
 */
#include "kiv/tree/format/TreeGrid.h"

#include <cmath>

#include "kiv/canvas/contract/Canvas3D.h"
#include "kiv/component/ClassBuilder.h"
#include "kiv/panel/control/KivPanelExtended.h"
#include "kiv/tree/base/TreeHost.h"
#include "platform/KivLimits.h"

namespace kiv {

namespace {

// Grid columns are never closer than this many screen pixels.
constexpr double MinColumnPixels = 4;

// Positions of one grid axis in canvas coordinates: multiples of Step from
// the diagram origin Origin, from the last one at or before Low to the first
// one at or after High.
struct TGridAxis {
  double First;
  double Last;
  double Step;

  // Floor and ceil align the grid to the origin wherever the view is scrolled: Origin 0, Low 23,
  // High 97 and Step 10 give First 20 and Last 100. Step must be non-zero.
  TGridAxis(double Origin, double Low, double High, double AStep)
      : First(Origin + AStep * std::floor((Low - Origin) / AStep)),
        Last(Origin + AStep * std::ceil((High - Origin) / AStep)),
        Step(AStep) {}
};

// Vertical lines across the whole area at every column, horizontal lines at
// every row above its bottom edge.
void DrawGridLines(TCanvas3D& Canvas, const TRectF& Area, const TGridAxis& Columns, const TGridAxis& Rows) {
  // Line ends use the first row and column, which can lie before the area, and the area's far
  // edges rounded up, so lines reach across the whole visible part.
  const int Top = int(Rows.First);
  const int Bottom = int(std::ceil(Area.Bottom));
  const int Left = int(Columns.First);
  const int Right = int(std::ceil(Area.Right));
  // Columns run through Last, which can lie beyond Area.Right, whereas rows below stop strictly
  // before Area.Bottom.
  for (double X = Columns.First; X <= Columns.Last; X += Columns.Step)
    Canvas.VertLine3D(int(X), Top, Bottom, TreeZ);
  for (double Y = Rows.First; Y < Area.Bottom; Y += Rows.Step) Canvas.HorizLine3D(Left, Right, int(Y), TreeZ);
}

// One screen pixel at every grid crossing inside the area.
void DrawGridDots(TCanvas3D& Canvas, const TRectF& Area, const TGridAxis& Columns, const TGridAxis& Rows) {
  // Only crossings strictly before the right and bottom edges get a dot.
  for (double X = Columns.First; X < Area.Right; X += Columns.Step)
    for (double Y = Rows.First; Y < Area.Bottom; Y += Rows.Step) {
      // Each crossing is projected to screen space so that the one-pixel line is drawn at the
      // projected point.
      const TPointF P = Canvas.Calculate3DPosition(float(X), float(Y), float(TreeZ));
      Canvas.Line(P.X, P.Y, P.X + 1, P.Y);
    }
}

}  // namespace

// ---- pens ----

TGridPen::TGridPen(TNotifyEvent OnChangeEvent) {
  SetDefaultColor(0xFFC0C0C0);
  // Both grid pens have a default visibility of false, and Draw uses the dot path whenever Pen is
  // not visible.
  SetDefaultVisible(false);
  SetOnChange(std::move(OnChangeEvent));
}

const TClassInfo& TGridPen::StaticClassInfo() {
  static const TClassInfo Info{"TGridPen", &TKivPen::StaticClassInfo(), {}, {}};
  return Info;
}

TGridBigPen::TGridBigPen(TNotifyEvent OnChangeEvent) {
  SetDefaultColor(0xFF808080);
  SetDefaultVisible(false);
  SetOnChange(std::move(OnChangeEvent));
}

const TClassInfo& TGridBigPen::StaticClassInfo() {
  static const TClassInfo Info{"TGridBigPen", &TKivPen::StaticClassInfo(), {}, {}};
  return Info;
}

// ---- TTreeGrid ----

TTreeGrid::TTreeGrid(ITreeHost* ATree) : ITree(ATree) {
  // Both pens capture the host pointer, so the tree must outlive the grid.
  const auto Repaint = [ATree](TPersistent* Sender) { ATree->Panel().CanvasChanged(Sender); };
  FBigPen = std::make_unique<TGridBigPen>(Repaint);
  FPen = std::make_unique<TGridPen>(Repaint);
}

TTreeGrid::~TTreeGrid() = default;

const TClassInfo& TTreeGrid::StaticClassInfo() {
  using G = TTreeGrid;
  static const TClassInfo Info =
      TClassBuilder<G>("TTreeGrid", &TPersistent::StaticClassInfo())
          .Object(
              "BigPen", [](const G& X) -> const TKivPen* { return X.FBigPen.get(); },
              [](G& X) -> TKivPen& { return X.BigPen(); })
          .Integer(
              "BigStep", &G::BigStep, &G::SetBigStep, [](const G& X) { return X.BigStep() != 10; }, 1,
              MaxPartSize)
          .Color("Color", &G::Color, &G::SetColor, [](const G& X) { return X.Color() != 0xFF808080; })
          .Object(
              "Pen", [](const G& X) -> const TKivPen* { return X.FPen.get(); },
              [](G& X) -> TKivPen& { return X.Pen(); })
          .Integer(
              "Step", &G::Step, &G::SetStep, [](const G& X) { return X.Step() != 10; }, 1, MaxPartSize)
          .Integer(
              "VertStep", &G::VertStep, &G::SetVertStep, [](const G& X) { return X.VertStep() != 10; }, 1,
              MaxPartSize)
          .Boolean("Visible", &G::Visible, &G::SetVisible, [](const G& X) { return X.Visible(); })
          .Build();
  return Info;
}

// Values below 1 are silently dropped, so a step of 0 or a negative step never reaches TGridAxis
// or the drawing loops.
void TTreeGrid::SetPositive(int& Field, int Value) {
  if (Value >= 1) ITree->Panel().UpdateProperty(Field, Value);
}

void TTreeGrid::SetBigStep(int Value) { SetPositive(FBigStep, Value); }

void TTreeGrid::SetHorizStep(int Value) { SetPositive(FHorizStep, Value); }

void TTreeGrid::SetVertStep(int Value) { SetPositive(FVertStep, Value); }

void TTreeGrid::SetStep(int Value) {
  SetHorizStep(Value);
  SetVertStep(Value);
}

void TTreeGrid::SetColor(TAlphaColor Value) { ITree->Panel().UpdateProperty(FColor, Value); }

void TTreeGrid::SetVisible(bool Value) { ITree->Panel().UpdateProperty(FVisible, Value); }

void TTreeGrid::Draw() {
  ITreeHost& Tree = *ITree;
  TCanvas3D& Canvas = Tree.Panel().Canvas();
  const TRectF& Area = Tree.VisibleBounds();
  const TRectF& Origin = Tree.Panel().ChartBounds();
  // Only the horizontal step is widened. For example, an area 2000 units wide on a 500-pixel chart
  // gives 4 units per pixel, so a step of 10 (2.5 pixels) doubles to 20 (5 pixels) and stops.
  double HorizStep = FHorizStep;
  // Both guards keep UnitsPerPixel positive and finite, so the division and the doubling loop are
  // well defined.
  if (Tree.Panel().ChartWidth() > 0 && Area.Right > Area.Left) {
    const double UnitsPerPixel = double(Area.Right - Area.Left) / Tree.Panel().ChartWidth();
    while (HorizStep / UnitsPerPixel < MinColumnPixels) HorizStep *= 2;
  }
  // Columns align to the chart bounds' left edge and rows to its top, while the area limits which
  // lines are produced.
  const auto Columns = [&](double Step) { return TGridAxis(Origin.Left, Area.Left, Area.Right, Step); };
  const auto Rows = [&](double Step) { return TGridAxis(Origin.Top, Area.Top, Area.Bottom, Step); };
  if (FPen->Visible()) {
    Canvas.AssignVisiblePen(*FPen);
    DrawGridLines(Canvas, Area, Columns(HorizStep), Rows(FVertStep));
  } else {
    // A temporary one-pixel pen in FColor draws the dots, so Pen's own colour is not used in dot
    // mode.
    TKivPen Dot;
    Dot.SetColor(FColor);
    Dot.SetWidth(1);
    Canvas.AssignVisiblePen(Dot);
    DrawGridDots(Canvas, Area, Columns(HorizStep), Rows(FVertStep));
  }
  if (FBigPen->Visible()) {
    Canvas.AssignVisiblePen(*FBigPen);
    // The big vertical step is computed in double so that multiplying two ints cannot overflow;
    // the horizontal step is already double and includes any widening.
    DrawGridLines(Canvas, Area, Columns(HorizStep * FBigStep), Rows(double(FVertStep) * FBigStep));
  }
}

void TTreeGrid::Assign(const TPersistent& Source) {
  // A source of any other type goes to TPersistent::Assign.
  const auto* Other = dynamic_cast<const TTreeGrid*>(&Source);
  if (!Other) {
    TPersistent::Assign(Source);
    return;
  }
  FBigPen->Assign(*Other->FBigPen);
  FBigStep = Other->FBigStep;
  FColor = Other->FColor;
  FPen->Assign(*Other->FPen);
  FHorizStep = Other->FHorizStep;
  FVertStep = Other->FVertStep;
  FVisible = Other->FVisible;
}

}  // namespace kiv
