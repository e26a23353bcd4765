// Mouse events from Qt reach the listeners in order; a listener or the
// OnMouseDown handler can consume a press; View3D, mouse-leave and zoom
// events.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>

#include "PanelFixture.h"

namespace kiv::test {
namespace {

// First is added before Second, so the order in which the two hear events can be checked; the
// widget is shown so QTest events reach it.
class ListenerTest : public PanelFixture {
 protected:
  void SetUp() override {
    PanelFixture::SetUp();
    Panel->AddListener(&First);
    Panel->AddListener(&Second);
    W = Show();
  }

  TRecordingListener First;
  TRecordingListener Second;
  QWidget* W = nullptr;
};

// Each listener sees the same kinds in the same order; the first event carries the panel as sender
// and the press point (30, 40), and the press also gives the panel focus.
TEST_F(ListenerTest, MouseEventsReachEveryListenerInOrder) {
  QTest::mousePress(W, Qt::LeftButton, {}, QPoint(30, 40));
  QTest::mouseMove(W, QPoint(35, 45));
  QTest::mouseRelease(W, Qt::LeftButton, {}, QPoint(35, 45));
  // The release ends the zoom rectangle the press began: the zoom is heard
  // too, before OnZoom.
  EXPECT_EQ(First.Kinds(), (std::vector<std::string>{"meDown", "meMove", "meUp", "Zoom"}));
  EXPECT_EQ(Second.Kinds(), First.Kinds());
  ASSERT_FALSE(First.Received.empty());
  EXPECT_EQ(First.Received[0].Sender, Panel.get());
  EXPECT_EQ(First.Received[0].X, 30);
  EXPECT_EQ(First.Received[0].Y, 40);
  EXPECT_TRUE(Panel->IsFocused());
}

// First sets CancelMouse on meDown, so Second never hears that press, while both still hear the
// release.
TEST_F(ListenerTest, CancelMouseInDownKeepsLaterListenersFromIt) {
  First.Cancel = [](const TReceived& R) { return R.Kind == "meDown"; };
  QTest::mousePress(W, Qt::LeftButton, {}, QPoint(30, 40));
  QTest::mouseRelease(W, Qt::LeftButton, {}, QPoint(30, 40));
  EXPECT_EQ(First.Kinds(), (std::vector<std::string>{"meDown", "meUp"}));
  EXPECT_EQ(Second.Kinds(), (std::vector<std::string>{"meUp"}));
}

// Setting CancelMouse in OnMouseDown stops the press before any listener hears it; the release is
// still broadcast.
TEST_F(ListenerTest, APressConsumedByTheHandlerIsNotBroadcast) {
  Panel->OnMouseDown = [this](TKivControl*, TMouseButton, TShiftState, float, float) {
    Panel->SetCancelMouse(true);
  };
  QTest::mousePress(W, Qt::LeftButton, {}, QPoint(30, 40));
  QTest::mouseRelease(W, Qt::LeftButton, {}, QPoint(30, 40));
  EXPECT_EQ(First.Kinds(), (std::vector<std::string>{"meUp"}));
}

// SetView3D(false) sends a View3D event, and a Qt Leave event on the widget reaches the listeners
// as a "Leave".
TEST_F(ListenerTest, View3DChangeAndMouseLeave) {
  Panel->SetView3D(false);
  QEvent Leave(QEvent::Leave);
  QCoreApplication::sendEvent(W, &Leave);
  EXPECT_EQ(First.Kinds(), (std::vector<std::string>{"View3D", "Leave"}));
}

// A click is a press and release at one point; Second still hears the zoom, and First hears
// nothing once it has been removed.
TEST_F(ListenerTest, RemovedListenersHearNothing) {
  Panel->RemoveListener(&First);
  QTest::mouseClick(W, Qt::LeftButton, {}, QPoint(30, 40));
  EXPECT_TRUE(First.Received.empty());
  EXPECT_EQ(Second.Kinds(), (std::vector<std::string>{"meDown", "meUp", "Zoom"}));
}

}  // namespace
}  // namespace kiv::test
