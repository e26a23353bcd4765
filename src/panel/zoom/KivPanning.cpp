/*
 * Publishes the two panning settings, each stored only when it differs from its default
 * (InsideBounds false, MouseWheel pmwNormal). Assign takes InsideBounds from another panning
 * object and ignores any other source.
 */
#include "panel/zoom/KivPanning.h"

#include "kiv/component/ClassBuilder.h"

namespace kiv {

const TClassInfo& TKivPanning::StaticClassInfo() {
  using P = TKivPanning;
  static const TClassInfo Info =
      TClassBuilder<P>("TKivPanning", &TZoomPanning::StaticClassInfo())
          .Boolean("InsideBounds", &P::InsideBounds, &P::SetInsideBounds,
                   [](const P& X) { return X.InsideBounds(); })
          .Enum<TMouseWheelStyle>("MouseWheel", &P::MouseWheel, &P::SetMouseWheel,
                                  [](const P& X) { return X.MouseWheel() != pmwNormal; })
          .Build();
  return Info;
}

void TKivPanning::Assign(const TPersistent& Source) {
  if (const auto* Other = dynamic_cast<const TKivPanning*>(&Source)) FInsideBounds = Other->FInsideBounds;
}

}  // namespace kiv
