#pragma once
// TCustomKivPanelExtended: the panel of the tree and the chart. Adds the
// painted background (colour, shadow, gradient, back image, frame, bevels),
// the zoom and panning settings and a generic mouse handling of zoom and
// panning drags that the tree and the chart refine.
#include <memory>
#include <optional>

#include "kiv/panel/control/BackImage.h"
#include "kiv/panel/control/KivPanel.h"
#include "kiv/panel/zoom/ZoomPanning.h"

namespace kiv {

class TKivGradient;
class TKivPanelSignals;
class TKivZoom;

/// The panel of the tree and the chart: painted background, zoom and panning.
class TCustomKivPanelExtended : public TCustomKivPanel {
  KIV_PERSISTENT(TCustomKivPanelExtended)

 public:
  explicit TCustomKivPanelExtended(TComponent* AOwner);
  ~TCustomKivPanelExtended() override;

  // The gradient's start colour when the gradient is visible, else Color.
  TAlphaColor GetBackColor() const override;
  // Paints the background, then the zoom rectangle while one is dragged.
  void DrawContent(const TRectF& UserRect) override;

  // ---- virtual operations ----
  virtual void DrawPanelFrame(const TRectF& Rect);
  // Background, shadow and emboss, frame, back image, bevels.
  virtual void PaintPanel(const TRectF& Rect);
  virtual void DrawPanelBevels(const TRectF& Rect);
  // Fires OnUndoZoom, invalidates, clears Zoomed.
  virtual void UndoZoom();

  // The rubber band (X0, Y0, X1, Y1) of Zoom with its pen and brush.
  void DrawZoomRectangle();
  // The moving corner changed: this canvas has no XOR drawing, so the
  // rectangle is drawn by the next pass.
  void UpdateZoomRectangle();

  void Assign(const TPersistent& Source) override;
  void DefineProperties(TFiler& Filer) override;

  // ---- zoom and panning ----
  TKivZoom& Zoom() { return *FZoom; }
  const TKivZoom& Zoom() const { return *FZoom; }
  void SetZoom(const TKivZoom& Value);
  bool AllowZoom() const;
  void SetAllowZoom(bool Value);
  bool AnimatedZoom() const;
  void SetAnimatedZoom(bool Value);
  int AnimatedZoomSteps() const;
  void SetAnimatedZoomSteps(int Value);
  bool Zoomed() const { return FZoomed; }
  void SetZoomed(bool Value) { FZoomed = Value; }
  TPanningMode AllowPanning() const { return FAllowPanning; }
  void SetAllowPanning(TPanningMode Value) { FAllowPanning = Value; }
  TMouseButton ScrollMouseButton() const { return FScrollMouseButton; }
  void SetScrollMouseButton(TMouseButton Value) { FScrollMouseButton = Value; }
  TMouseWheelStyle ZoomWheel() const { return FZoomWheel; }
  void SetZoomWheel(TMouseWheelStyle Value) { FZoomWheel = Value; }

  // ---- background ----
  // Created on first read.
  TBackImage& BackImage();
  const TBackImage* BackImageIfAny() const { return FBackImage.get(); }
  // Copies Value; none frees the back image and invalidates.
  void SetBackImage(const TBackImage* Value);
  // True only for a valid back image that is Inside.
  bool BackImageInside() const;
  void SetBackImageInside(bool Value);
  TKivBackImageMode BackImageMode();
  void SetBackImageMode(TKivBackImageMode Value);
  bool BackImageTransp() const { return true; }
  void SetBackImageTransp(bool) {}
  // A back image with a non-empty bitmap exists.
  bool HasBackImage() const;
  // A drawing pass starts by covering its whole rectangle in the panel's
  // colour, opaque: nothing that was there before shows through.
  bool ErasesOpaque() const;
  // Created on first read.
  TKivGradient& Gradient();
  const TKivGradient* GradientIfAny() const { return FGradient.get(); }
  // Copies Value; none frees the gradient.
  void SetGradient(const TKivGradient* Value);

  // Tells the listeners (TKivScrollEvent), then OnScroll, that the view
  // scrolled.
  void NotifyScroll();
  // Tells the listeners (TKivZoomEvent), then OnZoom, that the view zoomed.
  void NotifyZoom();

  TKivPanelNotifyEvent OnZoom;
  TKivPanelNotifyEvent OnUndoZoom;
  TKivPanelNotifyEvent OnScroll;

  // The panel's Qt face, made on the first call and owned by the panel: a
  // signal for each event, emitted right after the event's On… slot.
  TKivPanelSignals& Signals();
  // The Qt face if a program asked for it; null until then, so that a panel
  // nobody connects to emits no signal at all.
  TKivPanelSignals* SignalsIfAny() const { return FSignals.get(); }

 protected:
  // Makes the Qt face; a control with events of its own makes its subclass.
  virtual std::unique_ptr<TKivPanelSignals> CreateSignals() const;

  // Generic zoom and panning drags, after the base handling.
  void MouseDown(TMouseButton Button, TShiftState Shift, float X, float Y) override;
  void MouseMove(TShiftState Shift, float X, float Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, float X, float Y) override;

  // A press of the zoom button (with its keys) starts a zoom drag, else a
  // press of the scroll button starts panning, when the panel allows them.
  void StartZoomOrPanning(TMouseButton Button, TShiftState Shift, float X, float Y);

  // Applies a finished zoom drag; R is the normalised rectangle in panel
  // pixels. The tree and the chart zoom their own way.
  virtual void ZoomToRectangle(const TRectF& R);
  // The subclass draws the bevels again over its content, and that pass sets
  // every bevel pixel outright: PaintPanel leaves them to it.
  virtual bool BevelsRedrawnOver() const { return false; }
  // Drawing the bevels a second time sets the same pixels as drawing them
  // once: unantialiased opaque bands at full canvas opacity.
  bool BevelsOpaque() const;
  // Inside the frame (border, bevels and border width) when the background
  // looks the same everywhere there (one opaque colour, nothing fixed to the
  // control drawn over it) and the pass draws on pixels unfiltered: the
  // area a drawing that only follows the view moves in.
  std::optional<QRect> AreaInsideFrame() const;
  // The bevels and border width are drawn opaque over the content (and no
  // border line, which is antialiased).
  bool FrameStays() const override;

 private:
  bool PrintingWithoutBackground() const;
  void DrawBevel(TRectF& R, TPanelBevel Bevel, int Width);
  // The background just erased leaves every pixel of Rect in the panel's
  // colour, exactly: the frame need not fill it again.
  bool ErasedExactly(const TRectF& Rect) const;

  TPanningMode FAllowPanning = pmBoth;
  TMouseButton FScrollMouseButton = mbRight;
  std::unique_ptr<TKivZoom> FZoom;
  TMouseWheelStyle FZoomWheel = pmwNone;
  bool FZoomed = false;
  // Set while the frame is drawn over a background erased in its colour.
  bool IFrameOverErased = false;
  std::unique_ptr<TBackImage> FBackImage;
  std::unique_ptr<TKivGradient> FGradient;
  std::unique_ptr<TKivPanelSignals> FSignals;
};

}  // namespace kiv
