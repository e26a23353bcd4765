// Every number a diagram file can hold, for every class a diagram file can
// create: read, laid out and painted at the ends of its range, refused with
// its line beyond them.
#include <gtest/gtest.h>

#include <string>

#include "PaintPanel.h"
#include "StoredNumberProbe.h"
#include "kiv/tree/Tree.h"
#include "kiv/tree/files/TreeFile.h"

namespace kiv::test {
namespace {

// A root with a child (its cross box shows), a polygon and a connection
// with a text, all in the painted area.
const char* const DiagramScene = R"(object Tree1: TTree
  object A: TTreeNodeShape
    Text.Strings = ('root')
    X0 = 10
    Y0 = 10
    Expanded = True
  end
  object B: TTreeNodeShape
    Text.Strings = ('child')
    Parent = A
  end
  object P: TPolygonShape
    AutoSize = False
    X0 = 100
    Y0 = 10
    X1 = 150
    Y1 = 50
  end
  object D: TTreeNodeShape
    Text.Strings = ('other')
    X0 = 90
    Y0 = 70
  end
  object C: TTreeConnection
    Text.Strings = ('link')
    FromShape = A
    ToShape = D
  end
end
)";

void ReadAndPaintDiagram(const std::string& Form) {
  TTree Tree(nullptr);
  Tree.SetBounds(0, 0, 160, 120);
  ReadTreeFromString(Tree, Form);
  PaintPanel(Tree, 160, 120);
}

TNumberHost DiagramHost() { return {DiagramScene, ReadAndPaintDiagram}; }

// Reading the scene once registers every class a diagram file can name.
std::vector<std::string> DiagramClasses() {
  ReadAndPaintDiagram(DiagramScene);
  return CreatableClassNames();
}

class StoredNumberBoundsTest : public ::testing::TestWithParam<std::string> {};

TEST_P(StoredNumberBoundsTest, EveryNumberIsReadAndPaintedInItsRangeAndRefusedWithItsLineBeyond) {
  for (const std::string& Fault : NumberBoundFaults(DiagramHost(), GetParam())) ADD_FAILURE() << Fault;
}

INSTANTIATE_TEST_SUITE_P(DiagramClasses, StoredNumberBoundsTest, ::testing::ValuesIn(DiagramClasses()),
                         [](const auto& Info) { return Info.param; });

}  // namespace
}  // namespace kiv::test
