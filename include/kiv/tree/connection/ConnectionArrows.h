#pragma once
// Arrow heads at the ends of a connection: a style, a size, an outline pen
// and a fill, each created on first read. Changes repaint the connection that
// owns (or, for the tree's template arrows, currently draws with) the arrow.
#include <memory>

#include "kiv/canvas/attributes/KivBrush.h"
#include "kiv/canvas/attributes/KivPen.h"
#include "kiv/component/Persistent.h"
#include "kiv/tree/connection/ConnectionTypes.h"

namespace kiv {

class TTreeConnection;

/// The fill of an arrow head: opaque black unless changed.
class TConnectionArrowBrush : public TKivBrush {
  KIV_PERSISTENT(TConnectionArrowBrush)

 public:
  explicit TConnectionArrowBrush(TNotifyEvent OnChangeEvent = {});
};

/// An arrow head at one end of a connection: style, size, outline and fill.
class TConnectionArrow : public TPersistent {
  KIV_PERSISTENT(TConnectionArrow)

 public:
  TConnectionArrow(TTreeConnection* AOwner, TConnectionArrowStyle ADefaultStyle);
  ~TConnectionArrow() override;

  TKivPen& Border();
  const TKivPen* BorderIfAny() const { return FBorder.get(); }
  // Copies Value into the (created) pen; none destroys it.
  void SetBorder(const TKivPen* Value);
  TConnectionArrowBrush& Brush();
  const TConnectionArrowBrush* BrushIfAny() const { return FBrush.get(); }
  void SetBrush(const TKivBrush* Value);
  // The brush's back colour: the fill of a solid head.
  TAlphaColor BackColor() { return Brush().BackColor(); }
  void SetBackColor(TAlphaColor Value) { Brush().SetBackColor(Value); }
  int Size() const { return FSize; }
  void SetSize(int Value);
  TConnectionArrowStyle Style() const { return FStyle; }
  void SetStyle(TConnectionArrowStyle Value);

  // The connection that draws the arrow and hears of its changes.
  TTreeConnection* Owner() const { return IOwner; }
  void SetOwner(TTreeConnection* Value) { IOwner = Value; }

  // Draws the head at the point's calculated position, turned by Angle
  // degrees (0 points toward +X), on the owner's tree; nothing when its box
  // lies outside the visible area.
  void Draw(const TConnectionPoint& Point, int Angle);

  // Brush, border (copied or removed), size and style of another arrow.
  void Assign(const TPersistent& Source) override;

  const TConnectionArrowStyle DefaultStyle;

 private:
  void Changed(TPersistent* Sender);
  TNotifyEvent ChangedCallback();

  std::unique_ptr<TKivPen> FBorder;
  std::unique_ptr<TConnectionArrowBrush> FBrush;
  int FSize = 4;
  TConnectionArrowStyle FStyle;
  TTreeConnection* IOwner;
};

/// The start arrow: none unless set.
class TConnectionArrowFrom : public TConnectionArrow {
  KIV_PERSISTENT(TConnectionArrowFrom)

 public:
  explicit TConnectionArrowFrom(TTreeConnection* AOwner) : TConnectionArrow(AOwner, casNone) {}
};

/// The end arrow: a solid head unless set.
class TConnectionArrowTo : public TConnectionArrow {
  KIV_PERSISTENT(TConnectionArrowTo)

 public:
  explicit TConnectionArrowTo(TTreeConnection* AOwner) : TConnectionArrow(AOwner, casSolid) {}
};

}  // namespace kiv
