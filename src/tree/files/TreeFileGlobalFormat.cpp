/*
 * Exposes a tree's global format as a component whose persisted properties each read or write
 * through Format() into the enclosing tree's TTreeGlobal, so the component stores no values of its
 * own. The tree comes either from the constructor, when writing, or from SetParentComponent, when
 * a reader attaches the block to its parent tree. Until one of these supplies a tree, every
 * property access throws EReadError. AssignGlobalFormat copies the same eight formats that the
 * class info lists from one TTreeGlobal to another.
 */
#include "tree/files/TreeFileGlobalFormat.h"

#include "kiv/canvas/attributes/KivFont.h"
#include "kiv/canvas/attributes/KivPen.h"
#include "kiv/component/ClassBuilder.h"
#include "kiv/platform/KivExceptions.h"
#include "kiv/tree/Tree.h"
#include "kiv/tree/connection/TreeConnection.h"
#include "kiv/tree/node/TreeShapeBrush.h"
#include "platform/KivLimits.h"

namespace kiv {

const TClassInfo& TTreeGlobalFormat::StaticClassInfo() {
  using G = TTreeGlobalFormat;
  // Built once on the first call and shared afterwards; each entry gives a name, a getter, a
  // setter and, where present, a predicate that decides whether the value is written. For example,
  // Cursor is written only when it is not crDefault and is limited to MinCursorId..MaxCursorId,
  // and ShowCross only when it is not scAuto.
  static const TClassInfo Info =
      TClassBuilder<G>("TTreeGlobalFormat", &TComponent::StaticClassInfo())
          .Object(
              "Border", [](const G& X) -> const TKivPen* { return &X.Format().Border(); },
              [](G& X) -> TKivPen& { return X.Format().Border(); })
          .Object(
              "Brush", [](const G& X) -> const TTreeShapeBrush* { return &X.Format().Brush(); },
              [](G& X) -> TTreeShapeBrush& { return X.Format().Brush(); })
          .Object(
              "Connection", [](const G& X) -> const TTreeConnection* { return &X.Format().Connection(); },
              [](G& X) -> TTreeConnection& { return X.Format().Connection(); })
          .Integer(
              "Cursor", [](const G& X) { return int(X.Format().Cursor()); },
              [](G& X, int Value) { X.Format().SetCursor(TCursor(Value)); },
              [](const G& X) { return X.Format().Cursor() != crDefault; }, MinCursorId, MaxCursorId)
          .Object(
              "Font", [](const G& X) -> const TKivFont* { return &X.Format().Font(); },
              [](G& X) -> TKivFont& { return X.Format().Font(); })
          .Enum<TTreeNodeShapeShowCross>(
              "ShowCross", [](const G& X) { return X.Format().ShowCross(); },
              [](G& X, TTreeNodeShapeShowCross Value) { X.Format().SetShowCross(Value); },
              [](const G& X) { return X.Format().ShowCross() != scAuto; })
          .Enum<TTreeNodeImageIndex>(
              "ImageIndex", [](const G& X) { return X.Format().ImageIndex(); },
              [](G& X, TTreeNodeImageIndex Value) { X.Format().SetImageIndex(Value); },
              // Pictures added to the pool at run time have no name to store.
              [](const G& X) {
                // Only named indices up to tiFolderRadioUnChecked are written, and
                // tiFolderOpenClose is skipped as well, so any larger index never reaches the
                // file.
                const TTreeNodeImageIndex Index = X.Format().ImageIndex();
                return Index != tiFolderOpenClose && Index <= tiFolderRadioUnChecked;
              })
          .Boolean(
              "Transparent", [](const G& X) { return X.Format().Transparent(); },
              [](G& X, bool Value) { X.Format().SetTransparent(Value); },
              [](const G& X) { return X.Format().Transparent(); })
          .Creatable([](TComponent* Owner) -> TComponent* { return new TTreeGlobalFormat(Owner); })
          .Build();
  return Info;
}

// ATree defaults to null, which leaves the object unusable until SetParentComponent gives it a
// tree.
TTreeGlobalFormat::TTreeGlobalFormat(TComponent* AOwner, TCustomTree* ATree)
    : TComponent(AOwner), FTree(ATree) {}

TTreeGlobal& TTreeGlobalFormat::Format() const {
  // Every property lambda passes through here, so a block read outside a tree fails with this
  // error instead of dereferencing a null tree.
  if (!FTree) throw EReadError("a global format belongs inside a tree");
  return FTree->GlobalFormat();
}

// dynamic_cast gives null for a parent that is not a TCustomTree, so a wrong parent leaves FTree
// null and the next Format() call throws.
void TTreeGlobalFormat::SetParentComponent(TComponent* Parent) { FTree = dynamic_cast<TCustomTree*>(Parent); }

// Together with HasParent returning true, this lets the writer nest this block inside the tree's
// own block.
TComponent* TTreeGlobalFormat::GetParentComponent() const { return FTree; }

// Object-valued formats are copied with Assign and scalar ones through their setters, in the same
// order as the properties in the class info.
void AssignGlobalFormat(TTreeGlobal& Target, const TTreeGlobal& Source) {
  Target.Border().Assign(Source.Border());
  Target.Brush().Assign(Source.Brush());
  Target.Connection().Assign(Source.Connection());
  Target.SetCursor(Source.Cursor());
  Target.Font().Assign(Source.Font());
  Target.SetShowCross(Source.ShowCross());
  Target.SetImageIndex(Source.ImageIndex());
  Target.SetTransparent(Source.Transparent());
}

}  // namespace kiv
