// The "DefaultPalette" option from the user's option store, read when a
// chart is created.
#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>

#include "kiv/chart/host/Chart.h"

namespace kiv::test {
namespace {

class DefaultPaletteTest : public ::testing::Test {
 protected:
  // The user's settings live in a folder of the test's own.
  void SetUp() override {
    ASSERT_TRUE(Folder.isValid());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, Folder.path());
  }

  void Store(const QVariant& Value) {
    QSettings Store(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("KivTree"),
                    QStringLiteral("KivTree"));
    Store.setValue(QStringLiteral("DefaultPalette"), Value);
  }

  QTemporaryDir Folder;
};

TEST_F(DefaultPaletteTest, StoredChoiceElse13) {
  EXPECT_EQ(TChart().ColorPaletteIndex(), 13);
  Store(4);
  EXPECT_EQ(TChart().ColorPaletteIndex(), 4);
  Store(QStringLiteral("not a number"));
  EXPECT_EQ(TChart().ColorPaletteIndex(), 13);
}

TEST_F(DefaultPaletteTest, ReadOncePerChart) {
  Store(4);
  TChart Chart;
  Store(9);
  EXPECT_EQ(Chart.ColorPaletteIndex(), 4);
}

}  // namespace
}  // namespace kiv::test
