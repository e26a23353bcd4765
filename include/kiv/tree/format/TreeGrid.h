#pragma once
// The background grid of a tree: dots by default, lines when its pen is
// visible, and every BigStep-th line drawn again with the big pen. Grid
// positions are multiples of the step in diagram coordinates, so the grid
// scrolls with the diagram.
#include <memory>

#include "kiv/canvas/attributes/KivPen.h"
#include "kiv/tree/base/TreeTypes.h"

namespace kiv {

class ITreeHost;

/// Pen of the grid lines: starts hidden, light gray.
class TGridPen : public TKivPen {
  KIV_PERSISTENT(TGridPen)

 public:
  explicit TGridPen(TNotifyEvent OnChangeEvent = {});
};

/// Pen of every BigStep-th line: starts hidden, gray.
class TGridBigPen : public TKivPen {
  KIV_PERSISTENT(TGridBigPen)

 public:
  explicit TGridBigPen(TNotifyEvent OnChangeEvent = {});
};

/// The background grid of a tree, in diagram coordinates.
class TTreeGrid : public TPersistent {
  KIV_PERSISTENT(TTreeGrid)

 public:
  explicit TTreeGrid(ITreeHost* ATree);
  ~TTreeGrid() override;

  TGridBigPen& BigPen() { return *FBigPen; }
  const TGridBigPen& BigPen() const { return *FBigPen; }
  void SetBigPen(const TKivPen& Value) { FBigPen->Assign(Value); }
  int BigStep() const { return FBigStep; }
  // Values below 1 are ignored.
  void SetBigStep(int Value);
  // Colour of the grid dots.
  TAlphaColor Color() const { return FColor; }
  void SetColor(TAlphaColor Value);
  TGridPen& Pen() { return *FPen; }
  const TGridPen& Pen() const { return *FPen; }
  void SetPen(const TKivPen& Value) { FPen->Assign(Value); }
  int HorizStep() const { return FHorizStep; }
  // Values below 1 are ignored (also by the other step setters).
  void SetHorizStep(int Value);
  int VertStep() const { return FVertStep; }
  void SetVertStep(int Value);
  // Reads the horizontal step, writes both.
  int Step() const { return FHorizStep; }
  void SetStep(int Value);
  bool Visible() const { return FVisible; }
  void SetVisible(bool Value);

  // Draws the grid over the tree's visible area.
  void Draw();

  void Assign(const TPersistent& Source) override;

 private:
  void SetPositive(int& Field, int Value);

  std::unique_ptr<TGridBigPen> FBigPen;
  int FBigStep = 10;
  TAlphaColor FColor = 0xFF808080;
  std::unique_ptr<TGridPen> FPen;
  int FHorizStep = 10;
  int FVertStep = 10;
  bool FVisible = false;
  ITreeHost* ITree;
};

}  // namespace kiv
