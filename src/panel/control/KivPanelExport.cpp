// TCustomKivPanel: rendering into bitmaps, metafiles and SVG documents,
// saving them to files and copying them to the clipboard.
#include <QBuffer>
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>
#include <QScreen>
#include <functional>

#include "canvas/qt/KivCanvas3D.h"
#include "canvas/svg/SvgPaintDevice.h"
#include "kiv/panel/control/KivPanel.h"
#include "kiv/platform/KivExceptions.h"
#include "kiv/platform/KivMath.h"
#include "panel/control/PanelScope.h"

namespace kiv {

namespace {

[[noreturn]] void FailWriting(const QString& FileName, const QString& Reason) {
  throw EFileError("Cannot write file \"" + FileName.toStdString() + "\": " + Reason.toStdString());
}

// Writes FileName atomically through Write, which returns an error text or
// nothing: on failure the file is as it was before.
void SaveFileAtomically(const QString& FileName, const std::function<QString(QIODevice&)>& Write) {
  QSaveFile File(FileName);
  if (!File.open(QIODevice::WriteOnly))
    throw EFileError("Cannot create file \"" + FileName.toStdString() +
                     "\": " + File.errorString().toStdString());
  const QString Error = Write(File);
  if (!Error.isEmpty()) {
    File.cancelWriting();
    FailWriting(FileName, Error);
  }
  if (!File.commit()) FailWriting(FileName, File.errorString());
}

void SaveImageFile(const QImage& Image, const QString& FileName, const QByteArray& Format) {
  SaveFileAtomically(FileName, [&](QIODevice& Device) {
    QImageWriter Writer(&Device, Format);
    return Writer.write(Image) ? QString() : Writer.errorString();
  });
}

// The pixel size of an export of Rect.
QSize ExportSize(const TRectF& Rect) {
  return QSize(std::max(1, Round(Rect.Width())), std::max(1, Round(Rect.Height())));
}

// Sets the canvas's metafiling mode for a scope.
class TMetafilingScope {
 public:
  TMetafilingScope(TKivCanvas& Canvas, bool Value) : FCanvas(Canvas), FWas(Canvas.Metafiling()) {
    Canvas.SetMetafiling(Value);
  }
  TMetafilingScope(const TMetafilingScope&) = delete;
  TMetafilingScope& operator=(const TMetafilingScope&) = delete;
  ~TMetafilingScope() { FCanvas.SetMetafiling(FWas); }

