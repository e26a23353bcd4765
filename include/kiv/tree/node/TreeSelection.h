#pragma once
// TSelectedShapeList: a tree's selected shapes, in selection order, with the
// format selected shapes are drawn with.
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "kiv/canvas/attributes/KivPen.h"
#include "kiv/platform/EnumSet.h"
#include "kiv/platform/KivColor.h"
#include "kiv/platform/KivInput.h"
#include "kiv/tree/node/TreeLists.h"

namespace kiv {

/// The dotted yellow frame round a selected shape.
class TTreeSelectedPen : public TKivPen {
  KIV_PERSISTENT(TTreeSelectedPen)

 public:
  explicit TTreeSelectedPen(TNotifyEvent OnChangeEvent = {});
};

/// A pen created invisible.
class TTreeHiddenPen : public TKivPen {
  KIV_PERSISTENT(TTreeHiddenPen)

 public:
  explicit TTreeHiddenPen(TNotifyEvent OnChangeEvent = {});
};

/// A tree's selected shapes, in selection order, and how they are drawn.
class TSelectedShapeList : public TPersistent {
  KIV_PERSISTENT(TSelectedShapeList)

 public:
  explicit TSelectedShapeList(ITreeHost* ATree);
  ~TSelectedShapeList() override;

  // Reached through a shape's Selected setter.
  void Add(TTreeNodeShape* AShape);
  void Remove(TTreeNodeShape* AShape);
  // Deselects every shape (without events while the tree is clearing), then
  // the selected connection.
  void Clear();
  // Deselects the shapes from position Start on, in list order, one
  // OnUnSelectShape each, then repaints once. They leave the list in one cut
  // rather than one shift per shape.
  void DeselectFrom(int Start);
  // Takes a shape out of the list without events (a shape leaving the tree).
  void Drop(TTreeNodeShape* AShape);
  // Takes every shape Going(shape) holds for out of the list without events
  // (shapes leaving the tree together).
  void DropIf(const std::function<bool(const void*)>& Going);
  // Deletes the selected shapes with their sub-trees, when OnDeletingShapes
  // allows it, then selects a neighbour of the first one and fires
  // OnDeletedShapes.
  void Delete();
  // Appends a shape without events (a selected shape joining the tree).
  void Append(TTreeNodeShape* AShape);
  int Count() const { return IList.Count(); }
  TTreeNodeShape* First() const { return IList.First(); }
  TTreeNodeShape* GetShape(int Index) const { return IList.GetShape(Index); }
  TTreeNodeShape* operator[](int Index) const { return GetShape(Index); }
  void ForEach(const TNodeListForEachProc& Proc) const { IList.ForEach(Proc); }
  const TNodeShapeList& Shapes() const { return IList; }
  // Selects every shape of the tree, in Shapes order.
  void SelectAll();
  void ToggleCheck();

  // Text and data of the first selected shape.
  QString Text() const;
  void SetText(const QString& Value);
  void* Data() const;
  void SetData(void* Value);

  // ---- format ----
  TTreeSelectedPen& Border() { return *FBorder; }
  void SetBorder(const TKivPen& Value);
  TTreeHiddenPen& BorderUnFocused() { return *FBorderUnFocused; }
  void SetBorderUnFocused(const TKivPen& Value);
  TAlphaColor Color() const { return FColor; }
  void SetColor(TAlphaColor Value);
  // The same from a QColor or a named Qt colour (Qt::yellow).
  void SetColor(QtColorValue auto Value) { SetColor(FromQColor(Value)); }
  TAlphaColor ColorUnFocused() const { return FColorUnFocused; }
  void SetColorUnFocused(TAlphaColor Value);
  bool FullRedraw() const { return FFullRedraw; }
  void SetFullRedraw(bool Value) { FFullRedraw = Value; }
  TAlphaColor HandleColor() const { return FHandleColor; }
  void SetHandleColor(TAlphaColor Value);
  // Half the side of a handle, in screen pixels.
  int HandleSize() const { return FHandleSize; }
  void SetHandleSize(int Value);
  TTreeHiddenPen& HandlePen() { return *FHandlePen; }
  void SetHandlePen(const TKivPen& Value);
  bool ScrollToView() const { return FScrollToView; }
  void SetScrollToView(bool Value) { FScrollToView = Value; }
  bool ScrollToCenter() const { return FScrollToCenter; }
  void SetScrollToCenter(bool Value) { FScrollToCenter = Value; }
  TShiftState ShiftState() const { return FShiftState; }
  void SetShiftState(TShiftState Value) { FShiftState = Value; }
  TAlphaColor TextColor() const { return FTextColor; }
  void SetTextColor(TAlphaColor Value);
  // The tree had the focus at the last mouse press.
  bool Focused() const { return IFocused; }
  void SetFocused(bool Value) { IFocused = Value; }

  // The format fields, not the content.
  void Assign(const TPersistent& Source) override;

 private:
  // Repaints when the selection is not empty.
  void FormatChanged();
  // A shape that a running DeselectFrom still has to deselect went another
  // way (deselected or destroyed by a handler): it is skipped.
  void ForgetLeaving(const TTreeNodeShape* AShape);
  // AShape left the selection: the tree hears of it, then OnUnSelectShape,
  // then its signal.
  void Unselected(TTreeNodeShape* AShape);

  std::unique_ptr<TTreeSelectedPen> FBorder;
  std::unique_ptr<TTreeHiddenPen> FBorderUnFocused;
  TAlphaColor FColor = 0xFF0000FF;
  TAlphaColor FColorUnFocused = 0xFFA9A9A9;
  bool FFullRedraw = false;
  TAlphaColor FHandleColor = 0xFF000000;
  int FHandleSize = 3;
  std::unique_ptr<TTreeHiddenPen> FHandlePen;
  bool FScrollToView = true;
  bool FScrollToCenter = false;
  TShiftState FShiftState{ssShift};
  TAlphaColor FTextColor = 0xFFFFFFFF;
  bool IFocused = false;
  TNodeShapeList IList;
  ITreeHost* ITree;
  // The shapes still to be deselected by each running DeselectFrom.
  std::vector<std::vector<TTreeNodeShape*>*> ILeaving;
};

}  // namespace kiv
