#pragma once
// TKivCustomShape: a framed box with fill, outline, font, shadow, emboss,
// bevel, rounded or per-corner outline, an optional callout and picture,
// and child shapes laid out in a column or a row.
#include <QString>
#include <memory>

#include "kiv/canvas/attributes/KivCorners.h"
#include "kiv/canvas/attributes/KivFont.h"
#include "kiv/canvas/attributes/KivShadow.h"
#include "kiv/panel/control/BackImage.h"
#include "kiv/panel/control/PanelTypes.h"
#include "kiv/panel/shapes/KivShapeBrushPen.h"
#include "kiv/panel/shapes/KivShapeTypes.h"
#include "kiv/panel/shapes/KivShapes.h"
#include "kiv/panel/shapes/ShapeCallout.h"

namespace kiv {

class TKivGradient;

/// A framed box with fill, outline, font, shadow, callout, picture and child shapes.
class TKivCustomShape : public TKivCustomShapeBrushPen {
  KIV_PERSISTENT(TKivCustomShape)

 public:
  explicit TKivCustomShape(TCustomKivPanel* AOwner = nullptr);
  ~TKivCustomShape() override;

  // The children follow their parent shape onto the new panel.
  void SetParentChart(TCustomKivPanel* Value) override;

  // ---- virtual operations ----
  // With AutoSize: collapses to the top-left, then grows by the visible
  // children (each sized first): in a row by their widths, in a column by
  // their heights, the other side as large as the largest child.
  virtual void CalcChildrenSize(TCustomKivPanel& Panel);
  // The outline (nothing when Transparent).
  virtual void DrawShape(TCustomKivPanel& Panel, const TRectF& Rect, int Z, int Angle);
  // Where the first child goes: the rounded left (row) or top (column).
  virtual int ChildrenStart();
  // The class of new children: TKivShape.
  virtual TKivShapeClass ChildShapeClass() const;
  virtual QString EditorFormName() const { return QStringLiteral("TFormKivShape"); }
  // Keep the object's visibility; colour black and size 3 become its defaults.
  virtual void InitEmbossDefaults(TKivEmboss& AEmboss);
  virtual void InitShadowDefaults(TKivShadow& AShadow);

  // At ShapeBounds with Angle, depth 0, on the parent panel.
  void Draw();
  // On the parent panel; nothing without one.
  void Draw(const TRectF& Rect, int AAngle, int AZ);
  void Draw(TCustomKivPanel& Panel, const TRectF& Rect, int AAngle, int AZ);
  // Moves ShapeBounds keeping its size, then repaints.
  void MoveTo(const TPointF& P) { MoveTo(P.X, P.Y); }
  void MoveTo(float X, float Y);

  // Everything from another shape, silently: brush, pen, visibility and
  // every setting below, including children and the lazy parts it has.
  void Assign(const TPersistent& Source) override;
  // Reads the legacy "ShadowColor" and "ShadowSize" into the shadow.
  void DefineProperties(TFiler& Filer) override;

