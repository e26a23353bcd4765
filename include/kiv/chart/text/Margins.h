#pragma once
// TMargins: the room a text shape leaves around its text, in percent of the
// font size, in percent of the box size or in pixels, and the pixels that
// the last calculation gave.
#include "kiv/canvas/attributes/KivNotify.h"
#include "kiv/chart/text/TextShapeTypes.h"
#include "kiv/component/Persistent.h"
#include "kiv/platform/KivTypes.h"

namespace kiv {

class TMargins : public TPersistent {
  KIV_PERSISTENT(TMargins)

 public:
  // OnChange repaints the owning shape.
  explicit TMargins(TNotifyEvent OnChange = {});

  // Works out the pixels of the four margins (Last) for a box of Width x
  // Height whose text is FontSize pixels high.
  void Calculate(float Width, float Height, float FontSize);
  // Left plus right, and top plus bottom, of the last calculation, rounded.
  int HorizSize() const;
  int VertSize() const;
  // The last calculation becomes no margins at all.
  void Reset() { ILast = {}; }
  // The margins in pixels from the last calculation.
  const TRectF& Last() const { return ILast; }

  int Left() const { return FLeft; }
  void SetLeft(int Value) { Change(FLeft, Value); }
  int Top() const { return FTop; }
  void SetTop(int Value) { Change(FTop, Value); }
  int Right() const { return FRight; }
  void SetRight(int Value) { Change(FRight, Value); }
  int Bottom() const { return FBottom; }
  void SetBottom(int Value) { Change(FBottom, Value); }
  TMarginUnits Units() const { return FUnits; }
  void SetUnits(TMarginUnits Value) { Change(FUnits, Value); }

  // Stored defaults of left and right, and of top and bottom; setting one
  // also sets both margins of its direction.
  int DefaultHoriz() const { return FDefaultHoriz; }
  void SetDefaultHoriz(int Value);
  int DefaultVert() const { return FDefaultVert; }
  void SetDefaultVert(int Value);

  // The four margins and the units, silently.
  void Assign(const TPersistent& Source) override;

 private:
  template <class TValue>
  void Change(TValue& Field, TValue Value) {
    if (Field == Value) return;
    Field = Value;
    DoNotify(FOnChange, this);
  }

  int FLeft = 10;
  int FTop = 5;
  int FRight = 10;
  int FBottom = 5;
  TMarginUnits FUnits = maPercentFont;
  int FDefaultHoriz = 10;
  int FDefaultVert = 5;
  TRectF ILast;
  TNotifyEvent FOnChange;
};

}  // namespace kiv
