#pragma once
// TCustomPanelNoCaption and TCustomKivPanel: the base control of every
// diagram and chart. The panel owns a drawing canvas and its view options,
// computes the content rectangle from bounds, borders, bevels and margins,
// runs one drawing pass per paint, repaints when an attribute changes,
// renders itself into bitmaps and onto printers, and broadcasts mouse
// activity to registered listeners. Subclasses draw in DrawContent.
#include <QImage>
#include <QPageLayout>
#include <QRect>
#include <QRegion>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "kiv/canvas/contract/Canvas3D.h"
#include "kiv/component/Component.h"
#include "kiv/panel/control/KivPanelEvents.h"
#include "kiv/panel/control/KivPrintOptions.h"
#include "kiv/panel/control/PanelTypes.h"
#include "kiv/platform/KivColor.h"
#include "kiv/platform/KivControl.h"
#include "kiv/platform/KivTypes.h"

class QPainter;
class QPrinter;

namespace kiv {

/// What a drawing pass computes of a panel's layout: the drawing area, the
/// content rectangle, and the content's size and centre.
struct TPassMetrics {
  TRectF ChartBounds;
  TRectF ChartRect;
  int Width = 0;
  int Height = 0;
  int XCenter = 0;
  int YCenter = 0;
};

class TCustomKivPanel;
class TKivEmboss;
class TKivFont;
class TKivHiddenPen;
class TKivBrush;
class TKivPanning;
class TKivPicture;
class TKivShadow;
class TView3DOptions;
struct TKivTransform;

// The platform printer every panel prints on; created on first use. Without
// an installed printer it writes a PDF file (set its output file name).
QPrinter& KivPrinter();

using TKivPrintEvent = std::function<void(TCustomKivPanel* Sender, QPainter& Canvas, TRectF& R)>;
using TKivPanelNotifyEvent = std::function<void(TCustomKivPanel* Sender)>;

/// A metafile on this platform: a bitmap with the Enhanced flag.
struct TMetafile {
  QImage Bitmap;
  bool Enhanced = true;
};

/// The root of the panel classes: a control with a back colour.
class TCustomPanelNoCaption : public TComponent, public TKivControl {
  KIV_PERSISTENT(TCustomPanelNoCaption)

 public:
  explicit TCustomPanelNoCaption(TComponent* AOwner);

  TAlphaColor Color() const { return FColor; }
  // Repaints on change.
  void SetColor(TAlphaColor Value);
  // The same from a QColor or a named Qt colour (Qt::yellow).
  void SetColor(QtColorValue auto Value) { SetColor(FromQColor(Value)); }
  // Qt always clips child widgets; the flag is kept for stored forms.
  bool ClipChildren() const { return FClipChildren; }
  void SetClipChildren(bool Value) { FClipChildren = Value; }

 private:
  TAlphaColor FColor = 0xFFF0F0F0;
  bool FClipChildren = true;
};

/// The base control of every diagram and chart: canvas, view options, one drawing pass per paint, export and
/// mouse broadcast.
class TCustomKivPanel : public TCustomPanelNoCaption {
  KIV_PERSISTENT(TCustomKivPanel)

 public:
  explicit TCustomKivPanel(TComponent* AOwner);
  ~TCustomKivPanel() override;

  // ---- virtual operations ----
  virtual TAlphaColor GetBackColor() const;
  // The subclass draws everything of a pass here (UserRect is ChartBounds).
  virtual void DrawContent(const TRectF& UserRect);
  // Change callback of every attribute object: invalidates.
  virtual void CanvasChanged(TPersistent* Sender);
  // One drawing pass onto any painter and rectangle. An exception inside the
  // pass propagates; the panel's and the canvas's state is restored first.
  virtual void Draw(QPainter* UserCanvas, const TRectF& UserRect);
  // (0, 0, Width, Height).
  virtual TRectF GetRectangle() const;
  // With AutoRepaint: marks the canvas dirty and asks Qt to repaint.
  virtual void Invalidate();

