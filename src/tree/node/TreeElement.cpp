/*
 * Base of tree elements, with a cursor and an optional own font and text, each created only on
 * first use. Text is held either as the single string FTextString or as a TTreeStrings object;
 * EnsureText moves the string into a new object. Font and text edits end in ElementChanged, which
 * repaints through the tree. When an element is loaded, its parent tree waits in ILoadingTree and
 * is attached only in Loaded.
 */
#include "kiv/tree/node/TreeElement.h"

#include "kiv/canvas/attributes/KivFont.h"
#include "kiv/component/ClassBuilder.h"
#include "kiv/tree/Tree.h"
#include "kiv/tree/node/TreeStrings.h"

namespace kiv {

TCustomTreeElement::TCustomTreeElement(TComponent* AOwner) : TComponent(AOwner) {}

TCustomTreeElement::~TCustomTreeElement() = default;

const TClassInfo& TCustomTreeElement::StaticClassInfo() {
  using E = TCustomTreeElement;
  static const TClassInfo Info =
      TClassBuilder<E>("TCustomTreeElement", &TComponent::StaticClassInfo())
          .Integer(
              "Cursor", &E::Cursor, &E::SetCursor, [](const E& X) { return X.Cursor() != crDefault; }, -32768,
              32767)
          .Object("Font", &E::FontIfAny, [](E& X) -> TKivFont& { return X.Font(); })
          .Object("Text", &E::StoredText, [](E& X) -> TTreeStrings& { return X.Text(); })
          .Build();
  return Info;
}

void TCustomTreeElement::ElementChanged(TPersistent*) { Repaint(); }

void TCustomTreeElement::SetTree(TCustomTree* Value) { FTree = Value; }

void TCustomTreeElement::Repaint() {
  if (FTree) FTree->Invalidate();
}

// On first use the font is copied from the tree's global font when there is a tree, and its change
// handler routes later edits to ElementChanged.
TKivFont& TCustomTreeElement::Font() {
  if (!FFont) {
    FFont = std::make_unique<TKivFont>();
    if (FTree) FFont->Assign(FTree->GlobalFormat().Font());
    FFont->SetOnChange([this](TPersistent* Sender) { ElementChanged(Sender); });
  }
  return *FFont;
}

// A null Value drops the element's own font, so EffectiveFont falls back to the tree's font;
// without an own font nothing happens.
void TCustomTreeElement::SetFont(const TKivFont* Value) {
  if (Value) {
    Font().Assign(*Value);
    ElementChanged(FFont.get());
  } else if (FFont) {
    FFont.reset();
    ElementChanged(nullptr);
  }
}

// Creates no font while either an own font or the tree can supply one.
const TKivFont& TCustomTreeElement::EffectiveFont() {
  if (FFont) return *FFont;
  if (FTree) return FTree->GlobalFormat().Font();
  return Font();
}

TTreeStrings& TCustomTreeElement::Text() { return EnsureText(); }

// This method is const so that StoredText can call it. The single string becomes the first line
// and is then cleared, so the text is not held twice.
TTreeStrings& TCustomTreeElement::EnsureText() const {
  if (!FText) {
    auto* Self = const_cast<TCustomTreeElement*>(this);
    FText = std::make_unique<TTreeStrings>(Self);
    if (!FTextString.isEmpty()) {
      // Moved silently: the element shows the same text as before.
      FText->SetLines({FTextString});
      Self->FTextString.clear();
    }
  }
  return *FText;
}

// Returns null, which leaves Text out of the stored form, only when neither text form holds
// anything; otherwise the string is promoted first.
const TTreeStrings* TCustomTreeElement::StoredText() const {
  if (FText || !FTextString.isEmpty()) return &EnsureText();
  return nullptr;
}

void TCustomTreeElement::SetText(const TTreeStrings* Value) {
  if (Value) {
    Text().Assign(*Value);
    ElementChanged(FText.get());
  } else if (FText) {
    FText.reset();
    ElementChanged(nullptr);
  }
}

QString TCustomTreeElement::SimpleText() const {
  if (FText && FText->Count() > 0) return FText->Strings(0);
  return FTextString;
}

void TCustomTreeElement::SetSimpleText(const QString& Value) {
  if (Value == SimpleText()) return;
  if (!FText)
    FTextString = Value;
  else if (FText->Count() == 0)
    FText->Add(Value);
  else
    FText->SetStrings(0, Value);
  ElementChanged(FText.get());
}

int TCustomTreeElement::TextLineCount() const {
  if (FText) return FText->Count();
  return FTextString.isEmpty() ? 0 : 1;
}

// Without a text object the alignment reads as centered, so setting it to center creates nothing,
// while any other value creates the object.
THorizTextAlign TCustomTreeElement::HorizTextAlign() const { return FText ? FText->HorizAlign() : htaCenter; }

void TCustomTreeElement::SetHorizTextAlign(THorizTextAlign Value) {
  if (Value != HorizTextAlign()) Text().SetHorizAlign(Value);
}

TVertTextAlign TCustomTreeElement::VertTextAlign() const { return FText ? FText->VertAlign() : vtaCenter; }

void TCustomTreeElement::SetVertTextAlign(TVertTextAlign Value) {
  if (Value != VertTextAlign()) Text().SetVertAlign(Value);
}

TComponent* TCustomTreeElement::GetParentComponent() const { return FTree; }

void TCustomTreeElement::SetParentComponent(TComponent* Parent) {
  ILoadingTree = dynamic_cast<TCustomTree*>(Parent);
}

void TCustomTreeElement::Loaded() {
  TComponent::Loaded();
  if (ILoadingTree) {
    SetTree(ILoadingTree);
    ILoadingTree = nullptr;
  }
}

// Reads alignment entries only and never writes them; an unknown name falls back to center.
void TCustomTreeElement::DefineProperties(TFiler& Filer) {
  TComponent::DefineProperties(Filer);
  // Entries of older forms; the text object carries the alignment now.
  Filer.DefineProperty(
      "HorizTextAlign",
      [this](const TStoredValue& Value) {
        const std::string& Name = Value.AsIdent();
        SetHorizTextAlign(Name == "htaRight" ? htaRight : Name == "htaLeft" ? htaLeft : htaCenter);
      },
      {});
  Filer.DefineProperty(
      "VertTextAlign",
      [this](const TStoredValue& Value) {
        const std::string& Name = Value.AsIdent();
        SetVertTextAlign(Name == "vtaTop" ? vtaTop : Name == "vtaBottom" ? vtaBottom : vtaCenter);
      },
      {});
}

// Copies the cursor, font and text, but not FData. If Source has no text object and this element
// has one, the object is dropped and Source's single string is taken instead.
void TCustomTreeElement::AssignElementFormat(const TCustomTreeElement& Source) {
  FCursor = Source.FCursor;
  if (Source.FFont)
    Font().Assign(*Source.FFont);
  else
    FFont.reset();
  if (Source.FText) {
    Text().Assign(*Source.FText);
  } else if (FText) {
    FText.reset();
    FTextString = Source.FTextString;
  }
}

// A full copy, including FData and both text forms.
void TCustomTreeElement::Assign(const TPersistent& Source) {
  const auto* Other = dynamic_cast<const TCustomTreeElement*>(&Source);
  if (!Other) {
    TComponent::Assign(Source);
    return;
  }
  FCursor = Other->FCursor;
  FData = Other->FData;
  if (Other->FFont)
    Font().Assign(*Other->FFont);
  else
    FFont.reset();
  FTextString = Other->FTextString;
  if (Other->FText) {
    if (!FText) FText = std::make_unique<TTreeStrings>(this);
    FText->Assign(*Other->FText);
  } else {
    FText.reset();
  }
}

}  // namespace kiv
