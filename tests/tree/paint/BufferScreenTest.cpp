// A buffered tree on screens of device pixel ratios 1 and 2 shows, pixel for
// pixel, what the same tree unbuffered shows there: its buffer has the
// screen's ratio, also when the window moved since the buffer was drawn.
#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

#include "TwoScreens.h"
#include "kiv/canvas/attributes/KivFont.h"
#include "kiv/tree/Tree.h"
#include "kiv/tree/connection/TreeConnection.h"
#include "kiv/tree/node/TreeNodeShape.h"

namespace kiv::test {
namespace {

// Text, a circle and a slanted connection: edges that a buffer of too few
// pixels would show blocky.
class BufferScreens : public ::testing::Test {
 protected:
  void SetUp() override {
    Tree.Widget()->resize(300, 200);
    TTreeNodeShape* From = Tree.Add(20, 20, QStringLiteral("first"), nullptr);
    TTreeNodeShape* To = Tree.Add(160, 110, QStringLiteral("second"), nullptr);
    To->SetStyle(tssCircle);
    To->Font().SetSize(13);
    auto* Link = new TTreeConnection(&Tree);
    Link->SetTree(&Tree);
    Link->SetFromShape(From);
    Link->SetToShape(To);
  }

  QImage Buffered() {
    Tree.SetBufferedDisplay(true);
    return Shown(*Tree.Widget());
  }

  QImage Unbuffered() {
    Tree.SetBufferedDisplay(false);
    return Shown(*Tree.Widget());
  }

  TTree Tree{nullptr};
};

TEST_F(BufferScreens, ABufferedTreeShowsWhatAnUnbufferedOneShows) {
  for (const char* Screen : {"two", "one"}) {
    MoveToScreen(*Tree.Widget(), Screen);
    const QImage Drawn = Buffered();
    const QImage Repeated = Shown(*Tree.Widget());  // from the buffer, no pass
    const QImage Direct = Unbuffered();
    EXPECT_EQ(Drawn.size(), QSize(300, 200) * Tree.Widget()->devicePixelRatio()) << Screen;
    EXPECT_TRUE(Drawn == Direct) << Screen;
    EXPECT_TRUE(Repeated == Direct) << Screen;
  }
}

// A clean buffer of another ratio is not shown: rendering the widget into an
// image of another ratio draws a pass for that image, and the next paint on
// the screen draws one for the screen again.
TEST_F(BufferScreens, ABufferOfAnotherRatioIsNotShown) {
  for (const char* Screen : {"two", "one"}) {
    MoveToScreen(*Tree.Widget(), Screen);
    const qreal Other = 3 - Tree.Widget()->devicePixelRatio();
    const QImage Direct = Unbuffered();
    QImage Elsewhere(QSize(300, 200) * Other, QImage::Format_ARGB32_Premultiplied);
    Elsewhere.setDevicePixelRatio(Other);
    Tree.Widget()->render(&Elsewhere);
    QImage DirectElsewhere = Elsewhere;
    Tree.SetBufferedDisplay(true);
    Tree.Widget()->render(&Elsewhere);
    EXPECT_TRUE(Elsewhere == DirectElsewhere) << Screen;
    EXPECT_TRUE(Shown(*Tree.Widget()) == Direct) << Screen;
  }
}

}  // namespace
}  // namespace kiv::test
