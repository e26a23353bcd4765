/*
 * Builds the reflection data for each test class in a function-local static, so each class is
 * described once, on first use, by getter, setter, an optional stored test and a value range.
 * TTestAll creates Sub and Items only when asked, and adds Points and OldSize as read and write
 * callbacks through DefineProperties. A node and its diagram keep each other in step: SetDiagram
 * edits the diagram's node list, which GetChildren hands to the writer. The Link, Watch and
 * Selected references are held through free notifications, so Notification clears each one when
 * its target is removed. RegisterTestClasses makes the two creatable component classes known to
 * the reader by name.
 */
#include "TestClasses.h"

#include <algorithm>
#include <limits>

#include "kiv/component/ClassBuilder.h"
#include "kiv/component/ClassRegistry.h"

namespace kiv::test {

const TClassInfo& TTestSub::StaticClassInfo() {
  static const TClassInfo Info =
      TClassBuilder<TTestSub>("TTestSub", &TPersistent::StaticClassInfo())
          .Integer(
              "Size", &TTestSub::Size, &TTestSub::SetSize, [](const TTestSub& S) { return S.Size() != 10; },
              std::numeric_limits<int>::min(), std::numeric_limits<int>::max())
          .Boolean("Visible", &TTestSub::Visible, &TTestSub::SetVisible,
                   [](const TTestSub& S) { return !S.Visible(); })
          .Build();
  return Info;
}

const TClassInfo& TTestItem::StaticClassInfo() {
  static const TClassInfo Info =
      TClassBuilder<TTestItem>("TTestItem", &TPersistent::StaticClassInfo())
          .Integer("Value", &TTestItem::Value, &TTestItem::SetValue, {}, std::numeric_limits<int>::min(),
                   std::numeric_limits<int>::max())
          .String("Caption", &TTestItem::Caption, &TTestItem::SetCaption,
                  [](const TTestItem& I) { return !I.Caption().isEmpty(); })
          .Build();
  return Info;
}

const TClassInfo& TTestItems::StaticClassInfo() {
  // TTestItems adds no properties, so its info is built directly rather than through
  // TClassBuilder.
  static const TClassInfo Info{"TTestItems", &TCollection::StaticClassInfo(), {}, {}};
  return Info;
}

const TClassInfo& TTestAll::StaticClassInfo() {
  static const TClassInfo Info =
      TClassBuilder<TTestAll>("TTestAll", &TPersistent::StaticClassInfo())
          .Integer(
              "Integer", &TTestAll::Integer, &TTestAll::SetInteger,
              [](const TTestAll& A) { return A.Integer() != 0; }, -1000, 1000)
          .Color("Color", &TTestAll::Color, &TTestAll::SetColor,
                 [](const TTestAll& A) { return A.Color() != 0xFF000000; })
          .Float(
              "Ratio", &TTestAll::Ratio, &TTestAll::SetRatio,
              [](const TTestAll& A) { return A.Ratio() != 0.5; }, -std::numeric_limits<double>::max(),
              std::numeric_limits<double>::max())
          .Boolean("Enabled", &TTestAll::Enabled, &TTestAll::SetEnabled,
                   [](const TTestAll& A) { return !A.Enabled(); })
          .Enum<TTestColor>("Tint", &TTestAll::Tint, &TTestAll::SetTint,
                            [](const TTestAll& A) { return A.Tint() != tcRed; })
          .Set<TTestStyle>("Style", &TTestAll::Style, &TTestAll::SetStyle,
                           [](const TTestAll& A) { return !A.Style().Empty(); })
          .String("Caption", &TTestAll::Caption, &TTestAll::SetCaption,
                  [](const TTestAll& A) { return !A.Caption().isEmpty(); })
          .StringList("Lines", &TTestAll::Lines, &TTestAll::SetLines,
                      [](const TTestAll& A) { return !A.Lines().isEmpty(); })
          .Object("Sub", &TTestAll::PeekSub, &TTestAll::Sub)
          .Collection("Items", &TTestAll::PeekItems, &TTestAll::Items)
          .Build();
  return Info;
}

TTestSub& TTestAll::Sub() {
  // Created on first call only. An object whose Sub was never asked for writes no Sub lines.
  if (!FSub) FSub = std::make_unique<TTestSub>();
  return *FSub;
}

TTestItems& TTestAll::Items() {
  if (!FItems) FItems = std::make_unique<TTestItems>();
  return *FItems;
}

// Points must arrive as a list, or EPropertyValueError is thrown. Items are gathered in a local
// vector and assigned at the end, so a throw partway through leaves Points as it was. The writer
// returns nullopt for an empty list, so nothing is written. OldSize has no writer. Reading it
// doubles the value into Sub.Size, creating Sub, so 4 becomes 8.
void TTestAll::DefineProperties(TFiler& Filer) {
  Filer.DefineProperty(
      "Points",
      [this](const TStoredValue& Value) {
        if (Value.Kind != TStoredValue::TKind::List) throw EPropertyValueError("a list of integers");
        std::vector<int> Read;
        for (const TStoredValue& Item : Value.List) Read.push_back(static_cast<int>(Item.AsInteger()));
        Points = Read;
      },
      [this]() -> std::optional<TStoredValue> {
        if (Points.empty()) return std::nullopt;
        std::vector<TStoredValue> Items;
        for (int P : Points) Items.push_back(TStoredValue::FromInteger(P));
        return TStoredValue::FromList(std::move(Items));
      });
  Filer.DefineProperty(
      "OldSize",
      [this](const TStoredValue& Value) { Sub().SetSize(static_cast<int>(Value.AsInteger()) * 2); }, {});
}

const TClassInfo& TTestNode::StaticClassInfo() {
  static const TClassInfo Info =
      TClassBuilder<TTestNode>("TTestNode", &TComponent::StaticClassInfo())
          .Integer(
              "X", &TTestNode::X, &TTestNode::SetX, [](const TTestNode& N) { return N.X() != 0; },
              std::numeric_limits<int>::min(), std::numeric_limits<int>::max())
          .Component<TTestNode>("Link", &TTestNode::Link, &TTestNode::SetLink)
          .Component<TComponent>("Watch", &TTestNode::Watch, &TTestNode::SetWatch)
          .Creatable([](TComponent* Owner) { return new TTestNode(Owner); })
          .Build();
  return Info;
}

// Leaving the diagram's list on destruction means the diagram never keeps a pointer to a freed
// node.
TTestNode::~TTestNode() { SetDiagram(nullptr); }

// The notification on the old target is removed before switching, and one is registered on the new
// target. Notification can then clear FLink when that target is removed.
void TTestNode::SetLink(TTestNode* Value) {
  if (FLink) FLink->RemoveFreeNotification(this);
  FLink = Value;
  if (FLink) FLink->FreeNotification(this);
}

void TTestNode::SetWatch(TComponent* Value) {
  if (FWatch) FWatch->RemoveFreeNotification(this);
  FWatch = Value;
  if (FWatch) FWatch->FreeNotification(this);
}

void TTestNode::SetDiagram(TTestDiagram* Value) {
  // The early return keeps the same node from being pushed twice into a list.
  if (FDiagram == Value) return;
  if (FDiagram) std::erase(FDiagram->FNodes, this);
  FDiagram = Value;
  if (FDiagram) FDiagram->FNodes.push_back(this);
}

// A parent that is not a TTestDiagram is refused. Otherwise the node joins that diagram's list,
// which is how a node read from a form becomes a streamed child.
void TTestNode::SetParentComponent(TComponent* Parent) {
  auto* Diagram = dynamic_cast<TTestDiagram*>(Parent);
  if (!Diagram) throw EComponentError("A TTestNode belongs in a TTestDiagram");
  SetDiagram(Diagram);
}

void TTestNode::Loaded() {
  ++LoadedCount;
  // Records whether the loading flag is still set while Loaded runs. The round-trip test expects
  // it to be true.
  LoadingDuringLoaded = IsLoading();
}

void TTestNode::Notification(TComponent* AComponent, TOperation Operation) {
  TComponent::Notification(AComponent, Operation);
  // The base handler runs first. A removed component then stops being linked or watched.
  if (Operation == opRemove && AComponent == FLink) FLink = nullptr;
  if (Operation == opRemove && AComponent == FWatch) FWatch = nullptr;
}

const TClassInfo& TTestDiagram::StaticClassInfo() {
  static const TClassInfo Info =
      TClassBuilder<TTestDiagram>("TTestDiagram", &TComponent::StaticClassInfo())
          .Boolean("Buffered", &TTestDiagram::Buffered, &TTestDiagram::SetBuffered,
                   [](const TTestDiagram& D) { return !D.Buffered(); })
          .Object(
              "Options", [](const TTestDiagram& D) { return &D.Options(); },
              [](TTestDiagram& D) -> TTestAll& { return D.Options(); })
          .Component<TTestNode>("Selected", &TTestDiagram::Selected, &TTestDiagram::SetSelected)
          .Creatable([](TComponent* Owner) { return new TTestDiagram(Owner); })
          .Build();
  return Info;
}

TTestDiagram::~TTestDiagram() {
  // Clears each back pointer directly. Calling SetDiagram here would erase from FNodes while it is
  // being iterated.
  for (TTestNode* Node : FNodes) Node->FDiagram = nullptr;
}

void TTestDiagram::SetSelected(TTestNode* Value) {
  if (FSelected) FSelected->RemoveFreeNotification(this);
  FSelected = Value;
  if (FSelected) FSelected->FreeNotification(this);
}

// Only the node list counts as children, not every component the diagram owns.
void TTestDiagram::GetChildren(const std::function<void(TComponent&)>& Proc) const {
  for (TTestNode* Node : FNodes) Proc(*Node);
}

void TTestDiagram::Notification(TComponent* AComponent, TOperation Operation) {
  TComponent::Notification(AComponent, Operation);
  if (Operation == opRemove && AComponent == FSelected) FSelected = nullptr;
}

// Only the two component classes are registered, because only they are created by class name. The
// other test classes are reached through their owners' accessors.
void RegisterTestClasses() {
  RegisterClass(TTestNode::StaticClassInfo());
  RegisterClass(TTestDiagram::StaticClassInfo());
}

}  // namespace kiv::test
