#pragma once
// The printed page of a tree: its size (an A4 printer page by default), the
// number of pages the diagram covers, the current page and its border.
#include <memory>
#include <optional>

#include "kiv/canvas/attributes/KivPen.h"
#include "kiv/tree/base/TreeTypes.h"

namespace kiv {

class ITreeHost;

/// The grey pen of the page border.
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

/// The printed page of a tree: size, page count, current page and border.
class TTreePage : public TPersistent {
  KIV_PERSISTENT(TTreePage)

 public:
  explicit TTreePage(ITreeHost* ATree);
  ~TTreePage() override;

  TTreePageBorder& Border() { return *FBorder; }
  const TTreePageBorder& Border() const { return *FBorder; }
  void SetBorder(const TKivPen& Value) { FBorder->Assign(Value); }
  // Pages the diagram covers; computed on first read, then by every paint.
  int Count() const;
  // The printer page's size while UsePrinter is true, else the stored one.
  // Without a printer page UsePrinter becomes false.
  int Height() const;
  void SetHeight(int Value);
  int Width() const;
  void SetWidth(int Value);
  // The current page, 1-based: a value out of 1..Count is ignored, another
  // one scrolls the view to that page.
  int Page() const { return FPage; }
  void SetPage(int Value);
  bool UsePrinter() const { return FUsePrinter; }
  void SetUsePrinter(bool Value);

  // Recomputes Count from the tree's total bounds (each paint does).
  void UpdateCount();
  // The rectangle of the current page in diagram coordinates.
  TRectF PageRect() const;
  // Scrolls the view to the current page and repaints.
  void Refresh();
  // The page's right and bottom edges (the whole rectangle when scrolled or
  // printing).
  void DrawBorder();

  void Assign(const TPersistent& Source) override;

 private:
  // Pages across and down the total bounds; one on an axis whose page size
  // is not positive.
  int Columns() const;
  int Rows() const;
  // Rows × Columns, at most int's largest value.
  int PageCount() const;
  int SizeOf(int Stored, float TKivSize::*PrinterSide) const;
  TRectF RectOfPage(int APage) const;

  std::unique_ptr<TTreePageBorder> FBorder;
  // Below 0 until first computed.
  mutable int FCount = -1;
  int FHeight = 1058;
  int FPage = 1;
  // Turned off by a read that finds no printer page.
  mutable bool FUsePrinter = true;
  int FWidth = 771;
  ITreeHost* ITree;
};

// Size in pixels of the printer page (A4 at the screen's resolution); none
// when there is no screen to measure with.
std::optional<TKivSize> PrinterPageSize();

}  // namespace kiv
