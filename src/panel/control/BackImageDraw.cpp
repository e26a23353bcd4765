// Drawing of a back image in its four placement modes.
#include "kiv/panel/control/BackImage.h"
#include "kiv/panel/control/KivPanelExtended.h"
#include "kiv/platform/KivMath.h"
#include "panel/control/CanvasScopes.h"

namespace kiv {

namespace {

// Restores the canvas's stretch quality when drawing ends, also on failure.
class TStretchQualityScope {
 public:
  // The canvas's current quality is saved before the back image's own quality is applied.
  TStretchQualityScope(TKivCanvas& ACanvas, TCanvasStretchQuality Quality)
      : FCanvas(ACanvas), FSaved(ACanvas.StretchDrawQuality()) {
    ACanvas.SetStretchDrawQuality(Quality);
  }
  ~TStretchQualityScope() { FCanvas.SetStretchDrawQuality(FSaved); }
  TStretchQualityScope(const TStretchQualityScope&) = delete;
  TStretchQualityScope& operator=(const TStretchQualityScope&) = delete;

 private:
  TKivCanvas& FCanvas;
  TCanvasStretchQuality FSaved;
};

TRectF Offset(const TRectF& R, float DX, float DY) {
  return RectF(R.Left + DX, R.Top + DY, R.Right + DX, R.Bottom + DY);
}

}  // namespace

// Stretch mode fills the rectangle whatever the bitmap's size. Tile repeats the bitmap. Center and
// custom modes first draw the panel frame, then place the bitmap.
void TBackImage::Draw(TCustomKivPanel& Panel, const TRectF& Rect, int Z) {
  TCanvas3D& Canvas = Panel.Canvas();
  const QImage& Bitmap = Filtered();
  const TStretchQualityScope Quality(Canvas, FDrawQuality);
  // A rotated view draws on the depth plane; an orthogonal (or flat) one
  // projects the rectangle to depth Z instead.
  const bool Rotated = Panel.View3D() && !Canvas.IsOrthogonal();
  TRectF R = Rect;
  // A nonzero Z is projected to the plane at that depth; in a flat view the projected rectangle
  // then drops one pixel.
  if (Z != 0 && !Rotated) {
    R = Canvas.CalcRect3D(Rect, Z);
    if (!Panel.View3D()) R.Top += 1;
  }

  if (FMode == pbmStretch) {
    if (Z != 0 && Rotated)
      Canvas.StretchDraw(Rect, Bitmap, Z, cpZ);
    else
      Canvas.StretchDraw(R, Bitmap);
    return;
  }

  // The clip is used only when the panel allows clipping. TClipScope then removes it on every
  // return path, and on none when nothing was clipped.
  const bool Clipped = Panel.CanClip();
  if (Clipped) {
    if (Z != 0)
      Canvas.ClipCube(Rect, 0, Panel.Width3D());
    else
      Canvas.ClipRectangle(Rect);
  }
  const TClipScope Unclip(Clipped ? &Canvas : nullptr);
  const int W = Round(R.Width());
  const int H = Round(R.Height());
  const int BitmapWidth = Bitmap.width();
  const int BitmapHeight = Bitmap.height();

  if (FMode == pbmTile) {
    // An empty bitmap returns here; otherwise the loop below would step by zero and never end.
    if (Bitmap.isNull() || BitmapWidth == 0 || BitmapHeight == 0) return;
    if (!Rotated) return Canvas.TileDraw(Round(R.Left), Round(R.Top), W, H, Bitmap);
    // Rotated tiles are stretched one by one on the depth plane. With W 250 and a 100-pixel
    // bitmap, tiles start at X 0, 100 and 200, and the last one reaches past the rectangle.
    for (int Y = 0; Y < H; Y += BitmapHeight)
      for (int X = 0; X < W; X += BitmapWidth) {
        const float Left = R.Left + float(X), Top = R.Top + float(Y);
        Canvas.StretchDraw(RectF(Left, Top, Left + float(BitmapWidth), Top + float(BitmapHeight)), Bitmap, Z,
                           cpZ);
      }
    return;
  }

  // Only extended panels have a frame to draw, and it comes before the bitmap so the bitmap lies
  // on top of it.
  if (auto* Extended = dynamic_cast<TCustomKivPanelExtended*>(&Panel)) Extended->DrawPanelFrame(R);
  TRectF Target;
  if (FMode == pbmCenter) {
    // Truncating halves: a rectangle larger than the bitmap moves the sides in.
    const int HalfExtraWidth = (BitmapWidth - W) / 2, HalfExtraHeight = (BitmapHeight - H) / 2;
    const float DX = float(HalfExtraWidth), DY = float(HalfExtraHeight);
    Target = RectF(R.Left - DX, R.Top - DY, R.Right + DX, R.Bottom + DY);
  } else {
    // Here Right and Bottom are a width and a height, not edges; zero means the bitmap's own size.
    // The result is shifted by the rectangle's corner plus Left and Top.
    Target = Offset(
        RectF(0, 0, float(FRight != 0 ? FRight : BitmapWidth), float(FBottom != 0 ? FBottom : BitmapHeight)),
        R.Left + float(FLeft), R.Top + float(FTop));
  }
  // The bitmap is stretched when the view is rotated or a size is set; otherwise it is drawn
  // unscaled at the rounded corner, which centre mode also reaches.
  if (Rotated && Z != 0)
    Canvas.StretchDraw(Target, Bitmap, Z, cpZ);
  else if (FRight != 0 || FBottom != 0)
    Canvas.StretchDraw(Target, Bitmap);
  else
    Canvas.Draw(Round(Target.Left), Round(Target.Top), Bitmap);
}

}  // namespace kiv
