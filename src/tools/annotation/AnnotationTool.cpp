// TAnnotationTool: construction, properties, copying, stored form and the
// registration of its class.
#include "kiv/tools/annotation/AnnotationTool.h"

#include "kiv/chart/host/CustomAxisPanel.h"
#include "kiv/component/ClassBuilder.h"
#include "kiv/component/ClassRegistry.h"
#include "kiv/platform/KivMath.h"
#include "platform/KivLimits.h"

namespace kiv {

namespace {

// Registers the class once, however often it is called: the static's initializer runs a single
// time, and the comma expression turns the RegisterClass call into a bool.
void RegisterAnnotationToolClass() {
  static const bool Registered = (RegisterClass(TAnnotationTool::StaticClassInfo()), true);
  (void)Registered;
}

// A form can name the class before any tool exists.
const bool AnnotationToolClassRegistered = (RegisterAnnotationToolClass(), true);

}  // namespace

// The stored properties, in the order they are written and read. The lambda after each setter says
// when the value is stored. Cursor is limited to 16-bit cursor numbers. Left, Top and Z are
// limited to ±MaxControlSide, and Width and Height to 0 through MaxControlSide. Left and Top are
// never stored on their own, and Width and Height only with AutoSize off.
const TClassInfo& TAnnotationTool::StaticClassInfo() {
  using T = TAnnotationTool;
  static const TClassInfo Info =
      TClassBuilder<T>("TAnnotationTool", &TKivCustomTool::StaticClassInfo())
          .Boolean("AutoSize", &T::AutoSize, &T::SetAutoSize, [](const T& A) { return !A.AutoSize(); })
          .Object(
              "Callout", [](const T& A) -> const TPersistent* { return &A.Callout(); },
              [](T& A) -> TPersistent& { return A.Callout(); })
          .Boolean("ClipText", &T::ClipText, &T::SetClipText, [](const T& A) { return !A.ClipText(); })
          .Integer(
              "Cursor", &T::Cursor, &T::SetCursor, [](const T& A) { return A.Cursor() != crDefault; },
              MinCursorId, MaxCursorId)
          .Boolean("Draw3D", &T::Draw3D, &T::SetDraw3D, [](const T& A) { return A.Draw3D(); })
          .Enum<TAnnotationPosition>("Position", &T::Position, &T::SetPosition,
                                     [](const T& A) { return A.Position() != ppLeftTop; })
          .Enum<TKivUnits>("PositionUnits", &T::PositionUnits, &T::SetPositionUnits,
                           [](const T& A) { return A.PositionUnits() != muPixels; })
          .Object(
              "Selected", [](const T& A) -> const TPersistent* { return &A.Selected(); },
              [](T& A) -> TPersistent& { return A.Selected(); })
          // Before the size, so that reading the box's own place does not
          // change the size read after it.
          .Object(
              "Shape", [](const T& A) -> const TPersistent* { return &A.Shape(); },
              [](T& A) -> TPersistent& { return A.Shape(); })
          .String("Text", &T::Text, &T::SetText, [](const T& A) { return !A.Text().isEmpty(); })
          .Enum<TAlignment>("TextAlignment", &T::TextAlignment, &T::SetTextAlignment,
                            [](const T& A) { return A.TextAlignment() != taLeftJustify; })
          // The place is stored with the box.
          .Integer(
              "Left", &T::Left, &T::SetLeft, [](const T&) { return false; }, -MaxControlSide, MaxControlSide)
          .Integer(
              "Top", &T::Top, &T::SetTop, [](const T&) { return false; }, -MaxControlSide, MaxControlSide)
          .Integer(
              "Width", &T::Width, &T::SetWidth, [](const T& A) { return !A.AutoSize(); }, 0, MaxControlSide)
          .Integer(
              "Height", &T::Height, &T::SetHeight, [](const T& A) { return !A.AutoSize(); }, 0,
              MaxControlSide)
          .Integer(
              "Z", &T::Z, &T::SetZ, [](const T& A) { return A.Z() != 0; }, -MaxControlSide, MaxControlSide)
          .Creatable([](TComponent* Owner) -> TComponent* { return new TAnnotationTool(Owner); })
          .Build();
  return Info;
}

// The callout's change event repaints the tool, and FShape is built by CreateTextShape.
TAnnotationTool::TAnnotationTool(TComponent* AOwner)
    : TKivCustomTool(AOwner),
      FCallout(std::make_unique<TAnnotationCallout>([this](TPersistent*) { Repaint(); })),
      FSelected(std::make_unique<TKivSelected>()),
      FShape(CreateTextShape()) {
  // Calling it again here is harmless and covers a tool built before the file-scope registration
  // has run.
  RegisterAnnotationToolClass();
}

TAnnotationTool::~TAnnotationTool() = default;

std::unique_ptr<TTextShape> TAnnotationTool::CreateTextShape() const {
  return std::make_unique<TTextShape>();
}

int TAnnotationTool::TextOffset() const { return 0; }

QString TAnnotationTool::Text() const { return FShape->Text(); }

// The text follows the name when it is empty or equal to the old name, but not while the tool or
// its owner is loading, so a name read from a form leaves the stored text alone. Renaming
// Annotation1 to Note, for example, sets the text to Note if it showed Annotation1 or nothing.
void TAnnotationTool::SetName(std::string_view NewName) {
  const bool Loading = IsLoading() || (Owner() && Owner()->IsLoading());
  const QString Shown = FShape->Text();
  const bool FollowsName = !Loading && (Shown.isEmpty() || Shown == QString::fromStdString(Name()));
  // The old name has to be compared above, before this call replaces it.
  TKivCustomTool::SetName(NewName);
  if (FollowsName) SetText(QString::fromUtf8(NewName.data(), qsizetype(NewName.size())));
}

void TAnnotationTool::SetActive(bool Value) {
  TKivCustomTool::SetActive(Value);
  // The box's visibility follows the tool's active state.
  FShape->SetVisible(Value);
}

void TAnnotationTool::SetParentChart(TCustomAxisPanel* Value) {
  TKivCustomTool::SetParentChart(Value);
  // The box is given the same chart for its sizing and drawing.
  FShape->SetParentChart(Value);
  Repaint();
}

void TAnnotationTool::SetDraw3D(bool Value) {
  // Each of these setters repaints only on a real change.
  if (FDraw3D == Value) return;
  FDraw3D = Value;
  Repaint();
}

void TAnnotationTool::SetPosition(TAnnotationPosition Value) {
  if (FPosition == Value) return;
  FPosition = Value;
  // Choosing a preset corner drops any custom place, so CalcBounds computes the place again from
  // Position.
  FShape->SetCustomPosition(false);
  Repaint();
}

void TAnnotationTool::SetPositionUnits(TKivUnits Value) {
  if (FPositionUnits == Value) return;
  FPositionUnits = Value;
  Repaint();
}

void TAnnotationTool::SetZ(int Value) {
  if (FZ == Value) return;
  FZ = Value;
  Repaint();
}

// The box's float rectangle, rounded half to even to whole pixels.
int TAnnotationTool::Left() const { return Round(FShape->ShapeBounds().Left); }
int TAnnotationTool::Top() const { return Round(FShape->ShapeBounds().Top); }
int TAnnotationTool::Width() const { return Round(FShape->Width()); }
int TAnnotationTool::Height() const { return Round(FShape->Height()); }

// Sets one coordinate and keeps the other. It makes the place custom, so CalcBounds reads it as an
// offset in pixels or percent, depending on PositionUnits.
void TAnnotationTool::SetLeft(int Value) { PlaceBox(TPointF{float(Value), FShape->ShapeBounds().Top}); }
void TAnnotationTool::SetTop(int Value) { PlaceBox(TPointF{FShape->ShapeBounds().Left, float(Value)}); }
void TAnnotationTool::SetWidth(int Value) { SizeBox(float(Value), FShape->Height()); }
void TAnnotationTool::SetHeight(int Value) { SizeBox(FShape->Width(), float(Value)); }

void TAnnotationTool::PlaceBox(const TPointF& Place) {
  FShape->SetCustomPosition(true);
  FShape->MoveTo(Place);
}

void TAnnotationTool::SizeBox(float AWidth, float AHeight) {
  // Compared after rounding: a size equal to the shown one leaves AutoSize on. Any real change
  // turns AutoSize off before the size is set.
  if (Round(AWidth) == Width() && Round(AHeight) == Height()) return;
  SetAutoSize(false);
  FShape->SetWidth(AWidth);
  FShape->SetHeight(AHeight);
  Repaint();
}

TRectF TAnnotationTool::Bounds() {
  TCustomAxisPanel* Chart = ParentChart();
  // Without a chart, CalcBounds returns an empty rectangle.
  return CalcBounds(Chart, Chart ? Chart->ChartBounds() : TRectF{});
}

void TAnnotationTool::SetBounds(const TRectF& R) {
  // R is kept as given; the place is not marked custom.
  FShape->SetShapeBounds(R);
  Repaint();
}

void TAnnotationTool::Assign(const TPersistent& Source) {
  // Self-assignment skips the copy. The text is copied with the shape.
  if (const auto* Other = dynamic_cast<const TAnnotationTool*>(&Source); Other && Other != this) {
    FCallout->Assign(*Other->FCallout);
    FPosition = Other->FPosition;
    FPositionUnits = Other->FPositionUnits;
    FSelected->Assign(*Other->FSelected);
    FShape->Assign(*Other->FShape);
    FZ = Other->FZ;
  }
  TKivCustomTool::Assign(Source);
}

}  // namespace kiv
