/*
 * Places a node's picture by its alignment and widens the node's adjusted rectangle to cover it
 * plus ShapeImageMarginX and ShapeImageMarginY. Corner alignments set the picture beyond a corner
 * of the node; side alignments centre it along that side through Centre, which also widens the
 * adjusted rectangle along the side when the picture is the longer.
 */
#include "tree/shape/ShapeImagePlacement.h"

namespace kiv {
namespace {

// Centres a picture of Size over the span First..Last: the picture's start,
// and the span's ends pushed out when the picture is the longer.
float Centre(int Size, int First, int Last, float& AdjustedFirst, float& AdjustedLast) {
  // Example: a 30-wide picture over 10..20 gives D 10, pushes the ends to 0 and 30, and starts at
  // 0; a 6-wide one gives D -2, grows nothing and starts at 12. Integer division truncates toward
  // zero, so a 5-wide picture also gets D -2 and starts at 12.
  const int D = (Size - (Last - First)) / 2;
  if (D > 0) {
    AdjustedFirst -= D;
    AdjustedLast += D;
  }
  return float(First - D);
}

}  // namespace

TShapeImagePlacement PlaceShapeImage(TTreeImageAlignment Alignment, const TRect& Node, const TRectF& Adjusted,
                                     int W, int H) {
  constexpr int MX = ShapeImageMarginX;
  constexpr int MY = ShapeImageMarginY;
  const int X0 = Node.Left, Y0 = Node.Top, X1 = Node.Right, Y1 = Node.Bottom;
  TRectF A = Adjusted;
  float Left = 0, Top = 0;
  switch (Alignment) {
    case iaLeftTop:
      // The picture's right edge sits MX left of X0 and its bottom edge MY above Y0; the adjusted
      // rectangle grows from its own edges by the same amounts, not from Node's.
      Left = X0 - W - MX;
      Top = Y0 - H - MY;
      A.Left -= W + MX;
      A.Top -= H + MY;
      break;
    case iaRightBottom:
      Left = X1 + MX;
      Top = Y1 + MY;
      A.Right += MX + W;
      A.Bottom += MY + H;
      break;
    case iaLeftBottom:
      Left = X0 - W - MX;
      // The picture starts at the node's bottom with no vertical margin, and the adjusted bottom
      // grows by H alone.
      Top = Y1;
      A.Left -= W + MX;
      A.Bottom += H;
      break;
    case iaRightTop:
      Left = X1 + MX;
      Top = Y0 - H - MY;
      A.Right += MX + W;
      A.Top -= H + MY;
      break;
    case iaTop:
      Left = Centre(W, X0, X1, A.Left, A.Right);
      Top = Y0 - H - MY;
      A.Top -= H + MY;
      break;
    case iaRight:
      Left = X1 + MX;
      Top = Centre(H, Y0, Y1, A.Top, A.Bottom);
      A.Right += MX + W;
      break;
    case iaBottom:
      Left = Centre(W, X0, X1, A.Left, A.Right);
      Top = Y1 + MY;
      A.Bottom += MY + H;
      break;
    case iaCenter:
      // The picture covers the whole node rectangle whatever W and H are, and the adjusted
      // rectangle is left as it is.
      return {RectF(X0, Y0, X1, Y1), A};
    // Any alignment without its own case is laid out here, at the left side and centred
    // vertically.
    default:  // iaAutomatic, iaLeft
      Left = X0 - W - MX;
      Top = Centre(H, Y0, Y1, A.Top, A.Bottom);
      A.Left -= W + MX;
      break;
  }
  return {RectF(Left, Top, Left + W, Top + H), A};
}

}  // namespace kiv