  // The whole control onto its own device painter (only inside a paint).
  void Draw();
  // Any repaint request of the platform goes through Invalidate.
  void Repaint() override;
  // A move of the view by whole pixels: when nothing else changed since the
  // last paint and the panel has a MovingArea, the pixels on screen move and
  // only what they uncover is drawn; otherwise everything is, as Invalidate.
  void RepaintShifted(int DX, int DY) override;
  // The part of the control (in pixels) whose drawing moves with the view,
  // surrounded by a frame that stays; none (the default) when something
  // fixed to the control, or that a move changes, is drawn there.
  virtual std::optional<QRect> MovingArea() const;
  // Every pixel around the moving area is drawn over the content in colours
  // of its own, so a scroll need not draw it again.
  virtual bool FrameStays() const;
  // During a pass that draws only what a scroll uncovered: that part of the
  // control; null in a pass that draws everything.
  const QRegion* ExposedRegion() const { return IExposedRegion; }

  // Setter helper: stores Value and invalidates when it differs from Field.
  void UpdateProperty(QString& Field, const QString& Value);
  void UpdateProperty(double& Field, double Value);
  void UpdateProperty(float& Field, float Value);
  void UpdateProperty(TAlphaColor& Field, TAlphaColor Value);
  void UpdateProperty(bool& Field, bool Value);
  void UpdateProperty(int& Field, int Value);

  // Listeners receive every broadcast event in registration order.
  void AddListener(IKivEventListener* Listener);
  void RemoveListener(IKivEventListener* Listener);
  int ListenerCount() const { return int(IEventListeners.size()); }
  // Sends Event to every listener; a mouse event that a listener cancels
  // (CancelMouse) is not passed on.
  void BroadcastEvent(TKivEvent& Event);

  // Replaces the drawing canvas; a null canvas is ignored. The old canvas's
  // settings are copied into the new one.
  void SetInternalCanvas(std::unique_ptr<TCanvas3D> NewCanvas);
  // Fixes the content rectangle instead of computing it.
  void SetChartRect(const TRectF& ARect);
  // Clamps ChartRect to ChartBounds and computes width, height and centre.
  void ReCalcWidthHeight();

  // ---- rendering to bitmaps ----
  // A drawing pass of Rect onto Target (a bitmap's painter, say) with
  // buffering and AutoRepaint off, both restored afterwards. The pass leaves
  // its content metrics (ChartBounds, ChartRect, ...) behind, as every pass.
  void DrawUnbuffered(QPainter& Target, const TRectF& Rect);
  // A drawing pass of Rect onto Target seen through View (its zoom, offsets,
  // rotation, ...) in place of the panel's own view options, with Transform
  // applied to the whole pass; unbuffered. Afterwards the panel is as it was:
  // its view options, its canvas's transform, view and bounds, its pass
  // metrics and buffering; no repaint is asked for and no scroll or zoom
  // event fires. While the pass runs, View3DOptions() is View.
  void DrawThrough(QPainter& Target, const TRectF& Rect, TView3DOptions& View,
                   const TKivTransform& Transform);
  // The content metrics of the last pass, for a renderer that draws the
  // control elsewhere and then puts its own metrics back.
  TPassMetrics PassMetrics() const;
  void RestorePassMetrics(const TPassMetrics& Value);
  QImage KivCreateBitmap();
  // ABackColor 0xFFFFFFFF leaves the bitmap unfilled, 0 fills it with Color.
  QImage KivCreateBitmap(TAlphaColor ABackColor, const TRectF& Rect, int ADpi = 0);
  // Format by file extension (PNG, BMP, JPEG, ...), written atomically: on
  // failure (EFileError) an existing file stays as it was.
  void SaveToBitmapFile(const QString& FileName);
  void SaveToBitmapFile(const QString& FileName, const TRectF& R);
  void CopyToClipboardBitmap();
  void CopyToClipboardBitmap(const TRectF& R);

