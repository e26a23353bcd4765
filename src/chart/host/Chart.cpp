// TCustomChart and TChart: parts, palette option, stored form and the
// registration of the chart classes.
#include "kiv/chart/host/Chart.h"

#include "chart/host/UserOptions.h"
#include "kiv/chart/host/ChartDesigner.h"
#include "kiv/chart/host/ChartTool.h"
#include "kiv/component/ClassBuilder.h"
#include "kiv/component/ClassRegistry.h"

namespace kiv {

// The function-local static makes registration happen once, however often this is called from the
// namespace-scope initializer below and from each chart constructor.
void RegisterChartClasses() {
  static const bool Registered = [] {
    RegisterClass(TChart::StaticClassInfo());
    return true;
  }();
  (void)Registered;
}

namespace {

// A form can name the chart class before any chart exists.
const bool ChartClassesRegistered = (RegisterChartClasses(), true);

}  // namespace

// The info is built once. The Legend reader returns the held pointer. The Title reader returns
// null while no title exists, and its writer makes one on demand.
const TClassInfo& TCustomChart::StaticClassInfo() {
  using T = TCustomChart;
  static const TClassInfo Info =
      TClassBuilder<T>("TCustomChart", &TCustomAxisPanel::StaticClassInfo())
          .Object(
              "Legend", [](const T& C) -> const TPersistent* { return C.FLegend.get(); },
              [](T& C) -> TPersistent& { return C.Legend(); })
          .Object("Title", &T::TitleIfAny, [](T& C) -> TPersistent& { return C.Title(); })
          .Build();
  return Info;
}

// FPartChanged is declared before FLegend, so it exists when the legend takes it, and any change
// to either part invalidates the chart. The palette index depends on IsDesigning and the owner,
// which the base constructor has already set.
TCustomChart::TCustomChart(TComponent* AOwner)
    : TCustomAxisPanel(AOwner),
      FWalls([this] { return View3DWalls(); }, [this](bool Value) { SetView3DWalls(Value); }),
      FPartChanged([this](TPersistent*) { Invalidate(); }),
      FLegend(std::make_unique<TChartLegend>(FPartChanged)),
      FTitleNamesClass(IsDesigning()),
      FColorPaletteIndex(InitialPalette()) {
  RegisterChartClasses();
  // Held off by the axis panel since the first part was made.
  SetAutoRepaint(true);
}

TCustomChart::~TCustomChart() = default;

// At design time the first IChartDesigner up the owner chain chooses the palette. Otherwise the
// user option "DefaultPalette" is used, falling back to 13.
int TCustomChart::InitialPalette() const {
  if (IsDesigning())
    for (TComponent* Owner = this->Owner(); Owner; Owner = Owner->Owner())
      if (auto* Designer = dynamic_cast<IChartDesigner*>(Owner)) return Designer->NewChartPalette(*this);
  return ReadUserOption(QStringLiteral("DefaultPalette"), 13);
}

// The title is made on first request. At design time its text starts as the class name, for
// example "TChart".
TChartTitle& TCustomChart::MadeTitle() const {
  if (!FTitle) {
    FTitle = std::make_unique<TChartTitle>(FPartChanged);
    if (FTitleNamesClass) FTitle->SetText(QString::fromStdString(ClassInfo().Name));
  }
  return *FTitle;
}

// At design time the title is always made, so it is stored. Otherwise it stays null until
// something asks for it.
const TChartTitle* TCustomChart::TitleIfAny() const { return FTitleNamesClass ? &MadeTitle() : FTitle.get(); }

// Tools are reported after the panel's own children, so the stored form includes them.
void TCustomChart::GetChildren(const std::function<void(TComponent&)>& Proc) const {
  TCustomAxisPanel::GetChildren(Proc);
  for (TKivCustomTool* Tool : Tools().List()) Proc(*Tool);
}

// ---- TChart ----

const TClassInfo& TChart::StaticClassInfo() {
  // The factory lets a form create a TChart from its class name.
  static const TClassInfo Info =
      TClassBuilder<TChart>("TChart", &TCustomChart::StaticClassInfo())
          .Creatable([](TComponent* Owner) -> TComponent* { return new TChart(Owner); })
          .Build();
  return Info;
}

TChart::TChart(TComponent* AOwner) : TCustomChart(AOwner) {}

}  // namespace kiv
