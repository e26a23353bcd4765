/*
 * Provides a test double over TNullCanvas3D whose primitive overrides all end in Record or Push.
 * Each of these appends a TRecordedCall to Calls, together with the pen colour and transparency
 * read at that moment. Log turns Calls into strings through TRecordedCall::ToString and can keep
 * only chosen names, so tests compare plain string vectors. Device-state getters return fixed
 * answers or the private fields, and projection calls pass through to ProjectionState. InitWindow
 * and ShowImage bracket a drawing pass by opening and closing a transform group, and the
 * device-matrix hooks keep the matrix in Matrix instead of on a device.
 */
#pragma once
// TRecordingCanvas: a canvas that draws nothing and records every primitive call
// with its arguments, the pen colour and the transparency in force. Text metrics
// are fixed (TextExtent), so alignment can be checked without fonts.
#include <QTransform>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "kiv/canvas/attributes/KivPen.h"
#include "kiv/canvas/contract/NullCanvas3D.h"

namespace kiv::test {

// One captured call. Each override decides which of Args, Points and Text it fills, and Push
// copies in the pen colour and transparency.
struct TRecordedCall {
  std::string Name;
  std::vector<double> Args;
  TPointArray Points;
  QString Text;
  TAlphaColor PenColor = 0;
  TKivTransparency Transparency = 0;

  // "Name(a,b,...)" with points as "[(x,y) ...]" and text in quotes.
  std::string ToString() const {
    // Numbers print with %g, so they keep at most six significant digits: 0.70710678 prints as
    // 0.707107 and 50 prints as 50.
    std::string S = Name + "(";
    auto Num = [](double V) {
      char Buf[32];
      std::snprintf(Buf, sizeof Buf, "%g", V);
      return std::string(Buf);
    };
    // Arguments are separated by commas with no spaces, so Args {0,0,100,50} under the name
    // Rectangle gives Rectangle(0,0,100,50).
    for (std::size_t I = 0; I < Args.size(); ++I) S += (I ? "," : "") + Num(Args[I]);
    if (!Points.empty()) {
      // The point list gets a leading comma only when arguments come before it. Points inside it
      // are separated by a space, as in Polygon([(1,1) (5,1) (3,4)]).
      S += Args.empty() ? "[" : ",[";
      for (std::size_t I = 0; I < Points.size(); ++I)
        S += (I ? " (" : "(") + Num(Points[I].X) + "," + Num(Points[I].Y) + ")";
      S += "]";
    }
    // Only a null QString is left out, so an empty but non-null text still prints as ''. Record
    // always passes a null text, so only Push callers that pass text show it.
    if (!Text.isNull()) S += (Args.empty() && Points.empty() ? "'" : ",'") + Text.toStdString() + "'";
    return S + ")";
  }
};

// Overriding one overload of a name hides the base class's other overloads, so these using
// declarations bring them back into scope for callers of this class.
class TRecordingCanvas : public TNullCanvas3D {
 public:
  using TNullCanvas3D::Arc;
  using TNullCanvas3D::Calculate3DPosition;
  using TNullCanvas3D::ClipRectangle;
  using TNullCanvas3D::Donut;
  using TNullCanvas3D::Ellipse;
  using TNullCanvas3D::EllipseWithZ;
  using TNullCanvas3D::LineTo;
  using TNullCanvas3D::MoveTo;
  using TNullCanvas3D::Pie;
  using TNullCanvas3D::PlaneWithZ;
  using TNullCanvas3D::Polyline;
  using TNullCanvas3D::Rectangle;
  using TNullCanvas3D::RoundRect;
  using TNullCanvas3D::StretchDraw;
  using TNullCanvas3D::TextOut;
  using TNullCanvas3D::TextOut3D;

  // Every recorded call, in the order made. Tests read it directly or through Log, and may clear
  // it between steps.
  std::vector<TRecordedCall> Calls;
  // Width and height every text measures.
  TPointF TextExtent{40, 12};

  // The recorded calls as strings, optionally only those with the given names.
  std::vector<std::string> Log(std::initializer_list<std::string> Only = {}) const {
    std::vector<std::string> Result;
    // An empty Only list keeps every call; otherwise a call is kept when its name exactly matches
    // any listed name.
    for (const TRecordedCall& C : Calls)
      if (Only.size() == 0 || std::find(Only.begin(), Only.end(), C.Name) != Only.end())
        Result.push_back(C.ToString());
    return Result;
  }

