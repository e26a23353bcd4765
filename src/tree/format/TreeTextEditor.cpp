/*
 * Holds the settings for in-place editing of shape text and registers them as streamed properties,
 * and it creates on demand the hidden text widget that edits the text. Each property is registered
 * with a getter, a setter and a lambda that is true when the value differs from one fixed value.
 * EnsureMemo creates the widget on its first call and returns that same widget afterwards. Assign
 * copies only the settings, never the widget.
 */
#include "kiv/tree/format/TreeTextEditor.h"

#include <QPlainTextEdit>

#include "kiv/component/ClassBuilder.h"
#include "panel/base/StreamedEnumNames.h"

namespace kiv {

const TClassInfo& TTreeTextEditor::StaticClassInfo() {
  using E = TTreeTextEditor;
  // Built once, on the first call, and shared by every instance. ShortCut accepts only values from
  // 0 to 0xFFFF.
  static const TClassInfo Info =
      TClassBuilder<E>("TTreeTextEditor", &TPersistent::StaticClassInfo())
          .Boolean("Enabled", &E::Enabled, &E::SetEnabled, [](const E& X) { return !X.Enabled(); })
          .Enum<TTreeTextEditorMode>("Mode", &E::Mode, &E::SetMode,
                                     [](const E& X) { return X.Mode() != tteKey; })
          .Enum<TMouseButton>("MouseButton", &E::MouseButton, &E::SetMouseButton,
                              [](const E& X) { return X.MouseButton() != mbLeft; })
          .Integer(
              "ShortCut", &E::ShortCut, &E::SetShortCut, [](const E& X) { return X.ShortCut() != 113; }, 0,
              0xFFFF)
          .Boolean("UseNodeSize", &E::UseNodeSize, &E::SetUseNodeSize,
                   [](const E& X) { return !X.UseNodeSize(); })
          .Boolean("UseNodeFormat", &E::UseNodeFormat, &E::SetUseNodeFormat,
                   [](const E& X) { return X.UseNodeFormat(); })
          .Boolean("UseNodeFont", &E::UseNodeFont, &E::SetUseNodeFont,
                   [](const E& X) { return X.UseNodeFont(); })
          .Build();
  return Info;
}

TTreeTextEditor::TTreeTextEditor() = default;

// The widget is created without a parent, so this object deletes it.
TTreeTextEditor::~TTreeTextEditor() { delete FMemo.data(); }

QPlainTextEdit* TTreeTextEditor::Memo() const { return FMemo.data(); }

// Scroll bars are turned off and the widget starts hidden. Later calls reuse the first widget.
QPlainTextEdit& TTreeTextEditor::EnsureMemo() {
  if (!FMemo) {
    FMemo = new QPlainTextEdit;
    FMemo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FMemo->hide();
  }
  return *FMemo;
}

void TTreeTextEditor::Assign(const TPersistent& Source) {
  const auto* Other = dynamic_cast<const TTreeTextEditor*>(&Source);
  // A source of any other type goes to the base class's Assign.
  if (!Other) return TPersistent::Assign(Source);
  FEnabled = Other->FEnabled;
  FMode = Other->FMode;
  FMouse = Other->FMouse;
  FShortCut = Other->FShortCut;
  FUseNodeFont = Other->FUseNodeFont;
  FUseNodeFormat = Other->FUseNodeFormat;
  FUseNodeSize = Other->FUseNodeSize;
}

}  // namespace kiv