 private:
  TKivCanvas& FCanvas;
  bool FWas;
};

// The image format named by the file's extension.
QByteArray FormatOfFile(const QString& FileName) {
  QByteArray Suffix = QFileInfo(FileName).suffix().toLower().toLatin1();
  if (Suffix.isEmpty() || !QImageWriter::supportedImageFormats().contains(Suffix))
    throw EFileError("Unknown bitmap file format \"" + Suffix.toStdString() + "\" of file \"" +
                     FileName.toStdString() + "\"");
  return Suffix;
}

// An SVG document of Size pixels titled Title, drawn by Draw onto Device as
// it goes, at the screen's resolution so that text keeps the size it has on
// screen; false when the device refused it.
bool WriteSvgDocument(QIODevice& Device, const QSize& Size, const QString& Title,
                      const std::function<void(QPainter&)>& Draw) {
  TSvgPaintDevice Svg(Device, Size);
  Svg.SetTitle(Title);
  if (const QScreen* Screen = QGuiApplication::primaryScreen())
    Svg.SetResolution(Round(Screen->logicalDotsPerInchY()));
  QPainter Painter;
  if (!Painter.begin(&Svg)) return false;
  Draw(Painter);
  return Painter.end();
}

void CopyImageToClipboard(const QImage& Image) {
  if (QClipboard* Clipboard = QGuiApplication::clipboard()) Clipboard->setImage(Image);
}

}  // namespace

void TCustomKivPanel::DrawUnbuffered(QPainter& Target, const TRectF& Rect) {
  TScopeExit Repaint([this, WasBuffered = BufferedDisplay()] {
    if (!WasBuffered) Invalidate();
  });
  DrawWithoutBuffer(Target, Rect);
}

void TCustomKivPanel::DrawWithoutBuffer(QPainter& Target, const TRectF& Rect) {
  const bool WasBuffered = BufferedDisplay();
  auto* QtCanvas = dynamic_cast<TKivCanvas3D*>(InternalCanvas.get());
  // The buffer survives the pass; only its contents are out of date after it.
  const bool WasKept = QtCanvas && QtCanvas->KeepBitmap();
  if (QtCanvas) QtCanvas->SetKeepBitmap(true);
  TScopeExit Restore([&] {
    InternalCanvas->SetUseBuffer(WasBuffered);
    InternalCanvas->SetReferenceCanvas(FDeviceCanvas);
    if (QtCanvas) QtCanvas->SetKeepBitmap(WasKept);
  });
  InternalCanvas->SetUseBuffer(false);
  TTemporaryValue<bool> NoRepaint(FAutoRepaint, false);
  Draw(&Target, Rect);
}

TPassMetrics TCustomKivPanel::PassMetrics() const {
  return {FChartBounds, FChartRect, FChartWidth, FChartHeight, FChartXCenter, FChartYCenter};
}

void TCustomKivPanel::RestorePassMetrics(const TPassMetrics& Value) {
  FChartBounds = Value.ChartBounds;
  FChartRect = Value.ChartRect;
  FChartWidth = Value.Width;
  FChartHeight = Value.Height;
  FChartXCenter = Value.XCenter;
  FChartYCenter = Value.YCenter;
}

void TCustomKivPanel::DrawForExport(QPainter& Target, const TRectF& Rect, bool AMetafiling) {
  Target.translate(-Rect.Left, -Rect.Top);
  TMetafilingScope Metafiling(*InternalCanvas, AMetafiling);
  DrawUnbuffered(Target, Rect);
}

QImage TCustomKivPanel::RenderBitmap(TAlphaColor ABackColor, const TRectF& Rect, bool AMetafiling) {
  QImage Result(ExportSize(Rect), QImage::Format_ARGB32_Premultiplied);
  if (!AMetafiling && InternalCanvas->RenderToBitmap(Result, Rect)) return Result;
  Result.fill(Qt::transparent);
  QPainter Painter(&Result);
  if (ABackColor != 0xFFFFFFFF)
    Painter.fillRect(Result.rect(), QColor::fromRgba(ABackColor == 0 ? Color() : ABackColor));
  DrawForExport(Painter, Rect, AMetafiling);
  return Result;
}

QImage TCustomKivPanel::KivCreateBitmap() { return KivCreateBitmap(Color(), GetRectangle()); }

QImage TCustomKivPanel::KivCreateBitmap(TAlphaColor ABackColor, const TRectF& Rect, int ADpi) {
  QImage Result = RenderBitmap(ABackColor, Rect, false);
  if (ADpi > 0) {
    const int DotsPerMeter = Round(ADpi / 0.0254);
    Result.setDotsPerMeterX(DotsPerMeter);
    Result.setDotsPerMeterY(DotsPerMeter);
  }
  return Result;
}

void TCustomKivPanel::SaveToBitmapFile(const QString& FileName) {
  SaveToBitmapFile(FileName, GetRectangle());
}

void TCustomKivPanel::SaveToBitmapFile(const QString& FileName, const TRectF& R) {
  const QByteArray Format = FormatOfFile(FileName);
  SaveImageFile(KivCreateBitmap(0xFFFFFFFF, R), FileName, Format);
}

void TCustomKivPanel::CopyToClipboardBitmap() { CopyToClipboardBitmap(GetRectangle()); }

void TCustomKivPanel::CopyToClipboardBitmap(const TRectF& R) {
  CopyImageToClipboard(KivCreateBitmap(Color(), R));
}

// ---- metafiles ----

TMetafile TCustomKivPanel::KivCreateMetafile(bool Enhanced, const TRectF& Rect) {
  return TMetafile{RenderBitmap(Color(), Rect, true), Enhanced};
}

void TCustomKivPanel::DrawToMetaCanvas(QPainter& ACanvas, const TRectF& Rect) {
  TMetafilingScope Metafiling(*InternalCanvas, true);
  Draw(&ACanvas, Rect);
}

void TCustomKivPanel::SaveToMetafile(const QString& FileName) {
  SaveToMetafileRect(false, FileName, GetRectangle());
}

void TCustomKivPanel::SaveToMetafileEnh(const QString& FileName) {
  SaveToMetafileRect(true, FileName, GetRectangle());
}

// A metafile here is a bitmap; its file holds it as a PNG image whatever
// the extension.
void TCustomKivPanel::SaveToMetafileRect(bool Enhanced, const QString& FileName, const TRectF& Rect) {
  SaveImageFile(KivCreateMetafile(Enhanced, Rect).Bitmap, FileName, "png");
}

void TCustomKivPanel::CopyToClipboardMetafile(bool Enhanced) {
  CopyToClipboardMetafile(Enhanced, GetRectangle());
}

void TCustomKivPanel::CopyToClipboardMetafile(bool Enhanced, const TRectF& Rect) {
  CopyImageToClipboard(KivCreateMetafile(Enhanced, Rect).Bitmap);
}

// ---- SVG ----

// An SVG document is a vector metafile: drawn in metafiling mode.
QByteArray TCustomKivPanel::KivCreateSvg(const TRectF& Rect) {
  QBuffer Buffer;
  Buffer.open(QIODevice::WriteOnly);
  WriteSvgDocument(Buffer, ExportSize(Rect), QString::fromStdString(Name()),
                   [&](QPainter& Painter) { DrawForExport(Painter, Rect, true); });
  return Buffer.data();
}

void TCustomKivPanel::SaveToSvgFile(const QString& FileName) { SaveToSvgFile(FileName, GetRectangle()); }

// Written into the file as it is drawn, not gathered in memory first.
void TCustomKivPanel::SaveToSvgFile(const QString& FileName, const TRectF& Rect) {
  SaveFileAtomically(FileName, [&](QIODevice& Device) {
    const bool Written = WriteSvgDocument(Device, ExportSize(Rect), QString::fromStdString(Name()),
                                          [&](QPainter& Painter) { DrawForExport(Painter, Rect, true); });
    return Written ? QString() : Device.errorString();
  });
}

TRectF TCustomKivPanel::CalcMetaBounds(const TRectF& Rect, TKivSize& MetaSize) const {
  MetaSize = TKivSize{float(std::max(1, Round(Rect.Width()))), float(std::max(1, Round(Rect.Height())))};
  return TRectF{0, 0, MetaSize.Width, MetaSize.Height};
}

}  // namespace kiv
