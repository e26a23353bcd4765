/*
 * Checks how a control maps onto its Qt widget, using the fixture's shown 200 x 100 control W. The
 * tests cover bounds rounding and the Resize calls it causes, sizing inside a Qt layout, parenting
 * and visibility, and docking of aligned children through AlignBounds. They also cover point
 * conversion between local and screen, cursor mapping, hints as tooltips, and a control whose
 * widget a Qt parent destroyed.
 */
#include <QApplication>
#include <QScrollBar>
#include <QVBoxLayout>

#include "ControlFixture.h"

using namespace kiv;
using namespace kiv::test;
using Strings = std::vector<std::string>;

namespace {

class ControlGeometry : public ControlFixture {};

TEST_F(ControlGeometry, BoundsAreTheWidgetGeometryAndAResizeReachesTheControl) {
  // 320.4 becomes 320, and 180.5 becomes 180 because a half rounds to the even neighbour.
  Control->SetBounds(0, 0, 320.4f, 180.5f);
  EXPECT_EQ(Control->Width(), 320.f);
  EXPECT_EQ(Control->Height(), 180.f) << "half a pixel rounds to even";
  Control->SetWidth(150);
  // Each size change records one Resize with the rounded size, and changing only the width keeps
  // the height at 180.
  EXPECT_EQ(Control->CallsOf({"Resize"}), (Strings{"Resize(320, 180)", "Resize(150, 180)"}));
}

TEST_F(ControlGeometry, InALayoutTheControlTakesTheRoomItIsGiven) {
  QWidget Form;
  auto* Layout = new QVBoxLayout(&Form);
  Layout->setContentsMargins(0, 0, 0, 0);
  Layout->setSpacing(0);
  auto* Label = new QWidget;
  Label->setFixedHeight(40);
  Layout->addWidget(Label);
  Layout->addWidget(W);
  // 300 x 240 with no margins or spacing, minus the 40-high widget above, leaves 300 x 200 for the
  // control.
  Form.resize(300, 240);
  Form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Form));
  EXPECT_EQ(Control->Width(), 300.f);
  EXPECT_EQ(Control->Height(), 200.f);
  EXPECT_EQ(Control->CallsOf({"Resize"}).back(), "Resize(300, 200)");
  // W leaves the layout and Form before Form is destroyed at the end of the test, so Form's
  // destruction does not delete W.
  Layout->removeWidget(W);
  W->setParent(nullptr);
}

TEST_F(ControlGeometry, AChildControlLivesInsideItsParentAndFollowsVisible) {
  TRecordingControl Child;
  Child.SetParentControl(Control.get());
  EXPECT_EQ(Child.ParentControl(), Control.get());
  EXPECT_EQ(Child.Widget()->parentWidget(), W);
  EXPECT_TRUE(Child.Widget()->isVisible());
  Child.SetVisible(false);
  EXPECT_FALSE(Child.Widget()->isVisible());
  Child.SetParentControl(nullptr);
  // Detaching and reattaching must not show the child again.
  Child.SetParentControl(Control.get());
  EXPECT_FALSE(Child.Widget()->isVisible()) << "a hidden control stays hidden in its new parent";
  Child.SetVisible(true);
  EXPECT_TRUE(Child.Widget()->isVisible());
}

TEST_F(ControlGeometry, AControlWithoutParentDoesNotOpenAWindowByItself) {
  TRecordingControl Lonely;
  // Visible reports true even though the widget stays hidden, because it has no parent.
  Lonely.SetVisible(true);
  EXPECT_FALSE(Lonely.Widget()->isVisible());
  EXPECT_TRUE(Lonely.Visible());
}

TEST_F(ControlGeometry, DockedChildrenShareTheParentTopBottomFirst) {
  // The tree's scroll bars: horizontal along the bottom, vertical on the right.
  auto* Horizontal = new QScrollBar(Qt::Horizontal);
  auto* Vertical = new QScrollBar(Qt::Vertical);
  Horizontal->resize(10, 15);
  Vertical->resize(15, 10);
  // Horizontal is docked after Vertical yet still takes the full 200 width, because top and bottom
  // strips are placed before left and right: the bottom bar gets y = 100 - 15 = 85, and the right
  // bar gets x = 200 - 15 = 185 with the remaining 85 height.
  Control->AlignChildWidget(Vertical, TAlignLayout::Right);
  Control->AlignChildWidget(Horizontal, TAlignLayout::Bottom);
  TRecordingControl Content;
  Content.SetParentControl(Control.get());
  Content.SetAlign(TAlignLayout::Client);
  QApplication::processEvents();
  EXPECT_EQ(Horizontal->geometry(), QRect(0, 85, 200, 15));
  EXPECT_EQ(Vertical->geometry(), QRect(185, 0, 15, 85));
  EXPECT_EQ(Content.Widget()->geometry(), QRect(0, 0, 185, 85));

  // Hiding the bottom bar gives back its 15 pixels: at 300 x 120 the right bar sits at x = 285 and
  // spans the full 120.
  Horizontal->hide();
  Control->SetBounds(0, 0, 300, 120);
  QApplication::processEvents();
  EXPECT_EQ(Vertical->geometry(), QRect(285, 0, 15, 120)) << "a hidden bar takes no room";
  EXPECT_EQ(Content.Widget()->geometry(), QRect(0, 0, 285, 120));
}

