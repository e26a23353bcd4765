/*
 * Tests TKivCorners and TKivPicture. The four corner styles share the owner's change callback and
 * are copied by value. The picture holds a premultiplied image, applies its resize filters in
 * order to a copy at the image's device pixel ratio, and copies filters and image on Assign.
 */
#include <gtest/gtest.h>

#include <QColor>

#include "AttributeTestSupport.h"
#include "kiv/canvas/attributes/KivCorners.h"
#include "kiv/canvas/attributes/KivPicture.h"
#include "kiv/canvas/attributes/KivShadow.h"
#include "kiv/platform/KivExceptions.h"

namespace kiv {
namespace {

// The result is an ARGB32 image of one colour. SetImage converts it to the premultiplied format.
QImage FilledImage(int Width, int Height, QColor Color) {
  QImage Image(Width, Height, QImage::Format_ARGB32);
  Image.fill(Color);
  return Image;
}

// Every corner starts as cosRound. Changing each style once fires the shared callback four times
// in all.
TEST(CornersTest, AllCornersStartRoundAndShareTheOwnersCallback) {
  test::TNotifyCounter Counter;
  TKivCorners Corners(Counter.Event());
  for (TKivCorner* Corner :
       {&Corners.LeftBottom(), &Corners.LeftTop(), &Corners.RightBottom(), &Corners.RightTop()}) {
    EXPECT_EQ(Corner->Style(), cosRound);
    Corner->SetStyle(cosBevel);
  }
  EXPECT_EQ(Counter.Count, 4);
}

// SetRightTop copies the style into the corner the set already owns and does not keep the
// argument's address.
TEST(CornersTest, WritingACornerCopiesItsStyle) {
  TKivCorners Corners;
  TKivCorner Bevel;
  Bevel.SetStyle(cosBevel);
  Corners.SetRightTop(Bevel);
  EXPECT_EQ(Corners.RightTop().Style(), cosBevel);
  EXPECT_NE(&Corners.RightTop(), &Bevel);
}

// Assign copies all four styles without firing the callback. RightTop stays cosRound because the
// source never changed it.
TEST(CornersTest, AssignCopiesTheFourStylesSilently) {
  TKivCorners Source;
  Source.LeftBottom().SetStyle(cosNone);
  Source.LeftTop().SetStyle(cosBevel);
  Source.RightBottom().SetStyle(cosBevel);
  test::TNotifyCounter Counter;
  TKivCorners Target(Counter.Event());
  Target.Assign(Source);
  EXPECT_EQ(Target.LeftBottom().Style(), cosNone);
  EXPECT_EQ(Target.LeftTop().Style(), cosBevel);
  EXPECT_EQ(Target.RightBottom().Style(), cosBevel);
  EXPECT_EQ(Target.RightTop().Style(), cosRound);
  EXPECT_EQ(Counter.Count, 0);
}

// Bitmap and Graphic both return the picture itself. SetBitmap(nullptr) empties it to 0 × 0, and
// it is then invalid.
TEST(PictureTest, HoldsPremultipliedImagesAndEmptiesOnNone) {
  TKivPicture Picture;
  EXPECT_FALSE(Picture.Valid());
  Picture.SetImage(FilledImage(4, 3, Qt::red));
  EXPECT_TRUE(Picture.Valid());
  EXPECT_EQ(Picture.Image().format(), QImage::Format_ARGB32_Premultiplied);
  EXPECT_EQ(&Picture.Bitmap(), &Picture);
  EXPECT_EQ(&Picture.Graphic(), &Picture);
  Picture.SetBitmap(nullptr);
  EXPECT_EQ(Picture.Width(), 0);
  EXPECT_EQ(Picture.Height(), 0);
  EXPECT_FALSE(Picture.Valid());
}

// SetGraphic copies size and pixels from a platform TPicture and notifies exactly once.
TEST(PictureTest, WritingABitmapCopiesItAndNotifies) {
  test::TNotifyCounter Counter;
  TKivPicture Picture(Counter.Event());
  TPicture Source;
  Source.SetImage(FilledImage(2, 5, Qt::blue));
  Picture.SetGraphic(&Source);
  EXPECT_EQ(Picture.Height(), 5);
  EXPECT_EQ(Picture.Image().pixelColor(0, 0), QColor(Qt::blue));
  EXPECT_EQ(Counter.Count, 1);
}

// Filtered returns the image itself both with no filter list and with an empty one made by calling
// Filters().
TEST(PictureTest, FilteredIsThePictureItselfWithoutFilters) {
  TKivPicture Picture;
  Picture.SetImage(FilledImage(4, 4, Qt::green));
  EXPECT_EQ(&Picture.Filtered(), &Picture.Image());
  Picture.Filters();
  EXPECT_EQ(&Picture.Filtered(), &Picture.Image());
}

// Filter sizes are logical pixels: a picture made for a screen of ratio 2
// gets twice the pixels each way and keeps its ratio.
TEST(PictureTest, FilteredAppliesTheFiltersInOrderToACopy) {
  // The width 10 is applied first and the height 2 second, giving 10 × 2 logical pixels. At ratio
  // 2 that is 20 × 4 pixels, and the source stays 4 × 4 × ratio.
  for (const int Ratio : {1, 2}) {
    TKivPicture Picture;
    QImage Image = FilledImage(4 * Ratio, 4 * Ratio, Qt::green);
    Image.setDevicePixelRatio(Ratio);
    Picture.SetImage(Image);
    auto Wide = std::make_unique<TResizeFilter>();
    Wide->SetWidth(10);
    auto Tall = std::make_unique<TResizeFilter>();
    Tall->SetHeight(2);
    Picture.Filters().Add(std::move(Wide));
    Picture.Filters().Add(std::move(Tall));
    const QImage& Filtered = Picture.Filtered();
    EXPECT_EQ(Filtered.size(), QSize(10, 2) * Ratio);
    EXPECT_EQ(Filtered.devicePixelRatio(), Ratio);
    // Pixel (5, 1) lies inside the 10 × 2 result at both ratios, so the colour survives the
    // resize.
    EXPECT_EQ(Filtered.pixelColor(5, 1), QColor(Qt::green));
    EXPECT_EQ(Picture.Image().size(), QSize(4, 4) * Ratio);
  }
}

// Assign copies the filter list as separate objects and then the image, so the target's filter is
// not the source's.
TEST(PictureTest, AssignCopiesFiltersThenTheImage) {
  TKivPicture Source;
  Source.SetImage(FilledImage(3, 3, Qt::red));
  Source.Filters().Add(std::make_unique<TResizeFilter>());
  TKivPicture Target;
  Target.Assign(Source);
  EXPECT_EQ(Target.Width(), 3);
  ASSERT_NE(Target.FiltersIfAny(), nullptr);
  EXPECT_EQ(Target.FiltersIfAny()->Count(), 1);
  EXPECT_NE(&Target.FiltersIfAny()->Item(0), &Source.FiltersIfAny()->Item(0));
}

// AssignGraphic is a static helper. It copies the graphic into the bitmap it is given, with no
// TKivPicture involved.
TEST(PictureTest, AssignGraphicCopiesIntoTheGivenBitmap) {
  TPicture Bitmap;
  TPicture Graphic;
  Graphic.SetImage(FilledImage(6, 1, Qt::black));
  TKivPicture::AssignGraphic(Bitmap, Graphic);
  EXPECT_EQ(Bitmap.Width(), 6);
}

// The message names the source class first, then the target class.
TEST(PictureTest, AssignFromAnUnrelatedClassRaisesTheConversionError) {
  TKivPicture Picture;
  TKivShadow Shadow;
  try {
    Picture.Assign(Shadow);
    FAIL() << "expected EConvertError";
  } catch (const EConvertError& E) {
    EXPECT_STREQ(E.what(), "Cannot assign a TKivShadow to a TKivPicture");
  }
}

}  // namespace
}  // namespace kiv
