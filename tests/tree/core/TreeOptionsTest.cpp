// The tree's options: initial values, copying another tree, saving and
// restoring the events, and the read-only shape access.
#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "kiv/canvas/contract/View3DOptions.h"
#include "kiv/panel/zoom/KivZoom.h"
#include "kiv/platform/KivExceptions.h"
#include "kiv/tree/format/TreeGrid.h"
#include "kiv/tree/node/PolygonShape.h"
#include "kiv/tree/node/TreeShapeBrush.h"
#include "kiv/tree/picture/TreeImageList.h"

namespace kiv::test {
namespace {

using TreeOptionsTest = CoreTest;

// Fixes the options a new tree starts with; changing any default here also changes which entries a
// stored form leaves out.
TEST_F(TreeOptionsTest, ANewTreeStartsWithItsDocumentedOptions) {
  EXPECT_TRUE(Tree->AllowDelete());
  EXPECT_FALSE(Tree->ReadOnly());
  EXPECT_TRUE(Tree->SingleSelection());
  EXPECT_TRUE(Tree->ShowHintShapes());
  EXPECT_TRUE(Tree->ShowRootCross());
  EXPECT_TRUE(Tree->SnapToGrid());
  EXPECT_FALSE(Tree->Designing());
  EXPECT_EQ(Tree->ScrollMouseButton(), mbRight);
  EXPECT_EQ(Tree->WheelNavigation(), wnSelection);
  EXPECT_EQ(Tree->Navigation(), tnExplorer);
  EXPECT_TRUE(Tree->CreateConnections());
  EXPECT_TRUE(Tree->NoOwnerShapes());
  EXPECT_FALSE(Tree->AssignParent());
  EXPECT_EQ(Tree->Color(), 0xFFFFFFFFu);
  EXPECT_EQ(Tree->BevelInner(), bvLowered);
  EXPECT_EQ(Tree->Zoom().Pen().Color(), 0xFF000000u);
  EXPECT_EQ(Tree->ConnHandle(), -1);
  EXPECT_EQ(Tree->GlobalFormat().ShowCross(), scAuto);
  EXPECT_EQ(Tree->GlobalFormat().ImageIndex(), tiFolderOpenClose);
  EXPECT_EQ(&Tree->GlobalFormat().NodeClass(), &TTreeNodeShape::StaticClassInfo());
  EXPECT_EQ(Tree->MarginLeft() + Tree->MarginTop() + Tree->MarginRight() + Tree->MarginBottom(), 0);
  EXPECT_TRUE(Tree->View3D());
  const TTreeDragDrop& Drag = Tree->DragAndDrop();
  EXPECT_FALSE(Drag.Automatic());
  EXPECT_TRUE(Drag.AutoScroll() && Drag.DragToRoot() && Drag.DragRoots() && Drag.FromOtherTree() &&
              Drag.RemoveNodes() && Drag.ToOtherTree());
  const TTreeTextEditor& Editor = Tree->TextEditor();
  EXPECT_TRUE(Editor.Enabled());
  EXPECT_EQ(Editor.Mode(), tteKey);
  EXPECT_EQ(Editor.MouseButton(), mbLeft);
  EXPECT_EQ(Editor.ShortCut(), 113);
  EXPECT_TRUE(Editor.UseNodeSize());
  EXPECT_FALSE(Editor.UseNodeFormat() || Editor.UseNodeFont());
}

// Both Add and AddShape create shapes of the class set in GlobalFormat, not always TTreeNodeShape.
TEST_F(TreeOptionsTest, NewShapesAreOfTheGlobalNodeClass) {
  Tree->GlobalFormat().SetNodeClass(TPolygonShape::StaticClassInfo());
  EXPECT_NE(dynamic_cast<TPolygonShape*>(Tree->Add(QStringLiteral("first"))), nullptr);
  EXPECT_NE(dynamic_cast<TPolygonShape*>(Tree->AddShape(10, 10, QStringLiteral("second"), nullptr)), nullptr);
}

// Assign copies plain options and those of sub-objects (drag and drop, text editor, grid,
// selection colour), but not the source's root, so Tree stays empty.
TEST_F(TreeOptionsTest, AssigningCopiesTheOptionsButNoShapes) {
  TTree Source(nullptr);
  Source.AddRoot("not copied");
  Source.SetAllowDelete(false);
  Source.SetReadOnly(true);
  Source.SetSnapToGrid(false);
  Source.SetSingleSelection(false);
  Source.SetWheelNavigation(wnZoom);
  Source.SetNavigation(tnNearest);
  Source.Grid().SetStep(25);
  Source.Selected().SetColor(0xFF00FF00);
  Source.SetColor(0xFF102030);
  Source.DragAndDrop().SetAutomatic(true);
  Source.DragAndDrop().SetAutoScroll(false);
  Source.TextEditor().SetMode(tteBoth);
  Tree->Assign(Source);
  EXPECT_TRUE(Tree->DragAndDrop().Automatic());
  EXPECT_FALSE(Tree->DragAndDrop().AutoScroll());
  EXPECT_EQ(Tree->TextEditor().Mode(), tteBoth);
  EXPECT_FALSE(Tree->AllowDelete());
  EXPECT_TRUE(Tree->ReadOnly());
  EXPECT_FALSE(Tree->SnapToGrid());
  EXPECT_FALSE(Tree->SingleSelection());
  EXPECT_EQ(Tree->WheelNavigation(), wnZoom);
  EXPECT_EQ(Tree->Navigation(), tnNearest);
  EXPECT_EQ(Tree->GridStep(), 25);
  EXPECT_EQ(Tree->Selected().Color(), 0xFF00FF00u);
  EXPECT_EQ(Tree->Color(), 0xFF102030u);
  EXPECT_EQ(Tree->Shapes().Count(), 0);
}

// Each handler adds its own weight, so the final total shows which events fired: one selection
// (10) plus one scroll (100) gives 110.
TEST_F(TreeOptionsTest, SavedEventsComeBackAfterBeingSwitchedOff) {
  int Calls = 0;
  Tree->OnSelectShape = [&](TTreeNodeShape*) { Calls += 10; };
  Tree->OnScroll = [&](TCustomKivPanel*) { Calls += 100; };
  TTreeEvents Saved;
  // SaveEvents copies the handlers into Saved and leaves them on the tree, as the next check
  // shows.
  Tree->SaveEvents(Saved);
  EXPECT_TRUE(Tree->OnSelectShape) << "saving clears nothing";
  // An empty TTreeEvents switches every handler off, so selecting a shape and scrolling in this
  // stretch add nothing.
  Tree->SetEvents(TTreeEvents{});
  Tree->AddRoot("quiet")->SetSelected(true);
  Tree->View3DOptions().SetHorizOffset(7);
  EXPECT_EQ(Calls, 0);
  // Restoring the saved set makes both handlers fire again for the next selection and scroll.
  Tree->SetEvents(Saved);
  Tree->AddRoot("heard")->SetSelected(true);
  Tree->View3DOptions().SetHorizOffset(9);
  EXPECT_EQ(Calls, 110);
}

// SetShape throws EKivError with this exact message whatever is passed, while GetShape reads by
// index with bounds checking.
TEST_F(TreeOptionsTest, ShapesAreReadByIndexButNeverReplaced) {
  TTreeNodeShape* Shape = Tree->AddRoot("a");
  try {
    Tree->SetShape(0, Shape);
    FAIL() << "no exception";
  } catch (const EKivError& E) {
    EXPECT_STREQ(E.what(), "Use the Tree property. Shapes property is read-only");
  }
  EXPECT_EQ(Tree->GetShape(0), Shape);
  // With one shape, both -1 and 1 are out of range and throw ERangeError.
  for (int Index : {-1, 1}) EXPECT_THROW(Tree->GetShape(Index), ERangeError) << Index;
}

// SetGridStep sets the horizontal and vertical steps together; ZoomDefault starts at 100 percent.
TEST_F(TreeOptionsTest, GridShortcutsAndTheHomeView) {
  Tree->SetGridStep(12);
  EXPECT_EQ(Tree->Grid().HorizStep(), 12);
  EXPECT_EQ(Tree->Grid().VertStep(), 12);
  Tree->SetGridColor(0xFF010203);
  EXPECT_EQ(Tree->Grid().Color(), 0xFF010203u);
  EXPECT_EQ(Tree->ZoomDefault().ZoomPercent, 100);
  Tree->View3DOptions().SetHorizOffset(-30);
  // ZoomSetHome records the current zoom and offsets as the home view, so the -30 horizontal
  // offset set just before is stored.
  Tree->ZoomSetHome();
  EXPECT_EQ(Tree->ZoomDefault().ZoomPercent, Tree->View3DOptions().Zoom());
  EXPECT_EQ(Tree->ZoomDefault().HorizOffset, -30);
}

// Tripling the global font size makes the tree remeasure the auto-sized shape, which grows wider
// and repaints at least once; afterwards AutoSized reads false.
TEST_F(TreeOptionsTest, TheGlobalFormatRemeasuresAutoSizedShapes) {
  TTreeNodeShape* Shape = Tree->AddRoot("some text");
  const int Width = Shape->Width();
  ASSERT_TRUE(Shape->AutoSized());
  Tree->Repaints = 0;
  Tree->GlobalFormat().Font().SetSize(Tree->GlobalFormat().Font().Size() * 3);
  EXPECT_FALSE(Shape->AutoSized());
  EXPECT_GE(Tree->Repaints, 1);
  EXPECT_GT(Shape->Width(), Width);
}

// The tree watches the image list it is given, so destroying the list sets Images back to null
// instead of leaving a stale pointer.
TEST_F(TreeOptionsTest, TheWatchedImageListIsForgottenWhenDestroyed) {
  auto* Images = new TImageList(Form.get());
  Tree->SetImages(Images);
  EXPECT_EQ(Tree->Images(), Images);
  delete Images;
  EXPECT_EQ(Tree->Images(), nullptr);
}

}  // namespace
}  // namespace kiv::test
