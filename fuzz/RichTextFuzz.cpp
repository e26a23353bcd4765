// Rich text on any mark-up: measured and drawn on a small picture, or
// refused with the library's error (an unknown FONT attribute).
#include <QImage>
#include <QPainter>
#include <QString>
#include <cstdint>

#include "FuzzApplication.h"
#include "canvas/qt/KivCanvas3D.h"
#include "html/RichTextStacks.h"
#include "kiv/html/RichText.h"
#include "kiv/platform/KivExceptions.h"

extern "C" int LLVMFuzzerInitialize(int* Argc, char*** Argv) {
  kiv::fuzz::StartApplication(Argc, Argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  const QString Text = QString::fromUtf8(reinterpret_cast<const char*>(Data), qsizetype(Size));
  QImage Image(160, 120, QImage::Format_ARGB32_Premultiplied);
  Image.fill(Qt::white);
  QPainter Painter(&Image);
  kiv::TKivCanvas3D Canvas;
  Canvas.SetReferenceCanvas(&Painter);
  try {
    kiv::RichTextMeasure(Canvas, Text);
    kiv::RichTextDraw(Canvas, Text, 4, 4);
  } catch (const kiv::EKivError&) {
  }
  // Tags left open stay open for the next text; every input starts afresh.
  kiv::RichTextStacks().Styles.Clear();
  kiv::RichTextStacks().Fonts.Clear();
  return 0;
}
