// The drawing body's notifications and the guards that keep later paints
// working when a handler or listener throws.
#include <stdexcept>
#include <string>
#include <vector>

#include "PaintFixture.h"
#include "kiv/tree/paint/TreeAfterDrawEvent.h"

namespace kiv::test {
namespace {

// Logs each after-draw event it receives into a shared log and keeps the event's sender; setting
// Throw makes it fail after logging, so tests can check both the order of notifications and that a
// throwing listener does not spoil later paints.
class TRecordingListener : public IKivEventListener {
 public:
  explicit TRecordingListener(std::vector<std::string>& Log) : FLog(Log) {}
  void ReceiveEvent(TKivEvent& Event) override {
    // Only after-draw events are logged, so any other event the tree sends leaves the log and
    // Sender untouched.
    if (dynamic_cast<TTreeAfterDrawEvent*>(&Event)) {
      FLog.push_back("listener");
      Sender = Event.Sender;
      // The throw comes after the log entry, so the log still shows the listener was reached in
      // the failing paint.
      if (Throw) throw std::runtime_error("listener failed");
    }
  }
  TCustomKivPanel* Sender = nullptr;
  bool Throw = false;

 private:
  // Held by reference: the test's log must outlive the listener.
  std::vector<std::string>& FLog;
};

// Two renders must give two complete before, listener, after runs, so each notification fires once
// per paint and the listener sits between the two handlers.
TEST_F(PaintTest, EventsFireInOrderOncePerPaint) {
  std::vector<std::string> Log;
  TRecordingListener Listener(Log);
  Tree.AddListener(&Listener);
  Tree.OnBeforeDraw = [&](TCustomTree*) { Log.push_back("before"); };
  Tree.OnAfterDraw = [&](TCustomTree* Sender) {
    Log.push_back("after");
    EXPECT_EQ(Sender, &Tree);
  };
  Render(Tree);
  Render(Tree);
  EXPECT_EQ(Log, (std::vector<std::string>{"before", "listener", "after", "before", "listener", "after"}));
  EXPECT_EQ(Listener.Sender, &Tree);
  // Removed before the listener leaves scope, so the tree keeps no pointer to it.
  Tree.RemoveListener(&Listener);
}

TEST_F(PaintTest, BeforeDrawSeesTheVisibleAreaInDiagramCoordinates) {
  TRectF Seen;
  Tree.OnBeforeDraw = [&](TCustomTree* Sender) { Seen = Sender->VisibleBounds(); };
  // An offset of -30 shifts the 200 x 120 view 30 units right, so the visible area spans 30 to 230
  // across and 0 to 120 down.
  Tree.View3DOptions().SetHorizOffset(-30);
  Render(Tree);
  EXPECT_EQ(Seen, (TRectF{30, 0, 230, 120}));
}

// Which handler throws, and how the tree is put right afterwards.
struct TThrowCase {
  const char* Name;
  // Arm makes one handler throw before the first render; Disarm undoes it before the second.
  std::function<void(TTree&, TRecordingListener&)> Arm;
  std::function<void(TTree&, TRecordingListener&)> Disarm;
};

class ThrowingPaintTest : public PaintTest, public ::testing::WithParamInterface<TThrowCase> {};

TEST_P(ThrowingPaintTest, LaterPaintsStillWork) {
  std::vector<std::string> Log;
  TRecordingListener Listener(Log);
  Tree.AddListener(&Listener);
  TTreeNodeShape* A = AddBox(Tree, 10, 10, 50, 40, clRed);
  // The connection gives the paint an arrow to draw, whose global format must be left without an
  // owner when the paint is cut short.
  A->AddConnection(AddBox(Tree, 100, 10, 140, 40, clBlue));
  GetParam().Arm(Tree, Listener);
  EXPECT_THROW(Render(Tree), std::runtime_error);
  EXPECT_TRUE(Tree.AutoRepaint());
  if (const TConnectionArrowTo* Arrow = Tree.GlobalFormat().Connection().ArrowToIfAny()) {
    EXPECT_EQ(Arrow->Owner(), nullptr);
  }
  GetParam().Disarm(Tree, Listener);
  // Both boxes drawn red and blue show the failed paint left no state behind.
  const QImage Image = Render(Tree);
  EXPECT_EQ(PixelAt(Image, 20, 15), clRed);
  EXPECT_EQ(PixelAt(Image, 130, 15), clBlue);
  Tree.RemoveListener(&Listener);
}

INSTANTIATE_TEST_SUITE_P(
    Handlers, ThrowingPaintTest,
    ::testing::Values(TThrowCase{"BeforeDraw",
                                 [](TTree& T, TRecordingListener&) {
                                   T.OnBeforeDraw = [](TCustomTree*) { throw std::runtime_error("before"); };
                                 },
                                 [](TTree& T, TRecordingListener&) { T.OnBeforeDraw = nullptr; }},
                      TThrowCase{"AfterDraw",
                                 [](TTree& T, TRecordingListener&) {
                                   T.OnAfterDraw = [](TCustomTree*) { throw std::runtime_error("after"); };
                                 },
                                 [](TTree& T, TRecordingListener&) { T.OnAfterDraw = nullptr; }},
                      TThrowCase{"Listener", [](TTree&, TRecordingListener& L) { L.Throw = true; },
                                 [](TTree&, TRecordingListener& L) { L.Throw = false; }}),
    [](const ::testing::TestParamInfo<TThrowCase>& Info) { return std::string(Info.param.Name); });

// The 10-wide bevel makes the paint clip to its inner area; once the bevel is removed, red at (2,
// 2) inside the old rim shows the clip did not outlive the throw.
TEST_F(PaintTest, ThrowingAfterDrawInAClippedPaintLeavesTheClipRemoved) {
  Tree.SetBevelOuter(bvRaised);
  Tree.SetBevelWidth(10);
  Tree.OnAfterDraw = [](TCustomTree*) { throw std::runtime_error("after"); };
  EXPECT_THROW(Render(Tree), std::runtime_error);
  Tree.OnAfterDraw = nullptr;
  Tree.SetBevelOuter(bvNone);
  AddBox(Tree, -5, -5, 30, 30, clRed);
  const QImage Image = Render(Tree);
  EXPECT_EQ(PixelAt(Image, 2, 2), clRed);
}

}  // namespace
}  // namespace kiv::test
