/*
 * Checks TView3DOptions: its defaults and which properties count as stored, and the events each
 * setter raises through a TViewRecorder acting as parent. It also covers rounding in the integer
 * getters, clamped and ignored values, Assign, and the back-faced test. Each setter case runs
 * twice, so the test can show that a repeated value raises nothing.
 */
#include <gtest/gtest.h>

#include <functional>

#include "ViewRecorder.h"
#include "kiv/canvas/contract/View3DOptions.h"
#include "kiv/platform/KivExceptions.h"

namespace kiv {
namespace {

using Log = std::vector<std::string>;

TEST(View3DOptions, NewOptionsHaveTheDefaultsAndStoreNothing) {
  TView3DOptions O;
  EXPECT_EQ(O.Elevation(), 345);
  EXPECT_EQ(O.FontZoom(), 100);
  EXPECT_EQ(O.HorizOffset(), 0);
  EXPECT_EQ(O.OrthoAngle(), 45);
  EXPECT_TRUE(O.Orthogonal());
  EXPECT_EQ(O.Perspective(), 15);
  EXPECT_EQ(O.Rotation(), 345);
  EXPECT_EQ(O.Tilt(), 0);
  EXPECT_EQ(O.VertOffset(), 0);
  EXPECT_EQ(O.Zoom(), 100);
  EXPECT_EQ(O.ZoomText(), ztManual);
  EXPECT_EQ(O.ZOffset(), 0);
  // Every property reports itself as not stored while it holds its default value.
  for (const TPropInfo* P : O.ClassInfo().AllProperties()) EXPECT_FALSE(P->Stored(O)) << P->Name;
}

TEST(View3DOptions, ChangedPropertiesAreStored) {
  TView3DOptions O;
  O.SetOrthogonal(false);
  O.SetZoom(150);
  O.SetZoomText(ztAuto);
  for (const char* Name : {"Orthogonal", "Zoom", "ZoomText"})
    EXPECT_TRUE(O.ClassInfo().FindProperty(Name)->Stored(O)) << Name;
  EXPECT_FALSE(O.ClassInfo().FindProperty("Tilt")->Stored(O));
}

struct SetterCase {
  const char* Name;
  std::function<void(TView3DOptions&)> Set;
  Log Expected;
};

class View3DSetters : public ::testing::TestWithParam<SetterCase> {};

TEST_P(View3DSetters, FireInOrderOnChangeOnly) {
  TView3DOptions O;
  // The recorder becomes O's parent and logs each notification as a string.
  test::TViewRecorder R(O);
  GetParam().Set(O);
  EXPECT_EQ(R.Log, GetParam().Expected);
  R.Log.clear();
  GetParam().Set(O);
  EXPECT_TRUE(R.Log.empty()) << "setting the same value again must do nothing";
}

// Offset setters log the repaint before the scroll event, and ZOffset reports a vertical scroll.
// Zoom setters log the zoom event, with the new and old rounded values, before the repaint. The
// other setters only repaint.
INSTANTIATE_TEST_SUITE_P(
    All, View3DSetters,
    ::testing::Values(
        SetterCase{
            "HorizOffsetFloat", [](auto& O) { O.SetHorizOffsetFloat(-30); }, {"repaint", "scrolled horiz"}},
        SetterCase{"HorizOffset", [](auto& O) { O.SetHorizOffset(12); }, {"repaint", "scrolled horiz"}},
        SetterCase{
            "VertOffsetFloat", [](auto& O) { O.SetVertOffsetFloat(7.5); }, {"repaint", "scrolled vert"}},
        SetterCase{"VertOffset", [](auto& O) { O.SetVertOffset(-4); }, {"repaint", "scrolled vert"}},
        SetterCase{"ZOffset", [](auto& O) { O.SetZOffset(3); }, {"repaint", "scrolled vert"}},
        SetterCase{"ZoomFloat", [](auto& O) { O.SetZoomFloat(150.4); }, {"zoom 150 from 100", "repaint"}},
        SetterCase{"Zoom", [](auto& O) { O.SetZoom(50); }, {"zoom 50 from 100", "repaint"}},
        SetterCase{"Elevation", [](auto& O) { O.SetElevation(10); }, {"repaint"}},
        SetterCase{"Rotation", [](auto& O) { O.SetRotationFloat(20.5); }, {"repaint"}},
        SetterCase{"Tilt", [](auto& O) { O.SetTilt(5); }, {"repaint"}},
        SetterCase{"FontZoom", [](auto& O) { O.SetFontZoom(80); }, {"repaint"}},
        SetterCase{"OrthoAngle", [](auto& O) { O.SetOrthoAngle(135); }, {"repaint"}},
        SetterCase{"Orthogonal", [](auto& O) { O.SetOrthogonal(false); }, {"repaint"}},
        SetterCase{"Perspective", [](auto& O) { O.SetPerspective(250); }, {"repaint"}},
        SetterCase{"ZoomText", [](auto& O) { O.SetZoomText(ztNo); }, {"repaint"}}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// Setting each property to the value it already holds raises no event.
TEST(View3DOptions, DefaultValuesFireNothing) {
  TView3DOptions O;
  test::TViewRecorder R(O);
  O.SetZoom(100);
  O.SetHorizOffset(0);
  O.SetElevation(345);
  O.SetOrthogonal(true);
  O.SetZoomText(ztManual);
  EXPECT_TRUE(R.Log.empty());
}

TEST(View3DOptions, ZoomFloatIsRoundedForTheEventAndTheIntegerGetter) {
  TView3DOptions O;
  // The float keeps 150.4, while Zoom and the zoom event see it rounded to 150.
  O.SetZoomFloat(150.4);
  EXPECT_EQ(O.Zoom(), 150);
  EXPECT_DOUBLE_EQ(O.ZoomFloat(), 150.4);
}

TEST(View3DOptions, IntegerGettersRoundHalfToEven) {
  struct Case {
    double Value;
    int Read;
  };
  // Rounding is half to even: 0.5 and 2.5 go down to 0 and 2, 1.5 goes up to 2, and -2.5 goes to
  // -2.
  for (const Case C : {Case{0.4, 0}, {0.5, 0}, {0.6, 1}, {1.5, 2}, {2.5, 2}, {-2.5, -2}}) {
    TView3DOptions O;
    O.SetHorizOffsetFloat(C.Value);
    O.SetVertOffsetFloat(C.Value);
    O.SetTiltFloat(C.Value);
    EXPECT_EQ(O.HorizOffset(), C.Read) << C.Value;
    EXPECT_EQ(O.VertOffset(), C.Read) << C.Value;
    EXPECT_EQ(O.Tilt(), C.Read) << C.Value;
  }
}

TEST(View3DOptions, PerspectiveIsLimitedTo100) {
  TView3DOptions O;
  // Values above 100 are clamped to 100; values in range are kept.
  O.SetPerspective(250);
  EXPECT_EQ(O.Perspective(), 100);
  O.SetPerspective(40);
  EXPECT_EQ(O.Perspective(), 40);
}

TEST(View3DOptions, ZoomTextMinusOneIsIgnored) {
  TView3DOptions O;
  test::TViewRecorder R(O);
  // -1 is rejected: the value stays ztManual and no event fires.
  O.SetZoomText(static_cast<TCanvasZoomText>(-1));
  EXPECT_EQ(O.ZoomText(), ztManual);
  EXPECT_TRUE(R.Log.empty());
}

TEST(View3DOptions, AssignCopiesTheViewSilently) {
  TView3DOptions Source;
  Source.SetElevationFloat(10.25);
  Source.SetFontZoom(80);
  Source.SetHorizOffsetFloat(-30.5);
  Source.SetOrthoAngle(135);
  Source.SetOrthogonal(false);
  Source.SetPerspective(60);
  Source.SetRotationFloat(20.75);
  Source.SetTiltFloat(5);
  Source.SetVertOffsetFloat(40);
  Source.SetZoomFloat(150.4);
  Source.SetZoomText(ztNo);
  Source.SetZOffset(9);

  TView3DOptions Dest;
  test::TViewRecorder R(Dest);
  // Assign copies the view values without raising events on the destination's parent.
  Dest.Assign(Source);

  EXPECT_TRUE(R.Log.empty());
  EXPECT_DOUBLE_EQ(Dest.ElevationFloat(), 10.25);
  EXPECT_EQ(Dest.FontZoom(), 80);
  EXPECT_DOUBLE_EQ(Dest.HorizOffsetFloat(), -30.5);
  EXPECT_EQ(Dest.OrthoAngle(), 135);
  EXPECT_FALSE(Dest.Orthogonal());
  EXPECT_EQ(Dest.Perspective(), 60);
  EXPECT_DOUBLE_EQ(Dest.RotationFloat(), 20.75);
  EXPECT_DOUBLE_EQ(Dest.TiltFloat(), 5);
  EXPECT_DOUBLE_EQ(Dest.VertOffsetFloat(), 40);
  EXPECT_DOUBLE_EQ(Dest.ZoomFloat(), 150.4);
  EXPECT_EQ(Dest.ZoomText(), ztNo);
  // Not copied: depth offset, parent and events.
  EXPECT_EQ(Dest.ZOffset(), 0);
  EXPECT_EQ(Dest.Parent(), &R);
  // Events still reach the recorder after Assign, in the usual repaint-then-scroll order.
  Dest.SetHorizOffset(3);
  EXPECT_EQ(R.Log, (Log{"repaint", "scrolled horiz"}));
}

TEST(View3DOptions, AssignFromAnotherClassRaises) {
  TView3DOptions O;
  // Assigning from a plain TPersistent raises EConvertError.
  EXPECT_THROW(O.Assign(TPersistent()), EConvertError);
}

TEST(View3DOptions, BackFacedOnlyWhenRotatedAwayInFullThreeD) {
  struct Case {
    bool Orthogonal;
    double Rotation;
    bool BackFaced;
  };
  // A view is back-faced only when it is not orthogonal and the rotation lies past 90 and before
  // 270. So 91, 180 and 269 are back-faced, while 90, 90.4, 270 and 345 are not, and the
  // orthogonal case at 180 is not.
  for (const Case C : {Case{false, 90, false},
                       {false, 91, true},
                       {false, 180, true},
                       {false, 269, true},
                       {false, 270, false},
                       {false, 345, false},
                       {false, 90.4, false},
                       {true, 180, false}}) {
    TView3DOptions O;
    O.SetOrthogonal(C.Orthogonal);
    O.SetRotationFloat(C.Rotation);
    EXPECT_EQ(O.BackFaced(), C.BackFaced) << C.Orthogonal << " " << C.Rotation;
  }
}

TEST(View3DOptions, RepaintWithoutParentDoesNothing) {
  TView3DOptions O;
  // Without a parent, Repaint does nothing and raises nothing, and setters still change the value.
  EXPECT_NO_THROW(O.Repaint());
  O.SetZoom(120);
  EXPECT_EQ(O.Zoom(), 120);
}

}  // namespace
}  // namespace kiv
