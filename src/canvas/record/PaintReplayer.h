#pragma once
// TPaintReplayer: draws recorded commands again onto a painter of an image of
// the recorded size, only within an area of rows, setting only the parts of
// the painter's state that changed since the command before.
#include <QPainter>
#include <QRect>

#include "canvas/qt/CanvasText.h"
#include "canvas/record/PaintRecording.h"

namespace kiv {

class TPaintReplayer {
 public:
  // Texts are drawn with layouts kept in Texts.
  TPaintReplayer(QPainter& Painter, TCanvasText& Texts) : FPainter(Painter), FTexts(Texts) {}

  // The device pixels drawn from now on; commands outside are skipped.
  void SetArea(const QRect& Area);
  void Draw(const TPaintRecording::TCommand& Command);

 private:
  void ClipTo(const TPaintRecording::TState& State);
  void Apply(const TPaintRecording::TState& State);

  QPainter& FPainter;
  TCanvasText& FTexts;
  QRect FArea;
  QRectF FAreaF;
  const TPaintRecording::TState* FApplied = nullptr;
  bool FClipped = false;
};

}  // namespace kiv
