/*
 * Holds the pictures nodes show by image index. Slots below BuiltInImageCount start empty and are
 * drawn by BuiltInPicture on first Get; Add appends copies after them. TreeImagePool hands out one
 * function-local static pool.
 */
#include "tree/picture/TreeImagePool.h"

#include <QImage>

#include "kiv/canvas/attributes/KivPicture.h"
#include "tree/picture/BuiltInPictures.h"

namespace kiv {

TTreeImagePool::TTreeImagePool() : FImages(BuiltInImageCount) {}

TTreeImagePool::~TTreeImagePool() = default;

TPicture* TTreeImagePool::Get(int Index) {
  // tiFolderOpenClose stands for either folder picture and owns none of its own.
  if (Index < 0 || Index >= Count() || Index == tiFolderOpenClose) return nullptr;
  std::unique_ptr<TPicture>& Slot = FImages[Index];
  if (!Slot) {
    Slot = std::make_unique<TPicture>();
    // Only built-in slots can be empty here, because Add always fills the slot it appends.
    Slot->SetImage(BuiltInPicture(TTreeNodeImageIndex(Index)));
  }
  return Slot.get();
}

TTreeNodeImageIndex TTreeImagePool::Add(const TPicture& Picture) {
  auto Copy = std::make_unique<TPicture>();
  Copy->Assign(Picture);
  FImages.push_back(std::move(Copy));
  return TTreeNodeImageIndex(Count() - 1);
}

TTreeNodeImageIndex TTreeImagePool::Add(const QString& FileName) {
  TPicture Picture;
  // An unreadable file gives a null image, which still takes a slot.
  Picture.SetImage(QImage(FileName));
  return Add(Picture);
}

TTreeImagePool& TreeImagePool() {
  static TTreeImagePool Pool;
  return Pool;
}

}  // namespace kiv
