// Making a chart: the "DefaultPalette" option from the user's option store,
// or on a form being designed the designer's palette and a title named after
// the chart's class; no repaint until the chart is whole.
#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>

#include "kiv/chart/host/Chart.h"
#include "kiv/chart/host/ChartDesigner.h"
#include "kiv/component/ClassBuilder.h"
#include "kiv/component/StoredForm.h"

namespace kiv::test {
namespace {

class ChartConstructionTest : public ::testing::Test {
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

TEST_F(ChartConstructionTest, StoredChoiceElse13) {
  EXPECT_EQ(TChart().ColorPaletteIndex(), 13);
  Store(4);
  EXPECT_EQ(TChart().ColorPaletteIndex(), 4);
  Store(QStringLiteral("not a number"));
  EXPECT_EQ(TChart().ColorPaletteIndex(), 13);
}

TEST_F(ChartConstructionTest, ReadOncePerChart) {
  Store(4);
  TChart Chart;
  Store(9);
  EXPECT_EQ(Chart.ColorPaletteIndex(), 4);
}

// A form in a designer: it hands new charts palette 7 and records how each
// chart looked when asked.
class TDesignedForm : public TComponent, public IChartDesigner {
 public:
  TDesignedForm() : TComponent(nullptr) { SetDesigning(true); }
  int NewChartPalette(const TCustomChart& Chart) override {
    RepaintedWhenAsked.push_back(Chart.AutoRepaint());
    return 7;
  }
  std::vector<bool> RepaintedWhenAsked;
};

class TOwnChart : public TChart {
  KIV_PERSISTENT(TOwnChart)

 public:
  using TChart::TChart;
};

const TClassInfo& TOwnChart::StaticClassInfo() {
  static const TClassInfo Info = TClassBuilder<TOwnChart>("TOwnChart", &TChart::StaticClassInfo()).Build();
  return Info;
}

TEST_F(ChartConstructionTest, OnADesignedFormTheDesignerGivesThePaletteAndTheTitleNamesTheClass) {
  Store(4);
  TDesignedForm Form;
  auto* Chart = new TChart(&Form);
  auto* Own = new TOwnChart(&Form);
  Own->SetName("Own");

  EXPECT_TRUE(Chart->IsDesigning());
  EXPECT_EQ(Chart->ColorPaletteIndex(), 7);
  EXPECT_EQ(Chart->Title().Text(), QStringLiteral("TChart"));
  EXPECT_EQ(Own->Title().Text(), QStringLiteral("TOwnChart"));
  // Asked while the chart was being built, repaint held off; on once built.
  EXPECT_EQ(Form.RepaintedWhenAsked, (std::vector<bool>{false, false}));
  EXPECT_TRUE(Chart->AutoRepaint());
  // A designer saving the form keeps the title, read or not.
  const std::string Stored = WriteComponentToString(*Own);
  EXPECT_NE(Stored.find("Title.Text = 'TOwnChart'"), std::string::npos) << Stored;
}

TEST_F(ChartConstructionTest, OutsideDesigningTheOptionHoldsAndTheTitleIsEmpty) {
  Store(4);
  TDesignedForm Form;
  Form.SetDesigning(false);
  TChart Chart(&Form);
  EXPECT_EQ(Chart.ColorPaletteIndex(), 4);
  EXPECT_TRUE(Form.RepaintedWhenAsked.empty());
  EXPECT_TRUE(Chart.Title().Text().isEmpty());
  EXPECT_EQ(WriteComponentToString(Chart).find("Title"), std::string::npos);
}

}  // namespace
}  // namespace kiv::test