  // Device state
  TAlphaColor BackColor() const override { return FBackColor; }
  void SetBackColor(TAlphaColor Value) override { FBackColor = Value; }
  TCanvasBackMode BackMode() const override { return FBackMode; }
  void SetBackMode(TCanvasBackMode Value) override { FBackMode = Value; }
  // These capability queries give fixed answers, so every test sees the same capabilities whatever
  // device it runs on.
  bool IsNoBMPGrid() const override { return false; }
  bool Monochrome() const override { return FMonochrome; }
  void SetMonochrome(bool Value) override { FMonochrome = Value; }
  bool SupportsFullRotation() const override { return false; }
  bool SupportsXORMode() const override { return false; }
  bool Supports3DText() const override { return false; }
  int TextAlign() const override { return FTextAlign; }
  void SetTextAlign(int Value) override { FTextAlign = Value; }
  bool UseBuffer() const override { return false; }
  void SetUseBuffer(bool) override {}
  // Reads are logged too, and every pixel reads back as 0.
  TAlphaColor GetPixel(int X, int Y) override {
    Record("GetPixel", X, Y);
    return 0;
  }
  // The colour is logged as a double argument, so it prints in %g form rather than as hex.
  void SetPixel(int X, int Y, TAlphaColor Value) override { Record("SetPixel", X, Y, double(Value)); }
  void ResetFastLine() override { Record("ResetFastLine"); }
  void Invalidate() override { Record("Invalidate"); }
  bool ReDrawBitmap() override { return false; }
  void ApplyPen() override { Record("ApplyPen"); }
  void ApplyBrush(const TKivBrush&) override { Record("ApplyBrush"); }
  // The base ApplyFont runs first so its font handling still takes effect, and only then is the
  // call logged.
  void ApplyFont() override {
    TCanvas3D::ApplyFont();
    Record("ApplyFont");
  }
  void SetCharacterExtra(int Value) override { Record("SetCharacterExtra", Value); }

  // 2D primitives
  void MoveTo(float X, float Y) override { Record("MoveTo", X, Y); }
  void LineTo(float X, float Y) override { Record("LineTo", X, Y); }
  void Rectangle(float X0, float Y0, float X1, float Y1) override { Record("Rectangle", X0, Y0, X1, Y1); }
  void RoundRect(int X1, int Y1, int X2, int Y2, int X3, int Y3) override {
    Record("RoundRect", X1, Y1, X2, Y2, X3, Y3);
  }
  void Ellipse(float X1, float Y1, float X2, float Y2) override { Record("Ellipse", X1, Y1, X2, Y2); }
  void FillRect(const TRectF& R) override { Record("FillRect", R.Left, R.Top, R.Right, R.Bottom); }
  void EraseBackground(const TRectF& R) override {
    Record("EraseBackground", R.Left, R.Top, R.Right, R.Bottom);
  }
  void Arc(int L, int T, int R, int B, int SX, int SY, int EX, int EY) override {
    Record("Arc", L, T, R, B, SX, SY, EX, EY);
  }
  void Donut(const TRectF& R, double S, double E, double H) override {
    Record("Donut", R.Left, R.Top, R.Right, R.Bottom, S, E, H);
  }
  void Pie(const TRectF& R, double S, double E) override {
    Record("Pie", R.Left, R.Top, R.Right, R.Bottom, S, E);
  }
  // Polygons and polylines keep their points with no numeric arguments, so they print as
  // Polygon([...]).
  void Polygon(const TPointArray& P) override { Push("Polygon", {}, P); }
  void Polyline(const TPointArray& P) override { Push("Polyline", {}, P); }
  // Only the position and the image width are kept; the pixels are not logged.
  void Draw(int X, int Y, const QImage& G) override { Record("Draw", X, Y, double(G.width())); }
  void StretchDraw(const TRectF& R, const QImage&) override {
    Record("StretchDraw", R.Left, R.Top, R.Right, R.Bottom);
  }
  void ClipRectangle(const TRectF& R) override { Record("ClipRectangle", R.Left, R.Top, R.Right, R.Bottom); }
  void UnClipRectangle() override { Record("UnClipRectangle"); }
  // Only the rectangle is logged; the two colours, the direction and the three trailing integers
  // are dropped.
  void GradientFill(const TRectF& R, TAlphaColor, TAlphaColor, TGradientDirection, int, int, int) override {
    Record("GradientFill", R.Left, R.Top, R.Right, R.Bottom);
  }

  // Text: drawn at its aligned top-left corner.
  void TextOut(float X, float Y, const QString& Text) override {
    // TextOrigin moves the point according to TextAlign and the measured TextExtent, so the logged
    // position is the text's top-left corner. For example, TA_RIGHT with width 40 at x 100 logs x
    // 60.
    const TPointF At = TextOrigin(X, Y, Text);
    Push("TextOut", {At.X, At.Y}, {}, Text);
  }
  // Rotated labels are logged at the given point together with the angle, and no alignment is
  // applied.
  void RotateLabel(int X, int Y, const QString& St, double RotDegree) override {
    Push("RotateLabel", {double(X), double(Y), RotDegree}, {}, St);
  }
  // Every string measures the same whatever its length or font, so alignment results depend only
  // on TextExtent.
  TPointF TextSize(const QString&) override { return TextExtent; }

