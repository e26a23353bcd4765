#pragma once
// The colour stops of a gradient: an owned, ordered collection whose changes
// reach the owning gradient's callback.
#include <cstdint>
#include <memory>
#include <vector>

#include "kiv/component/Collection.h"
#include "kiv/platform/KivColor.h"
#include "kiv/platform/KivTypes.h"

namespace kiv {

class TCustomKivGradient;
class TKivGradientColors;

/// One colour stop of a gradient.
class TKivGradientColor : public TPersistent {
  KIV_PERSISTENT(TKivGradientColor)

 public:
  explicit TKivGradientColor(TKivGradientColors& ACollection) : FCollection(ACollection) {}

  TAlphaColor Color() const { return FColor; }
  void SetColor(TAlphaColor Value);
  // Position of the stop, 0..1.
  double Offset() const { return FOffset; }
  void SetOffset(double Value);
  // The alpha byte of the colour.
  std::uint8_t Transparency() const { return AlphaOf(FColor); }
  void SetTransparency(std::uint8_t Value) { SetColor(WithAlpha(FColor, Value)); }

  // Copies colour and offset, silently.
  void Assign(const TPersistent& Source) override;

 private:
  friend class TKivGradientColors;  // fills new stops without notifying

  TKivGradientColors& FCollection;
  TAlphaColor FColor = 0;
  double FOffset = 0;
};

/// The ordered colour stops of a gradient.
class TKivGradientColors : public TCollection {
  KIV_PERSISTENT(TKivGradientColors)

 public:
  explicit TKivGradientColors(TCustomKivGradient& AGradient) : FGradient(AGradient) {}

  int Count() const override { return static_cast<int>(FItems.size()); }
  TKivGradientColor& Item(int Index) override;
  const TKivGradientColor& Item(int Index) const override;
  TKivGradientColor& AddItem() override;
  void Clear() override;

  // Inserts a stop, keeping the list ordered by offset: before the first stop
  // with a greater offset (after the stops with an equal one). The offset is
  // clamped to 0..1; a non-zero transparency percent sets the colour's alpha.
  TKivGradientColor& Add(double AOffset, TAlphaColor AColor, int ATransparency = 0);
  // Inserts a stop with the given offset and colour 0 at Index.
  TKivGradientColor& Insert(int Index, double AOffset);
  void Delete(int Index);

  // The stop at Index; reading or writing beyond the end first appends
  // empty stops up to that index.
  TKivGradientColor& Get(int Index);
  void Put(int Index, const TKivGradientColor& Value);

  // Tells the owning gradient that the stops changed.
  void Repaint();

  // Copies the stops of another list, silently.
  void Assign(const TPersistent& Source) override;

 private:
  void CheckIndex(int Index) const;
  TKivGradientColor& InsertSilently(int Index);

  TCustomKivGradient& FGradient;
  std::vector<std::unique_ptr<TKivGradientColor>> FItems;
};

}  // namespace kiv
