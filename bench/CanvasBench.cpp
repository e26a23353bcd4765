// Shapes per second drawn through TKivCanvas3D into a 1280 × 800 image, beside
// a raw QPainter loop making the same drawing calls on the same data. Ends
// with one "ratio canvas_<what>_vs_qpainter = X.XX" line per shape kind.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPolygonF>
#include <string>
#include <vector>

#include "BenchRatio.h"
#include "canvas/qt/CanvasText.h"
#include "canvas/qt/KivCanvas3D.h"
#include "kiv/canvas/attributes/KivBrush.h"
#include "kiv/canvas/attributes/KivFont.h"
#include "kiv/canvas/attributes/KivPen.h"
#include "kiv/platform/KivColor.h"
#include "platform/KivRandom.h"

namespace kiv {
namespace {

// The shape count per iteration also feeds SetItemsProcessed, so the reported rate is shapes per
// second: iterations × 256 divided by the time.
constexpr int ShapeCount = 256;  // shapes drawn per iteration
constexpr int ImageWidth = 1280, ImageHeight = 800;

struct TShape {
  TRectF Box;
  TAlphaColor Color;
  QString Label;
};

// Built once, on the first call, by the lambda that initialises the static. RandSeed runs before
// the first Random call, so every benchmark and both drawing paths read one identical list of
// boxes, colours and labels.
const std::vector<TShape>& Shapes() {
  static const std::vector<TShape> List = [] {
    RandSeed(20240607);
    std::vector<TShape> Result;
    for (int I = 0; I < ShapeCount; ++I) {
      // The 80 and 40 taken off the image size match the largest width and height below (20 + 60
      // and 10 + 30). Boxes therefore stay inside the image as long as Random(N) stays below N.
      const float X = float(Random(ImageWidth - 80)), Y = float(Random(ImageHeight - 40));
      const float W = float(20 + Random(60)), H = float(10 + Random(30));
      const auto Channel = [] { return std::uint8_t(Random(256)); };
      Result.push_back(
          {TRectF{X, Y, X + W, Y + H}, MakeColor(Channel(), Channel(), Channel()), QString::number(I)});
    }
    return Result;
  }();
  return List;
}

// The four edge midpoints, clockwise from the top. For the box 10,20,50,40, MX and MY are both 30,
// giving (30,20), (50,30), (30,40) and (10,30).
TPointArray Diamond(const TRectF& R) {
  const float MX = (R.Left + R.Right) / 2, MY = (R.Top + R.Bottom) / 2;
  return {{MX, R.Top}, {R.Right, MY}, {MX, R.Bottom}, {R.Left, MY}};
}

// TRectF holds edges while QRectF takes an origin and a size. Left 10, Top 20, Right 50, Bottom 40
// becomes QRectF(10, 20, 40, 20).
QRectF ToQRect(const TRectF& R) { return QRectF(R.Left, R.Top, R.Width(), R.Height()); }

QImage Target() {
  QImage Image(ImageWidth, ImageHeight, QImage::Format_ARGB32_Premultiplied);
  Image.fill(Qt::white);
  return Image;
}

// The values index KindNames, so the two lists must stay in the same order.
enum TShapeKind { skRectangles, skEllipses, skGradientPolygons, skText };

// ---- through the canvas ----

void DrawWithCanvas(TKivCanvas3D& Canvas, TShapeKind Kind) {
  for (const TShape& S : Shapes()) {
    switch (Kind) {
      case skRectangles:
        Canvas.Brush().SetColor(S.Color);
        Canvas.Rectangle(S.Box);
        break;
      case skEllipses:
        Canvas.Brush().SetColor(S.Color);
        Canvas.Ellipse(S.Box);
        break;
      case skGradientPolygons:
        Canvas.Gradient().SetEndColor(S.Color);
        Canvas.Polygon(Diamond(S.Box));
        break;
      case skText:
        Canvas.TextOut(S.Box.Left, S.Box.Top, S.Label);
        break;
    }
  }
}

// The image, painter and canvas outlive the timed loop, so setup is not measured and each
// iteration draws over the previous one.
void BM_Canvas(benchmark::State& State, TShapeKind Kind) {
  QImage Image = Target();
  QPainter Painter(&Image);
  TKivCanvas3D Canvas;
  // The canvas draws through this painter, so it must be bound before any drawing call.
  Canvas.SetReferenceCanvas(&Painter);
  Canvas.Pen().SetColor(clBlack);
  Canvas.Font().SetFamily(QStringLiteral("DejaVu Sans"));
  Canvas.Font().SetSize(12);
  // Only the gradient kind turns the gradient on. The other kinds leave it as the canvas has it.
  if (Kind == skGradientPolygons) {
    Canvas.Gradient().SetStartColor(clWhite);
    Canvas.Gradient().SetDirection(gdLeftRight);
    Canvas.Gradient().SetVisible(true);
  }
  for (auto _ : State) DrawWithCanvas(Canvas, Kind);
  State.SetItemsProcessed(State.iterations() * ShapeCount);
}

// ---- the same calls on a bare QPainter ----

void DrawWithPainter(QPainter& Painter, const QFont& Font, TShapeKind Kind) {
  // In ObjectMode the coordinates are fractions of each shape's bounding rectangle. From (0, 0.5)
  // to (1, 0.5) therefore runs from its left edge to its right edge at mid-height.
  QLinearGradient Gradient(0, 0.5, 1, 0.5);
  Gradient.setCoordinateMode(QGradient::ObjectMode);
  Gradient.setColorAt(0, Qt::white);
  for (const TShape& S : Shapes()) {
    // Opacity and antialiasing are set again for every shape, so the loop pays these state changes
    // per shape rather than once.
    Painter.setOpacity(1);
    Painter.setRenderHint(QPainter::Antialiasing);
    switch (Kind) {
      case skRectangles:
        Painter.setBrush(QColor::fromRgba(S.Color));
        Painter.drawRect(ToQRect(S.Box));
        break;
      case skEllipses:
        Painter.setBrush(QColor::fromRgba(S.Color));
        Painter.drawEllipse(ToQRect(S.Box));
        break;
      case skGradientPolygons: {
        // Stop 1 is replaced for each shape while stop 0 stays white.
        Gradient.setColorAt(1, QColor::fromRgba(S.Color));
        Painter.setBrush(Gradient);
        const TPointArray P = Diamond(S.Box);
        Painter.drawPolygon(QPolygonF{QPointF(P[0].X, P[0].Y), QPointF(P[1].X, P[1].Y),
                                      QPointF(P[2].X, P[2].Y), QPointF(P[3].X, P[3].Y)});
        break;
      }
      case skText:
        Painter.setFont(Font);
        // The rectangle is far larger than any label and anchored at the box's top-left, so the
        // text starts from that corner and is not cut off.
        Painter.drawText(QRectF(S.Box.Left, S.Box.Top, 10000, 10000), S.Label);
        break;
    }
  }
}

void BM_QPainter(benchmark::State& State, TShapeKind Kind) {
  QImage Image = Target();
  QPainter Painter(&Image);
  Painter.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  TFont Font;
  Font.SetFamily(QStringLiteral("DejaVu Sans"));
  Font.SetSize(12);
  // The font is built from the same TFont settings the canvas uses and converted once, outside the
  // timed loop.
  const QFont QtFont = ToQFont(Font);
  for (auto _ : State) DrawWithPainter(Painter, QtFont, Kind);
  State.SetItemsProcessed(State.iterations() * ShapeCount);
}

const char* const KindNames[] = {"rectangles", "ellipses", "gradient_polygons", "text"};

void Register() {
  for (TShapeKind Kind : {skRectangles, skEllipses, skGradientPolygons, skText}) {
    const std::string Name = KindNames[Kind];
    // MinTime adds a "/min_time:…" suffix to the run name. The reporter cuts the name at the first
    // '/', so the ratios find the run under canvas_<kind>.
    benchmark::RegisterBenchmark(("canvas_" + Name).c_str(), BM_Canvas, Kind)->MinTime(0.2);
    benchmark::RegisterBenchmark(("qpainter_" + Name).c_str(), BM_QPainter, Kind)->MinTime(0.2);
  }
}

}  // namespace
}  // namespace kiv

int main(int argc, char** argv) {
  // The offscreen platform is used unless one is already chosen, so the benchmark runs without a
  // display. The application must exist before fonts and painters are used.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication App(argc, argv);
  kiv::Register();
  std::vector<kiv::bench::TRatio> Ratios;
  // Each kind pairs canvas_<kind> against qpainter_<kind>, and a ratio below 1 means the canvas
  // was faster.
  for (const std::string Kind : kiv::KindNames)
    Ratios.push_back({"canvas_" + Kind + "_vs_qpainter", "canvas_" + Kind, "qpainter_" + Kind});
  return kiv::bench::RunAndPrintRatios(argc, argv, Ratios);
}
