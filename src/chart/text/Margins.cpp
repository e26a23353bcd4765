// TMargins: settings, stored form and the margins in pixels.
#include "kiv/chart/text/Margins.h"

#include "kiv/component/ClassBuilder.h"
#include "kiv/platform/KivMath.h"
#include "platform/KivLimits.h"

namespace kiv {

// Each side is stored only when it differs from the default of its axis. Units is stored unless it
// is percent of font, and all sides are limited to 0..MaxPartSize.
const TClassInfo& TMargins::StaticClassInfo() {
  using T = TMargins;
  static const TClassInfo Info =
      TClassBuilder<T>("TMargins", &TPersistent::StaticClassInfo())
          .Integer(
              "Left", &T::Left, &T::SetLeft, [](const T& M) { return M.Left() != M.DefaultHoriz(); }, 0,
              MaxPartSize)
          .Integer(
              "Top", &T::Top, &T::SetTop, [](const T& M) { return M.Top() != M.DefaultVert(); }, 0,
              MaxPartSize)
          .Integer(
              "Right", &T::Right, &T::SetRight, [](const T& M) { return M.Right() != M.DefaultHoriz(); }, 0,
              MaxPartSize)
          .Integer(
              "Bottom", &T::Bottom, &T::SetBottom, [](const T& M) { return M.Bottom() != M.DefaultVert(); },
              0, MaxPartSize)
          .Enum<TMarginUnits>("Units", &T::Units, &T::SetUnits,
                              [](const T& M) { return M.Units() != maPercentFont; })
          .Build();
  return Info;
}

TMargins::TMargins(TNotifyEvent OnChange) : FOnChange(std::move(OnChange)) {}

// Converts the stored sides into pixels in ILast. With maPercentFont, FontSize 20 and Left 50,
// Left becomes 10. With maPercentSize, Width 200 and Left 5, it also becomes 10. maPixels keeps
// the values as they are.
void TMargins::Calculate(float Width, float Height, float FontSize) {
  float FactorX = 1, FactorY = 1;
  switch (FUnits) {
    case maPercentFont:
      FactorX = FactorY = FontSize * 0.01f;
      break;
    case maPercentSize:
      FactorX = Width * 0.01f;
      FactorY = Height * 0.01f;
      break;
    case maPixels:
      break;
  }
  ILast = TRectF{float(FLeft) * FactorX, float(FTop) * FactorY, float(FRight) * FactorX,
                 float(FBottom) * FactorY};
}

// In percent of a text's size, margins grow with the text.
int TMargins::HorizSize() const { return ContentSide(double(ILast.Left) + ILast.Right); }
// Like HorizSize, this reads ILast, so both reflect only the last Calculate.
int TMargins::VertSize() const { return ContentSide(double(ILast.Top) + ILast.Bottom); }

// Setting a default also sets both sides to it, which keeps them unstored until they change.
void TMargins::SetDefaultHoriz(int Value) {
  FDefaultHoriz = Value;
  SetLeft(Value);
  SetRight(Value);
}

void TMargins::SetDefaultVert(int Value) {
  FDefaultVert = Value;
  SetTop(Value);
  SetBottom(Value);
}

// Only the settings are copied; ILast and the defaults stay as they were until the next Calculate.
void TMargins::Assign(const TPersistent& Source) {
  const auto* Other = dynamic_cast<const TMargins*>(&Source);
  if (!Other) return TPersistent::Assign(Source);
  FLeft = Other->FLeft;
  FTop = Other->FTop;
  FRight = Other->FRight;
  FBottom = Other->FBottom;
  FUnits = Other->FUnits;
}

}  // namespace kiv
