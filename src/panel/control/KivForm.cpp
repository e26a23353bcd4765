#include "kiv/panel/control/KivForm.h"

#include <QWidget>

#include "kiv/component/ClassBuilder.h"

namespace kiv {

const TClassInfo& TKivForm::StaticClassInfo() {
  static const TClassInfo Info = TClassBuilder<TKivForm>("TKivForm", &TComponent::StaticClassInfo()).Build();
  return Info;
}

TKivForm::TKivForm(TComponent* AOwner) : TComponent(AOwner), FWidget(std::make_unique<QWidget>()) {}

// The window goes first: Qt deletes the panel widgets inside it, and the
// panels, owned as components, follow.
TKivForm::~TKivForm() { FWidget.reset(); }

int TKivForm::Width() const { return FWidget->width(); }
int TKivForm::Height() const { return FWidget->height(); }
void TKivForm::SetSize(int AWidth, int AHeight) { FWidget->resize(AWidth, AHeight); }

}  // namespace kiv