TEST_F(ControlGeometry, DockingOrderTopBottomLeftRightThenClient) {
  // The list order does not decide placement: Top, then Bottom, then Left, then Client, while None
  // keeps its own rectangle.
  const std::vector<TAlignItem> Items = {
      {TAlignLayout::Client, {}},
      {TAlignLayout::Left, {0, 0, 30, 5}},
      {TAlignLayout::Top, {0, 0, 5, 10}},
      {TAlignLayout::None, {7, 8, 9, 10}},
      {TAlignLayout::Bottom, {0, 0, 5, 500}},
  };
  // Rectangles are x, y, width, height: Top takes 10 of 100, Bottom asks for 500 but gets the 90
  // left at y = 10, Left then has height 0 and width 30, and Client gets x = 30, width 70 and
  // height 0.
  const std::vector<QRectF> Expected = {
      {30, 10, 70, 0}, {0, 10, 30, 0}, {0, 0, 100, 10}, {7, 8, 9, 10}, {0, 10, 100, 90}};
  EXPECT_EQ(AlignBounds({0, 0, 100, 100}, Items), Expected) << "a strip never takes more than what is left";
}

TEST_F(ControlGeometry, ScreenAndLocalPointsConvertBothWays) {
  // Moving the window makes screen and local points differ.
  W->move(40, 30);
  const TPointF Local{12.5f, 7.25f};
  const TPointF Screen = Control->LocalToScreen(Local);
  const QPointF Expected = W->mapToGlobal(QPointF(12.5, 7.25));
  EXPECT_FLOAT_EQ(Screen.X, float(Expected.x()));
  EXPECT_FLOAT_EQ(Screen.Y, float(Expected.y()));
  // Converting back returns exactly the original fractional point.
  EXPECT_EQ(Control->ScreenToLocal(Screen), Local);
}

TEST_F(ControlGeometry, MousePositionIsTheCursorOnTheScreen) {
  QCursor::setPos(123, 45);
  EXPECT_EQ(TKivControl::MousePosition(), (TPointF{123, 45}));
}

TEST_F(ControlGeometry, CursorsMapToQtShapes) {
  const std::pair<TCursor, Qt::CursorShape> Cases[] = {{crArrow, Qt::ArrowCursor},
                                                       {crCross, Qt::CrossCursor},
                                                       {crHandPoint, Qt::PointingHandCursor},
                                                       {crSizeAll, Qt::SizeAllCursor},
                                                       {crSizeNESW, Qt::SizeBDiagCursor},
                                                       {crSizeNS, Qt::SizeVerCursor},
                                                       {crSizeNWSE, Qt::SizeFDiagCursor},
                                                       {crSizeWE, Qt::SizeHorCursor},
                                                       {crHourGlass, Qt::WaitCursor},
                                                       {crDrag, Qt::DragMoveCursor},
                                                       {crNoDrop, Qt::ForbiddenCursor},
                                                       {crIBeam, Qt::IBeamCursor},
                                                       {static_cast<TCursor>(-99), Qt::ArrowCursor}};
  for (auto [Cursor, Shape] : Cases) {
    Control->SetCursor(Cursor);
    EXPECT_EQ(Control->Cursor(), Cursor);
    EXPECT_TRUE(W->testAttribute(Qt::WA_SetCursor));
    EXPECT_EQ(W->cursor().shape(), Shape) << Cursor;
  }
  // The cursor values -21 and -3 equal crHandPoint and crCross.
  EXPECT_EQ(static_cast<TCursor>(-21), crHandPoint);
  EXPECT_EQ(static_cast<TCursor>(-3), crCross);
  TRecordingControl Child;
  Child.SetParentControl(Control.get());
  Control->SetCursor(crCross);
  Child.SetCursor(crHandPoint);
  // crDefault drops the child's own cursor, so its widget shows the parent's cross shape.
  Child.SetCursor(crDefault);
  EXPECT_EQ(Child.Widget()->cursor().shape(), Qt::CrossCursor) << "the default cursor is the parent's";
}

TEST_F(ControlGeometry, TheHintShowsAsTooltipOnlyWithShowHint) {
  Control->SetHint("Node 12");
  // A hint alone sets no tooltip until ShowHint is on, and an empty hint clears it again.
  EXPECT_TRUE(W->toolTip().isEmpty());
  Control->SetShowHint(true);
  EXPECT_EQ(W->toolTip(), "Node 12");
  Control->SetHint("");
  EXPECT_TRUE(W->toolTip().isEmpty());
}

TEST_F(ControlGeometry, AWidgetDestroyedByItsParentLeavesTheControlUsable) {
  {
    QWidget Parent;
    // Parent deletes W as it leaves the block, and the control then reports a null Widget.
    W->setParent(&Parent);
  }
  EXPECT_EQ(Control->Widget(), nullptr);
  // With no widget, Width reads 0, and the test expects the later calls to complete and report no
  // focus.
  EXPECT_EQ(Control->Width(), 0.f);
  Control->SetBounds(0, 0, 10, 10);
  Control->Repaint();
  EXPECT_FALSE(Control->IsFocused());
}

}  // namespace
