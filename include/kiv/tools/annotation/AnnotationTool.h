#pragma once
// TAnnotationTool: a framed text box drawn over a chart, at one of five
// automatic places or where the user put it; it highlights its frame while
// the mouse is over it, reports clicks and can draw a callout to a point.
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "kiv/chart/host/ChartTool.h"
#include "kiv/chart/parts/KivSelected.h"
#include "kiv/chart/text/TextShape.h"
#include "kiv/component/EnumNames.h"
#include "kiv/panel/control/PanelTypes.h"
#include "kiv/tools/annotation/AnnotationCallout.h"

namespace kiv {

class TCanvas3D;
class TCustomKivPanel;

enum TAnnotationPosition : std::uint8_t { ppLeftTop, ppLeftBottom, ppRightTop, ppRightBottom, ppCenter };

class TAnnotationTool;

using TAnnotationClick =
    std::function<void(TAnnotationTool* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TToolNotifyEvent = std::function<void(TKivCustomTool* Sender)>;

class TAnnotationTool : public TKivCustomTool {
  KIV_PERSISTENT(TAnnotationTool)

 public:
  explicit TAnnotationTool(TComponent* AOwner = nullptr);
  ~TAnnotationTool() override;

  // ---- virtual operations ----
  // The box of a new tool (called by the constructor, so this class's).
  virtual std::unique_ptr<TTextShape> CreateTextShape() const;
  // The box and its text, then the callout.
  virtual void DrawAnnotation();
  // Extra horizontal offset of the text in the box.
  virtual int TextOffset() const;
  virtual QString Text() const;
  // The box in panel pixels over Area (the panel's ChartBounds): at its own
  // place (CustomPosition) in PositionUnits, or at the automatic Position,
  // which then becomes its ShapeBounds. Empty without a panel.
  virtual TRectF CalcBounds(TCustomKivPanel* Panel, const TRectF& Area);

  // Also shows or hides the box.
  void SetActive(bool Value) override;
  // The box and the callout go along to the chart.
  void SetParentChart(TCustomAxisPanel* Value) override;
  QString EditorClassName() const override { return QStringLiteral("TAnnotationToolEdit"); }
  // Draws at tceAfterDraw, over everything else of the chart.
  void HandleChartEvent(TToolChartEvent Event) override;
  // Clicks, double clicks and the hover highlight of the box.
  void HandleMouse(TToolMouseKind Kind, TMouseButton Button, TShiftState Shift, int X, int Y) override;
  QString Description() const override { return QStringLiteral("Annotation"); }
  QString LongDescription() const override {
    return QStringLiteral("Displays custom text at any location inside Chart.");
  }
  // Callout, places, highlight, box and depth, then the element's settings.
  void Assign(const TPersistent& Source) override;

  // Whether (X, Y) lies on the box, edges included.
  bool Clicked(int X, int Y);
  // The box in panel pixels on the chart (CalcBounds over its ChartBounds).
  TRectF Bounds();
  // Stores R into the box's ShapeBounds and repaints.
  void SetBounds(const TRectF& R);

  // ---- properties ----
  bool AutoSize() const { return FShape->AutoSize(); }
  void SetAutoSize(bool Value) { FShape->SetAutoSize(Value); }
  TAnnotationCallout& Callout() const { return *FCallout; }
  void SetCallout(const TAnnotationCallout& Value) { FCallout->Assign(Value); }
  bool ClipText() const { return FShape->ClipText(); }
  void SetClipText(bool Value) { FShape->SetClipText(Value); }
  // The cursor shown while the mouse is over the box.
  TCursor Cursor() const { return FShape->Cursor(); }
  void SetCursor(TCursor Value) { FShape->SetCursor(Value); }
  bool Draw3D() const { return FDraw3D; }
  void SetDraw3D(bool Value);
  TAnnotationPosition Position() const { return FPosition; }
  // An automatic place: the box's own place is forgotten.
  void SetPosition(TAnnotationPosition Value);
  TKivUnits PositionUnits() const { return FPositionUnits; }
  void SetPositionUnits(TKivUnits Value);
  TKivSelected& Selected() const { return *FSelected; }
  void SetSelected(const TKivSelected& Value) { FSelected->Assign(Value); }
  TTextShape& Shape() const { return *FShape; }
  void SetShape(const TTextShape& Value) { FShape->Assign(Value); }
  // A text that was empty or the old name follows the new name, unless the
  // tool or its owner is being read from a stored form.
  void SetName(std::string_view NewName) override;
  void SetText(const QString& Value) { FShape->SetText(Value); }
  TAlignment TextAlignment() const { return FShape->TextAlignment(); }
  void SetTextAlignment(TAlignment Value) { FShape->SetTextAlignment(Value); }
  int Left() const;
  // Moves the box (switching to its own place), keeping its width.
  void SetLeft(int Value);
  int Top() const;
  void SetTop(int Value);
  int Width() const;
  // Switches AutoSize off and moves the right edge.
  void SetWidth(int Value);
  int Height() const;
  void SetHeight(int Value);
  int Z() const { return FZ; }
  void SetZ(int Value);

  TToolNotifyEvent OnAfterDraw;
  TToolNotifyEvent OnBeforeDraw;
  TAnnotationClick OnClick;
  TAnnotationClick OnDblClick;

 protected:
  // Panel pixels (X, Y) as a place of the box's own, in PositionUnits: the
  // inverse of CalcBounds' custom place.
  TPointF CustomPlace(float X, float Y) const;
  // The box at a place of its own (in PositionUnits), keeping its size.
  void PlaceBox(const TPointF& Place);

  // The tool does not set the chart's cursor itself on hover.
  void SetKeepCursor(bool Value) { IKeepCursor = Value; }

 private:
  bool IKeepCursor = false;
  // A new size: AutoSize goes off. Nothing happens for the same rounded size.
  void SizeBox(float AWidth, float AHeight);
  // The callout from the side of R that faces its point.
  void DrawCallout(TCanvas3D& Canvas, const TRectF& R) const;

  std::unique_ptr<TAnnotationCallout> FCallout;
  bool FDraw3D = false;
  TAnnotationPosition FPosition = ppLeftTop;
  TKivUnits FPositionUnits = muPixels;
  std::unique_ptr<TKivSelected> FSelected;
  std::unique_ptr<TTextShape> FShape;
  int FZ = 0;
};

}  // namespace kiv

KIV_ENUM_NAMES(kiv::TAnnotationPosition, "ppLeftTop", "ppLeftBottom", "ppRightTop", "ppRightBottom",
               "ppCenter")
