#pragma once
// TImageList: an image source a tree's nodes can show pictures from, by
// number. The base has no pictures. TImageLevels: an image source that gives
// each tree level (0 .. 100) its picture, cached per level.
#include <QImage>
#include <array>
#include <memory>

#include "kiv/component/Component.h"
#include "kiv/tree/base/TreeHost.h"
#include "kiv/tree/base/TreeTypes.h"

namespace kiv {

class TPicture;

/// An image source that a tree's nodes take pictures from, by number.
class TImageList : public TComponent {
  KIV_PERSISTENT(TImageList)

 public:
  explicit TImageList(TComponent* AOwner = nullptr) : TComponent(AOwner) {}

  virtual int Count() const { return 0; }
  // Fills ABitmap with picture Index; nothing in the base.
  virtual void GetBitmap(int Index, TPicture& ABitmap) const;
};

/// An image source that gives each tree level its own picture.
class TImageLevels : public TImageList {
  KIV_PERSISTENT(TImageLevels)

 public:
  static constexpr int MaxLevel = 100;

  explicit TImageLevels(TComponent* AOwner = nullptr);
  ~TImageLevels() override;

  TCustomTree* Tree() const { return FTree ? FTree->TreeControl() : nullptr; }
  // Registers with the tree as its level-image source, leaving the previous one.
  void SetTree(ITreeHost* Value);
  // The picture of a level (levels beyond 100 show level 100), or none when
  // the source has no picture for it.
  TPicture* LevelPicture(int Level);
  // The pictures changed: empties the cache and repaints the tree.
  void Changed();

 protected:
  void Notification(TComponent* AComponent, TOperation Operation) override;

 private:
  void ClearCache();

  ITreeHost* FTree = nullptr;
  // The same tree as a component: a going tree announces itself as one.
  TComponent* ITreeComponent = nullptr;
  std::array<std::unique_ptr<TPicture>, MaxLevel + 1> ICache;
};

}  // namespace kiv