  // ---- properties ----
  TAlignment Alignment() const { return FAlignment; }
  void SetAlignment(TAlignment Value) { Change(FAlignment, Value); }
  int Angle() const { return FAngle; }
  void SetAngle(int Value) { Change(FAngle, Value); }
  bool AutoSize() const { return FAutoSize; }
  void SetAutoSize(bool Value) { Change(FAutoSize, Value); }
  TPanelBevel Bevel() const { return FBevel; }
  void SetBevel(TPanelBevel Value) { Change(FBevel, Value); }
  TBevelWidth BevelWidth() const { return FBevelWidth; }
  void SetBevelWidth(TBevelWidth Value) { Change(FBevelWidth, Value); }
  TKivShapes& Children() const { return *FChildren; }
  // Writing copies the items.
  void SetChildren(const TKivShapes& Value) { FChildren->Assign(Value); }
  TKivShapeLayout ChildLayout() const { return FChildLayout; }
  void SetChildLayout(TKivShapeLayout Value) { Change(FChildLayout, Value); }
  TAlphaColor Color() const { return FColor; }
  void SetColor(TAlphaColor Value) { Change(FColor, Value); }
  // Created on first read.
  TKivCorners& Corners();
  const TKivCorners* CornersIfAny() const { return FCorners.get(); }
  void SetCorners(const TKivCorners& Value) { Corners().Assign(Value); }
  bool Draw3D() const { return FDraw3D; }
  void SetDraw3D(bool Value) { Change(FDraw3D, Value); }
  // Created on first read, hidden.
  TKivEmboss& Emboss();
  const TKivEmboss* EmbossIfAny() const { return FEmboss.get(); }
  void SetEmboss(const TKivEmboss& Value) { Emboss().Assign(Value); }
  TKivFont& Font() const { return *FFont; }
  void SetFont(const TKivFont& Value) { FFont->Assign(Value); }
  // The brush's gradient.
  TKivGradient& Gradient() const { return Brush().Gradient(); }
  // Created on first read; a change repaints the shape.
  TBackImage& Picture();
  const TBackImage* PictureIfAny() const { return FPicture.get(); }
  void SetPicture(const TBackImage& Value) { Picture().Assign(Value); }
  int RoundSize() const { return FRoundSize; }
  // A positive value also makes the shape a rounded rectangle.
  void SetRoundSize(int Value);
  // Exists from the start; freed by writing none, created again by reading.
  TKivShadow& Shadow();
  const TKivShadow* ShadowIfAny() const { return FShadow.get(); }
  void SetShadow(const TKivShadow* Value);
  TAlphaColor ShadowColor() { return Shadow().Color(); }
  void SetShadowColor(TAlphaColor Value) { Shadow().SetColor(Value); }
  int ShadowSize() { return Shadow().Size(); }
  void SetShadowSize(int Value) { Shadow().SetSize(Value); }
  // Created on first read.
  TShapeCallout& ShapeCallout();
  const TShapeCallout* ShapeCalloutIfAny() const { return FCallout.get(); }
  void SetShapeCallout(const TShapeCallout& Value) { ShapeCallout().Assign(Value); }
  TChartObjectShapeStyle ShapeStyle() const { return FShapeStyle; }
  void SetShapeStyle(TChartObjectShapeStyle Value) { Change(FShapeStyle, Value); }
  // Only the children are drawn.
  bool Transparent() const { return FTransparent; }
  void SetTransparent(bool Value) { Change(FTransparent, Value); }
  // The value together with its stored default, silently.
  void SetDefaultTransparent(bool Value) { FTransparent = FDefaultTransparent = Value; }
  bool DefaultTransparent() const { return FDefaultTransparent; }
  TKivTransparency Transparency() const { return FTransparency; }
  void SetTransparency(TKivTransparency Value);
  float Height() const { return FShapeBounds.Height(); }
  // Moves the bottom edge.
  void SetHeight(float Value);
  float Width() const { return FShapeBounds.Width(); }
  // Moves the right edge.
  void SetWidth(float Value);
  // Position and size. Storing them does not repaint: whoever places the
  // shape repaints once it is done.
  const TRectF& ShapeBounds() const { return FShapeBounds; }
  void SetShapeBounds(const TRectF& Value) { FShapeBounds = Value; }

 protected:
  // Setter helper: stores Value and repaints when it differs from Field.
  template <class TValue>
  void Change(TValue& Field, TValue Value) {
    if (Field == Value) return;
    Field = Value;
    Repaint();
  }

 private:
  // Moves the shape without repainting (the layout of a drawing pass).
  void Place(float X, float Y);
  void DrawShadowAndEmboss(TCanvas3D& Canvas, const TRectF& Rect, int AAngle, int AZ);
  void DrawPicture(TCustomKivPanel& Panel, const TRectF& Rect, int AZ);
  void DrawBevel(TCanvas3D& Canvas, TRectF Rect);
  void DrawChildren(TCustomKivPanel& Panel, const TRectF& Rect, int AAngle, int AZ);

  TRectF FShapeBounds;
  bool FDefaultTransparent = false;
  int FAngle = 0;
  bool FAutoSize = true;
  TPanelBevel FBevel = bvNone;
  TBevelWidth FBevelWidth = 2;
  std::unique_ptr<TShapeCallout> FCallout;
  std::unique_ptr<TKivShapes> FChildren;
  TKivShapeLayout FChildLayout = slTopBottom;
  TAlphaColor FColor = 0xFFFFFFFF;
  std::unique_ptr<TKivCorners> FCorners;
  std::unique_ptr<TKivFont> FFont;
  int FRoundSize = 16;
  TChartObjectShapeStyle FShapeStyle = fosRectangle;
  bool FTransparent = false;
  TAlignment FAlignment = taLeftJustify;
  std::unique_ptr<TKivEmboss> FEmboss;
  std::unique_ptr<TBackImage> FPicture;
  std::unique_ptr<TKivShadow> FShadow;
  TKivTransparency FTransparency = 0;
  bool FDraw3D = false;
};

}  // namespace kiv
