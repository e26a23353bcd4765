// A node's picture: its own picture or one of the tree's image list or of
// the built-in pool, chosen by index; its alignment beside the node and its
// size.
#include "kiv/tree/base/TreeHost.h"
#include "kiv/tree/node/TreeNodeShape.h"
#include "kiv/tree/picture/TreeImageList.h"
#include "kiv/tree/picture/TreePicture.h"
#include "tree/node/NodeShapeExtras.h"
#include "tree/picture/TreeImagePool.h"

namespace kiv {

// With no extras block these accessors answer no picture, -1 (no image-list entry) and zero sizes,
// and they never create the block.
const TTreePicture* TTreeNodeShape::ImageIfAny() const { return FExtras ? FExtras->Image.get() : nullptr; }

int TTreeNodeShape::ImageListIndex() const { return FExtras ? FExtras->ImageListIndex : -1; }

int TTreeNodeShape::ImageWidth() const { return FExtras ? FExtras->ImageWidth : 0; }

int TTreeNodeShape::ImageHeight() const { return FExtras ? FExtras->ImageHeight : 0; }

// Creates the node's own picture on first use and hooks its change event to ImageChanged, so later
// edits to the returned picture reach the node. Code that fills it from elsewhere must unhook that
// event first, as GetPicture does.
TTreePicture& TTreeNodeShape::OwnPicture() {
  std::unique_ptr<TTreePicture>& Own = Extras().Image;
  if (!Own) {
    Own = std::make_unique<TTreePicture>();
    Own->SetOnChange([this](TPersistent* S) { ImageChanged(S); });
  }
  return *Own;
}

// A non-empty own picture wins over the indexes: resetting them to tiNone and -1 makes GetPicture
// return it from now on. An emptied picture leaves the indexes as they were.
void TTreeNodeShape::ImageChanged(TPersistent* Sender) {
  if (ImageIfAny() && !ImageIfAny()->IsEmpty()) {
    FImageIndex = tiNone;
    Extras().ImageListIndex = -1;
  }
  UpdateImageSize();
  ElementChanged(Sender);
}

// Precedence: an image-list entry (only when the host has images), then, with tiNone, the own
// picture or nothing, then the host's picture for this level, then the built-in pool. For example,
// tiFolderOpenClose on an expanded node gives tiFolderOpen.
TPicture* TTreeNodeShape::GetPicture() {
  if (ImageListIndex() != -1 && Host() && Host()->Images()) {
    TTreePicture& Own = OwnPicture();
    // Filled silently: a picture from the list is not a picture of our own.
    TNotifyEvent Saved = Own.OnChange();
    Own.SetOnChange({});
    Host()->Images()->GetBitmap(ImageListIndex(), Own);
    Own.SetOnChange(std::move(Saved));
    return &Own;
  }
  if (FImageIndex == tiNone) return FExtras ? FExtras->Image.get() : nullptr;
  if (Host() && Host()->ImageLevels())
    if (TPicture* Level = Host()->ImageLevels()->LevelPicture(this->Level())) return Level;
  if (FImageIndex == tiFolderOpenClose) return TreeImagePool().Get(FExpanded ? tiFolderOpen : tiFolderClose);
  return TreeImagePool().Get(FImageIndex);
}

// Each explicit size overrides the picture's own separately: ImageWidth 20 on a 16x16 picture
// gives 20x16. Zero means the picture's size.
void TTreeNodeShape::UpdateImageSize() {
  const TPicture* Picture = GetPicture();
  if (Picture && !Picture->IsEmpty()) {
    IImageWidth = ImageWidth() != 0 ? ImageWidth() : Picture->Width();
    IImageHeight = ImageHeight() != 0 ? ImageHeight() : Picture->Height();
  } else {
    IImageWidth = 0;
    IImageHeight = 0;
  }
}

// GetPicture runs first because it may create and fill the own picture itself when an image-list
// index is set. That is why the check is repeated before copying. FExtras exists at the return
// either way.
TTreePicture& TTreeNodeShape::Image() {
  if (!ImageIfAny()) {
    const TPicture* Shown = GetPicture();
    if (!ImageIfAny()) {
      // A copy of what the node shows; the indexes stay until it changes.
      TTreePicture& Own = OwnPicture();
      if (Shown) Own.Assign(*Shown);
    }
  }
  return *FExtras->Image;
}

// Null drops only the own picture and keeps the indexes, so the node falls back to its built-in or
// list image.
void TTreeNodeShape::SetImage(const TPicture* Value) {
  if (Value) {
    TTreePicture& Own = OwnPicture();
    Extras().ImageListIndex = -1;
    Own.Assign(*Value);
    ImageChanged(&Own);
  } else {
    if (FExtras) FExtras->Image.reset();
    UpdateImageSize();
    ElementChanged(nullptr);
  }
}

// While loading, the own picture and list index are kept. Otherwise any built-in index other than
// tiNone discards both.
void TTreeNodeShape::SetImageIndex(TTreeNodeImageIndex Value) {
  if (Value == FImageIndex) return;
  FImageIndex = Value;
  if (Value != tiNone && !IsLoading() && FExtras) {
    FExtras->ImageListIndex = -1;
    FExtras->Image.reset();
  }
  UpdateImageSize();
  ElementChanged(this);
}

// Dropping the own picture, which also holds the last bitmap copied from the list, makes
// GetPicture refill it from the new entry.
void TTreeNodeShape::SetImageListIndex(int Value) {
  if (Value == ImageListIndex()) return;
  Extras().ImageListIndex = Value;
  FExtras->Image.reset();
  UpdateImageSize();
  ElementChanged(this);
}

// Alignment changes no size, so UpdateImageSize is not needed.
void TTreeNodeShape::SetImageAlignment(TTreeImageAlignment Value) {
  if (Value == FImageAlignment) return;
  FImageAlignment = Value;
  ElementChanged(this);
}

// Zero returns this side to the picture's own size.
void TTreeNodeShape::SetImageWidth(int Value) {
  if (Value == ImageWidth()) return;
  Extras().ImageWidth = Value;
  UpdateImageSize();
  ElementChanged(this);
}

void TTreeNodeShape::SetImageHeight(int Value) {
  if (Value == ImageHeight()) return;
  Extras().ImageHeight = Value;
  UpdateImageSize();
  ElementChanged(this);
}

}  // namespace kiv
