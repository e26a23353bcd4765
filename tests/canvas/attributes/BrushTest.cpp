/*
 * Tests TKivBrush: its starting values, how Clear and the gradient's visibility change the fill
 * kind, and how Assign copies from another brush or a platform TBrush and rejects other classes.
 * They also check that the change callback reaches the gradient and picture, which exist only once
 * asked for.
 */
#include <gtest/gtest.h>

#include "AttributeTestSupport.h"
#include "kiv/canvas/attributes/KivBrush.h"
#include "kiv/canvas/attributes/KivPen.h"
#include "kiv/platform/KivExceptions.h"

namespace kiv {
namespace {

// White with alpha 0 means full transparency, and the back colour is 0. No gradient or image
// exists until Gradient() or Image() is called.
TEST(BrushTest, NewBrushIsSolidWhiteWithAlphaZero) {
  TKivBrush Brush;
  EXPECT_EQ(Brush.Color(), 0x00FFFFFFu);
  EXPECT_EQ(Brush.Style(), TBrushKind::Solid);
  EXPECT_EQ(Brush.BackColor(), 0u);
  EXPECT_EQ(Brush.GradientIfAny(), nullptr);
  EXPECT_EQ(Brush.ImageIfAny(), nullptr);
}

// Clear sets the kind to None and frees a gradient and image that already exist.
TEST(BrushTest, ClearRemovesFillGradientAndImage) {
  TKivBrush Brush;
  Brush.Gradient().SetVisible(true);
  Brush.Image().SetImage(QImage(2, 2, QImage::Format_ARGB32));
  Brush.Clear();
  EXPECT_EQ(Brush.Style(), TBrushKind::None);
  EXPECT_EQ(Brush.GradientIfAny(), nullptr);
  EXPECT_EQ(Brush.ImageIfAny(), nullptr);
}

// Each visibility change switches the kind and fires the callback exactly once, not once for the
// gradient and again for the kind.
TEST(BrushTest, ShowingTheGradientSwitchesTheKindAndNotifiesOnce) {
  test::TNotifyCounter Counter;
  TKivBrush Brush(Counter.Event());
  Brush.Gradient().SetVisible(true);
  EXPECT_EQ(Brush.Style(), TBrushKind::Gradient);
  EXPECT_EQ(Counter.Count, 1);
  Brush.Gradient().SetVisible(false);
  EXPECT_EQ(Brush.Style(), TBrushKind::Solid);
  EXPECT_EQ(Counter.Count, 2);
}

// The source's kind None is copied as is, even though it has a gradient. Setting the angle alone
// does not make the gradient visible.
TEST(BrushTest, AssignFromABrushCopiesPictureGradientAndPlatformValues) {
  TKivBrush Source;
  Source.SetColor(0xFF102030);
  Source.SetBackColor(0xFF405060);
  Source.SetStyle(TBrushKind::None);
  Source.Gradient().SetAngle(45);
  Source.Image().SetImage(QImage(3, 2, QImage::Format_ARGB32));

  TKivBrush Target;
  Target.Assign(Source);
  EXPECT_EQ(Target.Color(), 0xFF102030u);
  EXPECT_EQ(Target.BackColor(), 0xFF405060u);
  EXPECT_EQ(Target.Style(), TBrushKind::None);
  ASSERT_NE(Target.GradientIfAny(), nullptr);
  EXPECT_EQ(Target.GradientIfAny()->Angle(), 45);
  ASSERT_NE(Target.ImageIfAny(), nullptr);
  EXPECT_EQ(Target.ImageIfAny()->Width(), 3);
}

// Parts the target had made are freed when the source has none, so the IfAny accessors return null
// again.
TEST(BrushTest, AssignFromABrushWithoutGradientOrPictureFreesThem) {
  TKivBrush Source;
  TKivBrush Target;
  Target.Gradient();
  Target.Image();
  Target.Assign(Source);
  EXPECT_EQ(Target.GradientIfAny(), nullptr);
  EXPECT_EQ(Target.ImageIfAny(), nullptr);
}

// A platform brush carries only kind and colour. The target's back colour and gradient stay
// untouched.
TEST(BrushTest, AssignFromAPlatformBrushCopiesOnlyKindAndColour) {
  TBrush Source(TBrushKind::Bitmap, 0xFF00FF00);
  TKivBrush Target;
  Target.SetBackColor(0xFF111111);
  Target.Gradient().SetAngle(10);
  Target.Assign(Source);
  EXPECT_EQ(Target.Style(), TBrushKind::Bitmap);
  EXPECT_EQ(Target.Color(), 0xFF00FF00u);
  EXPECT_EQ(Target.BackColor(), 0xFF111111u);
  ASSERT_NE(Target.GradientIfAny(), nullptr);
  EXPECT_EQ(Target.GradientIfAny()->Angle(), 10);
}

// The message names the source class first, then the target class.
TEST(BrushTest, AssignFromAnUnrelatedClassRaisesTheConversionError) {
  TKivBrush Brush;
  TKivPen Pen;
  try {
    Brush.Assign(Pen);
    FAIL() << "expected EConvertError";
  } catch (const EConvertError& E) {
    EXPECT_STREQ(E.what(), "Cannot assign a TKivPen to a TKivBrush");
  }
}

// A change in the gradient and a repaint of the picture each fire the brush's callback once.
TEST(BrushTest, GradientAndPictureGetTheOwnersCallback) {
  test::TNotifyCounter Counter;
  TKivBrush Brush(Counter.Event());
  Brush.Gradient().SetAngle(30);
  Brush.Image().Repaint();
  EXPECT_EQ(Counter.Count, 2);
}

// SetOnChange also rewires the gradient that already exists, so the old callback no longer fires.
TEST(BrushTest, ChangingTheCallbackRewiresExistingSubObjects) {
  test::TNotifyCounter First;
  test::TNotifyCounter Second;
  TKivBrush Brush(First.Event());
  Brush.Gradient();
  Brush.SetOnChange(Second.Event());
  Brush.Gradient().SetBalance(10);
  EXPECT_EQ(First.Count, 0);
  EXPECT_EQ(Second.Count, 1);
}

}  // namespace
}  // namespace kiv
