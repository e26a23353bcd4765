// Where a node's picture goes for each alignment and how far the adjusted
// rectangle grows.
#include <gtest/gtest.h>

#include <ostream>

#include "tree/shape/ShapeImagePlacement.h"

namespace kiv {
namespace {

// The alignment under test, with the expected picture rectangle and the expected grown node
// rectangle.
struct TPlacementCase {
  TTreeImageAlignment Alignment;
  TRectF Image;
  TRectF Adjusted;
};

// gtest prints failing parameters with this, showing only the alignment.
void PrintTo(const TPlacementCase& C, std::ostream* Os) { *Os << "alignment " << int(C.Alignment); }

class PictureBesideNode : public ::testing::TestWithParam<TPlacementCase> {};

// A 15 x 13 picture beside a node over (10, 20, 50, 40).
TEST_P(PictureBesideNode, ImageAndAdjustedRectangle) {
  const TPlacementCase& Case = GetParam();
  // The node is given twice: as an integer rectangle and as the starting adjusted rectangle. A 15
  // x 13 picture beside a node 20 high is centred with d = (20 - 13) div 2 = 3, so it spans 23 to
  // 36. For iaLeft it ends 3 left of the node at 7, which puts its left edge at -8.
  const TShapeImagePlacement P =
      PlaceShapeImage(Case.Alignment, TRect{10, 20, 50, 40}, RectF(10, 20, 50, 40), 15, 13);
  EXPECT_EQ(P.Image, Case.Image);
  EXPECT_EQ(P.Adjusted, Case.Adjusted);
}

// The gaps run 3 horizontally (7 | 10, 50 | 53) and 2 vertically (18 | 20, 40 | 42). iaAutomatic
// places like iaLeft, and iaCenter puts the picture over the node itself, leaving the adjusted
// rectangle unchanged.
INSTANTIATE_TEST_SUITE_P(
    Alignments, PictureBesideNode,
    ::testing::Values(TPlacementCase{iaAutomatic, RectF(-8, 23, 7, 36), RectF(-8, 20, 50, 40)},
                      TPlacementCase{iaLeft, RectF(-8, 23, 7, 36), RectF(-8, 20, 50, 40)},
                      TPlacementCase{iaLeftTop, RectF(-8, 5, 7, 18), RectF(-8, 5, 50, 40)},
                      TPlacementCase{iaRightBottom, RectF(53, 42, 68, 55), RectF(10, 20, 68, 55)},
                      TPlacementCase{iaLeftBottom, RectF(-8, 40, 7, 53), RectF(-8, 20, 50, 53)},
                      TPlacementCase{iaRightTop, RectF(53, 5, 68, 18), RectF(10, 5, 68, 40)},
                      TPlacementCase{iaTop, RectF(22, 5, 37, 18), RectF(10, 5, 50, 40)},
                      TPlacementCase{iaRight, RectF(53, 23, 68, 36), RectF(10, 20, 68, 40)},
                      TPlacementCase{iaBottom, RectF(22, 42, 37, 55), RectF(10, 20, 50, 55)},
                      TPlacementCase{iaCenter, RectF(10, 20, 50, 40), RectF(10, 20, 50, 40)}));

// When the picture is larger than the node, d turns negative, and the adjusted rectangle grows on
// both sides across the node as well as toward the picture.
TEST(ShapeImagePlacement, ALargerPictureWidensTheNodeBothWays) {
  // 30 x 30 beside a node 20 high: d = 5.
  const TShapeImagePlacement Left =
      PlaceShapeImage(iaLeft, TRect{10, 20, 50, 40}, RectF(10, 20, 50, 40), 30, 30);
  EXPECT_EQ(Left.Image, RectF(-23, 15, 7, 45));
  EXPECT_EQ(Left.Adjusted, RectF(-23, 15, 50, 45));
  // 61 wide over a node 40 wide: d = 21 div 2 = 10, truncated.
  const TShapeImagePlacement Top =
      PlaceShapeImage(iaTop, TRect{10, 20, 50, 40}, RectF(10, 20, 50, 40), 61, 5);
  // The picture keeps its full 61 width from 0 to 61, but the adjusted rectangle grows by the
  // truncated d on each side, to 0 and 60.
  EXPECT_EQ(Top.Image, RectF(0, 13, 61, 18));
  EXPECT_EQ(Top.Adjusted, RectF(0, 13, 60, 40));
}

// Edges of the given rectangle that already lie outside the node (5, 15, 45) are kept; only the
// right edge moves out to the picture's 68.
TEST(ShapeImagePlacement, TheGivenAdjustedRectangleIsWidenedNotReplaced) {
  const TShapeImagePlacement P =
      PlaceShapeImage(iaRight, TRect{10, 20, 50, 40}, RectF(5, 15, 50, 45), 15, 13);
  EXPECT_EQ(P.Adjusted, RectF(5, 15, 68, 45));
}

}  // namespace
}  // namespace kiv
