// The canvas's recent QFonts: the last one handed out is asked first, and
// once all places are taken new fonts replace the old ones in turn.
#include "canvas/qt/DeviceFonts.h"

#include <algorithm>

#include "canvas/qt/CanvasText.h"

namespace kiv {

const QFont& TDeviceFonts::For(const TFont& AFont) {
  if (FLast < FEntries.size() && FEntries[FLast].Is(AFont)) return FEntries[FLast].Font;
  const auto Found =
      std::find_if(FEntries.begin(), FEntries.end(), [&](const TEntry& E) { return E.Is(AFont); });
  if (Found != FEntries.end()) {
    FLast = std::size_t(Found - FEntries.begin());
  } else if (FEntries.size() < Capacity) {
    FLast = FEntries.size();
    FEntries.push_back({AFont.Family(), AFont.Size(), AFont.Style(), ToQFont(AFont)});
  } else {
    FLast = FNextReused;
    FNextReused = (FNextReused + 1) % Capacity;
    FEntries[FLast] = {AFont.Family(), AFont.Size(), AFont.Style(), ToQFont(AFont)};
  }
  return FEntries[FLast].Font;
}

}  // namespace kiv
