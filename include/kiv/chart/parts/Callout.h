#pragma once
// TCallout: a line drawn from an element to a point, and a square pointer at
// that point; the point can be pulled back towards the element by Distance.
#include <memory>

#include "kiv/canvas/attributes/KivBrush.h"
#include "kiv/canvas/attributes/KivPen.h"
#include "kiv/component/Persistent.h"
#include "kiv/platform/KivTypes.h"

namespace kiv {

class TCanvas3D;

class TCallout : public TPersistent {
  KIV_PERSISTENT(TCallout)

 public:
  // OnChange repaints the owner.
  explicit TCallout(TNotifyEvent OnChange = {});
  ~TCallout() override;

  // The line from From towards To, then the pointer, at depth Z.
  void Draw(TCanvas3D& Canvas, const TPointF& From, const TPointF& To, int Z) const;

  // The line's pen; the line shows while it is visible.
  TKivPen& Arrow() const { return *FArrow; }
  void SetArrow(const TKivPen& Value) { FArrow->Assign(Value); }
  // The pointer's fill: black.
  TKivBrush& Brush() const { return *FBrush; }
  void SetBrush(const TKivBrush& Value) { FBrush->Assign(Value); }
  // Pixels by which the line stops short of its point.
  int Distance() const { return FDistance; }
  void SetDistance(int Value) { Change(FDistance, Value); }
  // Half the side of the pointer, in pixels.
  int Size() const { return FSize; }
  void SetSize(int Value) { Change(FSize, Value); }
  // Whether the pointer shows.
  bool Visible() const { return FVisible; }
  void SetVisible(bool Value) { Change(FVisible, Value); }

  // Every setting, silently.
  void Assign(const TPersistent& Source) override;

 protected:
  template <class TValue>
  void Change(TValue& Field, TValue Value) {
    if (Field == Value) return;
    Field = Value;
    DoNotify(FOnChange, this);
  }

  TNotifyEvent FOnChange;

 private:
  std::unique_ptr<TKivPen> FArrow;
  std::unique_ptr<TKivBrush> FBrush;
  int FDistance = 0;
  int FSize = 3;
  bool FVisible = true;
};

}  // namespace kiv
