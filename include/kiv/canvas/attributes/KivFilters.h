#pragma once
// Image filters held by a picture and applied, in order, when it is drawn.
// Only resizing changes a picture on this platform; the list streams as the
// extra property "FilterItems".
#include <QImage>
#include <memory>
#include <string_view>
#include <vector>

#include "kiv/component/Persistent.h"

namespace kiv {

/// An image filter applied to a picture when it is drawn.
class TKivFilter : public TPersistent {
  KIV_PERSISTENT(TKivFilter)

 public:
  virtual void Apply(QImage& Image) const = 0;
  virtual std::unique_ptr<TKivFilter> Clone() const = 0;
};

/// Scales the picture to Width × Height logical pixels; a side of 0 keeps the picture's own.
class TResizeFilter : public TKivFilter {
  KIV_PERSISTENT(TResizeFilter)

 public:
  int Width() const { return FWidth; }
  void SetWidth(int Value) { FWidth = Value; }
  int Height() const { return FHeight; }
  void SetHeight(int Value) { FHeight = Value; }

  void Apply(QImage& Image) const override;
  std::unique_ptr<TKivFilter> Clone() const override;
  void Assign(const TPersistent& Source) override;

 private:
  int FWidth = 0;
  int FHeight = 0;
};

// A filter of the named class, or null for a class this library does not know.
std::unique_ptr<TKivFilter> CreateFilter(std::string_view ClassName);

/// The ordered image filters of a picture, applied when it is drawn.
class TFilterItems : public TPersistent {
  KIV_PERSISTENT(TFilterItems)

 public:
  int Count() const { return static_cast<int>(FItems.size()); }
  TKivFilter& Item(int Index) const;
  // Appends a filter and returns it.
  TKivFilter& Add(std::unique_ptr<TKivFilter> Filter);
  void Delete(int Index);
  void Clear() { FItems.clear(); }

  // Applies every filter in list order.
  void ApplyTo(QImage& Image) const;

  // Copies the filters of another list.
  void Assign(const TPersistent& Source) override;
  void DefineProperties(TFiler& Filer) override;

 private:
  void CheckIndex(int Index) const;

  std::vector<std::unique_ptr<TKivFilter>> FItems;
};

}  // namespace kiv
