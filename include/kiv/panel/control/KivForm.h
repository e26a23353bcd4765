#pragma once
// TKivForm: a top-level window that owns components. A panel created with a
// form as its owner starts no larger than 400 x 250 and no larger than the form.
#include <memory>

#include "kiv/component/Component.h"

class QWidget;

namespace kiv {

/// A top-level window that owns components.
class TKivForm : public TComponent {
  KIV_PERSISTENT(TKivForm)

 public:
  explicit TKivForm(TComponent* AOwner = nullptr);
  ~TKivForm() override;

  // The form's window; panels go into it or into its layouts.
  QWidget* Widget() const { return FWidget.get(); }
  int Width() const;
  int Height() const;
  void SetSize(int AWidth, int AHeight);

 private:
  std::unique_ptr<QWidget> FWidget;
};

}  // namespace kiv
