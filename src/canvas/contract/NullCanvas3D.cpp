// TNullCanvas3D: every operation raises EAbstractError naming itself.
#include "kiv/canvas/contract/NullCanvas3D.h"

#include <string>

#include "kiv/platform/KivExceptions.h"

namespace kiv {

// Every operation below funnels into this helper, which always throws EAbstractError with
// "Abstract method called: " followed by the operation name, so no drawing, query or state change
// on this canvas ever completes.
void TNullCanvas3D::Abstract(const char* Operation) {
  throw EAbstractError(std::string("Abstract method called: ") + Operation);
}

// ---- 2D ----

void TNullCanvas3D::MoveTo(float, float) { Abstract("MoveTo"); }
// Arguments are left unnamed throughout because none is read, and calling any of these raises the
// error before any work is done.
void TNullCanvas3D::LineTo(float, float) { Abstract("LineTo"); }
void TNullCanvas3D::Polyline(const TPointArray&) { Abstract("Polyline"); }
void TNullCanvas3D::Rectangle(float, float, float, float) { Abstract("Rectangle"); }
void TNullCanvas3D::RoundRect(int, int, int, int, int, int) { Abstract("RoundRect"); }
void TNullCanvas3D::FillRect(const TRectF&) { Abstract("FillRect"); }
void TNullCanvas3D::EraseBackground(const TRectF&) { Abstract("EraseBackground"); }
void TNullCanvas3D::Ellipse(float, float, float, float) { Abstract("Ellipse"); }
void TNullCanvas3D::Polygon(const TPointArray&) { Abstract("Polygon"); }
// The long parameter list only matches the overridden signature; none of the colours, direction or
// integers affects the thrown message.
void TNullCanvas3D::GradientFill(const TRectF&, TAlphaColor, TAlphaColor, TGradientDirection, int, int, int) {
  Abstract("GradientFill");
}
void TNullCanvas3D::Arc(int, int, int, int, int, int, int, int) { Abstract("Arc"); }
void TNullCanvas3D::Pie(const TRectF&, double, double) { Abstract("Pie"); }
// Both Pie overloads report the same name, so the message alone does not tell which overload was
// called; the same holds for StretchDraw, Calculate3DPosition and Cube below.
void TNullCanvas3D::Pie(int, int, int, int, int, int, int, int) { Abstract("Pie"); }
void TNullCanvas3D::Donut(int, int, int, int, double, double, double) { Abstract("Donut"); }
void TNullCanvas3D::Draw(int, int, const QImage&) { Abstract("Draw"); }
void TNullCanvas3D::StretchDraw(const TRectF&, const QImage&) { Abstract("StretchDraw"); }
void TNullCanvas3D::ClipRectangle(const TRectF&) { Abstract("ClipRectangle"); }
void TNullCanvas3D::UnClipRectangle() { Abstract("UnClipRectangle"); }
// Functions that return a value have no return statement: control leaves through the exception
// thrown by Abstract, so a caller never receives a path object or any other result.
std::unique_ptr<TKivBasePath> TNullCanvas3D::CreatePath() { Abstract("CreatePath"); }

// ---- text ----

void TNullCanvas3D::TextOut(float, float, const QString&) { Abstract("TextOut"); }
void TNullCanvas3D::RotateLabel(int, int, const QString&, double) { Abstract("RotateLabel"); }
TPointF TNullCanvas3D::TextSize(const QString&) { Abstract("TextSize"); }
// Const queries throw too, so even reading a property such as text alignment from this canvas
// fails.
int TNullCanvas3D::TextAlign() const { Abstract("TextAlign"); }
void TNullCanvas3D::SetTextAlign(int) { Abstract("SetTextAlign"); }

// ---- device ----

TAlphaColor TNullCanvas3D::BackColor() const { Abstract("BackColor"); }
void TNullCanvas3D::SetBackColor(TAlphaColor) { Abstract("SetBackColor"); }
TCanvasBackMode TNullCanvas3D::BackMode() const { Abstract("BackMode"); }
void TNullCanvas3D::SetBackMode(TCanvasBackMode) { Abstract("SetBackMode"); }
bool TNullCanvas3D::IsNoBMPGrid() const { Abstract("IsNoBMPGrid"); }
bool TNullCanvas3D::Monochrome() const { Abstract("Monochrome"); }
void TNullCanvas3D::SetMonochrome(bool) { Abstract("SetMonochrome"); }
bool TNullCanvas3D::SupportsFullRotation() const { Abstract("SupportsFullRotation"); }
bool TNullCanvas3D::SupportsXORMode() const { Abstract("SupportsXORMode"); }
bool TNullCanvas3D::UseBuffer() const { Abstract("UseBuffer"); }
void TNullCanvas3D::SetUseBuffer(bool) { Abstract("SetUseBuffer"); }
void TNullCanvas3D::Invalidate() { Abstract("Invalidate"); }
// Any coordinates, in range or not, lead to the throw instead of a colour.
TAlphaColor TNullCanvas3D::GetPixel(int, int) { Abstract("GetPixel"); }
void TNullCanvas3D::SetPixel(int, int, TAlphaColor) { Abstract("SetPixel"); }
void TNullCanvas3D::ResetFastLine() { Abstract("ResetFastLine"); }

// ---- view ----

TRectF TNullCanvas3D::InitWindow(QPainter*, TView3DOptions*, TAlphaColor, bool, const TRectF&) {
  Abstract("InitWindow");
}
void TNullCanvas3D::ShowImage(QPainter*, QPainter*, const TRectF&) { Abstract("ShowImage"); }
bool TNullCanvas3D::ReDrawBitmap() { Abstract("ReDrawBitmap"); }
void TNullCanvas3D::Projection(int, const TRectF&, const TRectF&) { Abstract("Projection"); }
TPointF TNullCanvas3D::Calculate3DPosition(int, int, int) { Abstract("Calculate3DPosition"); }
TPointF TNullCanvas3D::Calculate3DPosition(float, float, float) { Abstract("Calculate3DPosition"); }
// The reference parameters are never written, so x and y keep the caller's values when the
// exception propagates.
void TNullCanvas3D::Calculate2DPosition(int&, int&, int) { Abstract("Calculate2DPosition"); }

// ---- 3D ----

bool TNullCanvas3D::Supports3DText() const { Abstract("Supports3DText"); }
void TNullCanvas3D::RectangleWithZ(const TRectF&, int) { Abstract("RectangleWithZ"); }
void TNullCanvas3D::PlaneWithZ(const TPointF&, const TPointF&, const TPointF&, const TPointF&, int) {
  Abstract("PlaneWithZ");
}
void TNullCanvas3D::EllipseWithZ(float, float, float, float, int) { Abstract("EllipseWithZ"); }
void TNullCanvas3D::TriangleWithZ(const TPointF&, const TPointF&, const TPointF&, int) {
  Abstract("TriangleWithZ");
}
void TNullCanvas3D::Polygon3D(const std::vector<TPoint3D>&) { Abstract("Polygon3D"); }
void TNullCanvas3D::Triangle3D(const TTrianglePoints3D&, const TTriangleColors3D&) { Abstract("Triangle3D"); }
void TNullCanvas3D::Plane3D(const TPoint&, const TPoint&, int, int) { Abstract("Plane3D"); }
// The four points are taken by non-const reference but are not touched before the throw.
void TNullCanvas3D::PlaneFour3D(TFourPoints&, int, int) { Abstract("PlaneFour3D"); }
void TNullCanvas3D::RectangleY(int, int, int, int, int) { Abstract("RectangleY"); }
void TNullCanvas3D::RectangleZ(int, int, int, int, int) { Abstract("RectangleZ"); }
void TNullCanvas3D::TextOut3D(int, int, int, const QString&, bool) { Abstract("TextOut3D"); }
void TNullCanvas3D::RotateLabel3D(int, int, int, const QString&, double) { Abstract("RotateLabel3D"); }
void TNullCanvas3D::StretchDraw(const TRectF&, const QImage&, int, TCanvas3DPlane) {
  Abstract("StretchDraw");
}
void TNullCanvas3D::Arrow(bool, const TPointF&, const TPointF&, int, int, int, int, int) {
  Abstract("Arrow");
}
void TNullCanvas3D::Cone(bool, int, int, int, int, int, int, bool, int) { Abstract("Cone"); }
void TNullCanvas3D::Cube(int, int, int, int, int, int, bool, int) { Abstract("Cube"); }
void TNullCanvas3D::Cube(int, int, int, int, int, int, int, bool, int) { Abstract("Cube"); }
void TNullCanvas3D::Cylinder(bool, int, int, int, int, int, int, bool) { Abstract("Cylinder"); }
void TNullCanvas3D::Diamond(int, int, int, int, int, int) { Abstract("Diamond"); }
// Pie3D takes eighteen arguments, including a gradient pointer that is never dereferenced here.
void TNullCanvas3D::Pie3D(int, int, int, int, int, int, double, double, bool, bool, int, const TKivGradient*,
                          int, int, TKivTransparency, bool, bool, bool) {
  Abstract("Pie3D");
}
void TNullCanvas3D::Pyramid(bool, int, int, int, int, int, int, bool) { Abstract("Pyramid"); }
void TNullCanvas3D::PyramidTrunc(const TRectF&, int, int, int, int, bool, bool) { Abstract("PyramidTrunc"); }
void TNullCanvas3D::Sphere(float, float, float, float) { Abstract("Sphere"); }
void TNullCanvas3D::ClipCube(const TRectF&, int, int) { Abstract("ClipCube"); }
// The cached mesh pointer is passed by reference, yet it stays as the caller set it, because the
// throw comes first.
void TNullCanvas3D::Surface3D(int, bool, bool, bool, int, int, const TSurfaceCalcPoints&, TKivCachedMesh*&) {
  Abstract("Surface3D");
}

}  // namespace kiv