  // ---- SVG: a drawing pass recorded as vector graphics ----
  // The SVG document of Rect: shapes as paths, texts as text elements.
  QByteArray KivCreateSvg(const TRectF& Rect);
  // Written atomically, as bitmap files are.
  void SaveToSvgFile(const QString& FileName);
  void SaveToSvgFile(const QString& FileName, const TRectF& Rect);

  // ---- metafiles (bitmaps drawn with the canvas in metafiling mode) ----
  TMetafile KivCreateMetafile(bool Enhanced, const TRectF& Rect);
  void SaveToMetafile(const QString& FileName);
  void SaveToMetafileEnh(const QString& FileName);
  void SaveToMetafileRect(bool Enhanced, const QString& FileName, const TRectF& Rect);
  void CopyToClipboardMetafile(bool Enhanced);
  void CopyToClipboardMetafile(bool Enhanced, const TRectF& Rect);
  // A drawing pass onto ACanvas with the canvas in metafiling mode.
  void DrawToMetaCanvas(QPainter& ACanvas, const TRectF& Rect);

  // ---- printing on KivPrinter() ----
  void Print();
  void PrintLandscape();
  void PrintPortrait();
  void PrintOrientation(QPageLayout::Orientation AOrientation);
  // The panel into PrinterRect (printer device pixels) on a new page job.
  void PrintPartial(const TRect& PrinterRect);
  // The panel into PrinterRect on a painter already printing.
  void PrintPartialCanvas(QPainter& PrintCanvas, const TRect& PrinterRect);
  void PrintRect(const TRect& R);
  // The page rectangle inside PrintMargins (percent of the page), in printer pixels.
  TRect ChartPrintRect() const;
  // PrintMargins widened so that the printed panel keeps its aspect ratio,
  // centred on the page.
  TRect CalcProportionalMargins() const;
  // The rectangle a metafile of Rect draws into, and its size in pixels.
  TRectF CalcMetaBounds(const TRectF& Rect, TKivSize& MetaSize) const;

  // ---- text ----
  // Lines separated by carriage returns (a following line feed belongs to it).
  TPointF MultiLineTextSize(const QString& S, TTextFormat TextFormat, int& NumLines);
  int MultiLineTextWidth(const QString& S, int& NumLines, TTextFormat TextFormat = ttfNormal);
  void PrepareFont3D(const TKivFont& AFont);
  // The mouse position in local coordinates.
  TPointF GetCursorPos() const;
  // Makes a hatched brush differ from the back colour, then assigns it.
  void SetBrushCanvas(TAlphaColor AColor, const TKivBrush& ABrush, TAlphaColor ABackColor);
  bool CanClip() const;
  bool IsScreenHighColor() const { return true; }

  void Assign(const TPersistent& Source) override;
  void DefineProperties(TFiler& Filer) override;
  void Loaded() override;

