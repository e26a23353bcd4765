/*
 * Stores the pointer settings of a callout outline (side, position, size, width, point position)
 * and builds the outline as a path. Setters repaint the owning shape only when a value actually
 * changes, while Assign copies values without repainting. GetPath traces the rounded rectangle
 * from the top-left corner across the top, down the right, back along the bottom and up the left.
 * It inserts the pointer's three points on the chosen side.
 */
#include "kiv/panel/shapes/ShapeCallout.h"

#include <algorithm>

#include "kiv/canvas/contract/KivCanvas.h"
#include "kiv/component/ClassBuilder.h"
#include "kiv/panel/shapes/KivCustomShape.h"
#include "platform/KivLimits.h"

namespace kiv {

const TClassInfo& TShapeCallout::StaticClassInfo() {
  using C = TShapeCallout;
  // A value is stored only when it differs from its default: 50, 50, csNone, 25 and 20. The two
  // positions accept 0 to 100, and Size and Width accept 0 to MaxPartSize.
  static const TClassInfo Info =
      TClassBuilder<C>("TShapeCallout", &TPersistent::StaticClassInfo())
          .Integer(
              "PointPosition", &C::PointPosition, &C::SetPointPosition,
              [](const C& X) { return X.PointPosition() != 50; }, 0, 100)
          .Integer(
              "Position", &C::Position, &C::SetPosition, [](const C& X) { return X.Position() != 50; }, 0,
              100)
          .Enum<TShapeCalloutSide>("Side", &C::Side, &C::SetSide,
                                   [](const C& X) { return X.Side() != csNone; })
          .Integer(
              "Size", &C::Size, &C::SetSize, [](const C& X) { return X.Size() != 25; }, 0, MaxPartSize)
          .Integer(
              "Width", &C::Width, &C::SetWidth, [](const C& X) { return X.Width() != 20; }, 0, MaxPartSize)
          .Build();
  return Info;
}

// Equal values return early, so no repaint happens; without an owner, only the field changes.
template <class TValue>
void TShapeCallout::Change(TValue& Field, TValue Value) {
  if (Field == Value) return;
  Field = Value;
  if (IOwner) IOwner->Repaint();
}

void TShapeCallout::SetPosition(int Value) { Change(FPosition, Value); }
void TShapeCallout::SetSide(TShapeCalloutSide Value) { Change(FSide, Value); }
void TShapeCallout::SetSize(int Value) { Change(FSize, Value); }
void TShapeCallout::SetWidth(int Value) { Change(FWidth, Value); }

void TShapeCallout::Assign(const TPersistent& Source) {
  const auto* Other = dynamic_cast<const TShapeCallout*>(&Source);
  if (!Other) {
    TPersistent::Assign(Source);
    return;
  }
  FPointPosition = Other->FPointPosition;
  FPosition = Other->FPosition;
  FSide = Other->FSide;
  FSize = Other->FSize;
  FWidth = Other->FWidth;
}

namespace {

// The pointer on one side: its base from Start to End along the outline's
// direction, and its tip.
struct TPointer {
  TPointF Start, Tip, End;
};

// Centre and half-width of the pointer's base on a side from Low to High.
// The base keeps clear of the rounded corners at both ends; on a side too
// short for that it narrows and sits in the middle.
void PlaceBase(float Low, float High, float Centre, float HalfWidth, float Corner, float& C, float& W) {
  // Example: side 0..100, corner 10, half-width 20, centre 95. Room is 40 and W is 20, and the
  // centre clamps to 70, so the base spans 50..90.
  const float Room = std::max(0.0f, (High - Low) * 0.5f - Corner);
  W = std::min(HalfWidth, Room);
  C = std::clamp(Centre, Low + Corner + W, High - Corner - W);
}

}  // namespace

// Position and Width are percentages of the side's length, and Size is a percentage of the
// perpendicular extent. The factor 0.005 gives half of the Width percentage. On csTop and csRight,
// Position counts back from the right or bottom end; on csBottom and csLeft, it counts from the
// left or top. Example: a 200x100 rect with csBottom, Position 25, Size 25 and Width 20, no
// rounding. The centre is L+50, the tip is 25 below B, and the base half-width is 20.
std::unique_ptr<TKivBasePath> TShapeCallout::GetPath(TKivCanvas& Canvas, const TRectF& Rect,
                                                     int RoundSize) const {
  const float L = Rect.Left, T = Rect.Top, R = Rect.Right, B = Rect.Bottom;
  // A negative round size is treated as 0.
  const float Q = float(std::max(RoundSize, 0));
  const float H = Q * 0.5f;  // how far a corner arc reaches along each side
  const bool Horizontal = FSide == csTop || FSide == csBottom;
  const float Length = Horizontal ? R - L : B - T;
  const float Pos = Length * float(FPosition) * 0.01f;
  const float Reach = (Horizontal ? B - T : R - L) * float(FSize) * 0.01f;
  float C = 0, W = 0;
  TPointer P;
  switch (FSide) {
    case csTop:
      PlaceBase(L, R, R - Pos, Length * float(FWidth) * 0.005f, Q, C, W);
      // Start and End are ordered along the direction of travel on each side, so the pointer joins
      // the outline in sequence.
      P = {{C - W, T}, {C, T - Reach}, {C + W, T}};
      break;
    case csRight:
      PlaceBase(T, B, B - Pos, Length * float(FWidth) * 0.005f, Q, C, W);
      P = {{R, C - W}, {R + Reach, C}, {R, C + W}};
      break;
    case csBottom:
      PlaceBase(L, R, L + Pos, Length * float(FWidth) * 0.005f, Q, C, W);
      P = {{C + W, B}, {C, B + Reach}, {C - W, B}};
      break;
    case csLeft:
      PlaceBase(T, B, T + Pos, Length * float(FWidth) * 0.005f, Q, C, W);
      P = {{L, C + W}, {L - Reach, C}, {L, C - W}};
      break;
    // With no side, P stays default and Pointer never adds it.
    case csNone:
      break;
  }
  const auto Pointer = [&](TKivBasePath& Path, TShapeCalloutSide Side) {
    if (FSide != Side) return;
    Path.LineTo(P.Start);
    Path.LineTo(P.Tip);
    Path.LineTo(P.End);
  };
  const auto Corner = [&](TKivBasePath& Path, float X, float Y, float StartAngle) {
    // Arcs are skipped when Q is 0, leaving square corners.
    if (Q > 0) Path.ArcTo(X, Y, Q, Q, StartAngle, 90);
  };

  std::unique_ptr<TKivBasePath> Path = Canvas.CreatePath();
  Path->MoveTo(L, T + H);
  Corner(*Path, L, T, 180);
  Pointer(*Path, csTop);
  Path->LineTo(R - H, T);
  Corner(*Path, R - Q, T, 270);
  Pointer(*Path, csRight);
  Path->LineTo(R, B - H);
  Corner(*Path, R - Q, B - Q, 0);
  Pointer(*Path, csBottom);
  Path->LineTo(L + H, B);
  Corner(*Path, L, B - Q, 90);
  Pointer(*Path, csLeft);
  // Closing joins the left edge back to the starting point.
  Path->Close();
  return Path;
}

}  // namespace kiv
