#pragma once
// The QFonts a canvas draws with, one for each font it met lately. Handing
// out the same QFont for the same font lets the text layouts that are kept
// compare fonts by their shared data alone: a shape that alternates between
// a few fonts would otherwise build a new QFont at each change, and every
// lookup of a kept layout would compare all its fields.
#include <QFont>
#include <QString>
#include <cstddef>
#include <vector>

#include "kiv/canvas/attributes/PlatformFont.h"

namespace kiv {

class TDeviceFonts {
 public:
  // Fonts kept: more than a diagram's few label fonts and their zoomed sizes.
  static constexpr std::size_t Capacity = 32;

  // The QFont of AFont, the same one while AFont's family, size and style are.
  const QFont& For(const TFont& AFont);

 private:
  struct TEntry {
    QString Family;
    float Size;
    TFontStyles Style;
    QFont Font;
    bool Is(const TFont& AFont) const {
      return Size == AFont.Size() && Style == AFont.Style() && Family == AFont.Family();
    }
  };
  std::vector<TEntry> FEntries;
  // The entry handed out last, asked first: a paint sets the same font
  // again and again.
  std::size_t FLast = 0;
  // The entry a new font takes once all are used, in turn.
  std::size_t FNextReused = 0;
};

}  // namespace kiv
