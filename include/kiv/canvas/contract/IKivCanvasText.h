#pragma once
// IKivCanvasText: writing and measuring text with the canvas font, at a
// position read through the text alignment, straight or rotated.
#include <QString>

#include "kiv/platform/KivTypes.h"

namespace kiv {

// TextAlign values: a horizontal alignment, optionally plus TA_BOTTOM.
constexpr int TA_LEFT = 0;
constexpr int TA_RIGHT = 2;
constexpr int TA_CENTER = 6;
constexpr int TA_BOTTOM = 8;

class IKivCanvasText {
 public:
  virtual ~IKivCanvasText() = default;

  // (X, Y) is the left, right or centre of the text's top or bottom edge, as TextAlign says.
  virtual void TextOut(float X, float Y, const QString& Text) = 0;
  // Turned RotDegree degrees counter-clockwise about (X, Y).
  virtual void RotateLabel(int X, int Y, const QString& St, double RotDegree) = 0;
  virtual TPointF TextSize(const QString& St) = 0;
  virtual int TextWidth(const QString& St) = 0;
  virtual int TextHeight(const QString& St) = 0;
  virtual int TextAlign() const = 0;
  virtual void SetTextAlign(int Value) = 0;
};

}  // namespace kiv
