// Qt's value types where a program sets or reads colours, points and
// rectangles: QColor and named Qt colours on shapes, connections, fonts and
// the tree, stored as the same ARGB integers; geometry both ways.
#include <gtest/gtest.h>

#include <QColor>
#include <functional>

#include "kiv/canvas/attributes/KivFont.h"
#include "kiv/canvas/attributes/KivPen.h"
#include "kiv/platform/KivQtGeometry.h"
#include "kiv/tree/Tree.h"
#include "kiv/tree/connection/TreeConnection.h"
#include "kiv/tree/format/TreeConnectionPen.h"
#include "kiv/tree/node/TreeNodeShape.h"
#include "kiv/tree/node/TreeShapeBrush.h"

namespace kiv {
namespace {

// One colour a program can set: a setter for each overload, QColor and a named Qt colour, and a
// getter of the stored ARGB value.
struct TColourCase {
  const char* Name;
  std::function<void(TTree&, QColor)> SetQColor;
  std::function<void(TTree&, Qt::GlobalColor)> SetNamed;
  std::function<TAlphaColor(TTree&)> Stored;
};

// Relies on the fixture having added a root.
TTreeNodeShape& Root(TTree& T) { return *T.Roots()[0]; }

class QtColourTest : public ::testing::TestWithParam<TColourCase> {
 protected:
  // The child gives the tree the connection that the "Connection" case reads at Connections()[0].
  QtColourTest() { Tree.AddRoot("root")->AddChild("child"); }
  TTree Tree{nullptr};
};

TEST_P(QtColourTest, SettersTakeAQColorOrANamedColourAndStoreItsARGB) {
  const TColourCase& C = GetParam();
  C.SetNamed(Tree, Qt::yellow);
  // Qt::yellow is stored as opaque ARGB 0xFFFFFF00.
  EXPECT_EQ(C.Stored(Tree), 0xFFFFFF00u);
  C.SetQColor(Tree, QColor(0x12, 0x34, 0x56, 0x78));
  // QColor(r 0x12, g 0x34, b 0x56, a 0x78) is stored with alpha in the top byte as 0x78123456, and
  // ToQColor turns it back into the same QColor.
  EXPECT_EQ(C.Stored(Tree), 0x78123456u);
  EXPECT_EQ(ToQColor(C.Stored(Tree)), QColor(0x12, 0x34, 0x56, 0x78));
}

// Each case sets one colour a program reaches, through each overload.
#define KIV_COLOUR_CASE(NAME, TARGET, SETTER, GETTER)                                                   \
  TColourCase {                                                                                         \
    NAME, [](TTree& T, QColor V) { TARGET.SETTER(V); },                                                 \
        [](TTree& T, Qt::GlobalColor V) { TARGET.SETTER(V); }, [](TTree& T) { return TARGET.GETTER(); } \
  }

// Each case's Name becomes the suffix of its test's name.
INSTANTIATE_TEST_SUITE_P(
    Colours, QtColourTest,
    ::testing::Values(KIV_COLOUR_CASE("Shape", Root(T), SetColor, Color),
                      KIV_COLOUR_CASE("ShapeBackColor", Root(T), SetBackColor, BackColor),
                      KIV_COLOUR_CASE("ShapeBorder", Root(T).Border(), SetColor, Color),
                      KIV_COLOUR_CASE("ShapeBrush", Root(T).Brush(), SetColor, Color),
                      KIV_COLOUR_CASE("ShapeFont", Root(T).Font(), SetColor, Color),
                      KIV_COLOUR_CASE("Connection", T.Connections()[0]->Border(), SetColor, Color),
                      KIV_COLOUR_CASE("Tree", T, SetColor, Color),
                      KIV_COLOUR_CASE("Selection", T.Selected(), SetColor, Color)),
    [](const auto& Info) { return std::string(Info.param.Name); });

#undef KIV_COLOUR_CASE

TEST(QtGeometry, PointsAndRectanglesConvertBothWaysKeepingTheirSize) {
  // TRectF holds left, top, right and bottom, so 10.5..30.5 by -4..16 becomes a QRectF of width
  // and height 20.
  const TRectF R{10.5f, -4, 30.5f, 16};
  EXPECT_EQ(ToQRectF(R), QRectF(10.5, -4, 20, 20));
  EXPECT_EQ(ToRectF(ToQRectF(R)), R);
  const TRect I{3, 4, 13, 9};
  // An integer TRect {3, 4, 13, 9} becomes width 10 and height 5. Qt's right() is then 3 + 10 - 1
  // = 12, yet the conversion back restores 13.
  EXPECT_EQ(ToQRect(I), QRect(3, 4, 10, 5));
  EXPECT_EQ(ToQRect(I).right(), 12);  // Qt's last pixel column
  EXPECT_EQ(ToRect(ToQRect(I)), I);
  EXPECT_EQ(ToQPointF(TPointF{1.5f, 2}), QPointF(1.5, 2));
  EXPECT_EQ(ToPointF(QPointF(-3, 7.25)), (TPointF{-3, 7.25f}));
  EXPECT_EQ(ToPoint(QPoint(5, 6)), (TPoint{5, 6}));
  EXPECT_EQ(ToQPoint(TPoint{5, 6}), QPoint(5, 6));
}

}  // namespace
}  // namespace kiv
