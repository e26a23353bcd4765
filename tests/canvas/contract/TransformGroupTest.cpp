/*
 * Checks transform groups. GroupMatrix composes a group's origin, scale, rotation and translation
 * with the current device matrix. BeginGroup and EndGroup push and pop that matrix only for
 * enabled transforms, and a plain TNullCanvas3D writes it into its QPainter. The file also checks
 * the nesting counter of front planes.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "RecordingCanvas.h"

namespace kiv {
namespace {

// Builds an enabled transform; callers switch Enabled off afterwards when they need a disabled
// one.
TKivTransform Enabled(TPoint3D Origin, TPoint3D Translate, float Rotate, TPoint3D Scale) {
  TKivTransform T;
  T.Enabled = true;
  T.Origin = Origin;
  T.Translate = Translate;
  T.Rotate = Rotate;
  T.Scale = Scale;
  return T;
}

struct GroupCase {
  const char* Name;
  TKivTransform Transform;
  QTransform Current;
  QPointF Point, Expected;
};

class GroupComposition : public ::testing::TestWithParam<GroupCase> {};

TEST_P(GroupComposition, MapsAPoint) {
  const GroupCase& C = GetParam();
  // The group transform applies to the point first and the current matrix after it. Translating
  // (1,2) by (5,-5) gives (6,-3), and a device scale of 2 then gives (12,-6).
  const QPointF P = GroupMatrix(C.Transform, C.Current).map(C.Point);
  EXPECT_NEAR(P.x(), C.Expected.x(), 1e-9);
  EXPECT_NEAR(P.y(), C.Expected.y(), 1e-9);
}

// Scaling by (2,0.5) about (10,10) maps (20,30) to (10+2*10, 10+0.5*20) = (30,20), and a device
// translation by 100 then gives (130,20). The final lambda names each case after its Name field.
INSTANTIATE_TEST_SUITE_P(
    Table, GroupComposition,
    ::testing::Values(
        GroupCase{"Translate", Enabled({}, {5, -5, 0}, 0, {1, 1, 1}), {}, {1, 2}, {6, -3}},
        GroupCase{"TranslateThenDevice",
                  Enabled({}, {5, -5, 0}, 0, {1, 1, 1}),
                  QTransform::fromScale(2, 2),
                  {1, 2},
                  {12, -6}},
        // 90 degrees about (100, 50): (110, 50) goes to (100, 60)
        GroupCase{"RotateAboutOrigin", Enabled({100, 50, 0}, {}, 90, {1, 1, 1}), {}, {110, 50}, {100, 60}},
        GroupCase{"ScaleAboutOrigin", Enabled({10, 10, 0}, {}, 0, {2, 0.5f, 1}), {}, {20, 30}, {30, 20}},
        GroupCase{"ScaleThenDevice",
                  Enabled({10, 10, 0}, {}, 0, {2, 0.5f, 1}),
                  QTransform::fromTranslate(100, 0),
                  {20, 30},
                  {130, 20}},
        // scale about O, then rotate about O, then translate:
        // (11, 21) -> (12, 23) -> O + R90(2, 3) = (7, 22) -> (12, 17)
        GroupCase{"AllThree", Enabled({10, 20, 0}, {5, -5, 0}, 90, {2, 3, 1}), {}, {11, 21}, {12, 17}},
        // rendering a 400 x 300 drawing into a 200 x 75 bitmap
        GroupCase{"RenderToBitmap", Enabled({}, {}, 0, {0.5f, 0.25f, 1}), {}, {400, 300}, {200, 75}}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST(TransformGroups, OnlyEnabledTransformsTouchTheDeviceMatrix) {
  test::TRecordingCanvas C;
  TKivTransform Off = Enabled({}, {3, 4, 0}, 0, {1, 1, 1});
  Off.Enabled = false;
  const TKivTransform On = Enabled({}, {3, 4, 0}, 0, {1, 1, 1});
  C.BeginGroup("Panel", nullptr, nullptr);
  // A group with no transform, or with a disabled one, still counts in GroupDepth but leaves the
  // device matrix alone, so only Series pushes a matrix.
  C.BeginGroup("Axes", nullptr, &Off);
  C.BeginGroup("Series", nullptr, &On);
  EXPECT_EQ(C.GroupDepth(), 3);
  EXPECT_EQ(C.Matrix, QTransform::fromTranslate(3, 4));
  // Closing Series pops back to identity. Closing the two groups that pushed nothing logs nothing,
  // and the fourth EndGroup on the empty stack is ignored.
  C.EndGroup();
  EXPECT_EQ(C.Matrix, QTransform());
  C.EndGroup();
  C.EndGroup();
  C.EndGroup();  // empty stack: nothing happens
  EXPECT_EQ(C.GroupDepth(), 0);
  EXPECT_EQ(C.Log({"PushDeviceMatrix", "PopDeviceMatrix"}),
            (std::vector<std::string>{"PushDeviceMatrix(1,0,0,1,3,4)", "PopDeviceMatrix()"}));
}

TEST(TransformGroups, NestedGroupsComposeWithTheEnclosingMatrix) {
  test::TRecordingCanvas C;
  const TKivTransform Move = Enabled({}, {10, 0, 0}, 0, {1, 1, 1});
  const TKivTransform Double = Enabled({}, {}, 0, {2, 2, 1});
  C.BeginGroup("", nullptr, &Move);
  C.BeginGroup("", nullptr, &Double);
  // The inner group applies before the outer one: (1,1) doubles to (2,2), then moves by 10 to
  // (12,2). After the inner group is popped only the move remains, giving (11,1).
  EXPECT_EQ(C.Matrix.map(QPointF(1, 1)), QPointF(12, 2));
  C.EndGroup();
  EXPECT_EQ(C.Matrix.map(QPointF(1, 1)), QPointF(11, 1));
}

TEST(TransformGroups, ABaseCanvasDrivesThePainterMatrix) {
  QImage Image(20, 20, QImage::Format_ARGB32_Premultiplied);
  QPainter Painter(&Image);
  TNullCanvas3D C;  // the device matrix hooks it inherits
  // With a reference painter set, the inherited device-matrix hooks write the group matrix into
  // the painter's world transform and restore identity on EndGroup.
  C.SetReferenceCanvas(&Painter);
  const TKivTransform Half = Enabled({}, {}, 0, {0.5f, 0.5f, 1});
  C.BeginGroup("", nullptr, &Half);
  EXPECT_EQ(Painter.worldTransform(), QTransform::fromScale(0.5, 0.5));
  C.EndGroup();
  EXPECT_EQ(Painter.worldTransform(), QTransform());
}

TEST(FrontPlane, DisablesRotationOnceForNestedPlanes) {
  test::TRecordingCanvas C;
  // Only the outermost FrontPlaneBegin disables rotation, and only the matching outermost
  // FrontPlaneEnd enables it again.
  C.FrontPlaneBegin();
  C.FrontPlaneBegin();
  C.FrontPlaneEnd();
  EXPECT_EQ(C.Log(), (std::vector<std::string>{"DisableRotation()"}));
  C.FrontPlaneEnd();
  C.FrontPlaneEnd();  // unbalanced: ignored
  EXPECT_EQ(C.Log(), (std::vector<std::string>{"DisableRotation()", "EnableRotation()"}));
}

}  // namespace
}  // namespace kiv
