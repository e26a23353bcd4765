/*
 * Holds how a back image is placed on a panel (mode, stretch quality, inside flag and the Left,
 * Top, Right and Bottom placement fields) and publishes them as stored properties. Each setter
 * goes through Change, so listeners hear of a change only when a value really differs. Bounds
 * turns the placement into a rectangle, where a zero Right or Bottom stands for the image's own
 * extent. Assign copies these fields directly and then leaves the picture itself to the base
 * class.
 */
#include "kiv/panel/control/BackImage.h"

#include "kiv/component/ClassBuilder.h"
#include "kiv/platform/KivMath.h"
#include "panel/base/StreamedEnumNames.h"
#include "platform/KivLimits.h"

namespace kiv {

// A predicate is true only when its value differs from 0, sqHigh, pbmStretch or false. The four
// placement integers are bounded to ±MaxControlSide.
const TClassInfo& TBackImage::StaticClassInfo() {
  using B = TBackImage;
  static const TClassInfo Info =
      TClassBuilder<B>("TBackImage", &TKivPicture::StaticClassInfo())
          .Integer(
              "Bottom", &B::Bottom, &B::SetBottom, [](const B& X) { return X.Bottom() != 0; },
              -MaxControlSide, MaxControlSide)
          .Enum<TCanvasStretchQuality>("DrawQuality", &B::DrawQuality, &B::SetDrawQuality,
                                       [](const B& X) { return X.DrawQuality() != sqHigh; })
          .Boolean("Inside", &B::Inside, &B::SetInside, [](const B& X) { return X.Inside(); })
          .Integer(
              "Left", &B::Left, &B::SetLeft, [](const B& X) { return X.Left() != 0; }, -MaxControlSide,
              MaxControlSide)
          .Enum<TKivBackImageMode>("Mode", &B::Mode, &B::SetMode,
                                   [](const B& X) { return X.Mode() != pbmStretch; })
          .Integer(
              "Right", &B::Right, &B::SetRight, [](const B& X) { return X.Right() != 0; }, -MaxControlSide,
              MaxControlSide)
          .Integer(
              "Top", &B::Top, &B::SetTop, [](const B& X) { return X.Top() != 0; }, -MaxControlSide,
              MaxControlSide)
          .Build();
  return Info;
}

template <class TValue>
void TBackImage::Change(TValue& Field, TValue Value) {
  // Setting the same value returns here, so DoChanged is not called.
  if (Field == Value) return;
  Field = Value;
  DoChanged();
}

void TBackImage::SetBottom(int Value) { Change(FBottom, Value); }
void TBackImage::SetDrawQuality(TCanvasStretchQuality Value) { Change(FDrawQuality, Value); }
void TBackImage::SetInside(bool Value) { Change(FInside, Value); }
void TBackImage::SetLeft(int Value) { Change(FLeft, Value); }
void TBackImage::SetMode(TKivBackImageMode Value) { Change(FMode, Value); }
void TBackImage::SetRight(int Value) { Change(FRight, Value); }
void TBackImage::SetTop(int Value) { Change(FTop, Value); }

TRectF TBackImage::Bounds() const {
  // A nonzero Right or Bottom is taken as the edge as it stands; zero places the edge one image
  // extent past Left or Top. For example, Left 10, Right 0 and a 200-pixel-wide image give Right
  // 210.
  const float R = FRight != 0 ? float(FRight) : float(FLeft + Width());
  const float B = FBottom != 0 ? float(FBottom) : float(FTop + Height());
  return RectF(float(FLeft), float(FTop), R, B);
}

// Each side is rounded, and DoChanged runs once even when nothing differs.
void TBackImage::SetBounds(const TRectF& Value) {
  FLeft = Round(Value.Left);
  FTop = Round(Value.Top);
  FRight = Round(Value.Right);
  FBottom = Round(Value.Bottom);
  DoChanged();
}

void TBackImage::Assign(const TPersistent& Source) {
  // The fields are set without notifying; any notification comes from TKivPicture::Assign. A
  // source that is not a back image copies only the base picture.
  if (const auto* Other = dynamic_cast<const TBackImage*>(&Source)) {
    FBottom = Other->FBottom;
    FDrawQuality = Other->FDrawQuality;
    FInside = Other->FInside;
    FLeft = Other->FLeft;
    FMode = Other->FMode;
    FRight = Other->FRight;
    FTop = Other->FTop;
  }
  TKivPicture::Assign(Source);
}

}  // namespace kiv
