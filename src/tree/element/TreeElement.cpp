/*
 * Base of diagram elements: a cursor, a font and a text, any change to which repaints the
 * element's tree. The font is owned, shared or absent, an absent one standing for the tree's
 * default. The text is a single line or a TTreeStrings, and Font() or Text() turns the lighter
 * form into an owned object. While a stored form is read, SetParentComponent notes each element's
 * tree and Loaded sets it.
 */
#include "kiv/tree/element/TreeElement.h"

#include <unordered_map>

#include "kiv/canvas/attributes/KivFont.h"
#include "kiv/component/ClassBuilder.h"
#include "kiv/panel/control/KivPanelExtended.h"
#include "kiv/tree/base/TreeHost.h"
#include "kiv/tree/element/TreeStrings.h"
#include "platform/KivLimits.h"

namespace kiv {

namespace {

// The tree each element read from a stored form joins once it is loaded.
// Kept aside rather than in every element: only elements being read have one.
std::unordered_map<const TCustomTreeElement*, ITreeHost*>& LoadingTrees() {
  thread_local std::unordered_map<const TCustomTreeElement*, ITreeHost*> Trees;
  return Trees;
}

}  // namespace

TCustomTreeElement::TCustomTreeElement(TComponent* AOwner) : TComponent(AOwner) {}

TCustomTreeElement::~TCustomTreeElement() {
  // An element of a stored form that failed goes before it was loaded.
  if (!LoadingTrees().empty()) LoadingTrees().erase(this);
}

const TClassInfo& TCustomTreeElement::StaticClassInfo() {
  using E = TCustomTreeElement;
  // Built once; Cursor is stored only when not crDefault, while Font and Text are written from
  // FontIfAny and StoredText, which may give null.
  static const TClassInfo Info =
      TClassBuilder<E>("TCustomTreeElement", &TComponent::StaticClassInfo())
          .Integer(
              "Cursor", &E::Cursor, &E::SetCursor, [](const E& X) { return X.Cursor() != crDefault; },
              MinCursorId, MaxCursorId)
          .Object("Font", &E::FontIfAny, [](E& X) -> TKivFont& { return X.Font(); })
          .Object("Text", &E::StoredText, [](E& X) -> TTreeStrings& { return X.Text(); })
          .Build();
  return Info;
}

void TCustomTreeElement::ElementChanged(TPersistent*) { Repaint(); }

void TCustomTreeElement::SetTree(ITreeHost* Value) { FTree = Value; }

void TCustomTreeElement::Repaint() {
  if (FTree) FTree->Panel().Invalidate();
}

TKivFont& TCustomTreeElement::Font() {
  if (TKivFont* Own = FFont.Own()) return *Own;
  std::unique_ptr<TKivFont> Made;
  // A shared font is copied, so changing this element's font leaves the others sharing it as they
  // were.
  if (const TKivFont* Shared = FFont.Get()) {
    Made = std::make_unique<TKivFont>(*Shared, FontChangeHandler());
  } else {
    Made = std::make_unique<TKivFont>();
    if (FTree) Made->Assign(FTree->DefaultFont());
    Made->SetOnChange(FontChangeHandler());
  }
  // Taken before the move: Made is empty once FFont holds the font.
  TKivFont& Own = *Made;
  FFont.SetOwn(std::move(Made));
  return Own;
}

TNotifyEvent TCustomTreeElement::FontChangeHandler() {
  return [this](TPersistent* Sender) { ElementChanged(Sender); };
}

void TCustomTreeElement::SetFont(const TKivFont* Value) {
  if (Value) {
    // Outside a tree, a font made here would start from default values that
    // the copy replaces: it starts as the copy.
    if (!FFont.Get() && !FTree)
      FFont.SetOwn(std::make_unique<TKivFont>(*Value, FontChangeHandler()));
    else
      Font().Assign(*Value);
    ElementChanged(FFont.Own());
  } else if (FFont.Get()) {
    FFont.Reset();
    ElementChanged(nullptr);
  }
}

void TCustomTreeElement::ShareFont(const TSharedFont& Value) {
  FFont.Share(Value);
  ElementChanged(nullptr);
}

const TKivFont& TCustomTreeElement::EffectiveFont() {
  // Own or shared font first, then the tree's default; only outside a tree does this make an owned
  // font.
  if (const TKivFont* Read = FFont.Get()) return *Read;
  if (FTree) return FTree->DefaultFont();
  return Font();
}

TTreeStrings& TCustomTreeElement::Text() { return EnsureText(); }

TTreeStrings& TCustomTreeElement::EnsureText() const {
  if (!FText.Strings()) {
    auto Made = std::make_unique<TTreeStrings>(const_cast<TCustomTreeElement*>(this));
    // Moved silently: the element shows the same text as before.
    if (!FText.Single().isEmpty()) Made->SetLines({FText.Single().toString()});
    FText.SetStrings(std::move(Made));
  }
  return *FText.Strings();
}

const TTreeStrings* TCustomTreeElement::StoredText() const {
  if (const TTreeStrings* Own = FText.Strings()) return Own;
  if (FText.Single().isEmpty()) return nullptr;
  // Only ever read, and filled again before each use: writing a diagram
  // makes no text object for each single-line text.
  thread_local TTreeStrings StandIn;
  // The pointer holds this element's line only until the next call on the same thread.
  StandIn.SetLines({FText.Single().toString()});
  return &StandIn;
}

void TCustomTreeElement::SetText(const TTreeStrings* Value) {
  if (Value) {
    Text().Assign(*Value);
    ElementChanged(FText.Strings());
  } else if (FText.Strings()) {
    FText.Clear();
    ElementChanged(nullptr);
  }
}

QString TCustomTreeElement::SimpleText() const {
  if (const TTreeStrings* Own = FText.Strings()) return Own->Count() > 0 ? Own->Strings(0) : QString();
  return FText.Single().toString();
}

void TCustomTreeElement::SetSimpleText(const QString& Value) {
  // An unchanged value fires no event. Otherwise only the first line changes: lines A, B, C with
  // Value X become X, B, C; without a TTreeStrings, X stays a single line and the event carries
  // null.
  if (Value == SimpleText()) return;
  TTreeStrings* Own = FText.Strings();
  if (!Own)
    FText.SetSingle(Value);
  else if (Own->Count() == 0)
    Own->Add(Value);
  else
    Own->SetStrings(0, Value);
  ElementChanged(Own);
}

int TCustomTreeElement::TextLineCount() const {
  if (const TTreeStrings* Own = FText.Strings()) return Own->Count();
  return FText.Single().isEmpty() ? 0 : 1;
}

THorizTextAlign TCustomTreeElement::HorizTextAlign() const {
  return FText.Strings() ? FText.Strings()->HorizAlign() : htaCenter;
}

void TCustomTreeElement::SetHorizTextAlign(THorizTextAlign Value) {
  // Setting an alignment other than the current one makes a TTreeStrings, moving a single line
  // into it; htaCenter on plain text changes nothing.
  if (Value != HorizTextAlign()) Text().SetHorizAlign(Value);
}

TVertTextAlign TCustomTreeElement::VertTextAlign() const {
  return FText.Strings() ? FText.Strings()->VertAlign() : vtaCenter;
}

void TCustomTreeElement::SetVertTextAlign(TVertTextAlign Value) {
  if (Value != VertTextAlign()) Text().SetVertAlign(Value);
}

TComponent* TCustomTreeElement::GetParentComponent() const { return FTree ? &FTree->Panel() : nullptr; }

void TCustomTreeElement::SetParentComponent(TComponent* Parent) {
  // Called while a stored form is read: a tree parent is remembered until Loaded, any other parent
  // forgets it.
  if (auto* LoadingTree = dynamic_cast<ITreeHost*>(Parent))
    LoadingTrees()[this] = LoadingTree;
  else
    LoadingTrees().erase(this);
}

void TCustomTreeElement::Loaded() {
  TComponent::Loaded();
  // extract takes the entry out, so the map holds only elements still loading; with no entry FTree
  // stays as it was.
  if (auto Joining = LoadingTrees().extract(this)) SetTree(Joining.mapped());
}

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

void TCustomTreeElement::AssignElementFormat(const TCustomTreeElement& Source) {
  FCursor = Source.FCursor;
  if (const TKivFont* Theirs = Source.FontIfAny())
    Font().Assign(*Theirs);
  else
    FFont.Reset();
  if (const TTreeStrings* Theirs = Source.FText.Strings())
    Text().Assign(*Theirs);
  else if (FText.Strings())
    FText.SetSingle(Source.FText.Single());
}

void TCustomTreeElement::Assign(const TPersistent& Source) {
  const auto* Other = dynamic_cast<const TCustomTreeElement*>(&Source);
  if (!Other) {
    TComponent::Assign(Source);
    return;
  }
  FCursor = Other->FCursor;
  // Unlike AssignElementFormat, the data comes too, and a single line is always taken over.
  FData = Other->FData;
  if (const TKivFont* Theirs = Other->FontIfAny())
    Font().Assign(*Theirs);
  else
    FFont.Reset();
  if (const TTreeStrings* Theirs = Other->FText.Strings()) {
    // Made directly rather than through Text(): Assign overwrites everything, so this element's
    // single line need not be moved in first.
    if (!FText.Strings()) FText.SetStrings(std::make_unique<TTreeStrings>(this));
    FText.Strings()->Assign(*Theirs);
  } else {
    FText.SetSingle(Other->FText.Single());
  }
}

}  // namespace kiv
