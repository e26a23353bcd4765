#pragma once
// Per-corner styles of a rounded rectangle.
#include <cstdint>
#include <memory>

#include "kiv/canvas/attributes/KivNotify.h"
#include "kiv/component/EnumNames.h"
#include "kiv/component/Persistent.h"

namespace kiv {

enum TKivCornerStyle : std::uint8_t { cosRound, cosBevel, cosNone };

/// The style of one corner of a rounded rectangle.
class TKivCorner : public TPersistent {
  KIV_PERSISTENT(TKivCorner)

 public:
  explicit TKivCorner(TNotifyEvent Changed = {}) : FOnChange(std::move(Changed)) {}

  TKivCornerStyle Style() const { return FStyle; }
  void SetStyle(TKivCornerStyle Value);

  void SetChanged(TNotifyEvent Value) { FOnChange = std::move(Value); }

  // Copies the style, silently.
  void Assign(const TPersistent& Source) override;

 private:
  TKivCornerStyle FStyle = cosRound;
  TNotifyEvent FOnChange;
};

/// The four corner styles of a rounded rectangle.
class TKivCorners : public TPersistent {
  KIV_PERSISTENT(TKivCorners)

 public:
  explicit TKivCorners(TNotifyEvent Changed = {});

  TKivCorner& LeftBottom() const { return *FLeftBottom; }
  TKivCorner& LeftTop() const { return *FLeftTop; }
  TKivCorner& RightBottom() const { return *FRightBottom; }
  TKivCorner& RightTop() const { return *FRightTop; }
  // Writing a corner copies its style.
  void SetLeftBottom(const TKivCorner& Value) { FLeftBottom->SetStyle(Value.Style()); }
  void SetLeftTop(const TKivCorner& Value) { FLeftTop->SetStyle(Value.Style()); }
  void SetRightBottom(const TKivCorner& Value) { FRightBottom->SetStyle(Value.Style()); }
  void SetRightTop(const TKivCorner& Value) { FRightTop->SetStyle(Value.Style()); }

  void SetChanged(const TNotifyEvent& Value);

  // Copies the four styles, silently.
  void Assign(const TPersistent& Source) override;

 private:
  std::unique_ptr<TKivCorner> FLeftBottom;
  std::unique_ptr<TKivCorner> FLeftTop;
  std::unique_ptr<TKivCorner> FRightBottom;
  std::unique_ptr<TKivCorner> FRightTop;
};

}  // namespace kiv

KIV_ENUM_NAMES(kiv::TKivCornerStyle, "cosRound", "cosBevel", "cosNone")
