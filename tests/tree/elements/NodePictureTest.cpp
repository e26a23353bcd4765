// Which picture a node shows, and the size it reserves for it.
#include <gtest/gtest.h>

#include <QImage>

#include "ElementsFixture.h"
#include "kiv/canvas/attributes/KivPicture.h"
#include "kiv/tree/picture/TreeImageList.h"
#include "kiv/tree/picture/TreePicture.h"
#include "tree/picture/TreeImagePool.h"

namespace kiv::test {
namespace {

// Makes a W × H image filled with one colour, so pictures differ only in size.
QImage Filled(int W, int H, QRgb Color) {
  QImage Image(W, H, QImage::Format_ARGB32_Premultiplied);
  Image.fill(Color);
  return Image;
}

// Level N has a picture N + 1 pixels wide.
class WidthPerLevel : public TImageLevels {
 public:
  using TImageLevels::TImageLevels;
  // The source has 150 entries, so levels 101 to 105 exist in it, and the stop at width 101 seen
  // below does not come from the source running out.
  int Count() const override { return 150; }
  void GetBitmap(int Index, TPicture& Bitmap) const override {
    Bitmap.SetImage(Filled(Index + 1, 4, 0xFF00FF00));
  }
};

// Picture N is N pixels square.
class SquareList : public TImageList {
 public:
  using TImageList::TImageList;
  int Count() const override { return 10; }
  // SetImageListIndex(6) below thus yields a 6 × 6 picture.
  void GetBitmap(int Index, TPicture& Bitmap) const override {
    Bitmap.SetImage(Filled(Index, Index, 0xFFFF0000));
  }
};

using NodePictureTest = ElementsTest;

TEST_F(NodePictureTest, TheFolderPictureFollowsTheExpandedState) {
  TTreeNodeShape* Node = Tree->AddRoot("n");
  // A new root shows the closed folder from the shared pool, at 15 × 13 pixels, and the open
  // folder once it is expanded.
  EXPECT_EQ(Node->CachedImageWidth(), 15);
  EXPECT_EQ(Node->CachedImageHeight(), 13);
  EXPECT_EQ(Node->GetPicture(), TreeImagePool().Get(tiFolderClose));
  Node->SetExpanded(true);
  EXPECT_EQ(Node->GetPicture(), TreeImagePool().Get(tiFolderOpen));
}

TEST_F(NodePictureTest, ABuiltInIndexShowsThatPictureAtItsSize) {
  struct Case {
    TTreeNodeImageIndex Index;
    int Width, Height;
  };
  // Each built-in index reports the expected picture size; tiNone shows no picture, so both sizes
  // are 0.
  for (const Case& C : {Case{tiChecked, 12, 12}, Case{tiWorld, 11, 16}, Case{tiFloppy3, 16, 9},
                        Case{tiFolderRadioChecked, 30, 13}, Case{tiNone, 0, 0}}) {
    TTreeNodeShape* Node = Tree->AddRoot("n");
    Node->SetImageIndex(C.Index);
    EXPECT_EQ(Node->CachedImageWidth(), C.Width) << int(C.Index);
    EXPECT_EQ(Node->CachedImageHeight(), C.Height) << int(C.Index);
  }
}

TEST_F(NodePictureTest, RequestedSizesOverrideThePictureSize) {
  TTreeNodeShape* Node = Tree->AddRoot("n");
  // A requested width replaces only the width; the height stays the picture's 13 until it is set
  // too.
  Node->SetImageWidth(40);
  EXPECT_EQ(Node->CachedImageWidth(), 40);
  EXPECT_EQ(Node->CachedImageHeight(), 13);
  Node->SetImageHeight(7);
  EXPECT_EQ(Node->CachedImageHeight(), 7);
}

TEST_F(NodePictureTest, AnIndexBeyondThePoolShowsNothing) {
  TTreeNodeShape* Node = Tree->AddRoot("n");
  // An index beyond the pool gives no picture and a size of 0.
  Node->SetImageIndex(TTreeNodeImageIndex(5000));
  EXPECT_EQ(Node->GetPicture(), nullptr);
  EXPECT_EQ(Node->CachedImageWidth(), 0);
}

TEST_F(NodePictureTest, APictureAddedToThePoolGetsTheNextSlot) {
  const int Before = TreeImagePool().Count();
  EXPECT_GE(Before, BuiltInImageCount);
  TPicture Picture;
  Picture.SetImage(Filled(21, 5, 0xFF0000FF));
  // Add appends the picture and returns the next index, equal to the count before the call; the
  // node then reports the new picture's 21 × 5 size.
  const TTreeNodeImageIndex Index = TreeImagePool().Add(Picture);
  EXPECT_EQ(int(Index), Before);
  TTreeNodeShape* Node = Tree->AddRoot("n");
  Node->SetImageIndex(Index);
  EXPECT_EQ(Node->CachedImageWidth(), 21);
  EXPECT_EQ(Node->CachedImageHeight(), 5);
}

TEST_F(NodePictureTest, ReadingImageCopiesTheShownPictureUntilThatCopyChanges) {
  TTreeNodeShape* Node = Tree->AddRoot("n");
  // Reading Image creates the node's own picture as a copy of the closed folder, while the index
  // stays tiFolderOpenClose.
  TTreePicture& Own = Node->Image();
  EXPECT_EQ(Own.Image(), TreeImagePool().Get(tiFolderClose)->Image());
  EXPECT_EQ(Node->ImageIndex(), tiFolderOpenClose);
  // Changing the copy sets the index to tiNone, so the node shows its own picture, 9 pixels wide.
  Own.SetImage(Filled(9, 6, 0xFF123456));
  EXPECT_EQ(Node->ImageIndex(), tiNone);
  EXPECT_EQ(Node->GetPicture(), &Own);
  EXPECT_EQ(Node->CachedImageWidth(), 9);
  // Choosing an index again drops the node's own picture and shows the built-in one, 16 pixels
  // wide.
  Node->SetImageIndex(tiDesktop);
  EXPECT_EQ(Node->ImageIfAny(), nullptr);
  EXPECT_EQ(Node->CachedImageWidth(), 16);
}

TEST_F(NodePictureTest, WritingAPictureShowsIt) {
  TTreeNodeShape* Node = Tree->AddRoot("n");
  TPicture Picture;
  Picture.SetImage(Filled(3, 4, 0xFF000000));
  // Writing a picture sets the index to tiNone; writing null leaves nothing to show, at size 0.
  Node->SetImage(&Picture);
  EXPECT_EQ(Node->ImageIndex(), tiNone);
  EXPECT_EQ(Node->CachedImageWidth(), 3);
  Node->SetImage(nullptr);
  EXPECT_EQ(Node->GetPicture(), nullptr);
  EXPECT_EQ(Node->CachedImageWidth(), 0);
}

TEST_F(NodePictureTest, TheTreeImageListFillsTheNodePicture) {
  SquareList List;
  Tree->SetImages(&List);
  TTreeNodeShape* Node = Tree->AddRoot("n");
  // With the list set on the tree, list index 6 gives the list's 6 × 6 picture.
  Node->SetImageListIndex(6);
  EXPECT_EQ(Node->CachedImageWidth(), 6);
  EXPECT_EQ(Node->ImageListIndex(), 6);
  Node->SetImageIndex(tiChecked);
  // Choosing a built-in index resets the list index to -1.
  EXPECT_EQ(Node->ImageListIndex(), -1);
}

TEST_F(NodePictureTest, LevelPicturesStopAtLevelOneHundred) {
  WidthPerLevel Levels;
  // SetTree registers the source with the tree, which then reports it from ImageLevels.
  Levels.SetTree(Tree.get());
  ASSERT_EQ(Tree->ImageLevels(), &Levels);
  TTreeNodeShape* Node = Tree->AddRoot("root");
  // A root at level 0 gets picture 0, which is 1 pixel wide.
  EXPECT_EQ(Node->GetPicture()->Width(), 1);
  for (int Level = 1; Level <= 105; ++Level) Node = Node->AddChild("deeper");
  EXPECT_EQ(Node->Level(), 105);
  // Level 105 shows the picture for level 100, 101 pixels wide: the level is capped at 100
  // although the source holds 150 pictures.
  EXPECT_EQ(Node->GetPicture()->Width(), 101);
  // Detaching the source clears ImageLevels, and the node falls back to the folder picture.
  Levels.SetTree(nullptr);
  EXPECT_EQ(Tree->ImageLevels(), nullptr);
  EXPECT_EQ(Node->GetPicture(), TreeImagePool().Get(tiFolderClose));
}

TEST_F(NodePictureTest, ALevelSourceForgetsATreeThatGoesAway) {
  WidthPerLevel Levels;
  auto Other = std::make_unique<TTree>(nullptr);
  Levels.SetTree(Other.get());
  // Destroying the tree clears the source's pointer to it.
  Other.reset();
  EXPECT_EQ(Levels.Tree(), nullptr);
}

}  // namespace
}  // namespace kiv::test
