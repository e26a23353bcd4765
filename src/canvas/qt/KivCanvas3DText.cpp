// TKivCanvas3D: text output, rotated text and measurement.
#include <algorithm>
#include <cstdlib>

#include "canvas/qt/CanvasPaths.h"
#include "canvas/qt/KivCanvas3D.h"
#include "kiv/canvas/attributes/KivFont.h"
#include "kiv/platform/KivColor.h"
#include "kiv/platform/KivMath.h"

namespace kiv {

namespace {

// The font's shadow and emboss, those that exist.
std::array<const TKivShadow*, 2> TextEffects(const TKivFont& Font) {
  // Either entry may be null; callers check each one before use.
  return {Font.ShadowIfAny(), Font.EmbossIfAny()};
}

}  // namespace

// Each visible effect adds the absolute value of its offsets: text of 40 by 12 with offsets (-3,
// 2) measures 43 by 14.
TPointF TKivCanvas3D::TextSize(const QString& St) {
  const QSizeF Size = FText.Measure(St, FDeviceFont);
  TPointF Result{float(Size.width()), float(Size.height())};
  for (const TKivShadow* Effect : TextEffects(Font())) {
    if (!Effect || !Effect->Visible()) continue;
    Result.X += float(std::abs(Effect->HorizSize()));
    Result.Y += float(std::abs(Effect->VertSize()));
  }
  return Result;
}

void TKivCanvas3D::TextOut(float X, float Y, const QString& Text) {
  // Coordinates are rounded to whole units before drawing.
  DrawText(float(Round(X)), float(Round(Y)), Text);
}

void TKivCanvas3D::RotateLabel(int X, int Y, const QString& St, double RotDegree) {
  // With no rotation the text is drawn at (X, Y), even when a text centre is set.
  if (RotDegree == 0) {
    DrawText(float(X), float(Y), St);
    return;
  }
  QPainter* P = Device();
  if (!P) return;
  const TPointF Pivot = TextCenter() ? *TextCenter() : TPointF{float(X), float(Y)};
  const QTransform Saved = P->worldTransform();
  // Moves the pivot to the origin, rotates by 360 - RotDegree, moves it back, then applies the
  // painter's existing transform.
  P->setWorldTransform(QTransform::fromTranslate(-Pivot.X, -Pivot.Y) * QTransform().rotate(360 - RotDegree) *
                       QTransform::fromTranslate(Pivot.X, Pivot.Y) * Saved);
  DrawText(Pivot.X, Pivot.Y, St);
  P->setWorldTransform(Saved);
}

void TKivCanvas3D::DrawText(float X, float Y, const QString& Text) {
  if (!Device()) return;
  // The font's brush is copied into FFill on every call, because the text colour and gradient
  // below come from it.
  CopyBrush(Font().Brush(), FFill);
  QPointF TopLeft = ToQPointF(TextOrigin(X, Y, Text));
  // An effect with a negative offset stays at the given position and moves
  // the text the other way instead.
  const auto Effects = TextEffects(Font());
  for (const TKivShadow* Effect : Effects) {
    if (!Effect || !Effect->ShouldDraw()) continue;
    const int Sign = Effect->OffsetSign();
    // With sign 1 and HorizSize -4, the text moves 4 units right, so the effect at TopLeft - 4
    // lands on the original position.
    TopLeft += QPointF(std::max(0, -Sign * Effect->HorizSize()), std::max(0, -Sign * Effect->VertSize()));
  }
  // Effects are drawn before the text, so the text lies on top of them.
  for (const TKivShadow* Effect : Effects)
    if (Effect && Effect->ShouldDraw()) DrawTextEffect(*Effect, TopLeft, Text);

  const TKivGradient* Gradient = Font().Brush().GradientIfAny();
  if (Gradient && Gradient->Visible()) PrepareFill();
  // Drawn with FFill's colour, which comes from the font's brush copied above.
  DrawTextAt(TopLeft, Text, FFill.Color);

  const TKivHiddenPen* OutLine = Font().OutLineIfAny();
  if (!OutLine || !OutLine->Visible()) return;
  // The outline is built from the same device font and moved to the text's final position, so it
  // traces the drawn glyphs.
  QPainterPath Path = TCanvasText::TextPath(Text, FDeviceFont);
  if (Path.isEmpty()) return;
  AssignVisiblePenColor(*OutLine, OutLine->Color());
  Path.translate(TopLeft);
  OutlinePath(Path);
}

void TKivCanvas3D::DrawTextEffect(const TKivShadow& Effect, const QPointF& TextTopLeft, const QString& Text) {
  const int Sign = Effect.OffsetSign();
  const QPointF At = TextTopLeft + QPointF(Sign * Effect.HorizSize(), Sign * Effect.VertSize());
  // A transparency of 0 skips blending altogether.
  const bool Blend = Effect.Transparency() != 0;
  if (Blend) BeginBlending(TRectF{}, Effect.Transparency());
  DrawTextAt(At, Text, Effect.Color());
  if (Blend) EndBlending(nullptr);
}

void TKivCanvas3D::DrawTextAt(const QPointF& TopLeft, const QString& Text, TAlphaColor Color) {
  if (QPainter* P = Device()) FText.Draw(*P, TopLeft, Text, FDeviceFont, ToQColor(Color));
}

}  // namespace kiv
