#include "tree/paint/ItemExtent.h"

#include <algorithm>
#include <cmath>

#include "kiv/canvas/attributes/KivPen.h"
#include "kiv/canvas/attributes/KivShadow.h"
#include "kiv/panel/control/KivPanelExtended.h"
#include "kiv/tree/base/ChildManager.h"
#include "kiv/tree/base/TreeHost.h"
#include "kiv/tree/connection/TreeConnection.h"
#include "kiv/tree/element/TreeStrings.h"
#include "kiv/tree/format/TreeCrossBox.h"
#include "kiv/tree/node/TreeNodeShape.h"
#include "tree/paint/AreaMath.h"

namespace kiv {

namespace {

// Room around a managed connection's points beside its arrow heads.
constexpr float ConnectionMargin = 4;
// Diagram units around a shape's rectangle in which its outline can be hit.
constexpr float LineHitRoom = 2 * ShapeLineTolerance;
// Generous bounds of a text in ems, so that culling never cuts off the text
// of a shape not sized to it: the width of a character and the height of a
// line (a font's size is in points, 4/3 of a pixel).
constexpr float EmsPerCharacter = 1.5f;
constexpr float EmsPerLine = 2;
constexpr float PixelsPerPoint = 4.0f / 3;
// Defaults of an arrow and a pen that do not exist yet.
constexpr int DefaultArrowSize = 4;
constexpr float DefaultPenWidth = 1;

TRectF Shifted(const TRectF& R, float DX, float DY) {
  return {R.Left + DX, R.Top + DY, R.Right + DX, R.Bottom + DY};
}

// Where a shape's text may reach beyond its rectangle R: a box around the
// text's anchor as wide as the text could be on either side. A shape sized
// to its text, or clipping it, keeps it inside.
TRectF WithTextReach(TTreeNodeShape& Shape, const TRectF& R) {
  const TTreeStrings* Text = Shape.TextIfAny();
  if (Shape.AutoSize() || Shape.TextLineCount() == 0 || (Text && Text->ClipText())) return R;
  qsizetype Longest = 0;
  if (Text)
    for (const QString& Line : Text->Lines()) Longest = std::max(Longest, Line.size());
  else
    Longest = Shape.SimpleText().size();
  const float Em = std::max(1.0f, float(Shape.EffectiveFont().Size())) * PixelsPerPoint;
  const float Across = float(Longest) * Em * EmsPerCharacter;
  const float Down = float(Shape.TextLineCount()) * Em * EmsPerLine;
  const float X = (R.Left + R.Right) * 0.5f + float(Text ? Text->HorizOffset() : 0);
  const float Y = (R.Top + R.Bottom) * 0.5f + float(Text ? Text->VertOffset() : 0);
  return RectUnion(R, {X - Across, Y - Down, X + Across, Y + Down});
}

}  // namespace

int ArrowSize(const TConnectionArrow* Arrow) { return Arrow ? Arrow->Size() : DefaultArrowSize; }

float PenWidth(const TKivPen* Pen) { return Pen ? Pen->Width() : DefaultPenWidth; }

TItemExtent ShapeExtent(ITreeHost& Tree, TTreeNodeShape& Shape) {
  TItemExtent Extent{
      WithTextReach(Shape, Grown(Shape.Bounds(), LineHitRoom + PenWidth(Shape.BorderIfAny())))};
  // A shadow falls a number of pixels off the shape.
  if (const TKivShadow* Shadow = Shape.ShadowIfAny(); Shadow && Shadow->Visible())
    Extent.ScreenSlack =
        float(std::max(std::abs(Shadow->HorizSize()), std::abs(Shadow->VertSize()))) + PenSpill;
  if (Tree.ShowImages() && Shape.CachedImageWidth() > 0) {
    const TRectF& Image = Shape.ImageRect();
    const TRectF& Chart = Tree.Panel().ChartBounds();
    Extent.Area = RectUnion(RectUnion(Extent.Area, Image), Shifted(Image, Chart.Left, Chart.Top));
  }
  return Extent;
}

bool ConnectionDrawn(const TTreeNodeShape& From, const TTreeConnection& Connection) {
  const TTreeNodeShape* Target = Connection.ToShape();
  return Target && (Target->Parent() != &From || From.Expanded()) && Connection.Visible();
}

TRectF CrossBoxExtent(ITreeHost& Tree, TTreeNodeShape& Shape) {
  const TPointF Centre = Shape.CalcXYCross(Shape.Parent());
  const float Size = float(Tree.CrossBox().Size());
  return {Centre.X - Size, Centre.Y - Size, Centre.X + Size, Centre.Y + Size};
}

void PrepareConnection(ITreeHost& Tree, TTreeConnection& Connection) {
  if (Connection.Style() != csAuto)
    Connection.UpdateRoute();
  else if (TChildManager* Manager = Tree.ChildManager())
    Manager->PlaceConnection(&Connection);
}

TItemExtent ConnectionExtent(const TTreeConnection& Connection) {
  if (Connection.Style() != csAuto) return {Connection.GetBounds()};
  const TConnectionPoints& Points = Connection.Points();
  if (Points.Count() == 0 || Connection.TextLineCount() > 0)
    return {{-Anywhere, -Anywhere, Anywhere, Anywhere}};
  const int Arrow = std::max(ArrowSize(Connection.ShownArrowFrom()), ArrowSize(Connection.ShownArrowTo()));
  const float Pen = PenWidth(Connection.ShownBorder());
  TRectF R{Points[0].X, Points[0].Y, Points[0].X, Points[0].Y};
  for (const TConnectionPoint& P : Points.Items()) R = RectUnion(R, {P.X, P.Y, P.X, P.Y});
  return {Grown(R, float(Arrow) + ConnectionMargin), Pen + PenSpill};
}

}  // namespace kiv
