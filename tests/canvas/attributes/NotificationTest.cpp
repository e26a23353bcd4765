// The owner callback fires once for a real change and never for a write of the
// value already held, nor for Assign.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "AttributeTestSupport.h"
#include "kiv/canvas/attributes/KivCorners.h"
#include "kiv/canvas/attributes/KivFont.h"
#include "kiv/canvas/attributes/KivGradient.h"
#include "kiv/canvas/attributes/KivPen.h"
#include "kiv/canvas/attributes/KivShadow.h"

namespace kiv {
namespace {

// One object of each attribute class, all reporting to a single counter; Counter comes first so it
// is built before its event is handed to the others.
struct TAttributes {
  test::TNotifyCounter Counter;
  TKivPen Pen{Counter.Event()};
  TKivBrush Brush{Counter.Event()};
  TKivFont Font{Counter.Event()};
  TKivGradient Gradient{Counter.Event()};
  TKivShadow Shadow{Counter.Event()};
  TKivCorners Corners{Counter.Event()};
};

// Name labels the row in gtest output through PrintTo; WriteNewValue writes one value that differs
// from the initial one.
struct TSetterCase {
  const char* Name;
  std::function<void(TAttributes&)> WriteNewValue;
};

void PrintTo(const TSetterCase& Case, std::ostream* Out) { *Out << Case.Name; }

class SetterNotificationTest : public ::testing::TestWithParam<TSetterCase> {};

// The same write runs twice: the first changes the value and must notify once, the second writes
// the value already held and must not notify again.
TEST_P(SetterNotificationTest, NotifiesOnceAndNotForTheSameValueAgain) {
  auto A = std::make_unique<TAttributes>();
  GetParam().WriteNewValue(*A);
  EXPECT_EQ(A->Counter.Count, 1);
  GetParam().WriteNewValue(*A);
  EXPECT_EQ(A->Counter.Count, 1);
}

// Several rows reach into nested parts, such as the pen's fill gradient, the font's outline,
// shadow and emboss, the sub-gradient and a single corner, so a write deep inside a lazily built
// part must still reach the owner's callback exactly once.
INSTANTIATE_TEST_SUITE_P(
    Table, SetterNotificationTest,
    ::testing::Values(
        TSetterCase{"PenColor", [](TAttributes& A) { A.Pen.SetColor(0xFFFF0000); }},
        TSetterCase{"PenMode", [](TAttributes& A) { A.Pen.SetMode(pmXor); }},
        TSetterCase{"PenStyle", [](TAttributes& A) { A.Pen.SetStyle(psDash); }},
        TSetterCase{"PenWidth", [](TAttributes& A) { A.Pen.SetWidth(2.5f); }},
        TSetterCase{"PenEndStyle", [](TAttributes& A) { A.Pen.SetEndStyle(esFlat); }},
        TSetterCase{"PenJoinStyle", [](TAttributes& A) { A.Pen.SetJoinStyle(jsBevel); }},
        TSetterCase{"PenSmallDots", [](TAttributes& A) { A.Pen.SetSmallDots(true); }},
        TSetterCase{"PenSmallSpace", [](TAttributes& A) { A.Pen.SetSmallSpace(2); }},
        TSetterCase{"PenVisible", [](TAttributes& A) { A.Pen.SetVisible(false); }},
        TSetterCase{"PenFillGradient", [](TAttributes& A) { A.Pen.Fill().Gradient().SetAngle(90); }},
        TSetterCase{"BrushStyle", [](TAttributes& A) { A.Brush.SetStyle(TBrushKind::None); }},
        TSetterCase{"BrushColor", [](TAttributes& A) { A.Brush.SetColor(0xFF00FF00); }},
        TSetterCase{"BrushBackColor", [](TAttributes& A) { A.Brush.SetBackColor(0xFF00FF00); }},
        TSetterCase{"BrushGradientVisible", [](TAttributes& A) { A.Brush.Gradient().SetVisible(true); }},
        TSetterCase{"FontColor", [](TAttributes& A) { A.Font.SetColor(0xFF0000FF); }},
        TSetterCase{"FontFamily", [](TAttributes& A) { A.Font.SetFamily("DejaVu Serif"); }},
        TSetterCase{"FontSize", [](TAttributes& A) { A.Font.SetSize(33); }},
        TSetterCase{"FontSizeFloat", [](TAttributes& A) { A.Font.SetSizeFloat(33.5f); }},
        TSetterCase{"FontStyle", [](TAttributes& A) { A.Font.SetStyle({fsBold}); }},
        TSetterCase{"FontDepth", [](TAttributes& A) { A.Font.SetDepth(1.5); }},
        TSetterCase{"FontInterCharSize", [](TAttributes& A) { A.Font.SetInterCharSize(2); }},
        TSetterCase{"FontQuality", [](TAttributes& A) { A.Font.SetQuality(fqClearType); }},
        TSetterCase{"FontOutLine", [](TAttributes& A) { A.Font.OutLine().SetVisible(true); }},
        TSetterCase{"FontShadow", [](TAttributes& A) { A.Font.Shadow().SetHorizSize(2); }},
        TSetterCase{"FontEmboss", [](TAttributes& A) { A.Font.Emboss().SetVertSize(2); }},
        TSetterCase{"GradientAngle", [](TAttributes& A) { A.Gradient.SetAngle(45); }},
        TSetterCase{"GradientBalance", [](TAttributes& A) { A.Gradient.SetBalance(10); }},
        TSetterCase{"GradientDirection", [](TAttributes& A) { A.Gradient.SetDirection(gdRadial); }},
        TSetterCase{"GradientRadialX", [](TAttributes& A) { A.Gradient.SetRadialX(4); }},
        TSetterCase{"GradientRadialY", [](TAttributes& A) { A.Gradient.SetRadialY(4); }},
        TSetterCase{"GradientVisible", [](TAttributes& A) { A.Gradient.SetVisible(true); }},
        TSetterCase{"GradientStartIsEnd", [](TAttributes& A) { A.Gradient.SetStartIsEnd(true); }},
        TSetterCase{"GradientTarget",
                    [](TAttributes& A) { A.Gradient.SetCustomTargetRectangle(RectF(0, 0, 5, 5)); }},
        TSetterCase{"GradientStartColor", [](TAttributes& A) { A.Gradient.SetStartColor(0xFF112233); }},
        TSetterCase{"GradientEndColor", [](TAttributes& A) { A.Gradient.SetEndColor(0xFF112233); }},
        TSetterCase{"GradientMidColor", [](TAttributes& A) { A.Gradient.SetMidColor(0xFF112233); }},
        TSetterCase{"GradientStopOffset", [](TAttributes& A) { A.Gradient.Colors().Item(1).SetOffset(0.8); }},
        TSetterCase{"SubGradientTransparency",
                    [](TAttributes& A) { A.Gradient.SubGradient().SetTransparency(20); }},
        TSetterCase{"ShadowClip", [](TAttributes& A) { A.Shadow.SetClip(true); }},
        TSetterCase{"ShadowColor", [](TAttributes& A) { A.Shadow.SetColor(0xFF000000); }},
        TSetterCase{"ShadowHorizSize", [](TAttributes& A) { A.Shadow.SetHorizSize(-2); }},
        TSetterCase{"ShadowVertSize", [](TAttributes& A) { A.Shadow.SetVertSize(3); }},
        TSetterCase{"ShadowSize", [](TAttributes& A) { A.Shadow.SetSize(3); }},
        TSetterCase{"ShadowSmooth", [](TAttributes& A) { A.Shadow.SetSmooth(false); }},
        TSetterCase{"ShadowSmoothBlur", [](TAttributes& A) { A.Shadow.SetSmoothBlur(2); }},
        TSetterCase{"ShadowTransparency", [](TAttributes& A) { A.Shadow.SetTransparency(0); }},
        TSetterCase{"ShadowVisible", [](TAttributes& A) { A.Shadow.SetVisible(false); }},
        TSetterCase{"CornerStyle", [](TAttributes& A) { A.Corners.LeftTop().SetStyle(cosNone); }}));

// Getting Font.Shadow() builds the shadow, and every write stores the value already read (the
// shadow starts visible, the missing middle colour reads 0), so neither the creation nor the
// writes notify.
TEST(NotificationTest, WritingTheInitialValueCreatesLazyPartsSilently) {
  auto A = std::make_unique<TAttributes>();
  A->Pen.SetColor(0xFF000000);
  A->Gradient.SetStartColor(0xFFFFFFFF);
  A->Gradient.SetEndColor(0xFFFFFF00);
  A->Gradient.SetMidColor(0);
  A->Font.Shadow().SetVisible(true);
  EXPECT_EQ(A->Counter.Count, 0);
}

// Source is changed through its own setters; Target has its own counter, which stays at 0 though
// every class, nested parts included, takes new values. The pen colour check proves Assign really
// copied.
TEST(NotificationTest, AssignIsSilentForEveryClass) {
  auto Source = std::make_unique<TAttributes>();
  Source->Pen.SetWidth(3);
  Source->Pen.SetColor(0xFF00FF00);
  Source->Brush.SetColor(0xFF00FF00);
  Source->Brush.Gradient().SetVisible(true);
  Source->Font.SetSize(40);
  Source->Font.Shadow().SetSize(2);
  Source->Gradient.SetMidColor(0xFF00FF00);
  Source->Gradient.SubGradient().SetAngle(3);
  Source->Shadow.SetColor(0xFF123456);
  Source->Corners.RightTop().SetStyle(cosBevel);

  auto Target = std::make_unique<TAttributes>();
  Target->Pen.Assign(Source->Pen);
  Target->Brush.Assign(Source->Brush);
  Target->Font.Assign(Source->Font);
  Target->Gradient.Assign(Source->Gradient);
  Target->Shadow.Assign(Source->Shadow);
  Target->Corners.Assign(Source->Corners);
  EXPECT_EQ(Target->Counter.Count, 0);
  EXPECT_EQ(Target->Pen.Color(), 0xFF00FF00u);
}

// A change inside a lazy part reports that part as sender, as for the font's shadow and the
// sub-gradient, while a stop change reports the gradient that owns the list and a direct setter
// reports the object itself.
TEST(NotificationTest, LazyPartsReportToTheOwnerWithThemselvesAsSender) {
  auto A = std::make_unique<TAttributes>();
  A->Font.Shadow().SetColor(0xFF000000);
  EXPECT_EQ(A->Counter.LastSender, A->Font.ShadowIfAny());
  A->Gradient.SubGradient().SetAngle(5);
  EXPECT_EQ(A->Counter.LastSender, A->Gradient.SubGradientIfAny());
  A->Gradient.Colors().Item(0).SetColor(0xFF000000);
  EXPECT_EQ(A->Counter.LastSender, &A->Gradient);
  A->Pen.SetStyle(psDot);
  EXPECT_EQ(A->Counter.LastSender, &A->Pen);
}

// The shadow and the outline's fill exist before SetOnChange; all three later writes reach only
// the new callback, so parts built earlier are switched over instead of keeping the old one.
TEST(NotificationTest, ChangingTheOwnerCallbackReachesPartsCreatedBefore) {
  test::TNotifyCounter First;
  test::TNotifyCounter Second;
  TKivFont Font(First.Event());
  Font.Shadow();
  Font.OutLine().Fill();
  Font.SetOnChange(Second.Event());
  Font.Shadow().SetHorizSize(1);
  Font.OutLine().SetColor(0xFFFF0000);
  Font.Brush().SetColor(0xFF00FF00);
  EXPECT_EQ(First.Count, 0);
  EXPECT_EQ(Second.Count, 3);
}

// The callback keeps an owner's one-pointer lambda in place and anything
// larger on the heap; both kinds call their handler, copy and let go alike.
TEST(NotificationTest, CallbacksOfEverySizeCallTheirHandlerThroughEveryCopy) {
  int Calls = 0;
  TPersistent* Seen = nullptr;
  const auto Small = [&Calls](TPersistent*) { ++Calls; };
  // Large captures two references, so it is bigger than one pointer and goes the heap way; it also
  // records the sender.
  const auto Large = [&Calls, &Seen](TPersistent* Sender) {
    ++Calls;
    Seen = Sender;
  };
  // A std::function holding Small is the third kind, handed over already wrapped.
  const std::function<void(TPersistent*)> Wrapped = Small;
  TKivPen Sender;
  // Each kind is copied, moved from, and copied once more into a copy that is destroyed; the
  // original and the moved-to object must both still call the handler, giving 2 calls per kind.
  for (const TNotifyEvent& Event : {TNotifyEvent(Small), TNotifyEvent(Large), TNotifyEvent(Wrapped)}) {
    Calls = 0;
    TNotifyEvent Copy = Event;
    TNotifyEvent Moved = std::move(Copy);
    { const TNotifyEvent Dropped = Moved; }
    DoNotify(Event, &Sender);
    DoNotify(Moved, &Sender);
    EXPECT_EQ(Calls, 2);
  }
  // Only Large sets Seen, so this shows the sender given to DoNotify reaches the handler
  // unchanged.
  EXPECT_EQ(Seen, &Sender);
}

// A default TNotifyEvent, an empty std::function and a null function pointer all test false, and a
// pen built with an empty handler still takes a write normally.
TEST(NotificationTest, AnEmptyHandlerIsNoCallback) {
  EXPECT_FALSE(TNotifyEvent());
  EXPECT_FALSE(TNotifyEvent(std::function<void(TPersistent*)>()));
  EXPECT_FALSE(TNotifyEvent(static_cast<void (*)(TPersistent*)>(nullptr)));
  TKivPen Pen(std::function<void(TPersistent*)>{});
  Pen.SetWidth(3);
  EXPECT_EQ(Pen.Width(), 3);
}

}  // namespace
}  // namespace kiv
