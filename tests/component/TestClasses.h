#pragma once
// Small classes that exercise every part of the component model and of stored
// forms: a persistent with every property kind, a lazy sub-object, a
// collection, an extra and a legacy property, and two component classes that
// refer to each other.
#include <QString>
#include <QStringList>
#include <memory>
#include <string>
#include <vector>

#include "kiv/component/Collection.h"
#include "kiv/component/Component.h"
#include "kiv/component/EnumNames.h"
#include "kiv/platform/EnumSet.h"

enum TTestColor { tcRed, tcGreen, tcBlue };
enum TTestStyle { tsBold, tsItalic, tsUnderline };
KIV_ENUM_NAMES(TTestColor, "tcRed", "tcGreen", "tcBlue")
KIV_ENUM_NAMES(TTestStyle, "tsBold", "tsItalic", "tsUnderline")

namespace kiv::test {

// A lazily created sub-object; Size is stored when it differs from 10.
class TTestSub : public TPersistent {
  KIV_PERSISTENT(TTestSub)
  int Size() const { return FSize; }
  void SetSize(int Value) { FSize = Value; }
  bool Visible() const { return FVisible; }
  void SetVisible(bool Value) { FVisible = Value; }

 private:
  int FSize = 10;
  bool FVisible = true;
};

class TTestItem : public TPersistent {
  KIV_PERSISTENT(TTestItem)
  int Value() const { return FValue; }
  void SetValue(int V) { FValue = V; }
  QString Caption() const { return FCaption; }
  void SetCaption(const QString& V) { FCaption = V; }

 private:
  int FValue = 0;
  QString FCaption;
};

class TTestItems : public TCollection {
  KIV_PERSISTENT(TTestItems)
  int Count() const override { return static_cast<int>(FItems.size()); }
  TTestItem& Item(int Index) override { return *FItems.at(static_cast<std::size_t>(Index)); }
  const TTestItem& Item(int Index) const override { return *FItems.at(static_cast<std::size_t>(Index)); }
  TTestItem& AddItem() override { return *FItems.emplace_back(std::make_unique<TTestItem>()); }
  void Clear() override { FItems.clear(); }

 private:
  std::vector<std::unique_ptr<TTestItem>> FItems;
};

// Every property kind. Defaults (not stored): Integer 0, Color 0xFF000000,
// Ratio 0.5, Enabled true, Tint tcRed, Style [], Caption "", Lines empty.
// "Points" is an extra property (a list of integers, written when not empty);
// "OldSize" is a legacy property: read as Sub.Size = 2 × value, never written.
class TTestAll : public TPersistent {
  KIV_PERSISTENT(TTestAll)
  int Integer() const { return FInteger; }
  void SetInteger(int V) { FInteger = V; }
  std::uint32_t Color() const { return FColor; }
  void SetColor(std::uint32_t V) { FColor = V; }
  double Ratio() const { return FRatio; }
  void SetRatio(double V) { FRatio = V; }
  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool V) { FEnabled = V; }
  TTestColor Tint() const { return FTint; }
  void SetTint(TTestColor V) { FTint = V; }
  TEnumSet<TTestStyle> Style() const { return FStyle; }
  void SetStyle(TEnumSet<TTestStyle> V) { FStyle = V; }
  QString Caption() const { return FCaption; }
  void SetCaption(const QString& V) { FCaption = V; }
  QStringList Lines() const { return FLines; }
  void SetLines(const QStringList& V) { FLines = V; }
  const TTestSub* PeekSub() const { return FSub.get(); }
  TTestSub& Sub();
  const TTestItems* PeekItems() const { return FItems.get(); }
  TTestItems& Items();
  std::vector<int> Points;

  void DefineProperties(TFiler& Filer) override;

 private:
  int FInteger = 0;
  std::uint32_t FColor = 0xFF000000;
  double FRatio = 0.5;
  bool FEnabled = true;
  TTestColor FTint = tcRed;
  TEnumSet<TTestStyle> FStyle;
  QString FCaption;
  QStringList FLines;
  std::unique_ptr<TTestSub> FSub;
  std::unique_ptr<TTestItems> FItems;
};

class TTestDiagram;

// A node: belongs to the diagram whose block encloses it, may link to another
// node and watch any component (both held through free notifications).
class TTestNode : public TComponent {
  KIV_PERSISTENT(TTestNode)
  explicit TTestNode(TComponent* AOwner) : TComponent(AOwner) {}
  ~TTestNode() override;

  int X() const { return FX; }
  void SetX(int V) { FX = V; }
  TTestNode* Link() const { return FLink; }
  void SetLink(TTestNode* Value);
  TComponent* Watch() const { return FWatch; }
  void SetWatch(TComponent* Value);
  TTestDiagram* Diagram() const { return FDiagram; }
  void SetDiagram(TTestDiagram* Value);

  void SetParentComponent(TComponent* Parent) override;
  void Loaded() override;

  int LoadedCount = 0;
  bool LoadingDuringLoaded = false;

 protected:
  void Notification(TComponent* AComponent, TOperation Operation) override;

 private:
  friend class TTestDiagram;
  int FX = 0;
  TTestNode* FLink = nullptr;
  TComponent* FWatch = nullptr;
  TTestDiagram* FDiagram = nullptr;
};

// A diagram: streams its nodes as children and has a selected node.
class TTestDiagram : public TComponent {
  KIV_PERSISTENT(TTestDiagram)
  explicit TTestDiagram(TComponent* AOwner) : TComponent(AOwner) {}
  ~TTestDiagram() override;

  bool Buffered() const { return FBuffered; }
  void SetBuffered(bool V) { FBuffered = V; }
  TTestAll& Options() { return FOptions; }
  const TTestAll& Options() const { return FOptions; }
  TTestNode* Selected() const { return FSelected; }
  void SetSelected(TTestNode* Value);
  const std::vector<TTestNode*>& Nodes() const { return FNodes; }

  void GetChildren(const std::function<void(TComponent&)>& Proc) const override;
  void Loaded() override { ++LoadedCount; }
  int LoadedCount = 0;

 protected:
  void Notification(TComponent* AComponent, TOperation Operation) override;

 private:
  friend class TTestNode;
  bool FBuffered = true;
  TTestAll FOptions;
  TTestNode* FSelected = nullptr;
  std::vector<TTestNode*> FNodes;
};

// Registers the two component classes (any number of times).
void RegisterTestClasses();

}  // namespace kiv::test
