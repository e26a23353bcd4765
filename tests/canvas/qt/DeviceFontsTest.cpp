// The canvas's recent QFonts: whatever the order fonts come in, and once
// more fonts came than are kept, each font gets the QFont of its own family,
// size and style.
#include <gtest/gtest.h>

#include <QFont>
#include <vector>

#include "canvas/qt/CanvasText.h"
#include "canvas/qt/DeviceFonts.h"

namespace kiv::test {
namespace {

struct TAsked {
  QString Family;
  float Size;
  TFontStyles Style;
};

TEST(DeviceFontsTest, EachFontGetsItsOwnQFontAfterTheKeptOnesTurnedOver) {
  TDeviceFonts Fonts;
  // More sizes than are kept, then the first ones again, then two families
  // and a style that differ in one field only, back and forth.
  const QString Sans = QStringLiteral("DejaVu Sans");
  std::vector<TAsked> Asked;
  for (int Size = 1; Size <= int(TDeviceFonts::Capacity) + 5; ++Size)
    Asked.push_back({Sans, float(Size), {}});
  for (int Size = 1; Size <= 5; ++Size) Asked.push_back({Sans, float(Size), {}});
  for (int Round = 0; Round < 3; ++Round) {
    Asked.push_back({Sans, 9, {}});
    Asked.push_back({QStringLiteral("DejaVu Serif"), 9, {}});
    Asked.push_back({Sans, 9, TFontStyles{fsBold}});
  }
  for (const TAsked& Each : Asked) {
    TFont Font;
    Font.SetFamily(Each.Family);
    Font.SetSize(Each.Size);
    Font.SetStyle(Each.Style);
    const QFont Expected = ToQFont(Font);
    const QFont& Got = Fonts.For(Font);
    EXPECT_EQ(Got, Expected) << Font.Family().toStdString() << " " << Font.Size();
    EXPECT_EQ(Got.family(), Expected.family());
    EXPECT_EQ(Got.pointSizeF(), Expected.pointSizeF());
    EXPECT_EQ(Got.bold(), Expected.bold());
  }
}

}  // namespace
}  // namespace kiv::test
