/*
 * Gives a tree one picture per node level. TImageLevels links itself to one tree through SetTree,
 * which keeps the tree's ImageLevels pointer and a free notification on the tree's panel in step,
 * so freeing the panel clears the link through Notification. LevelPicture asks GetBitmap for each
 * level once and caches the result until Changed, SetTree or the panel's removal empties the
 * cache.
 */
#include "kiv/tree/picture/TreeImageList.h"

#include <algorithm>

#include "kiv/canvas/attributes/KivPicture.h"
#include "kiv/component/ClassBuilder.h"
#include "kiv/panel/control/KivPanelExtended.h"
#include "kiv/tree/base/TreeHost.h"

namespace kiv {

const TClassInfo& TImageList::StaticClassInfo() {
  static const TClassInfo Info{"TImageList", &TComponent::StaticClassInfo(), {}, {}};
  return Info;
}

// The base list draws nothing, so every level's picture stays empty and LevelPicture answers null.
void TImageList::GetBitmap(int, TPicture&) const {}

TImageLevels::TImageLevels(TComponent* AOwner) : TImageList(AOwner) {}

// Detaching through SetTree clears the tree's pointer to this list and drops the free notification
// before the list goes.
TImageLevels::~TImageLevels() { SetTree(nullptr); }

const TClassInfo& TImageLevels::StaticClassInfo() {
  static const TClassInfo Info =
      TClassBuilder<TImageLevels>("TImageLevels", &TImageList::StaticClassInfo())
          // A reference to the tree by name; any other component is refused.
          .Component<TComponent>(
              "Tree", [](const TImageLevels& X) { return X.ITreeComponent; },
              [](TImageLevels& X, TComponent* Value) {
                // A null Value passes the check and unlinks the tree; a component that is no tree
                // host throws before anything changes.
                auto* Tree = dynamic_cast<ITreeHost*>(Value);
                if (Value && !Tree) throw EPropertyValueError("a component of class TCustomTree");
                X.SetTree(Tree);
              },
              [](const TImageLevels& X) { return X.FTree != nullptr; })
          .Creatable([](TComponent* Owner) -> TComponent* { return new TImageLevels(Owner); })
          .Build();
  return Info;
}

void TImageLevels::SetTree(ITreeHost* Value) {
  if (Value == FTree) return;
  if (FTree) {
    // The old tree's ImageLevels is cleared only while it still points here, so a tree already
    // given another list keeps it.
    if (FTree->ImageLevels() == this) FTree->SetImageLevels(nullptr);
    FTree->Panel().RemoveFreeNotification(this);
  }
  FTree = Value;
  ITreeComponent = FTree ? &FTree->Panel() : nullptr;
  // Cached pictures belong to the old tree's levels and are dropped on every change of tree.
  ClearCache();
  if (FTree) {
    FTree->Panel().FreeNotification(this);
    FTree->SetImageLevels(this);
  }
}

TPicture* TImageLevels::LevelPicture(int Level) {
  // Out-of-range levels are clamped first: level -3 reads level 0 and any level past MaxLevel
  // reads MaxLevel, which then answers null when Count is not above it.
  Level = std::clamp(Level, 0, MaxLevel);
  if (Level >= Count()) return nullptr;
  std::unique_ptr<TPicture>& Slot = ICache[Level];
  if (!Slot) {
    Slot = std::make_unique<TPicture>();
    GetBitmap(Level, *Slot);
  }
  // An empty picture stays cached, so GetBitmap is not asked again for that level until the cache
  // is cleared, and the caller still gets null.
  return Slot->IsEmpty() ? nullptr : Slot.get();
}

void TImageLevels::Changed() {
  ClearCache();
  // Repainting the panel makes the tree fetch every level's picture again from the emptied cache.
  if (FTree) FTree->Panel().Invalidate();
}

void TImageLevels::ClearCache() {
  for (auto& Slot : ICache) Slot.reset();
}

void TImageLevels::Notification(TComponent* AComponent, TOperation Operation) {
  TImageList::Notification(AComponent, Operation);
  // The panel is going away, so the pointers are dropped without calling back into it.
  if (Operation == opRemove && AComponent == ITreeComponent) {
    FTree = nullptr;
    ITreeComponent = nullptr;
    ClearCache();
  }
}

}  // namespace kiv
