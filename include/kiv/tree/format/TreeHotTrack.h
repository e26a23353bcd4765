#pragma once
// How a shape under the mouse looks outside designing mode.
#include <memory>

#include "kiv/canvas/attributes/KivFont.h"
#include "kiv/canvas/attributes/KivPen.h"
#include "kiv/tree/base/TreeTypes.h"

namespace kiv {

class ITreeHost;

/// A font whose default style is underlined.
class TKivHotTrackFont : public TKivFont {
  KIV_PERSISTENT(TKivHotTrackFont)

 public:
  explicit TKivHotTrackFont(TNotifyEvent ChangedEvent = {});
};

/// How a shape under the mouse looks outside designing mode.
class TTreeHotTrack : public TPersistent {
  KIV_PERSISTENT(TTreeHotTrack)

 public:
  explicit TTreeHotTrack(ITreeHost* ATree);
  ~TTreeHotTrack() override;

  bool Active() const { return FActive; }
  // Repaints.
  void SetActive(bool Value);
  TKivPen& Border() { return *FBorder; }
  void SetBorder(const TKivPen& Value) { FBorder->Assign(Value); }
  TKivHotTrackFont& Font() { return *FFont; }
  void SetFont(const TKivFont& Value) { FFont->Assign(Value); }
  bool HotLink() const { return FHotLink; }
  void SetHotLink(bool Value) { FHotLink = Value; }
  bool UseBorder() const { return FUseBorder; }
  void SetUseBorder(bool Value) { FUseBorder = Value; }
  bool UseFont() const { return FUseFont; }
  void SetUseFont(bool Value) { FUseFont = Value; }

  void Assign(const TPersistent& Source) override;

 private:
  bool FActive = false;
  std::unique_ptr<TKivPen> FBorder;
  std::unique_ptr<TKivHotTrackFont> FFont;
  bool FHotLink = true;
  bool FUseBorder = false;
  bool FUseFont = false;
  ITreeHost* ITree;
};

}  // namespace kiv
