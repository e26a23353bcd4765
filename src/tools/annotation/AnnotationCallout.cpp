// TAnnotationCallout: its point, defaults, copying and stored form.
#include "kiv/tools/annotation/AnnotationCallout.h"

#include "kiv/component/ClassBuilder.h"
#include "platform/KivLimits.h"

namespace kiv {

// Adds Visible and the three position coordinates to the properties inherited from TCallout. Each
// position is stored only when non-zero and is read within ±MaxControlSide. Visible is stored only
// when true, the opposite of the default the constructor sets.
const TClassInfo& TAnnotationCallout::StaticClassInfo() {
  using T = TAnnotationCallout;
  static const TClassInfo Info =
      TClassBuilder<T>("TAnnotationCallout", &TCallout::StaticClassInfo())
          .Boolean("Visible", &T::Visible, &T::SetVisible, [](const T& C) { return C.Visible(); })
          .Integer(
              "XPosition", &T::XPosition, &T::SetXPosition, [](const T& C) { return C.XPosition() != 0; },
              -MaxControlSide, MaxControlSide)
          .Integer(
              "YPosition", &T::YPosition, &T::SetYPosition, [](const T& C) { return C.YPosition() != 0; },
              -MaxControlSide, MaxControlSide)
          .Integer(
              "ZPosition", &T::ZPosition, &T::SetZPosition, [](const T& C) { return C.ZPosition() != 0; },
              -MaxControlSide, MaxControlSide)
          .Build();
  return Info;
}

TAnnotationCallout::TAnnotationCallout(TNotifyEvent OnChange) : TCallout(std::move(OnChange)) {
  // Quiet holds FOnChange while the defaults below are set, so setting them is kept apart from the
  // change event.
  TDetachedNotify Quiet(FOnChange);
  SetVisible(false);
  Arrow().SetDefaultVisible(false);
}

void TAnnotationCallout::Assign(const TPersistent& Source) {
  // Positions are copied only from another annotation callout; TCallout::Assign runs afterwards
  // for any source.
  if (const auto* Other = dynamic_cast<const TAnnotationCallout*>(&Source)) {
    FXPosition = Other->FXPosition;
    FYPosition = Other->FYPosition;
    FZPosition = Other->FZPosition;
  }
  TCallout::Assign(Source);
}

}  // namespace kiv
