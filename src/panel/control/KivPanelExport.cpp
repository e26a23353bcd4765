// TCustomKivPanel: rendering into bitmaps and metafiles, saving them to
// files and copying them to the clipboard.
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>

#include "kiv/canvas/qt/KivCanvas3D.h"
#include "kiv/platform/KivExceptions.h"
#include "kiv/platform/KivMath.h"
#include "kiv/panel/control/KivPanel.h"
#include "kiv/panel/control/PanelScope.h"

namespace kiv {

namespace {

// Writes Image in Format to FileName atomically: on failure the file is as
// it was before.
void SaveImageFile(const QImage& Image, const QString& FileName, const QByteArray& Format) {
  QSaveFile File(FileName);
  if (!File.open(QIODevice::WriteOnly))
    throw EFileError("Cannot create file \"" + FileName.toStdString() + "\": " +
                     File.errorString().toStdString());
  QImageWriter Writer(&File, Format);
  if (!Writer.write(Image)) {
    File.cancelWriting();
    throw EFileError("Cannot write file \"" + FileName.toStdString() + "\": " +
                     Writer.errorString().toStdString());
  }
  if (!File.commit())
    throw EFileError("Cannot write file \"" + FileName.toStdString() + "\": " +
                     File.errorString().toStdString());
}

// The image format named by the file's extension.
QByteArray FormatOfFile(const QString& FileName) {
  const QByteArray Suffix = QFileInfo(FileName).suffix().toLower().toLatin1();
  if (Suffix.isEmpty() || !QImageWriter::supportedImageFormats().contains(Suffix))
    throw EFileError("Unknown bitmap file format \"" + Suffix.toStdString() + "\" of file \"" +
                     FileName.toStdString() + "\"");
  return Suffix;
}

void CopyImageToClipboard(const QImage& Image) {
  if (QClipboard* Clipboard = QGuiApplication::clipboard()) Clipboard->setImage(Image);
}

}  // namespace

void TCustomKivPanel::DrawUnbuffered(QPainter& Target, const TRectF& Rect) {
  const bool WasBuffered = BufferedDisplay();
  auto* QtCanvas = dynamic_cast<TKivCanvas3D*>(InternalCanvas.get());
  bool Unused = false;
  // The buffer survives the pass; only its contents are out of date after it.
  TTemporaryValue<bool> KeepBitmap(QtCanvas ? QtCanvas->IKeepBitmap : Unused, true);
  TScopeExit Restore([&] {
    InternalCanvas->SetUseBuffer(WasBuffered);
    InternalCanvas->SetReferenceCanvas(FDeviceCanvas);
    if (!WasBuffered) Invalidate();
  });
  InternalCanvas->SetUseBuffer(false);
  TTemporaryValue<bool> NoRepaint(FAutoRepaint, false);
  Draw(&Target, Rect);
}

TPassMetrics TCustomKivPanel::PassMetrics() const {
  return {FChartBounds, ChartRect, FChartWidth, FChartHeight, FChartXCenter, FChartYCenter};
}

void TCustomKivPanel::RestorePassMetrics(const TPassMetrics& Value) {
  FChartBounds = Value.ChartBounds;
  ChartRect = Value.ChartRect;
  FChartWidth = Value.Width;
  FChartHeight = Value.Height;
  FChartXCenter = Value.XCenter;
  FChartYCenter = Value.YCenter;
}

QImage TCustomKivPanel::RenderBitmap(TAlphaColor ABackColor, const TRectF& Rect, bool AMetafiling) {
  const QSize Size(std::max(1, Round(Rect.Width())), std::max(1, Round(Rect.Height())));
  QImage Result(Size, QImage::Format_ARGB32_Premultiplied);
  if (!AMetafiling && InternalCanvas->RenderToBitmap(Result, Rect)) return Result;
  Result.fill(Qt::transparent);
  QPainter Painter(&Result);
  if (ABackColor != 0xFFFFFFFF)
    Painter.fillRect(Result.rect(), QColor::fromRgba(ABackColor == 0 ? FColor : ABackColor));
  Painter.translate(-Rect.Left, -Rect.Top);
  const bool WasMetafiling = InternalCanvas->Metafiling();
  TScopeExit RestoreMetafiling([&] { InternalCanvas->SetMetafiling(WasMetafiling); });
  InternalCanvas->SetMetafiling(AMetafiling);
  DrawUnbuffered(Painter, Rect);
  return Result;
}

QImage TCustomKivPanel::KivCreateBitmap() { return KivCreateBitmap(FColor, GetRectangle()); }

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
  CopyImageToClipboard(KivCreateBitmap(FColor, R));
}

// ---- metafiles ----

TMetafile TCustomKivPanel::KivCreateMetafile(bool Enhanced, const TRectF& Rect) {
  return TMetafile{RenderBitmap(FColor, Rect, true), Enhanced};
}

void TCustomKivPanel::DrawToMetaCanvas(QPainter& ACanvas, const TRectF& Rect) {
  const bool WasMetafiling = InternalCanvas->Metafiling();
  TScopeExit RestoreMetafiling([&] { InternalCanvas->SetMetafiling(WasMetafiling); });
  InternalCanvas->SetMetafiling(true);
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
void TCustomKivPanel::SaveToMetafileRect(bool Enhanced, const QString& FileName,
                                         const TRectF& Rect) {
  SaveImageFile(KivCreateMetafile(Enhanced, Rect).Bitmap, FileName, "png");
}

void TCustomKivPanel::CopyToClipboardMetafile(bool Enhanced) {
  CopyToClipboardMetafile(Enhanced, GetRectangle());
}

void TCustomKivPanel::CopyToClipboardMetafile(bool Enhanced, const TRectF& Rect) {
  CopyImageToClipboard(KivCreateMetafile(Enhanced, Rect).Bitmap);
}

TRectF TCustomKivPanel::CalcMetaBounds(const TRectF& Rect, TKivSize& MetaSize) const {
  MetaSize = TKivSize{float(std::max(1, Round(Rect.Width()))), float(std::max(1, Round(Rect.Height())))};
  return TRectF{0, 0, MetaSize.Width, MetaSize.Height};
}

}  // namespace kiv
