#pragma once
// One drawable piece of a tree (a shown shape, a drawn connection or a cross
// box) with the area it can touch and its place in the order of painting.
#include <cstdint>

#include "kiv/platform/KivTypes.h"
#include "kiv/tree/base/TreeTypes.h"

namespace kiv {

enum class TTreeDrawKind : std::uint8_t { Shape, Connection, CrossBox };

/// One drawable piece of a tree with its area and its place in the painting order.
struct TTreeDrawItem {
  // Diagram area the item can paint or be hit in.
  TRectF Extent;
  // The shape (Shape, CrossBox) or the connection (Connection).
  void* Element = nullptr;
  // The root whose sub-tree walk met the item; paint order is the root's
  // rank, then Seq.
  TTreeNodeShape* Root = nullptr;
  std::uint32_t Seq = 0;
  TTreeDrawKind Kind = TTreeDrawKind::Shape;

  TTreeNodeShape* Shape() const { return static_cast<TTreeNodeShape*>(Element); }
  TTreeConnection* Connection() const { return static_cast<TTreeConnection*>(Element); }

  friend bool operator==(const TTreeDrawItem& A, const TTreeDrawItem& B) {
    return A.Element == B.Element && A.Kind == B.Kind && A.Root == B.Root && A.Seq == B.Seq;
  }
};

}  // namespace kiv
