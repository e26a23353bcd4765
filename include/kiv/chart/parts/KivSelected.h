#pragma once
// TKivSelected: the hover highlight of a chart element: the pen that frames
// the element while the mouse is over it, and which part is hovered.
#include <memory>

#include "kiv/canvas/attributes/KivPen.h"
#include "kiv/component/Persistent.h"

namespace kiv {

class TKivSelected : public TPersistent {
  KIV_PERSISTENT(TKivSelected)

 public:
  // The hover pen: visible, 2 pixels of blue. Changing it repaints nothing.
  TKivSelected();
  ~TKivSelected() override;

  TKivPen& Hover() const { return *FHover; }
  // Writing copies.
  void SetHover(const TKivPen& Value) { FHover->Assign(Value); }
  // The part under the mouse, -1 for none.
  int HoverIndex() const { return FHoverIndex; }
  void SetHoverIndex(int Value) { FHoverIndex = Value; }

  // Copies the hover pen.
  void Assign(const TPersistent& Source) override;

 private:
  int FHoverIndex = -1;
  std::unique_ptr<TKivPen> FHover;
};

}  // namespace kiv
