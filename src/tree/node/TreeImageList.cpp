/*
 * Links TImageLevels in both directions with a tree and supplies a picture for each level. A
 * picture is fetched through GetBitmap the first time its level is asked for and is then kept in
 * ICache. Relinking, Changed and the tree's removal all clear the cache. The base GetBitmap does
 * nothing to the picture.
 */
#include "kiv/tree/node/TreeImageList.h"

#include <algorithm>

#include "kiv/canvas/attributes/KivPicture.h"
#include "kiv/component/ClassBuilder.h"
#include "kiv/tree/Tree.h"

namespace kiv {

const TClassInfo& TImageList::StaticClassInfo() {
  static const TClassInfo Info{"TImageList", &TComponent::StaticClassInfo(), {}, {}};
  return Info;
}

void TImageList::GetBitmap(int, TPicture&) const {}

TImageLevels::TImageLevels(TComponent* AOwner) : TImageList(AOwner) {}

// Unlinks from the tree, so the tree keeps no pointer to this object.
TImageLevels::~TImageLevels() { SetTree(nullptr); }

const TClassInfo& TImageLevels::StaticClassInfo() {
  static const TClassInfo Info =
      TClassBuilder<TImageLevels>("TImageLevels", &TImageList::StaticClassInfo())
          .Component<TCustomTree>("Tree", &TImageLevels::Tree, &TImageLevels::SetTree,
                                  [](const TImageLevels& X) { return X.Tree() != nullptr; })
          .Creatable([](TComponent* Owner) -> TComponent* { return new TImageLevels(Owner); })
          .Build();
  return Info;
}

// The old tree's ImageLevels is cleared only while it still points here. The cache is cleared on
// every relink.
void TImageLevels::SetTree(TCustomTree* Value) {
  if (Value == FTree) return;
  if (FTree) {
    if (FTree->ImageLevels() == this) FTree->SetImageLevels(nullptr);
    FTree->RemoveFreeNotification(this);
  }
  FTree = Value;
  ClearCache();
  if (FTree) {
    FTree->FreeNotification(this);
    FTree->SetImageLevels(this);
  }
}

// Levels are clamped into 0 to MaxLevel, so -2 becomes 0, and a level at or past Count() gives
// null. An empty picture is cached too, so GetBitmap is asked once per level until the cache is
// cleared.
TPicture* TImageLevels::LevelPicture(int Level) {
  Level = std::clamp(Level, 0, MaxLevel);
  if (Level >= Count()) return nullptr;
  std::unique_ptr<TPicture>& Slot = ICache[Level];
  if (!Slot) {
    Slot = std::make_unique<TPicture>();
    GetBitmap(Level, *Slot);
  }
  return Slot->IsEmpty() ? nullptr : Slot.get();
}

void TImageLevels::Changed() {
  ClearCache();
  if (FTree) FTree->Invalidate();
}

void TImageLevels::ClearCache() {
  for (auto& Slot : ICache) Slot.reset();
}

void TImageLevels::Notification(TComponent* AComponent, TOperation Operation) {
  TImageList::Notification(AComponent, Operation);
  // The tree is being destroyed, so it is forgotten without any call back into it.
  if (Operation == opRemove && AComponent == FTree) {
    FTree = nullptr;
    ClearCache();
  }
}

}  // namespace kiv
