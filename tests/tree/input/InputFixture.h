#pragma once
// A real tree widget of 400 x 300 pixels on the offscreen platform, painted
// once so that its drawing area is known, and mouse input (and drops) sent to
// it as Qt events with the buttons, modifiers and time stamps a user's would
// carry.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDropEvent>
#include <QImage>
#include <QMouseEvent>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "PaintPanel.h"
#include "kiv/platform/KivMath.h"
#include "kiv/tree/Tree.h"
#include "kiv/tree/node/TreeNodeShape.h"

namespace kiv::test {

constexpr int ViewWidth = 400;
constexpr int ViewHeight = 300;

// A tree whose drag can be ended by hand, as the platform does when its drag
// is over.
class TDropTree : public TTree {
 public:
  using TCustomTree::DragEnd;
  using TTree::TTree;
};

// Sends mouse events to one widget; time moves on by a second between them
// unless a double click is asked for.
class TMouseSender {
 public:
  explicit TMouseSender(QWidget* Target) : FTarget(Target) {}

  void Press(QPointF At, Qt::MouseButton Button = Qt::LeftButton, Qt::KeyboardModifiers Keys = {}) {
    FHeld |= Button;
    Send(QEvent::MouseButtonPress, At, Button, Keys, 1000);
  }
  void Release(QPointF At, Qt::MouseButton Button = Qt::LeftButton, Qt::KeyboardModifiers Keys = {}) {
    FHeld &= ~Qt::MouseButtons(Button);
    Send(QEvent::MouseButtonRelease, At, Button, Keys, 10);
  }
  // A move with the buttons pressed by Press and not yet released.
  void Move(QPointF At, Qt::KeyboardModifiers Keys = {}) {
    Send(QEvent::MouseMove, At, Qt::NoButton, Keys, 10);
  }
  // A move that reports no button held, whatever was pressed before.
  void MoveWithoutButtons(QPointF At) {
    const Qt::MouseButtons Saved = std::exchange(FHeld, Qt::NoButton);
    Move(At);
    FHeld = Saved;
  }
  void Click(QPointF At, Qt::MouseButton Button = Qt::LeftButton, Qt::KeyboardModifiers Keys = {}) {
    Press(At, Button, Keys);
    Release(At, Button, Keys);
  }
  void Drag(QPointF From, QPointF To, Qt::KeyboardModifiers Keys = {}) {
    Press(From, Qt::LeftButton, Keys);
    Move(To, Keys);
    Release(To, Qt::LeftButton, Keys);
  }
  // Two clicks at once, as Qt reports a double click.
  void DoubleClick(QPointF At) {
    Click(At);
    FHeld |= Qt::LeftButton;
    Send(QEvent::MouseButtonPress, At, Qt::LeftButton, {}, 20);
    Send(QEvent::MouseButtonDblClick, At, Qt::LeftButton, {}, 0);
    Release(At);
  }

 private:
  void Send(QEvent::Type Type, QPointF At, Qt::MouseButton Button, Qt::KeyboardModifiers Keys, int Later) {
    FTime += Later;
    QMouseEvent Event(Type, At, FTarget->mapToGlobal(At), Button, FHeld, Keys);
    Event.setTimestamp(FTime);
    QApplication::sendEvent(FTarget, &Event);
  }

  QWidget* FTarget;
  Qt::MouseButtons FHeld;
  quint64 FTime = 100000;
};

// Qt's drag events over Into's widget at Where, ending with a drop of Data
// there; whether the widget took it.
inline bool DeliverDrop(TCustomTree& Into, const QMimeData& Data, QPoint Where) {
  const Qt::DropActions Actions = Qt::MoveAction | Qt::CopyAction | Qt::LinkAction;
  QDragEnterEvent Enter(Where, Actions, &Data, Qt::LeftButton, {});
  QApplication::sendEvent(Into.Widget(), &Enter);
  QDragMoveEvent Move(Where, Actions, &Data, Qt::LeftButton, {});
  QApplication::sendEvent(Into.Widget(), &Move);
  QDropEvent Drop(QPointF(Where), Actions, &Data, Qt::LeftButton, {});
  QApplication::sendEvent(Into.Widget(), &Drop);
  return Drop.isAccepted();
}

class InputTest : public ::testing::Test {
 protected:
  InputTest() : Mouse(Tree->Widget()) {
    Prepare(*Tree);
    Tree->Widget()->show();
  }

  static void Prepare(TCustomTree& T) {
    T.SetBounds(0, 0, ViewWidth, ViewHeight);
    T.SetBevelInner(bvNone);
    T.SetBevelOuter(bvNone);
    T.SetBufferedDisplay(false);
    T.SetShowImages(false);
  }

  // A root placed by hand over (X0, Y0, X1, Y1).
  static TTreeNodeShape* AddBox(TCustomTree& T, int X0, int Y0, int X1, int Y1,
                                TTreeNodeShape* Parent = nullptr) {
    TTreeNodeShape* Shape = T.Add(X0, Y0, QString(), Parent);
    Shape->SetX1(X1);
    Shape->SetY1(Y1);
    Shape->SetColor(0xFFFF0000);
    return Shape;
  }
  TTreeNodeShape* AddBox(int X0, int Y0, int X1, int Y1, TTreeNodeShape* Parent = nullptr) {
    return AddBox(*Tree, X0, Y0, X1, Y1, Parent);
  }

  // One paint of the whole control: the drawing area and layout are known.
  static QImage Paint(TCustomTree& T) { return PaintPanel(T, ViewWidth, ViewHeight); }
  QImage Paint() { return Paint(*Tree); }

  static TRectF Box(const TTreeNodeShape* S) {
    return {float(S->X0()), float(S->Y0()), float(S->X1()), float(S->Y1())};
  }

  std::unique_ptr<TDropTree> Tree = std::make_unique<TDropTree>(nullptr);
  TMouseSender Mouse;
  std::vector<std::string> Log;
};

}  // namespace kiv::test
