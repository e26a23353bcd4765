#pragma once
// TKivControl: the control base that hosts a panel in a QWidget and forwards
// Qt's events to the panel's virtual operations.

namespace kiv {

class TKivControl {
 public:
  virtual ~TKivControl() = default;

  // Asks for a repaint at the next paint event. Panels override it to mark
  // their canvas dirty as well, so a buffered panel draws anew.
  virtual void Repaint() = 0;
};

}  // namespace kiv
