// The order and geometry of a node's drawing calls, its handles and its hit
// tests inside a tree, on a recording canvas (text 40 x 12 per line).
#include <algorithm>

#include "TreeDrawingFixture.h"
#include "kiv/tree/element/TreeStrings.h"
#include "kiv/tree/node/PolygonShape.h"
#include "kiv/tree/node/TreeSelection.h"
#include "kiv/tree/picture/TreePicture.h"

namespace kiv::test {
namespace {

// This fixture adds helpers that filter the recorded canvas calls of one paint.
class NodeDrawingTest : public TreeDrawingTest {
 protected:
  // The recorded calls with the given names, as strings.
  std::vector<std::string> Drawn(std::initializer_list<std::string> Names) { return Record().Log(Names); }
  // The handle squares (6 pixels wide) of one paint, leaving out the background.
  std::vector<std::string> Handles() {
    std::vector<std::string> Result;
    // Only rectangles exactly 6 wide count as handles, which leaves out the background and the
    // node bodies.
    for (const TRecordedCall& C : Record().Calls)
      if (C.Name == "Rectangle" && C.Args[2] - C.Args[0] == 6) Result.push_back(C.ToString());
    return Result;
  }
};

TEST_F(NodeDrawingTest, ThreeCentredLinesAroundTheMiddle) {
  TTreeNodeShape* Node = AddNode(20, 20, 120, 80, tssRectangle);
  Node->Text().SetLines({"a", "b", "c"});
  // cx 70, cy 50: x = 70 - 20, y = 50 - 18 + 12 i.
  EXPECT_EQ(Drawn({"RotateLabel3D"}),
            (std::vector<std::string>{"RotateLabel3D(50,32,0,0,'a')", "RotateLabel3D(50,44,0,0,'b')",
                                      "RotateLabel3D(50,56,0,0,'c')"}));
}

TEST_F(NodeDrawingTest, HiddenOrEmptyTextDrawsNothing) {
  TTreeNodeShape* Node = AddNode(20, 20, 120, 80, tssRectangle);
  // A node without text issues no label call.
  EXPECT_TRUE(Drawn({"RotateLabel3D"}).empty());
  Node->SetSimpleText(QStringLiteral("x"));
  Node->Text().SetVisible(false);
  EXPECT_TRUE(Drawn({"RotateLabel3D"}).empty());
}

TEST_F(NodeDrawingTest, ClippedTextIsClippedToTheNode) {
  TTreeNodeShape* Node = AddNode(20, 20, 120, 80, tssRectangle, QStringLiteral("x"));
  Node->Text().SetClipText(true);
  // The clip rectangle is the node's bounds. A single line is drawn at (70 - 20, 50 - 6) = (50,
  // 44) for text 40 x 12.
  EXPECT_EQ(Drawn({"ClipRectangle", "RotateLabel3D", "UnClipRectangle"}),
            (std::vector<std::string>{"ClipRectangle(20,20,120,80)", "RotateLabel3D(50,44,0,0,'x')",
                                      "UnClipRectangle()"}));
}

TEST_F(NodeDrawingTest, PictureBesideTheNodeIsDrawnBeforeTheBody) {
  Tree.SetShowImages(true);
  TTreeNodeShape* Node = AddNode(40, 20, 120, 80, tssRectangle);
  Node->SetImageIndex(tiChecked);
  // Left of the node, centred: (40 - 12 - 3, 50 - 6).
  EXPECT_EQ(Drawn({"StretchDraw", "RectangleWithZ"}),
            (std::vector<std::string>{"StretchDraw(25,44,37,56)", "RectangleWithZ(40,20,120,80,0)"}));
  // When the picture is centred, it is stretched over the whole node and drawn after the body
  // instead of before it.
  Node->SetImageAlignment(iaCenter);
  EXPECT_EQ(Drawn({"StretchDraw", "RectangleWithZ"}),
            (std::vector<std::string>{"RectangleWithZ(40,20,120,80,0)", "StretchDraw(40,20,120,80)"}));
}

TEST_F(NodeDrawingTest, EachStyleDrawsItsOutline) {
  // The node spans (20, 20) to (60, 40), with its centre at (40, 30).
  TTreeNodeShape* Node = AddNode(20, 20, 60, 40, tssRectangle);
  const struct {
    TTreeShapeStyle Style;
    std::string Call;
  } Cases[] = {
      {tssCircle, "EllipseWithZ(20,20,60,40,0)"},
      {tssDiamond, "PlaneWithZ(0,[(20,30) (40,20) (60,30) (40,40)])"},
      {tssTriangleBottom, "TriangleWithZ(0,[(20,20) (40,40) (60,20)])"},
      {tssRoundRectangle, "RoundRect(20,20,60,40,3,3)"},
      {tssChamfer,
       "Polygon([(20,37) (20,23) (21,22) (22,21) (23,20) (57,20) (58,21) (59,22) (60,23) "
       "(60,37) (59,38) (58,39) (57,40) (23,40) (22,39) (21,38)])"},
      {tssVertLine, "MoveTo(40,20)"},
      {tssInvertLine, "MoveTo(20,40)"},
  };
  for (const auto& Case : Cases) {
    Node->SetStyle(Case.Style);
    // Only the first outline call of the listed kinds is compared. The diamond joins the side
    // midpoints, the chamfer cuts each corner by 3 one-pixel steps, and the vertical line starts
    // at the top middle.
    const auto Log = Drawn({"EllipseWithZ", "PlaneWithZ", "TriangleWithZ", "RoundRect", "Polygon", "MoveTo"});
    ASSERT_FALSE(Log.empty()) << int(Case.Style);
    EXPECT_EQ(Log.front(), Case.Call);
  }
}

TEST_F(NodeDrawingTest, DesignHandlesAroundASelectedNode) {
  Tree.SetDesigning(true);
  TTreeNodeShape* Node = AddNode(20, 20, 120, 80, tssRectangle);
  Node->SetSelected(true);
  // No border: the far handles sit one pixel out; squares of half side 3.
  EXPECT_EQ(Handles(), (std::vector<std::string>{"Rectangle(17,17,23,23)", "Rectangle(17,78,23,84)",
                                                 "Rectangle(118,17,124,23)", "Rectangle(118,78,124,84)",
                                                 "Rectangle(17,47,23,53)", "Rectangle(118,47,124,53)",
                                                 "Rectangle(67,17,73,23)", "Rectangle(67,78,73,84)"}));
}

// A node that refuses its corner handles.
class TSidesOnlyShape : public TTreeNodeShape {
 public:
  using TTreeNodeShape::TTreeNodeShape;
  // Only handles from rcLeft onward are allowed, which refuses the corners.
  void CheckHandle(TTreeShapeHandle AHandle, int&, int&, bool& Allow) override { Allow = AHandle >= rcLeft; }
};

TEST_F(NodeDrawingTest, RefusedHandlesAreNeitherDrawnNorHit) {
  Tree.SetDesigning(true);
  auto* Node = new TSidesOnlyShape(nullptr);
  Node->SetTree(&Tree);
  Node->SetX0(20);
  Node->SetY0(20);
  Node->SetX1(120);
  Node->SetY1(80);
  Node->Border().SetVisible(false);
  Node->SetSelected(true);
  // Only the four side handles are drawn.
  EXPECT_EQ(Handles().size(), 4u);
  // The top-left corner is refused, so no handle is found there.
  EXPECT_EQ(Node->GetResizingHandle(20, 20), rcNone);
  // (20, 51) lies within 3 of the left side's middle at y 50.
  EXPECT_EQ(Node->GetResizingHandle(20, 51), rcLeft);
  EXPECT_EQ(Node->GetHandleCursor(20, 51), crSizeWE);
  EXPECT_EQ(Node->GetHandleCursor(20, 20), crDefault);
}

TEST_F(NodeDrawingTest, ClicksOnALineWithinFourUnits) {
  // The line runs along y 20 from x 20 to x 120.
  TTreeNodeShape* Node = AddNode(20, 20, 120, 20, tssHorizLine);
  Render();
  // A point 4 units below the line still hits it; 5 units below does not.
  EXPECT_TRUE(Node->Clicked(70, 24));
  EXPECT_FALSE(Node->Clicked(70, 25));
  // A point 4 units above also hits, and the tree finds the same shape.
  EXPECT_EQ(Tree.ClickedShape(70, 16), Node);
}

TEST_F(NodeDrawingTest, ThePictureBesideTheNodeIsPartOfItUnlessCentred) {
  Tree.SetShowImages(true);
  TTreeNodeShape* Node = AddNode(40, 20, 120, 80, tssRectangle);
  Node->SetImageIndex(tiChecked);
  Render();
  // The 12-wide picture spans x 25 to 37 to the left of the node, so (30, 50) hits both the node
  // and its picture.
  EXPECT_TRUE(Node->Clicked(30, 50));
  EXPECT_TRUE(Node->ClickedImage(30, 50));
  Node->SetImageAlignment(iaCenter);
  Render();
  // A centred picture lies inside the node, so the point left of the node now misses.
  EXPECT_FALSE(Node->Clicked(30, 50));
}

TEST_F(NodeDrawingTest, InvisibleNodesAreNeitherDrawnNorHit) {
  TTreeNodeShape* Node = AddNode(20, 20, 120, 80, tssRectangle);
  Node->SetVisible(false);
  // A hidden node is not drawn and does not take clicks.
  EXPECT_TRUE(Drawn({"RectangleWithZ"}).empty());
  EXPECT_FALSE(Node->Clicked(70, 50));
}

class PolygonDrawingTest : public NodeDrawingTest {
 protected:
  TPolygonShape& AddPolygon(int Points) {
    auto* Polygon = new TPolygonShape(nullptr);
    Polygon->SetTree(&Tree);
    for (int I = 0; I < Points; ++I) Polygon->Add(10 + I % 2 * 50 + I / 100, 10 + I / 2 % 2 * 50);
    return *Polygon;
  }
};

TEST_F(PolygonDrawingTest, PointCountsDecideWhatIsDrawn) {
  // With zero or one point, nothing is drawn.
  AddPolygon(0);
  EXPECT_TRUE(Drawn({"Polygon", "MoveTo", "LineTo"}).empty());
  Tree.Clear();
  AddPolygon(1);
  EXPECT_TRUE(Drawn({"Polygon", "MoveTo", "LineTo"}).empty());
  Tree.Clear();
  // Two points are drawn as a line, not as a polygon.
  AddPolygon(2);
  EXPECT_EQ(Drawn({"Polygon", "MoveTo", "LineTo"}),
            (std::vector<std::string>{"MoveTo(10,10)", "LineTo(60,10)"}));
  Tree.Clear();
  // An open polyline of three points is drawn with MoveTo and LineTo and is not closed.
  AddPolygon(3).SetIsPolyLine(true);
  EXPECT_EQ(Drawn({"Polygon", "MoveTo", "LineTo"}),
            (std::vector<std::string>{"MoveTo(10,10)", "LineTo(60,10)", "LineTo(10,60)"}));
}

TEST_F(PolygonDrawingTest, OnlyTheFirstHundredPointsAreUsed) {
  // Of the 150 points, only the first 100 reach the drawing call and the shape's point list.
  TPolygonShape& Polygon = AddPolygon(150);
  const auto Log = Record().Calls;
  const auto It =
      std::find_if(Log.begin(), Log.end(), [](const TRecordedCall& C) { return C.Name == "Polygon"; });
  ASSERT_NE(It, Log.end());
  EXPECT_EQ(It->Points.size(), 100u);
  TShapePoints Points;
  EXPECT_EQ(Polygon.GetShapePoints({}, Points), 100);
}

TEST_F(PolygonDrawingTest, HandlesSitOnThePoints) {
  Tree.SetDesigning(true);
  TPolygonShape& Polygon = AddPolygon(3);
  Polygon.SetSelected(true);
  // Each handle is a square of half side 3 around a point; (10, 10) gives the square from 7 to 13.
  EXPECT_EQ(Handles(), (std::vector<std::string>{"Rectangle(7,7,13,13)", "Rectangle(57,7,63,13)",
                                                 "Rectangle(7,57,13,63)"}));
  // (58, 12) falls in the square of point 1, spanning 57 to 63 and 7 to 13, so it is a custom
  // handle with index 1.
  EXPECT_EQ(Polygon.GetResizingHandle(58, 12), rcCustom);
  EXPECT_EQ(Polygon.ResizingHandle(), 1);
  EXPECT_EQ(Polygon.GetHandleCursor(58, 12), crSizeAll);
  // A point away from every handle gives the default cursor and resets the handle index to -1.
  EXPECT_EQ(Polygon.GetHandleCursor(35, 35), crDefault);
  EXPECT_EQ(Polygon.ResizingHandle(), -1);
}

TEST_F(PolygonDrawingTest, APolygonIsHitInsideItsOutline) {
  TPolygonShape& Polygon = AddPolygon(3);
  Render();
  // The triangle is (10, 10), (60, 10), (10, 60). (55, 55) lies beyond its long edge, where x + y
  // = 70.
  EXPECT_TRUE(Polygon.Clicked(20, 20));
  EXPECT_FALSE(Polygon.Clicked(55, 55));
}

}  // namespace
}  // namespace kiv::test
