// Copying a node: Assign takes another node's format, rectangle and text;
// AssignFormat its format alone. Fields are copied silently.
#include <memory>

#include "kiv/tree/node/TreeNodeShape.h"
#include "tree/node/NodeShapeExtras.h"

namespace kiv {

namespace {

// Copies Source into Mine (created by Make when missing), or drops Mine when
// there is no source.
template <class T, class TMake>
void CopyOrRemove(std::unique_ptr<T>& Mine, const T* Source, TMake Make) {
  // A missing source part drops this node's own one as well, so after the copy both nodes lack it.
  if (!Source) {
    Mine.reset();
    return;
  }
  // Make returns nothing and is expected to fill Mine as a side effect, so Mine is read again only
  // after the call; Assign then copies the source's settings into it.
  if (!Mine) Make();
  Mine->Assign(*Source);
}

}  // namespace

void TTreeNodeShape::Assign(const TPersistent& Source) {
  // Any other kind of persistent object goes to the base class alone, with no format or geometry
  // copied.
  const auto* Other = dynamic_cast<const TTreeNodeShape*>(&Source);
  if (!Other) {
    TCustomTreeElement::Assign(Source);
    return;
  }
  // Format first, then auto-size, rectangle and image size, and the base class's part last.
  AssignFormat(*Other);
  FAutoSize = Other->FAutoSize;
  IAutoSized = !FAutoSize;
  FX0 = Other->FX0;
  FY0 = Other->FY0;
  FX1 = Other->FX1;
  FY1 = Other->FY1;
  IImageWidth = Other->IImageWidth;
  IImageHeight = Other->IImageHeight;
  TCustomTreeElement::Assign(Source);
}

void TTreeNodeShape::AssignFormat(const TTreeNodeShape& ANode) {
  const TNodeShapeExtras* From = ANode.FExtras.get();
  // When neither node has extras there is nothing to copy or drop, so Extras() is not reached.
  if (From || FExtras) {
    TNodeShapeExtras& Mine = Extras();
    CopyOrRemove(Mine.Border, ANode.BorderIfAny(), [this] { Border(); });
    CopyOrRemove(Mine.Brush, ANode.BrushIfAny(), [this] { Brush(); });
    CopyOrRemove(Mine.Gradient, ANode.GradientIfAny(), [this] { Gradient(); });
    CopyOrRemove(Mine.Image, ANode.ImageIfAny(), [this] { OwnPicture(); });
    CopyOrRemove(Mine.Shadow, ANode.ShadowIfAny(), [this] { Shadow(); });
    // These scalars are read through ANode's getters, so a source without extras still gives a
    // value for each.
    Mine.ImageHeight = ANode.ImageHeight();
    Mine.ImageWidth = ANode.ImageWidth();
    Mine.ImageListIndex = ANode.ImageListIndex();
    Mine.RoundSize = ANode.RoundSize();
  }
  IPlainFill = ANode.IPlainFill;
  FColor = ANode.FColor;
  FGradientClip = ANode.FGradientClip;
  FImageAlignment = ANode.FImageAlignment;
  FStyle = ANode.FStyle;
  FTransparency = ANode.FTransparency;
  FTransparent = ANode.FTransparent;
  FExpanded = ANode.FExpanded;
  FImageIndex = ANode.FImageIndex;
  AssignElementFormat(ANode);
  // A node shown by image index or image-list index keeps no picture of its own: any copied
  // picture is dropped here.
  if ((FImageIndex != tiNone || ImageListIndex() != -1) && FExtras) FExtras->Image.reset();
  // Runs last, so the image size follows the format, picture and indexes that were just copied.
  UpdateImageSize();
}

}  // namespace kiv