  // ---- properties ----
  bool ApplyZOrder() const { return FApplyZOrder; }
  void SetApplyZOrder(bool Value) { FApplyZOrder = Value; }
  bool AutoRepaint() const { return FAutoRepaint; }
  void SetAutoRepaint(bool Value) { FAutoRepaint = Value; }
  TKivHiddenPen& Border() { return *FBorder; }
  const TKivHiddenPen& Border() const { return *FBorder; }
  void SetBorder(const TKivHiddenPen& Value);
  int BorderRound() const { return FBorderRound; }
  void SetBorderRound(int Value);
  TBorderStyle BorderStyle() const;
  void SetBorderStyle(TBorderStyle Value);
  bool BufferedDisplay() const;
  void SetBufferedDisplay(bool Value);
  bool CancelMouse() const { return FCancelMouse; }
  void SetCancelMouse(bool Value) { FCancelMouse = Value; }
  TCanvas3D& Canvas() const { return *InternalCanvas; }
  const TRectF& ChartBounds() const { return FChartBounds; }
  int ChartWidth() const { return FChartWidth; }
  int ChartHeight() const { return FChartHeight; }
  int ChartXCenter() const { return FChartXCenter; }
  int ChartYCenter() const { return FChartYCenter; }
  bool CustomChartRect() const { return FCustomChartRect; }
  void SetCustomChartRect(bool Value);
  // The painter of the paint in progress; null outside a paint.
  QPainter* DeviceCanvas() const { return FDeviceCanvas; }
  TKivEmboss& Emboss() { return *FEmboss; }
  const TKivEmboss& Emboss() const { return *FEmboss; }
  void SetEmboss(const TKivEmboss& Value);
  // Filters applied to the finished buffer; created on first read.
  TKivPicture& GlobalPicture();
  const TKivPicture* GlobalPictureIfAny() const { return FGlobalPicture.get(); }
  int Height3D() const { return FHeight3D; }
  void SetHeight3D(int Value) { FHeight3D = Value; }
  int Width3D() const { return FWidth3D; }
  void SetWidth3D(int Value) { FWidth3D = Value; }
  int MarginLeft() const;
  void SetMarginLeft(int Value);
  int MarginTop() const;
  void SetMarginTop(int Value);
  int MarginRight() const;
  void SetMarginRight(int Value);
  int MarginBottom() const;
  void SetMarginBottom(int Value);
  TKivUnits MarginUnits() const { return FMarginUnits; }
  void SetMarginUnits(TKivUnits Value);
  bool Monochrome() const;
  void SetMonochrome(bool Value);
  TCursor OriginalCursor() const { return FOriginalCursor; }
  void SetOriginalCursor(TCursor Value) { FOriginalCursor = Value; }
  TKivPanning& Panning() { return *FPanning; }
  const TKivPanning& Panning() const { return *FPanning; }
  // Copies InsideBounds only.
  void SetPanning(const TKivPanning& Value);
  bool Printing() const { return FPrinting; }
  void SetPrinting(bool Value) { FPrinting = Value; }
  bool PrintProportional() const { return FPrintProportional; }
  void SetPrintProportional(bool Value) { FPrintProportional = Value; }
  // Percent; below 0 prints with a finer logical resolution.
  int PrintResolution() const { return FPrintResolution; }
  void SetPrintResolution(int Value) { FPrintResolution = Value; }
  // Background and clipping while printing or metafiling.
  TKivPrintOptions& PrintOptions() { return FPrintOptions; }
  const TKivPrintOptions& PrintOptions() const { return FPrintOptions; }
  TKivShadow& Shadow() { return *FShadow; }
  const TKivShadow& Shadow() const { return *FShadow; }
  void SetShadow(const TKivShadow& Value);
  bool View3D() const { return FView3D; }
  // Invalidates, then broadcasts a TKivView3DEvent.
  void SetView3D(bool Value);
  // The view a pass is drawn through: the panel's own, except while
  // DrawThrough runs.
  TView3DOptions& View3DOptions() { return IPassView ? *IPassView : *FView3DOptions; }
  const TView3DOptions& View3DOptions() const { return IPassView ? *IPassView : *FView3DOptions; }
  // Copies into the panel's own view options.
  void SetView3DOptions(const TView3DOptions& Value);
  TView3DOptions& Aspect() { return View3DOptions(); }
  TPanelBevel BevelInner() const { return FBevelInner; }
  void SetBevelInner(TPanelBevel Value);
  TPanelBevel BevelOuter() const { return FBevelOuter; }
  void SetBevelOuter(TPanelBevel Value);
  TBevelWidth BevelWidth() const { return FBevelWidth; }
  void SetBevelWidth(TBevelWidth Value);
  int BorderWidth() const { return FBorderWidth; }
  void SetBorderWidth(int Value);
  const QString& DefaultCanvas() const { return IDefaultCanvas; }

  // The content rectangle of the current pass.
  const TRectF& ChartRect() const { return FChartRect; }
  // The page margins in percent.
  const TRect& PrintMargins() const { return FPrintMargins; }
  void SetPrintMargins(const TRect& Value) { FPrintMargins = Value; }
  // Width and height when loaded or first drawn.
  const TPointF& InitialSize() const { return FInitialSize; }
  // Set by a subclass's destructor: no repaint or notification from now on.
  bool Destroying() const { return FDestroying; }