  // Projection and drawing pass
  TPointF Calculate3DPosition(int X, int Y, int Z) override {
    // Projection math is delegated to ProjectionState, and nothing is logged.
    return ProjectionState().Calculate3DPosition(X, Y, Z);
  }
  TPointF Calculate3DPosition(float X, float Y, float Z) override {
    return ProjectionState().Calculate3DPosition(X, Y, Z);
  }
  void Calculate2DPosition(int& X, int& Y, int Z) override { ProjectionState().Calculate2DPosition(X, Y, Z); }
  // The second rectangle argument is ignored. The projection uses the last one, together with the
  // inherited rotation centre and 3D options.
  void Projection(int MaxDepth, const TRectF&, const TRectF& Rect) override {
    ProjectionState().Projection(MaxDepth, Rect, RotationCenter(), View3DOptions());
  }
  TRectF InitWindow(QPainter* DestCanvas, TView3DOptions* A3DOptions, TAlphaColor, bool Is3D,
                    const TRectF& UserRect) override {
    // The order matters: window state is set first, then the destination painter becomes the
    // reference canvas, then a transform group opens around the whole pass. The user rectangle is
    // returned unchanged.
    InitWindowState(A3DOptions, Is3D, UserRect);
    SetReferenceCanvas(DestCanvas);
    BeginTransformGroup();
    return UserRect;
  }
  void ShowImage(QPainter*, QPainter* DefaultCanvas, const TRectF&) override {
    // This mirrors InitWindow in reverse: it closes the group opened there, then returns the
    // reference canvas to the default painter.
    EndTransformGroup();
    SetReferenceCanvas(DefaultCanvas);
  }
  void DisableRotation() override { Record("DisableRotation"); }
  void EnableRotation() override { Record("EnableRotation"); }

  // 3D primitives
  void RectangleWithZ(const TRectF& R, int Z) override {
    Record("RectangleWithZ", R.Left, R.Top, R.Right, R.Bottom, double(Z));
  }
  void EllipseWithZ(float X1, float Y1, float X2, float Y2, int Z) override {
    Record("EllipseWithZ", X1, Y1, X2, Y2, double(Z));
  }
  void PlaneWithZ(const TPointF& P1, const TPointF& P2, const TPointF& P3, const TPointF& P4,
                  int Z) override {
    Push("PlaneWithZ", {double(Z)}, {P1, P2, P3, P4});
  }
  // Only the vertex count is logged.
  void Polygon3D(const std::vector<TPoint3D>& P) override { Record("Polygon3D", double(P.size())); }
  void TextOut3D(int X, int Y, int Z, const QString& Text, bool AllowHTML) override {
    Push("TextOut3D", {double(X), double(Y), double(Z), double(AllowHTML)}, {}, Text);
  }
  void Triangle3D(const TTrianglePoints3D& P, const TTriangleColors3D&) override {
    // Only the first vertex's coordinates are logged; the colours and the other two vertices are
    // dropped.
    Record("Triangle3D", P[0].X, P[0].Y, P[0].Z);
  }

  // Device matrix of transform groups, kept here instead of on a device.
  QTransform Matrix;
  // The group hooks read and replace Matrix. It starts as identity, so with no groups open points
  // map unchanged.
  QTransform DeviceMatrix() const override { return Matrix; }
  void PushDeviceMatrix(const QTransform& M) override {
    // Matrix is replaced by M as a whole. The six logged values are m11, m12, m21, m22, dx and dy,
    // so a pure translation by (3,4) logs PushDeviceMatrix(1,0,0,1,3,4).
    Matrix = M;
    Record("PushDeviceMatrix", M.m11(), M.m12(), M.m21(), M.m22(), M.dx(), M.dy());
  }
  void PopDeviceMatrix(const QTransform& Saved) override {
    // Restores the matrix the caller saved; the restored value itself is not logged.
    Matrix = Saved;
    Record("PopDeviceMatrix");
  }

 private:
  // Each argument is cast to double and the text is left null, so ToString prints only the name
  // and the arguments. For example, Record("MoveTo", 1.f, 2.f) logs MoveTo(1,2).
  template <class... TArgs>
  void Record(const char* Name, TArgs... Args) {
    Push(Name, {double(Args)...}, {}, QString());
  }
  // The pen colour and transparency are read at the moment of the call, so a later pen change or
  // blend does not alter calls already logged.
  void Push(const char* Name, std::vector<double> Args, TPointArray Points, QString Text = QString()) {
    Calls.push_back(
        {Name, std::move(Args), std::move(Points), std::move(Text), Pen().Color(), Transparency()});
  }

  // Initial device state: opaque white background, no back mode, colour output and TextAlign 0.
  TAlphaColor FBackColor = 0xFFFFFFFF;
  TCanvasBackMode FBackMode = cbmNone;
  bool FMonochrome = false;
  int FTextAlign = 0;
};

}  // namespace kiv::test
