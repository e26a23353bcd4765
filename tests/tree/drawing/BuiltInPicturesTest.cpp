// The built-in node pictures: sizes, content, and the pairs that differ only
// by their check mark.
#include <gtest/gtest.h>

#include <QColor>
#include <ostream>

#include "tree/picture/BuiltInPictures.h"

namespace kiv {
namespace {

// A picture index together with the pixel size its picture must have.
struct TSizeCase {
  TTreeNodeImageIndex Index;
  QSize Size;
};

class PictureSize : public ::testing::TestWithParam<TSizeCase> {};

// Google Test calls this to name a failing case by its index instead of printing raw bytes.
void PrintTo(const TSizeCase& C, std::ostream* Os) { *Os << "picture " << C.Index; }

TEST_P(PictureSize, DrawnAtItsFixedSizeMostlyOpaque) {
  const TSizeCase& Case = GetParam();
  EXPECT_EQ(BuiltInPictureSize(Case.Index), Case.Size);
  const QImage Picture = BuiltInPicture(Case.Index);
  ASSERT_EQ(Picture.size(), Case.Size);
  int Opaque = 0;
  for (int Y = 0; Y < Picture.height(); ++Y)
    for (int X = 0; X < Picture.width(); ++X) Opaque += qAlpha(Picture.pixel(X, Y)) == 255;
  // More than a third of the pixels must be opaque; a 16 x 16 picture needs at least 86 of its
  // 256.
  EXPECT_GT(Opaque, Picture.width() * Picture.height() / 3);
}

// The composite pictures are 30 wide: a 15-wide closed folder beside a 12 x 12 control.
INSTANTIATE_TEST_SUITE_P(
    Pictures, PictureSize,
    ::testing::Values(TSizeCase{tiFolderClose, {15, 13}}, TSizeCase{tiFolderOpen, {15, 13}},
                      TSizeCase{tiDesktop, {16, 16}}, TSizeCase{tiMyPC, {15, 14}},
                      TSizeCase{tiNetworkNei, {16, 16}}, TSizeCase{tiFloppy3, {16, 9}},
                      TSizeCase{tiRecycleBin, {16, 16}}, TSizeCase{tiHardDisk, {16, 9}},
                      TSizeCase{tiNetShare, {16, 11}}, TSizeCase{tiComputer, {16, 16}},
                      TSizeCase{tiWorld, {11, 16}}, TSizeCase{tiFolderCloseChecked, {30, 13}},
                      TSizeCase{tiFolderCloseUnChecked, {30, 13}}, TSizeCase{tiChecked, {12, 12}},
                      TSizeCase{tiUnChecked, {12, 12}}, TSizeCase{tiRadioChecked, {12, 12}},
                      TSizeCase{tiRadioUnChecked, {12, 12}}, TSizeCase{tiFolderRadioChecked, {30, 13}},
                      TSizeCase{tiFolderRadioUnChecked, {30, 13}}));

TEST(BuiltInPictures, NoPictureForNoneTheFolderPairOrUnknownIndices) {
  // Neither tiNone, nor tiFolderOpenClose, nor one past the last index, nor -1 yields a size or an
  // image.
  for (int Value : {int(tiNone), int(tiFolderOpenClose), BuiltInImageCount, -1}) {
    const auto Index = TTreeNodeImageIndex(Value);
    EXPECT_TRUE(BuiltInPictureSize(Index).isEmpty()) << Index;
    EXPECT_TRUE(BuiltInPicture(Index).isNull()) << Index;
  }
}

TEST(BuiltInPictures, EveryPictureIsItsOwn) {
  // Every pair of picture indices is compared once, skipping tiFolderOpenClose, which has no
  // picture.
  for (int A = tiFolderClose; A < BuiltInImageCount; ++A) {
    for (int B = A + 1; B < BuiltInImageCount; ++B) {
      if (A == tiFolderOpenClose || B == tiFolderOpenClose) continue;
      EXPECT_NE(BuiltInPicture(TTreeNodeImageIndex(A)), BuiltInPicture(TTreeNodeImageIndex(B)))
          << A << " " << B;
    }
  }
}

QColor Centre(TTreeNodeImageIndex Index) {
  const QImage Picture = BuiltInPicture(Index);
  // On a 12 x 12 control, (6, 6) is the centre pixel.
  return Picture.pixelColor(6, 6);
}

TEST(BuiltInPictures, CheckedControlsAreDarkInTheMiddle) {
  EXPECT_LT(Centre(tiChecked).lightness(), 64);
  EXPECT_LT(Centre(tiRadioChecked).lightness(), 64);
  EXPECT_EQ(Centre(tiUnChecked), QColor(Qt::white));
  EXPECT_EQ(Centre(tiRadioUnChecked), QColor(Qt::white));
}

TEST(BuiltInPictures, FolderCompositesShowTheControlBesideTheClosedFolder) {
  const QImage Folder = BuiltInPicture(tiFolderClose);
  const struct {
    TTreeNodeImageIndex Composite, Control;
  } Cases[] = {{tiFolderCloseChecked, tiChecked},
               {tiFolderCloseUnChecked, tiUnChecked},
               {tiFolderRadioChecked, tiRadioChecked},
               {tiFolderRadioUnChecked, tiRadioUnChecked}};
  for (const auto& Case : Cases) {
    const QImage Composite = BuiltInPicture(Case.Composite);
    // Columns 15 to 29 of the composite hold exactly the 15 x 13 closed folder.
    EXPECT_EQ(Composite.copy(15, 0, 15, 13), Folder) << Case.Composite;
    // The control occupies columns 1 to 12 and rows 0 to 11.
    EXPECT_EQ(Composite.copy(1, 0, 12, 12), BuiltInPicture(Case.Control)) << Case.Composite;
  }
}

}  // namespace
}  // namespace kiv
