#pragma once
// Rich text: a small set of HTML-like tags (<B>, <FONT ...>, <BR>, <IMG ...> and
// the like) drawn through a canvas, starting with the canvas's current font.
// The renderer changes the canvas's font, pen and brush and leaves them so.
// Tags left open stay open for the next text (the style and font stacks are
// shared by all canvases); user-interface thread only.
#include <QString>

#include "kiv/html/RichTextRenderer.h"

namespace kiv {

class TKivCanvas;

// Draws Text with its top-left at (X, Y). With the canvas's TextAlign 2 (right)
// or 6 (centred) the text is measured first and drawn ending at X or centred
// on X, with TextAlign 0 meanwhile; measuring leaves no trace on the canvas
// font or the shared stacks. Raises EKivError for unknown FONT attributes.
void RichTextDraw(TKivCanvas& Canvas, const QString& Text, float X, float Y);

// Width and height of Text, interpreted as RichTextDraw would from (0, 0).
TRichTextSize RichTextMeasure(TKivCanvas& Canvas, const QString& Text);

// Makes TKivCanvas::TextOut with AllowHtml draw through RichTextDraw. Linking
// the library does this at start-up already (RichTextRegistration.cpp).
void InstallRichTextRenderer();

}  // namespace kiv
