#pragma once
// TKivPen: how lines are drawn. The colour lives in a fill brush created on
// first use, which can also carry a gradient.
#include <cstdint>
#include <memory>

#include "kiv/canvas/attributes/KivBrush.h"
#include "kiv/canvas/attributes/KivNotify.h"
#include "kiv/component/EnumNames.h"
#include "kiv/component/Persistent.h"
#include "kiv/platform/KivColor.h"

namespace kiv {

enum TPenStyle : std::uint8_t {
  psSolid,
  psDash,
  psDot,
  psDashDot,
  psDashDotDot,
  psClear,
  psInsideFrame,
  psUserStyle,
  psAlternate
};

enum TPenMode : std::uint8_t {
  pmBlack,
  pmWhite,
  pmNop,
  pmNot,
  pmCopy,
  pmNotCopy,
  pmMergePenNot,
  pmMaskPenNot,
  pmMergeNotPen,
  pmMaskNotPen,
  pmMerge,
  pmNotMerge,
  pmMask,
  pmNotMask,
  pmXor,
  pmNotXor
};

enum TPenEndStyle : std::uint8_t { esRound, esSquare, esFlat };
enum TPenJoinStyle : std::uint8_t { jsRound, jsBevel, jsMitter };

/// How lines are drawn: colour (or a gradient fill), width, style, ends and joins.
class TKivPen : public TPersistent {
  KIV_PERSISTENT(TKivPen)

 public:
  explicit TKivPen(TNotifyEvent OnChangeEvent = {});
  ~TKivPen() override;

  // Reads and writes the fill's colour (creating the fill).
  TAlphaColor Color() const;
  void SetColor(TAlphaColor Value);
  // The same from a QColor or a named Qt colour (Qt::yellow).
  void SetColor(QtColorValue auto Value) { SetColor(FromQColor(Value)); }
  // Raster mode: kept, but not used when drawing.
  TPenMode Mode() const { return FMode; }
  void SetMode(TPenMode Value);
  TPenStyle Style() const { return FStyle; }
  void SetStyle(TPenStyle Value);
  float Width() const { return FWidth; }
  void SetWidth(float Value);
  TPenEndStyle EndStyle() const { return FEndStyle; }
  void SetEndStyle(TPenEndStyle Value);
  TPenJoinStyle JoinStyle() const { return FJoinStyle; }
  void SetJoinStyle(TPenJoinStyle Value);
  bool SmallDots() const { return FSmallDots; }
  void SetSmallDots(bool Value);
  // Extra gap between small dots.
  int SmallSpace() const { return FSmallSpace; }
  void SetSmallSpace(int Value);
  bool Visible() const { return FVisible; }
  void SetVisible(bool Value);

  // Created on first read: solid, opaque black.
  TKivBrush& Fill() { return EnsureFill(); }
  const TKivBrush* FillIfAny() const { return FFill.get(); }
  // Copies the given brush into the fill; none frees the fill.
  void SetFill(const TKivBrush* Value);

  const TNotifyEvent& OnChange() const { return FOnChange; }
  // Also rewires the fill.
  void SetOnChange(TNotifyEvent Value);

  // Half the width in whole pixels (ties to even); 0 for an invisible pen or
  // a width up to 1.
  int HalfWidth() const;
  void Hide() { SetVisible(false); }
  void Show() { SetVisible(true); }
  // The fill exists and its gradient is visible.
  bool IsGradientVisible() const;

  // For owners: the value together with its stored default, silently.
  void SetDefaultColor(TAlphaColor AColor);
  void SetDefaultEndStyle(TPenEndStyle AStyle);
  void SetDefaultVisible(bool AVisible);
  void SetDefaultWidth(float AWidth);

  // The values a stored form leaves out.
  TPenEndStyle DefaultEnd() const { return FDefaultEnd; }
  TPenJoinStyle DefaultJoin() const { return FDefaultJoin; }
  bool DefaultVisible() const { return FDefaultVisible; }
  float DefaultWidth() const { return FDefaultWidth; }

  // Copies from another pen only (all but Mode); other sources are ignored.
  void Assign(const TPersistent& Source) override;

 protected:
  void DoChanged() { DoNotify(FOnChange, this); }

 private:
  TKivBrush& EnsureFill() const;
  template <class TValue>
  void Change(TValue& Field, TValue Value);

  TPenMode FMode = pmCopy;
  TPenStyle FStyle = psSolid;
  float FWidth = 1;
  TNotifyEvent FOnChange;
  TPenEndStyle FEndStyle = esRound;
  TPenJoinStyle FJoinStyle = jsRound;
  bool FSmallDots = false;
  int FSmallSpace = 0;
  bool FVisible = true;
  TPenEndStyle FDefaultEnd = esRound;
  TPenJoinStyle FDefaultJoin = jsRound;
  bool FDefaultVisible = true;
  float FDefaultWidth = 1;
  // Created by the first read, also through a const getter.
  mutable std::unique_ptr<TKivBrush> FFill;
};

/// A pen that starts hidden; Visible is stored when true.
class TKivHiddenPen : public TKivPen {
  KIV_PERSISTENT(TKivHiddenPen)

 public:
  explicit TKivHiddenPen(TNotifyEvent OnChangeEvent = {});
};

/// A pen that starts dark grey.
class TDarkGrayPen : public TKivPen {
  KIV_PERSISTENT(TDarkGrayPen)

 public:
  explicit TDarkGrayPen(TNotifyEvent OnChangeEvent = {});
};

/// A pen that starts white.
class TWhitePen : public TKivPen {
  KIV_PERSISTENT(TWhitePen)

 public:
  explicit TWhitePen(TNotifyEvent OnChangeEvent = {});
};

}  // namespace kiv

KIV_ENUM_NAMES(kiv::TPenStyle, "psSolid", "psDash", "psDot", "psDashDot", "psDashDotDot", "psClear",
               "psInsideFrame", "psUserStyle", "psAlternate")
KIV_ENUM_NAMES(kiv::TPenMode, "pmBlack", "pmWhite", "pmNop", "pmNot", "pmCopy", "pmNotCopy", "pmMergePenNot",
               "pmMaskPenNot", "pmMergeNotPen", "pmMaskNotPen", "pmMerge", "pmNotMerge", "pmMask",
               "pmNotMask", "pmXor", "pmNotXor")
KIV_ENUM_NAMES(kiv::TPenEndStyle, "esRound", "esSquare", "esFlat")
KIV_ENUM_NAMES(kiv::TPenJoinStyle, "jsRound", "jsBevel", "jsMitter")