  TKivPrintEvent OnBeforePrint;

 protected:
  // Platform events, each handled as the panel defines it.
  void Paint(QPainter& Device, const QRectF& DirtyRect) override;
  void Resize() override;
  void MouseDown(TMouseButton Button, TShiftState Shift, float X, float Y) override;
  void MouseMove(TShiftState Shift, float X, float Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, float X, float Y) override;
  void DblClick() override;
  void DoMouseLeave() override;

  // Broadcasts a TKivMouseEvent when there are listeners.
  void BroadcastMouseEvent(TKivMouseEventKind Kind, TMouseButton Button, TShiftState Shift, float X, float Y);
  // Pixel margins and frame applied to ChartBounds.
  void CalcChartRect();
  // The first step of destroying a panel, taken first thing by the
  // destructor of each panel class (the first one counts): no repaint or
  // notification from now on, every component watching this one lets go
  // while it is whole, and the widget hears nothing more and leaves its
  // parent (see ReleaseWidget).
  void BeginDestruction();

 private:
  // DrawUnbuffered without the repaint it asks for afterwards.
  void DrawWithoutBuffer(QPainter& Target, const TRectF& Rect);
  // The paint that follows moved pixels: a pass straight onto the device
  // that draws only the region the paint event covers.
  void DrawExposed(const QRegion& Region);
  // DrawUnbuffered of Rect with its corner at Target's origin, in metafiling
  // mode or not.
  void DrawForExport(QPainter& Target, const TRectF& Rect, bool AMetafiling);
  // Renders Rect into a new bitmap: the metafiling flag marks metafiles.
  QImage RenderBitmap(TAlphaColor ABackColor, const TRectF& Rect, bool AMetafiling);
  void SetMargin(float& Field, int Value);
  void ReadBorderStyle(const TStoredValue& Value);

  TRectF FChartRect;
  TRect FPrintMargins{15, 15, 15, 15};
  TPointF FInitialSize;
  TRectF FMargins{3, 4, 3, 4};
  TRectF ICachedChartRect;
  bool FDestroying = false;
  bool FApplyZOrder = true;
  bool FAutoRepaint = true;
  TPanelBevel FBevelInner = bvNone;
  TPanelBevel FBevelOuter = bvRaised;
  TBevelWidth FBevelWidth = 1;
  int FBorderWidth = 0;
  std::unique_ptr<TKivHiddenPen> FBorder;
  int FBorderRound = 0;
  bool FCancelMouse = false;
  TRectF FChartBounds;
  int FChartWidth = 0;
  int FChartHeight = 0;
  int FChartXCenter = 0;
  int FChartYCenter = 0;
  QPainter* FDeviceCanvas = nullptr;
  std::unique_ptr<TKivEmboss> FEmboss;
  std::unique_ptr<TKivPicture> FGlobalPicture;
  int FHeight3D = 0;
  int FWidth3D = 0;
  TKivUnits FMarginUnits = muPercent;
  TCursor FOriginalCursor = crDefault;
  std::unique_ptr<TKivPanning> FPanning;
  bool FPrinting = false;
  bool FPrintProportional = true;
  int FPrintResolution = 0;
  TKivPrintOptions FPrintOptions;
  std::unique_ptr<TKivShadow> FShadow;
  bool FView3D = true;
  std::unique_ptr<TView3DOptions> FView3DOptions;
  // The view of the DrawThrough pass under way; null outside one.
  TView3DOptions* IPassView = nullptr;
  std::vector<IKivEventListener*> IEventListeners;
  QString IDefaultCanvas;
  bool FCustomChartRect = false;
  std::unique_ptr<TCanvas3D> InternalCanvas;
  // Something other than the view's place changed since the last full paint.
  bool IContentChanged = true;
  // Pixels on screen were moved: the screen shows the panel, the buffer
  // does not, until the next full paint.
  bool IScreenAhead = false;
  const QRegion* IExposedRegion = nullptr;
};

}  // namespace kiv
