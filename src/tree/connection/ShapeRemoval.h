#pragma once
// Takes whole sub-trees out of a tree and destroys them. Every list that
// survivors keep (the tree's shapes, roots, selection and connections, a
// parent's children, a node's connections and parent links) is compacted in
// one pass rather than searched once per destroyed element, so that deleting
// many shapes stays linear; deleting one shape (a window closing destroys
// its shapes one by one, leaves first) allocates nothing.
#include <boost/container/small_vector.hpp>
#include <span>
#include <unordered_set>
#include <vector>

namespace kiv {

class ITreeHost;
class TTreeConnection;
class TTreeNodeShape;

/// Takes whole sub-trees and their connections out of a tree, then destroys them.
class TShapeRemoval {
 public:
  // Detaches the Tops and their sub-trees (each shape once, however the
  // Tops nest) together with every connection that starts or ends at them.
  TShapeRemoval(ITreeHost& Tree, std::span<TTreeNodeShape* const> Tops);
  TShapeRemoval(const TShapeRemoval&) = delete;
  TShapeRemoval& operator=(const TShapeRemoval&) = delete;

  bool Going(const TTreeNodeShape* Shape) const;
  // Destroys the detached connections, then the shapes deepest first; Self
  // (a shape whose destructor runs already) is left out.
  void Destroy(const TTreeNodeShape* Self = nullptr);

 private:
  using TShapes = boost::container::small_vector<TTreeNodeShape*, 4>;

  void Collect(std::span<TTreeNodeShape* const> Tops);
  // Adds Shape to those going; false when it is going already.
  bool Take(TTreeNodeShape* Shape);
  void DetachConnections();
  void DetachShapes();

  ITreeHost& FTree;
  // Parents before their descendants.
  TShapes FOrder;
  // The same shapes for lookup, once there are more than a few of them.
  std::unordered_set<const TTreeNodeShape*> FGoing;
  // The tops whose parents stay.
  TShapes FTops;
  std::vector<TTreeConnection*> FConnections;
};

}  // namespace kiv
