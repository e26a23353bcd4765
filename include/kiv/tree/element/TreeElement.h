#pragma once
// TCustomTreeElement: what node shapes and connections share: the tree that
// shows them, a text (a single string until more is needed), a font, a
// cursor and user data. Sub-objects are created on first read.
#include <QString>
#include <memory>

#include "kiv/component/Component.h"
#include "kiv/platform/KivCursor.h"
#include "kiv/tree/base/TreeHost.h"
#include "kiv/tree/base/TreeTypes.h"
#include "kiv/tree/element/ElementFont.h"
#include "kiv/tree/element/ElementText.h"

namespace kiv {

class TKivFont;
class TNotifyEvent;

/// What node shapes and connections share: tree, text, font, cursor and user data.
class TCustomTreeElement : public TComponent {
  KIV_PERSISTENT(TCustomTreeElement)

 public:
  explicit TCustomTreeElement(TComponent* AOwner);
  ~TCustomTreeElement() override;

  // ---- virtual operations ----
  // Change handler of every owned attribute: repaints the tree.
  virtual void ElementChanged(TPersistent* Sender);
  // The tree that shows the element (the tree control converts to its host).
  virtual void SetTree(ITreeHost* Value);
  // Selection handles; none in the base.
  virtual void DrawHandles() {}

  TCustomTree* Tree() const { return FTree ? FTree->TreeControl() : nullptr; }
  // The tree as the element's layers see it; none outside a tree.
  ITreeHost* Host() const { return FTree; }
  // Asks the tree, if any, to repaint.
  void Repaint();

  TCursor Cursor() const { return FCursor; }
  void SetCursor(TCursor Value) { FCursor = Value; }
  void* Data() const { return FData; }
  void SetData(void* Value) { FData = Value; }

  // Created on first read, as a copy of the tree's global font; a shared
  // font is copied into an own one first.
  TKivFont& Font();
  const TKivFont* FontIfAny() const { return FFont.Get(); }
  // Copies Value into the (created) font; none destroys it.
  void SetFont(const TKivFont* Value);
  // Reads Value's font, shared with the other elements given it, until the
  // font is changed through Font(). Shows as SetFont would.
  void ShareFont(const TSharedFont& Value);
  // The own font, else the tree's global font, else the own font, created.
  const TKivFont& EffectiveFont();

  // Created on first read; the single text string becomes its first line.
  TTreeStrings& Text();
  const TTreeStrings* TextIfAny() const { return FText.Strings(); }
  // Copies Value into the (created) text; none destroys it.
  void SetText(const TTreeStrings* Value);
  QString SimpleText() const;
  void SetSimpleText(const QString& Value);
  // Makes Line the whole text (a text object goes) without notifying: the
  // label of an element the tree has just made.
  void ReplaceTextSilently(const QString& Line) { FText.SetSingle(Line); }
  int TextLineCount() const;
  THorizTextAlign HorizTextAlign() const;
  void SetHorizTextAlign(THorizTextAlign Value);
  TVertTextAlign VertTextAlign() const;
  void SetVertTextAlign(TVertTextAlign Value);

  // ---- stored forms ----
  // The tree is the parent; a stored element joins it once it is read.
  TComponent* GetParentComponent() const override;
  bool HasParent() const override { return true; }
  void SetParentComponent(TComponent* Parent) override;
  void Loaded() override;
  // Reads the legacy HorizTextAlign and VertTextAlign entries.
  void DefineProperties(TFiler& Filer) override;

  // Cursor, data, font and text of another element.
  void Assign(const TPersistent& Source) override;

 protected:
  // The text object for writing: created when the single string is not
  // empty, so that a stored form carries it.
  const TTreeStrings* StoredText() const;
  // The single text string, while no text object exists.
  QString TextString() const { return FText.Single().toString(); }
  // Cursor, font and text of Source, silently; a text object of this
  // element gives way to Source's single string.
  void AssignElementFormat(const TCustomTreeElement& Source);

 private:
  TTreeStrings& EnsureText() const;
  // What the own font calls on a change.
  TNotifyEvent FontChangeHandler();

  TElementFont FFont;
  // The single text string while it is all the text; the text object once
  // one is made.
  mutable TElementText FText;
  void* FData = nullptr;
  ITreeHost* FTree = nullptr;
  TCursor FCursor = crDefault;
};

}  // namespace kiv
