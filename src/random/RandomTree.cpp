// The random diagram: shapes, their colours and text, and the connections
// between nearby shapes.
#include "random/RandomTree.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <map>
#include <utility>

#include "kiv/canvas/attributes/KivFont.h"
#include "kiv/canvas/attributes/KivPen.h"
#include "kiv/platform/KivMath.h"
#include "kiv/tree/Tree.h"
#include "kiv/tree/connection/TreeConnection.h"
#include "kiv/tree/node/TreeNodeShape.h"
#include "panel/control/PanelScope.h"
#include "platform/KivRandom.h"

namespace kiv {

namespace {

// Shapes closer than this (Manhattan distance of their left-top corners)
// count as near.
constexpr int NearDistance = 800;
constexpr int MinShapeSize = 60;
constexpr double MinFontSize = 8;

TTreeShapeStyle RandomStyle() {
  const int Draw = Random(10);
  return Draw < 5 ? tssRectangle : Draw < 8 ? tssCircle : tssDiamond;
}

TAlphaColor RandomOpaqueColor() {
  const int Blue = Random(255);
  const int Green = Random(255);
  const int Red = Random(255);
  return 0xFF000000u | (TAlphaColor(Red) << 16) | (TAlphaColor(Green) << 8) | TAlphaColor(Blue);
}

// The label fonts of a fill, one per text colour and size (a few hundred at
// most): each shape shares one, rather than holding a font of its own, until
// its font is changed.
class TLabelFonts {
 public:
  const TSharedFont& Get(TAlphaColor Color, int Size) {
    const auto Found = FFonts.find({Color, Size});
    if (Found != FFonts.end()) return Found->second;
    TKivFont Font;
    Font.SetColor(Color);
    Font.SetSize(float(Size));
    return FFonts.emplace(std::pair(Color, Size), TSharedFont(Font)).first->second;
  }

 private:
  std::map<std::pair<TAlphaColor, int>, TSharedFont> FFonts;
};

// Index (not negative) in decimal as the shape's text, through a string on a
// local buffer: the shape copies it, and a heap string per shape would cost
// more than the rest of the label.
void SetIndexText(TTreeNodeShape& Shape, int Index) {
  char16_t Digits[10];
  char16_t* const End = std::end(Digits);
  char16_t* First = End;
  do {
    *--First = char16_t(u'0' + Index % 10);
    Index /= 10;
  } while (Index > 0);
  Shape.SetSimpleText(QString::fromRawData(reinterpret_cast<const QChar*>(First), End - First));
}

TTreeNodeShape* AddRandomShape(TCustomTree& Tree, TLabelFonts& Fonts, int Index, int AreaWidth,
                               int AreaHeight) {
  auto* Shape = new TTreeNodeShape(Tree.Owner());
  Shape->SetImageIndex(tiNone);
  Shape->SetLeft(Random(AreaWidth));
  Shape->SetTop(Random(AreaHeight));
  Shape->SetWidth(std::max(Random(Round(Tree.Width() * 0.25)), MinShapeSize));
  const int W = Shape->Width();
  Shape->SetHeight(std::max(W / 2 + Random(W / 12), MinShapeSize));
  Shape->SetStyle(RandomStyle());
  Shape->SetColor(RandomOpaqueColor());
  const int Smaller = std::min(Shape->Width(), Shape->Height());
  Shape->ShareFont(Fonts.Get(TextColorForFill(Shape->Color()), Round(std::max(0.2 * Smaller, MinFontSize))));
  SetIndexText(*Shape, Index);
  Shape->SetTree(&Tree);
  return Shape;
}

void AddRandomConnections(TCustomTree& Tree) {
  TTreeConnection& Format = Tree.GlobalFormat().Connection();
  Format.ArrowTo().SetSize(12);
  TKivPen& Pen = Format.Border();
  Pen.SetWidth(2);
  Pen.SetStyle(psSolid);
  Pen.SetSmallDots(false);
  Pen.SetColor(0xFF000000);
  for (int I = 0; I < RandomTreeConnections; ++I) {
    auto* Connection = new TTreeConnection(Tree.Owner());
    Connection->SetTree(&Tree);
    Connection->SetFromShape(Tree.GetShape(Random(Tree.Shapes().Count())));
    Connection->SetToShape(FindNearShape(Connection->FromShape()));
    Connection->SetStyle(csLine);
  }
}

}  // namespace

TAlphaColor TextColorForFill(TAlphaColor Fill) {
  const int R = (Fill >> 16) & 0xFF, G = (Fill >> 8) & 0xFF, B = Fill & 0xFF;
  const int Sum = std::max({R, G, B}) + std::min({R, G, B});
  const float Lightness = float((Sum * 240.0 + 255.0) / 510.0);
  return Round(Lightness) > 128 ? 0xFF000000 : 0xFFFFFFFF;
}

void FillRandomTree(TCustomTree& Tree, const TRandomTreeOptions& Options) {
  const double Scale = std::sqrt(double(Options.ShapeCount) / RandomTreeShapes);
  const int AreaWidth = Round(RandomTreeWidth * Scale);
  const int AreaHeight = Round(RandomTreeHeight * Scale);
  Tree.Clear();
  Tree.BeginUpdate();
  TScopeExit EndUpdate([&Tree] { Tree.EndUpdate(); });
  // Every shape is a root: both lists take them all without growing on the way.
  for (TTreeList* List : {static_cast<TTreeList*>(&Tree.Shapes()), static_cast<TTreeList*>(&Tree.Roots())})
    List->SetCapacity(std::max(List->Capacity(), Options.ShapeCount));
  TLabelFonts Fonts;
  for (int I = 0; I < Options.ShapeCount; ++I) AddRandomShape(Tree, Fonts, I, AreaWidth, AreaHeight);
  if (Options.RandomConnections) AddRandomConnections(Tree);
}

void FillRandomTree(TCustomTree& Tree, int ShapeCount) { FillRandomTree(Tree, {.ShapeCount = ShapeCount}); }

TTreeNodeShape* FindNearShape(TTreeNodeShape* Shape) {
  const TTreeShapeList& Shapes = Shape->Tree()->Shapes();
  const int Left = Shape->Left(), Top = Shape->Top();
  for (int I = 0; I < Shapes.Count(); ++I) {
    TTreeNodeShape* Other = Shapes.GetShape(I);
    if (Other != Shape && std::abs(Other->Left() - Left) + std::abs(Other->Top() - Top) < NearDistance)
      return Other;
  }
  return Shapes.GetShape(Random(Shapes.Count()));
}

}  // namespace kiv
