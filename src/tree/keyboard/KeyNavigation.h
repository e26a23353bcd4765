#pragma once
// Moving a tree's selection with the arrow, page, Home and End keys: in
// explorer order (optionally wrapping round) or to the nearest shape in a
// direction. Every move selects through the tree's OnChanging.
#include <cstdint>

namespace kiv {

class ITreeHost;
class TTreeNodeShape;

/// Moves the selection with the arrow, page, home and end keys.
class TTreeKeyNavigation {
 public:
  explicit TTreeKeyNavigation(ITreeHost& Tree);

  // Explorer order: the key moves through the shapes as an outline shows them.
  void Explorer(std::uint16_t Key);
  // The closest visible shape whose centre lies in the arrow key's direction.
  void Nearest(std::uint16_t Key);

 private:
  // With an empty selection the first root is selected (no OnChanging) and
  // the key is used up: false then.
  bool EnsureSelection();
  void StepBack();
  void StepForward();
  // The root after Root in Roots; past the last, the first when wrapping.
  void SelectRootAfter(TTreeNodeShape* Root);
  // From Shape down through expanded shapes, always to the last child.
  static TTreeNodeShape* LastVisibleDescendant(TTreeNodeShape* Shape);
  void Select(TTreeNodeShape* Shape);

  ITreeHost& FTree;
  bool FCircular;
};

}  // namespace kiv
