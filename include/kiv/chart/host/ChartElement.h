#pragma once
// TCustomChartElement: the base of everything a chart holds in its lists
// (tools, series): a component that knows its chart, can be switched off,
// and repaints the chart when its pen or brush changes.
#include <QString>
#include <memory>

#include "kiv/canvas/attributes/KivBrush.h"
#include "kiv/canvas/attributes/KivPen.h"
#include "kiv/component/Component.h"

namespace kiv {

class TCustomAxisPanel;

class TCustomChartElement : public TComponent {
  KIV_PERSISTENT(TCustomChartElement)

 public:
  explicit TCustomChartElement(TComponent* AOwner);
  ~TCustomChartElement() override;

  // ---- virtual operations ----
  // The change callback of the element's pen and brush: repaints.
  virtual void ElementChanged(TPersistent* Sender);
  // The editor class of the element's designer; none.
  virtual QString EditorClassName() const;
  // Stores the value; repaints when it changed.
  virtual void SetActive(bool Value);
  // Stores the chart.
  virtual void SetParentChart(TCustomAxisPanel* Value);
  // Copies into the element's pen.
  virtual void SetPen(const TKivPen& Value);

  QString EditorClass() const { return EditorClassName(); }
  // Asks the chart, when there is one, to repaint.
  void Repaint();

  bool Active() const { return FActive; }
  bool Visible() const { return FActive; }
  void SetVisible(bool Value) { SetActive(Value); }
  TKivBrush& Brush() const { return *FBrush; }
  // Writing copies.
  void SetBrush(const TKivBrush& Value) { FBrush->Assign(Value); }
  TKivPen& Pen() const { return *FPen; }
  TCustomAxisPanel* ParentChart() const { return FParent; }
  bool ShowInEditor() const { return FShowInEditor; }
  void SetShowInEditor(bool Value) { FShowInEditor = Value; }
  // A number free for the program's use; stored when not 0.
  int Tag() const { return FTag; }
  void SetTag(int Value) { FTag = Value; }
  // An object free for the program's use; neither owned nor stored.
  void* TagObject() const { return FTagObject; }
  void SetTagObject(void* Value) { FTagObject = Value; }

  // The chart, for stored forms: an element is written inside its chart.
  TComponent* GetParentComponent() const override;
  bool HasParent() const override { return true; }
  // Only a chart can take the element; anything else is ignored.
  void SetParentComponent(TComponent* Parent) override;

  // From another element: Active, brush, pen, Tag and TagObject.
  void Assign(const TPersistent& Source) override;

 private:
  bool FActive = true;
  std::unique_ptr<TKivBrush> FBrush;
  std::unique_ptr<TKivPen> FPen;
  bool FShowInEditor = true;
  int FTag = 0;
  void* FTagObject = nullptr;
  TCustomAxisPanel* FParent = nullptr;
};

}  // namespace kiv
