// Pictures in rich text: the placeholder without loading hooks, and pictures
// read through hooks an application installs.
#include <gtest/gtest.h>

#include "RichTextFixture.h"
#include "html/RichTextImages.h"

namespace kiv {
namespace {

using Lines = std::vector<std::string>;

// The hooks record every extension and source they are given, so tests can check which calls
// reached them.
class RichTextImageTest : public RichTextTest {
 protected:
  // Hooks that read PNG bytes from an in-memory "file system".
  void InstallPngHooks() {
    SetRichTextImageHooks(
        [this](const QString& Extension) {
          Extensions.push_back(Extension.toStdString());
          // Only ".PNG" gets a format. An empty answer makes the renderer skip the load hook, as
          // the source list in the extension test shows.
          return Extension == ".PNG" ? QByteArray("PNG") : QByteArray();
        },
        [this](const QString& Source, QByteArray& Stream) {
          Sources.push_back(Source.toStdString());
          // Returning 0 reports success; the failing-hook cases show that a nonzero return gives
          // the placeholder.
          Stream = SmallPng();
          return 0;
        });
  }

  Lines Extensions;
  Lines Sources;
};

// With no size given, the placeholder is 40 by 40 from the draw position. WIDTH and HEIGHT replace
// either side, an unparsable WIDTH keeps 40, and a line break between attributes is accepted.
TEST_F(RichTextImageTest, WithoutHooksAPlaceholderIsDrawnAndNothingRaises) {
  const struct {
    const char* Markup;
    const char* Rectangle;
  } Cases[] = {
      {"<IMG SRC=picture.png>", "Rectangle(10,20,50,60) pen=ffff0000"},
      {"<IMG SRC=\"/etc/passwd\" WIDTH=30 HEIGHT=10>", "Rectangle(10,20,40,30) pen=ffff0000"},
      {"<img \r\nwidth=\"25\" src='a.png'>", "Rectangle(10,20,35,60) pen=ffff0000"},
      {"<IMG WIDTH=wide>", "Rectangle(10,20,50,60) pen=ffff0000"},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Markup);
    TRichTextTestCanvas Fresh;
    EXPECT_NO_THROW(RichTextDraw(Fresh, QString::fromLatin1(Case.Markup), 10, 20));
    // Five shapes: the frame plus a MoveTo and LineTo pair for each diagonal.
    ASSERT_EQ(Fresh.Shapes().size(), 5u);
    EXPECT_EQ(Fresh.Shapes()[0], Case.Rectangle);
  }
}

TEST_F(RichTextImageTest, PlaceholderIsCrossedByItsDiagonalsAndDoesNotMoveTheText) {
  // The text after the placeholder starts where the picture did, so a placeholder never advances
  // the position.
  EXPECT_EQ(Draw("<IMG SRC=pic.png>x"), (Lines{"x@10,20 Tahoma 10"}));
  EXPECT_EQ(Canvas.Shapes(), (Lines{"Rectangle(10,20,50,60) pen=ffff0000", "MoveTo(10,20) pen=ffff0000",
                                    "LineTo(50,60) pen=ffff0000", "MoveTo(50,20) pen=ffff0000",
                                    "LineTo(10,60) pen=ffff0000"}));
  // White fill inside a one-pixel solid frame.
  EXPECT_EQ(Canvas.Brush().Style(), TBrushKind::Solid);
  // The placeholder's fill and pen stay on the canvas after drawing.
  EXPECT_EQ(Canvas.Brush().Color(), 0xFFFFFFFF);
  EXPECT_EQ(Canvas.Pen().Width(), 1);
  EXPECT_EQ(Canvas.Pen().Style(), psSolid);
}

// Every case draws the default 40 by 40 placeholder: only one hook installed, no format, a nonzero
// load result, an empty stream, or bytes that do not decode.
TEST_F(RichTextImageTest, AnyFailingHookStepDrawsThePlaceholder) {
  const QByteArray Png = SmallPng();
  const struct {
    const char* Name;
    TRichTextImageFormatHook Format;
    TRichTextImageLoadHook Load;
  } Cases[] = {
      {"format hook only", [](const QString&) { return QByteArray("PNG"); }, {}},
      {"load hook only",
       {},
       [&](const QString&, QByteArray& S) {
         S = Png;
         return 0;
       }},
      {"no format for the extension", [](const QString&) { return QByteArray(); },
       [&](const QString&, QByteArray& S) {
         S = Png;
         return 0;
       }},
      {"load fails", [](const QString&) { return QByteArray("PNG"); },
       [&](const QString&, QByteArray& S) {
         S = Png;
         return 1;
       }},
      {"empty stream", [](const QString&) { return QByteArray("PNG"); },
       [](const QString&, QByteArray&) { return 0; }},
      {"unreadable data", [](const QString&) { return QByteArray("PNG"); },
       [](const QString&, QByteArray& S) {
         S = "not a picture";
         return 0;
       }},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    SetRichTextImageHooks(Case.Format, Case.Load);
    TRichTextTestCanvas Fresh;
    RichTextDraw(Fresh, QStringLiteral("<IMG SRC=a.png>"), 10, 20);
    ASSERT_FALSE(Fresh.Shapes().empty());
    EXPECT_EQ(Fresh.Shapes()[0], "Rectangle(10,20,50,60) pen=ffff0000");
  }
}

TEST_F(RichTextImageTest, HooksReceiveTheUpperCaseExtensionAndTheUnquotedSource) {
  InstallPngHooks();
  Draw("<IMG SRC=\"Pics/Dot.png\"><IMG SRC=noext><IMG SRC=dir.d/file>");
  // The extension is upper-cased and keeps its dot. A dot in a directory name does not count, so
  // "dir.d/file" has no extension.
  EXPECT_EQ(Extensions, (Lines{".PNG", "", ""}));
  // Only the source whose format was found reaches the load hook, and it arrives with its quotes
  // stripped and its case kept.
  EXPECT_EQ(Sources, (Lines{"Pics/Dot.png"}));
}

TEST_F(RichTextImageTest, LoadedPictureOfItsOwnSizeIsDrawnUnscaledAndMovesThePosition) {
  InstallPngHooks();
  // The next text starts at 10 + 4, the picture's width.
  EXPECT_EQ(Draw("<IMG SRC=dot.png>x"), (Lines{"x@14,13 Tahoma 10"}));
  EXPECT_EQ(Canvas.Shapes(), (Lines{"Draw(10,20,4)"}));
  // With hooks the measure is the picture's own size, or WIDTH and HEIGHT when given, even beyond
  // the picture. Without hooks the render test measures 0 by 0.
  EXPECT_EQ(RichTextMeasure(Canvas, "<IMG SRC=dot.png>"), (TRichTextSize{4, 3}));
  EXPECT_EQ(RichTextMeasure(Canvas, "<IMG SRC=dot.png WIDTH=8 HEIGHT=60>"), (TRichTextSize{8, 60}));
}

// A size other than 4 by 3 uses StretchDraw over X to X + WIDTH and 20 to 20 + HEIGHT, and CENTER
// shifts the start left by half the width. The cases expect an unscaled Draw at X 0 but no shape
// for a stretched picture at X 0.
TEST_F(RichTextImageTest, LoadedPictureOfAnotherSizeIsStretchedAwayFromTheOrigin) {
  InstallPngHooks();
  const struct {
    const char* Markup;
    float X;
    Lines Expected;
  } Cases[] = {
      {"<IMG SRC=dot.png WIDTH=8 HEIGHT=6>", 10, {"StretchDraw(10,20,18,26)"}},
      {"<IMG SRC=dot.png WIDTH=4 HEIGHT=6>", 10, {"StretchDraw(10,20,14,26)"}},
      {"<CENTER><IMG SRC=dot.png WIDTH=8 HEIGHT=6>", 10, {"StretchDraw(6,20,14,26)"}},
      {"<IMG SRC=dot.png WIDTH=4 HEIGHT=3>", 0, {"Draw(0,20,4)"}},
      {"<IMG SRC=dot.png WIDTH=8 HEIGHT=6>", 0, {}},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Markup);
    TRichTextTestCanvas Fresh;
    RichTextDraw(Fresh, QString::fromLatin1(Case.Markup), Case.X, 20);
    EXPECT_EQ(Fresh.Shapes(), Case.Expected);
  }
}

}  // namespace
}  // namespace kiv
