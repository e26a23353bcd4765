#pragma once
// Options of editing a shape's text in place. The editor control itself
// comes with the keyboard and mouse editing.
#include <cstdint>

#include "kiv/component/Persistent.h"
#include "kiv/platform/KivInput.h"
#include "kiv/tree/TreeTypes.h"

namespace kiv {

enum TTreeTextEditorMode : std::uint8_t { tteKey, tteMouse, tteBoth };

// A key with its modifier bits.
using TShortCut = std::uint16_t;

/// Options of editing a shape's text in place.
class TTreeTextEditor : public TPersistent {
  KIV_PERSISTENT(TTreeTextEditor)

 public:
  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool Value) { FEnabled = Value; }
  TTreeTextEditorMode Mode() const { return FMode; }
  void SetMode(TTreeTextEditorMode Value) { FMode = Value; }
  // Starts editing in a mouse mode.
  TMouseButton MouseButton() const { return FMouse; }
  void SetMouseButton(TMouseButton Value) { FMouse = Value; }
  // Starts editing and, inside the editor, commits (F2 at first).
  TShortCut ShortCut() const { return FShortCut; }
  void SetShortCut(TShortCut Value) { FShortCut = Value; }
  bool UseNodeFont() const { return FUseNodeFont; }
  void SetUseNodeFont(bool Value) { FUseNodeFont = Value; }
  bool UseNodeFormat() const { return FUseNodeFormat; }
  void SetUseNodeFormat(bool Value) { FUseNodeFormat = Value; }
  bool UseNodeSize() const { return FUseNodeSize; }
  void SetUseNodeSize(bool Value) { FUseNodeSize = Value; }

  void Assign(const TPersistent& Source) override;

 private:
  bool FEnabled = true;
  TTreeTextEditorMode FMode = tteKey;
  TMouseButton FMouse = mbLeft;
  TShortCut FShortCut = 113;
  bool FUseNodeFont = false;
  bool FUseNodeFormat = false;
  bool FUseNodeSize = true;
};

}  // namespace kiv

KIV_ENUM_NAMES(kiv::TTreeTextEditorMode, "tteKey", "tteMouse", "tteBoth")
