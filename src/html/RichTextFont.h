#pragma once
// Font descriptions saved on the font stack, and the FONT tag's attributes.
#include <QString>
#include <QStringView>

namespace kiv {

class TKivFont;

// Sizes the mark-up sets are kept within these bounds, so that a garbled or
// hostile text cannot ask the platform for a font of zero or a million points.
constexpr float RichTextMinFontSize = 1;
constexpr float RichTextMaxFontSize = 1000;

// Sets the font size, kept within the bounds above.
void SetRichTextFontSize(TKivFont& Font, double Size);

// "<FONT size=10.5 name=Arial color=-16777216 weight=BOLD, ITALIC>": a FONT tag
// that gives the font back its size, family, colour and style.
QString FontDescription(const TKivFont& Font);

// Applies a FONT tag ("<FONT " attributes ">") to the font. Unknown attribute
// names and weight words raise EKivError; bad sizes and colours are ignored.
void ApplyFontTag(TKivFont& Font, QStringView Tag);

}  // namespace kiv
