#pragma once
// TCustomTextShape: a framed shape that shows a text of one or more lines
// (carriage returns separate them; line feeds are dropped) inside its box,
// with margins around it, and can size itself to the text.
#include <QString>
#include <memory>

#include "kiv/chart/text/Margins.h"
#include "kiv/chart/text/TextShapeTypes.h"
#include "kiv/panel/control/PanelTypes.h"
#include "kiv/panel/shapes/KivCustomShape.h"
#include "kiv/platform/KivCursor.h"

namespace kiv {

class TCustomTextShape : public TKivCustomShape {
  KIV_PERSISTENT(TCustomTextShape)

 public:
  explicit TCustomTextShape(TCustomKivPanel* AOwner = nullptr);
  ~TCustomTextShape() override;

  // Measures the text (counting its lines) and, with AutoSize, grows the
  // box by the text, its frame and the margins after the children.
  void CalcChildrenSize(TCustomKivPanel& Panel) override;
  // The box, then the text lines, placed by TextAlignment and VertTextAlign.
  void DrawShape(TCustomKivPanel& Panel, const TRectF& Rect, int Z, int Angle) override;
  // Children come after the text.
  int ChildrenStart() override;
  QString EditorFormName() const override { return QStringLiteral("TTextShapeEditor"); }

  // ---- virtual operations ----
  // Sets the canvas text alignment; the x of the text in Rect.
  virtual float TextPosition(TCustomKivPanel& Panel, const TRectF& Rect);
  // The size of Text with the canvas font as the caller set it.
  virtual TPointF MeasureText(TCustomKivPanel& Panel, const QString& Text, int& NumLines, TTextFormat Format);
  // Repaints.
  virtual void TextChanged();
  // One line at (X, Y), turned by Angle about Center.
  virtual void DrawTextLine(TCustomKivPanel& Panel, int Y, const TPointF& Center, int Angle, bool AllowHtml,
                            const QString& Text, int Z, float X);

  // From another text shape: the text settings, then the framed shape's.
  void Assign(const TPersistent& Source) override;

  // ---- properties ----
  bool ClipText() const { return FClipText; }
  void SetClipText(bool Value);
  TCursor Cursor() const { return FCursor; }
  void SetCursor(TCursor Value) { FCursor = Value; }
  TMargins& Margins() const { return *FMargins; }
  // Writing copies.
  void SetMargins(const TMargins& Value) { FMargins->Assign(Value); }
  const QString& Text() const { return FText; }
  void SetText(const QString& Value);
  TAlignment TextAlignment() const { return FTextAlign; }
  void SetTextAlignment(TAlignment Value);
  TAlignment DefaultTextAlignment() const { return IDefaultTextAlign; }
  // The alignment together with its stored default (for owners).
  void SetDefaultTextAlign(TAlignment Value);
  TTextFormat TextFormat() const { return FTextFormat; }
  void SetTextFormat(TTextFormat Value);
  TVertTextAlign VertTextAlign() const { return FVertTextAlign; }
  void SetVertTextAlign(TVertTextAlign Value);

  // Set by the owner of the shape: the text is drawn flat (on the front
  // plane) instead of through the 3D projection, and moved right by TextOffset.
  bool Draw2D() const { return IDraw2D; }
  void SetDraw2D(bool Value) { IDraw2D = Value; }
  int TextOffset() const { return ITextOffset; }
  void SetTextOffset(int Value) { ITextOffset = Value; }
  // Lines found by the last measuring.
  int NumLines() const { return INumLines; }

 private:
  // Puts the shape's font into the panel's canvas, flat or for 3D.
  void PrepareFont(TCustomKivPanel& Panel);
  // Whether the frame is drawn (not transparent, visible pen).
  bool Framed() const;

  bool FClipText = true;
  TCursor FCursor = crDefault;
  std::unique_ptr<TMargins> FMargins;
  TAlignment FTextAlign = taLeftJustify;
  TTextFormat FTextFormat = ttfNormal;
  TVertTextAlign FVertTextAlign = vtaCenter;
  QString FText;
  TAlignment IDefaultTextAlign = taLeftJustify;
  bool IDraw2D = false;
  int ITextOffset = 0;
  int INumLines = 0;
};

}  // namespace kiv
