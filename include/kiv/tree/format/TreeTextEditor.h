#pragma once
// Options of editing a shape's text in place, and the editor control they
// apply to (the tree's edit/ folder drives it).
#include <QPointer>
#include <cstdint>

#include "kiv/component/Persistent.h"
#include "kiv/platform/KivInput.h"
#include "kiv/tree/base/TreeTypes.h"

class QPlainTextEdit;

namespace kiv {

enum TTreeTextEditorMode : std::uint8_t { tteKey, tteMouse, tteBoth };

// A key code with its modifier bits (see KeyShortCut.h).
using TShortCut = std::uint16_t;

/// Options of editing a shape's text in place.
class TTreeTextEditor : public TPersistent {
  KIV_PERSISTENT(TTreeTextEditor)

 public:
  TTreeTextEditor();
  ~TTreeTextEditor() override;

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

  // The editor control, or none before the first edit.
  QPlainTextEdit* Memo() const;
  // The editor control, made on first use: no parent, no scroll bars.
  QPlainTextEdit& EnsureMemo();

  // The options, not the control.
  void Assign(const TPersistent& Source) override;

 private:
  // Qt destroys the editor with a parent widget that goes while it edits.
  QPointer<QPlainTextEdit> FMemo;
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
