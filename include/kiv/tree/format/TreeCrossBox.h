#pragma once
// The expand/collapse boxes drawn beside shapes that have children.
#include <memory>

#include "kiv/canvas/attributes/KivBrush.h"
#include "kiv/canvas/attributes/KivPen.h"
#include "kiv/tree/base/TreeTypes.h"

namespace kiv {

class ITreeHost;

/// The grey outline pen of expand/collapse boxes.
class TTreeCrossBoxPen : public TKivPen {
  KIV_PERSISTENT(TTreeCrossBoxPen)

 public:
  explicit TTreeCrossBoxPen(TNotifyEvent OnChangeEvent = {});
};

/// The expand/collapse boxes beside shapes that have children: size, style, pens and fill.
class TTreeNodeCrossBox : public TPersistent {
  KIV_PERSISTENT(TTreeNodeCrossBox)

 public:
  explicit TTreeNodeCrossBox(ITreeHost* ATree);
  ~TTreeNodeCrossBox() override;

  TAlphaColor BackColor() const { return FBrush->BackColor(); }
  void SetBackColor(TAlphaColor Value) { FBrush->SetBackColor(Value); }
  TTreeCrossBoxPen& Border() { return *FBorder; }
  const TTreeCrossBoxPen& Border() const { return *FBorder; }
  void SetBorder(const TKivPen& Value) { FBorder->Assign(Value); }
  TKivBrush& Brush() { return *FBrush; }
  void SetBrush(const TKivBrush& Value) { FBrush->Assign(Value); }
  // Extra pixels around the box that still count as a click on it.
  int ClickTolerance() const { return FClickTolerance; }
  void SetClickTolerance(int Value) { FClickTolerance = Value; }
  TKivPen& SignPen() { return *FSignPen; }
  void SetSignPen(const TKivPen& Value) { FSignPen->Assign(Value); }
  TTreeCrossSignStyle SignStyle() const { return FSignStyle; }
  void SetSignStyle(TTreeCrossSignStyle Value);
  // Half the width of the box.
  int Size() const { return FSize; }
  void SetSize(int Value);
  TTreeCrossBoxStyle Style() const { return FStyle; }
  void SetStyle(TTreeCrossBoxStyle Value);
  bool Visible() const { return FVisible; }
  void SetVisible(bool Value);

  // One box centred on a canvas point, with a minus when expanded and a plus
  // (or a right-pointing triangle) when collapsed.
  void Draw(const TPointF& AtPoint, bool DrawExpanded);

  void Assign(const TPersistent& Source) override;

 private:
  void Changed();

  std::unique_ptr<TTreeCrossBoxPen> FBorder;
  std::unique_ptr<TKivBrush> FBrush;
  int FClickTolerance = 0;
  std::unique_ptr<TKivPen> FSignPen;
  TTreeCrossSignStyle FSignStyle = cssCross;
  int FSize = 5;
  TTreeCrossBoxStyle FStyle = cbsSquare;
  bool FVisible = true;
  ITreeHost* FTree;
};

}  // namespace kiv
