#pragma once
// Formats a tree owns and its elements read: the expand/collapse boxes, hot
// tracking and the page border.
#include <memory>

#include "KivBrush.h"
#include "KivFont.h"
#include "KivPen.h"
#include "TreeTypes.h"

namespace kiv {

class TTreeCrossBoxPen : public TKivPen {
  KIV_PERSISTENT(TTreeCrossBoxPen)

 public:
  explicit TTreeCrossBoxPen(TNotifyEvent OnChangeEvent = {});
};

class TTreeNodeCrossBox : public TPersistent {
  KIV_PERSISTENT(TTreeNodeCrossBox)

 public:
  explicit TTreeNodeCrossBox(TCustomTree* ATree);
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
  TCustomTree* FTree;
};

// A font whose default style is underlined.
class TKivHotTrackFont : public TKivFont {
  KIV_PERSISTENT(TKivHotTrackFont)

 public:
  explicit TKivHotTrackFont(TNotifyEvent ChangedEvent = {});
};

class TTreeHotTrack : public TPersistent {
  KIV_PERSISTENT(TTreeHotTrack)

 public:
  explicit TTreeHotTrack(TCustomTree* ATree);
  ~TTreeHotTrack() override;

  bool Active() const { return FActive; }
  // Repaints.
  void SetActive(bool Value);
  TKivPen& Border() { return *FBorder; }
  void SetBorder(const TKivPen& Value) { FBorder->Assign(Value); }
  TKivHotTrackFont& Font() { return *FFont; }
  void SetFont(const TKivFont& Value) { FFont->Assign(Value); }
  bool HotLink() const { return FHotLink; }
  void SetHotLink(bool Value) { FHotLink = Value; }
  bool UseBorder() const { return FUseBorder; }
  void SetUseBorder(bool Value) { FUseBorder = Value; }
  bool UseFont() const { return FUseFont; }
  void SetUseFont(bool Value) { FUseFont = Value; }

  void Assign(const TPersistent& Source) override;

 private:
  bool FActive = false;
  std::unique_ptr<TKivPen> FBorder;
  std::unique_ptr<TKivHotTrackFont> FFont;
  bool FHotLink = true;
  bool FUseBorder = false;
  bool FUseFont = false;
  TCustomTree* ITree;
};

class TTreePageBorder : public TKivPen {
  KIV_PERSISTENT(TTreePageBorder)

 public:
  explicit TTreePageBorder(TNotifyEvent OnChangeEvent = {});

  // Also drawn when not designing and when printing.
  bool Print() const { return FPrint; }
  void SetPrint(bool Value) { FPrint = Value; }

  void Assign(const TPersistent& Source) override;

 private:
  bool FPrint = false;
};

// The page of the tree, as far as the layout reads it (its border).
class TTreePage : public TPersistent {
  KIV_PERSISTENT(TTreePage)

 public:
  explicit TTreePage(TCustomTree* ATree);
  ~TTreePage() override;

  TTreePageBorder& Border() { return *FBorder; }
  const TTreePageBorder& Border() const { return *FBorder; }
  void SetBorder(const TKivPen& Value) { FBorder->Assign(Value); }

  void Assign(const TPersistent& Source) override;

 private:
  std::unique_ptr<TTreePageBorder> FBorder;
};

}  // namespace kiv
