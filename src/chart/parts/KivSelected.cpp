// TKivSelected: the hover pen and its stored form.
#include "kiv/chart/parts/KivSelected.h"

#include "kiv/component/ClassBuilder.h"

namespace kiv {

// Hover is stored as a nested object whose own class info supplies its fields.
const TClassInfo& TKivSelected::StaticClassInfo() {
  static const TClassInfo Info =
      TClassBuilder<TKivSelected>("TKivSelected", &TPersistent::StaticClassInfo())
          .Object(
              "Hover", [](const TKivSelected& S) -> const TPersistent* { return &S.Hover(); },
              [](TKivSelected& S) -> TPersistent& { return S.Hover(); })
          .Build();
  return Info;
}

// The hover pen is made without a change callback, unlike the callout's pens; its width default is
// set to 2.
TKivSelected::TKivSelected() : FHover(std::make_unique<TKivPen>()) {
  FHover->SetDefaultColor(0xFF1E90FF);
  FHover->SetDefaultWidth(2);
}

TKivSelected::~TKivSelected() = default;

// Only the hover pen is copied; a source that is not a TKivSelected goes to TPersistent::Assign.
void TKivSelected::Assign(const TPersistent& Source) {
  const auto* Other = dynamic_cast<const TKivSelected*>(&Source);
  if (!Other) return TPersistent::Assign(Source);
  FHover->Assign(*Other->FHover);
}

}  // namespace kiv
