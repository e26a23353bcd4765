// TCustomChartElement: activity, pen and brush, tags, the chart it belongs to.
#include "kiv/chart/host/ChartElement.h"

#include "kiv/chart/host/CustomAxisPanel.h"
#include "kiv/component/ClassBuilder.h"
#include "platform/KivLimits.h"

namespace kiv {

// Active and ShowInEditor are stored only when false. Tag is stored only when nonzero and accepts
// any int.
const TClassInfo& TCustomChartElement::StaticClassInfo() {
  using T = TCustomChartElement;
  static const TClassInfo Info =
      TClassBuilder<T>("TCustomChartElement", &TComponent::StaticClassInfo())
          .Boolean("Active", &T::Active, &T::SetActive, [](const T& E) { return !E.Active(); })
          .Boolean("ShowInEditor", &T::ShowInEditor, &T::SetShowInEditor,
                   [](const T& E) { return !E.ShowInEditor(); })
          .Integer(
              "Tag", &T::Tag, &T::SetTag, [](const T& E) { return E.Tag() != 0; }, MinAnyInt, MaxAnyInt)
          .Build();
  return Info;
}

// Changes to either the brush or the pen go to ElementChanged and repaint the parent chart.
TCustomChartElement::TCustomChartElement(TComponent* AOwner)
    : TComponent(AOwner),
      FBrush(std::make_unique<TKivBrush>([this](TPersistent* Sender) { ElementChanged(Sender); })),
      FPen(std::make_unique<TKivPen>([this](TPersistent* Sender) { ElementChanged(Sender); })) {}

TCustomChartElement::~TCustomChartElement() = default;

void TCustomChartElement::ElementChanged(TPersistent*) { Repaint(); }

QString TCustomChartElement::EditorClassName() const { return {}; }

// Setting the same value repaints nothing.
void TCustomChartElement::SetActive(bool Value) {
  if (FActive == Value) return;
  FActive = Value;
  Repaint();
}

// The parent is only recorded; nothing is repainted.
void TCustomChartElement::SetParentChart(TCustomAxisPanel* Value) { FParent = Value; }

void TCustomChartElement::SetPen(const TKivPen& Value) { FPen->Assign(Value); }

// Without a parent chart this does nothing.
void TCustomChartElement::Repaint() {
  if (FParent) FParent->Invalidate();
}

TComponent* TCustomChartElement::GetParentComponent() const { return FParent; }

// Parents that are not axis panels are ignored.
void TCustomChartElement::SetParentComponent(TComponent* Parent) {
  if (auto* Chart = dynamic_cast<TCustomAxisPanel*>(Parent)) SetParentChart(Chart);
}

// Other kinds of source go to TComponent::Assign, and assigning to itself returns early. The
// parent chart is not copied, and FActive is set directly without a repaint.
void TCustomChartElement::Assign(const TPersistent& Source) {
  const auto* Other = dynamic_cast<const TCustomChartElement*>(&Source);
  if (!Other) return TComponent::Assign(Source);
  if (Other == this) return;
  FActive = Other->FActive;
  FBrush->Assign(*Other->FBrush);
  FPen->Assign(*Other->FPen);
  FTag = Other->FTag;
  FTagObject = Other->FTagObject;
}

}  // namespace kiv
