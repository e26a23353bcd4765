#pragma once
// TKivCustomShapeBrushPen: the fill, outline and visibility of a shape drawn
// on a panel; any change repaints that panel.
#include <memory>

#include "kiv/canvas/attributes/KivBrush.h"
#include "kiv/canvas/attributes/KivPen.h"
#include "kiv/component/Persistent.h"

namespace kiv {

class TCustomKivPanel;

/// The fill, outline and visibility of a shape drawn on a panel.
class TKivCustomShapeBrushPen : public TPersistent {
  KIV_PERSISTENT(TKivCustomShapeBrushPen)

 public:
  // ABrush: an instance of the brush class the shape fills with; a plain
  // TKivBrush when none is given.
  explicit TKivCustomShapeBrushPen(std::unique_ptr<TKivBrush> ABrush = nullptr);
  ~TKivCustomShapeBrushPen() override;

  // ---- virtual operations ----
  virtual void SetParentChart(TCustomKivPanel* Value);
  // Invalidates the parent panel, when there is one.
  virtual void Repaint();

  // Change callback of the owned attributes.
  void CanvasChanged(TPersistent*) { Repaint(); }

  TCustomKivPanel* ParentChart() const { return FParent; }
  TKivBrush& Brush() const { return *FBrush; }
  // Writing copies.
  void SetBrush(const TKivBrush& Value) { FBrush->Assign(Value); }
  TKivPen& Pen() const { return *FPen; }
  void SetPen(const TKivPen& Value) { FPen->Assign(Value); }
  // Alias of Pen.
  TKivPen& Frame() const { return *FPen; }
  void SetFrame(const TKivPen& Value) { SetPen(Value); }
  bool Visible() const { return FVisible; }
  // Through the parent panel (store and invalidate on change) when there is one.
  void SetVisible(bool Value);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }

  // Copies brush, pen and Visible from another shape, silently.
  void Assign(const TPersistent& Source) override;

  // The visibility a stored form leaves out.
  bool DefaultVisible() const { return FDefaultVisible; }
  // Visible together with its stored default, silently.
  void SetDefaultVisible(bool Value) { FVisible = FDefaultVisible = Value; }

 protected:
  // The callback handed to every attribute the shape owns.
  TNotifyEvent ChangedCallback() {
    return [this](TPersistent* Sender) { CanvasChanged(Sender); };
  }

 private:
  std::unique_ptr<TKivBrush> FBrush;
  TCustomKivPanel* FParent = nullptr;
  std::unique_ptr<TKivPen> FPen;
  bool FVisible = true;
  bool FDefaultVisible = true;
};

}  // namespace kiv
