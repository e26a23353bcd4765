/*
 * Implements image filters and their ordered list. TResizeFilter rescales a QImage, and
 * TFilterItems owns filters and applies them to an image in list order. The list is streamed as a
 * single FilterItems collection property. Each stored entry names its class first under ItemClass,
 * and reading re-creates the filter through CreateFilter by that name, so only names CreateFilter
 * knows can be read back. Width and Height range over 0..MaxPartSize; 0 keeps that side and is not
 * stored.
 */
#include "kiv/canvas/attributes/KivFilters.h"

#include <string>

#include "kiv/component/ClassBuilder.h"
#include "kiv/platform/KivExceptions.h"
#include "platform/KivLimits.h"

namespace kiv {

const TClassInfo& TKivFilter::StaticClassInfo() {
  // The base filter has no stored properties of its own.
  static const TClassInfo Info{"TKivFilter", &TPersistent::StaticClassInfo(), {}, {}};
  return Info;
}

const TClassInfo& TResizeFilter::StaticClassInfo() {
  static const TClassInfo Info =
      TClassBuilder<TResizeFilter>("TResizeFilter", &TKivFilter::StaticClassInfo())
          .Integer(
              "Width", &TResizeFilter::Width, &TResizeFilter::SetWidth,
              [](const TResizeFilter& F) { return F.Width() != 0; }, 0, MaxPartSize)
          .Integer(
              "Height", &TResizeFilter::Height, &TResizeFilter::SetHeight,
              [](const TResizeFilter& F) { return F.Height() != 0; }, 0, MaxPartSize)
          .Build();
  return Info;
}

// Width and Height are logical pixels: an image made for a high-density
// screen keeps its device pixel ratio and gets as many more pixels.
void TResizeFilter::Apply(QImage& Image) const {
  const qreal Ratio = Image.devicePixelRatio();
  // Example: FWidth 100 on an image whose ratio is 2.0 gives qRound(200) = 200 pixels, while
  // FHeight 0 keeps the current height.
  const int NewWidth = FWidth > 0 ? qRound(FWidth * Ratio) : Image.width();
  const int NewHeight = FHeight > 0 ? qRound(FHeight * Ratio) : Image.height();
  // When the size is unchanged, the image is left untouched and is not rescaled.
  if (NewWidth == Image.width() && NewHeight == Image.height()) return;
  Image = Image.scaled(NewWidth, NewHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  // Puts the ratio back on the scaled image, so its logical size is FWidth by FHeight.
  Image.setDevicePixelRatio(Ratio);
}

// Copies through Assign, so Clone carries whatever Assign copies.
std::unique_ptr<TKivFilter> TResizeFilter::Clone() const {
  auto Copy = std::make_unique<TResizeFilter>();
  Copy->Assign(*this);
  return Copy;
}

void TResizeFilter::Assign(const TPersistent& Source) {
  if (const auto* Filter = dynamic_cast<const TResizeFilter*>(&Source)) {
    FWidth = Filter->FWidth;
    FHeight = Filter->FHeight;
    return;
  }
  TKivFilter::Assign(Source);
}

// Returns null for any other name, which ReadFilter turns into an EPropertyValueError.
std::unique_ptr<TKivFilter> CreateFilter(std::string_view ClassName) {
  if (ClassName == TResizeFilter::StaticClassInfo().Name) return std::make_unique<TResizeFilter>();
  return nullptr;
}

const TClassInfo& TFilterItems::StaticClassInfo() {
  static const TClassInfo Info{"TFilterItems", &TPersistent::StaticClassInfo(), {}, {}};
  return Info;
}

// Shared by Item and Delete: any index outside 0..Count()-1 throws ERangeError, including any
// index on an empty list.
void TFilterItems::CheckIndex(int Index) const {
  if (Index < 0 || Index >= Count())
    throw ERangeError("Filter index " + std::to_string(Index) + " out of range");
}

TKivFilter& TFilterItems::Item(int Index) const {
  CheckIndex(Index);
  return *FItems[static_cast<std::size_t>(Index)];
}

// Takes ownership. The returned reference survives later additions growing the vector, since the
// filter lives on the heap. Delete, Assign or reading the list frees it.
TKivFilter& TFilterItems::Add(std::unique_ptr<TKivFilter> Filter) {
  FItems.push_back(std::move(Filter));
  return *FItems.back();
}

void TFilterItems::Delete(int Index) {
  CheckIndex(Index);
  FItems.erase(FItems.begin() + Index);
}

void TFilterItems::ApplyTo(QImage& Image) const {
  for (const auto& Filter : FItems) Filter->Apply(Image);
}

// Makes a deep copy through Clone. Without the self check, clear() would empty the source before
// it was copied.
void TFilterItems::Assign(const TPersistent& Source) {
  if (const auto* Other = dynamic_cast<const TFilterItems*>(&Source)) {
    if (Other == this) return;
    FItems.clear();
    for (const auto& Filter : Other->FItems) FItems.push_back(Filter->Clone());
    return;
  }
  TPersistent::Assign(Source);
}

namespace {

// One stored entry: "ItemClass" first, then the filter's stored properties.
std::vector<TStoredProperty> WriteFilter(const TKivFilter& Filter) {
  // The entry holds every property that has a reader and either has no Stored predicate or one
  // that returns true.
  std::vector<TStoredProperty> Entry{{"ItemClass", TStoredValue::FromString(Filter.ClassName())}};
  for (const TPropInfo* Prop : Filter.ClassInfo().AllProperties())
    if (Prop->Read && (!Prop->Stored || Prop->Stored(Filter)))
      Entry.push_back({Prop->Name, Prop->Read(Filter)});
  return Entry;
}

std::unique_ptr<TKivFilter> ReadFilter(const std::vector<TStoredProperty>& Entry) {
  // Throws when the first entry is not ItemClass, when the class is unknown, or when a later name
  // is not a writable property. Values are applied in stored order.
  if (Entry.empty() || Entry.front().Name != "ItemClass")
    throw EPropertyValueError("ItemClass as the first entry of a filter");
  auto Filter = CreateFilter(Entry.front().Value.AsString());
  if (!Filter) throw EPropertyValueError("a known filter class");
  for (auto It = Entry.begin() + 1; It != Entry.end(); ++It) {
    const TPropInfo* Prop = Filter->ClassInfo().FindProperty(It->Name);
    if (!Prop || !Prop->Write) throw EPropertyValueError("a property of " + Filter->ClassName());
    Prop->Write(*Filter, It->Value);
  }
  return Filter;
}

}  // namespace

void TFilterItems::DefineProperties(TFiler& Filer) {
  Filer.DefineProperty(
      "FilterItems",
      [this](const TStoredValue& Value) {
        if (Value.Kind != TStoredValue::TKind::Collection)
          throw EPropertyValueError("a list of filters < ... >");
        // Builds into a local vector and replaces FItems only after every entry has been read, so
        // an entry that throws leaves the current filters as they were.
        std::vector<std::unique_ptr<TKivFilter>> Read;
        for (const auto& Entry : Value.Items) Read.push_back(ReadFilter(Entry));
        FItems = std::move(Read);
      },
      [this]() -> std::optional<TStoredValue> {
        // An empty list writes nothing, so it is read back as empty.
        if (FItems.empty()) return std::nullopt;
        TStoredValue Value;
        Value.Kind = TStoredValue::TKind::Collection;
        for (const auto& Filter : FItems) Value.Items.push_back(WriteFilter(*Filter));
        return Value;
      });
}

}  // namespace kiv
