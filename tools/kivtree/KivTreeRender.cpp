// kivtree's pictures: the whole diagram fitted or zoomed, or a view of it,
// as a bitmap or an SVG document.
#include "KivTreeRender.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cmath>

#include "kiv/canvas/contract/Canvas3D.h"
#include "kiv/canvas/contract/View3DOptions.h"
#include "kiv/platform/KivExceptions.h"
#include "kiv/tree/Tree.h"

namespace kivtree {

using namespace kiv;

namespace {

constexpr double FittedSide = 4096;
constexpr double MaxSide = 16384;
// Blank pixels round a whole diagram, so that outlines on its edges show.
constexpr double PictureMargin = 2;
// A picture shows the diagram, not the control: no bevels.
void PrepareForPicture(TCustomTree& Tree, double ZoomPercent) {
  Tree.SetBevelInner(bvNone);
  Tree.SetBevelOuter(bvNone);
  Tree.SetBorderWidth(0);
  Tree.View3DOptions().SetZoomFloat(ZoomPercent);
}

// A picture side as digits, however large.
std::string WholePixels(double Side) { return QString::number(Side, 'f', 0).toStdString(); }

void SetOffsets(TCustomTree& Tree, double X, double Y) {
  Tree.View3DOptions().SetHorizOffsetFloat(X);
  Tree.View3DOptions().SetVertOffsetFloat(Y);
}

// An SVG document or a bitmap, by the file's extension.
void SavePicture(TCustomTree& Tree, const QString& FileName, const TRectF& Picture) {
  if (QFileInfo(FileName).suffix().compare(u"svg", Qt::CaseInsensitive) == 0)
    Tree.SaveToSvgFile(FileName, Picture);
  else
    Tree.SaveToBitmapFile(FileName, Picture);
}

}  // namespace

bool IsPictureFile(const QString& FileName) {
  static const QStringList Suffixes{"png", "bmp", "jpg", "jpeg", "svg"};
  return Suffixes.contains(QFileInfo(FileName).suffix().toLower());
}

void CheckOutputFolder(const QString& FileName) {
  const QFileInfo Folder(QFileInfo(FileName).absolutePath());
  const std::string Where = "cannot write " + FileName.toStdString() + ": the folder " +
                            QDir::toNativeSeparators(Folder.filePath()).toStdString();
  if (!Folder.exists()) throw EFileError(Where + " does not exist");
  if (!Folder.isDir()) throw EFileError(Where + " is not a folder");
  if (!Folder.isWritable()) throw EFileError(Where + " is not writable");
}

void SaveWholePicture(TCustomTree& Tree, const QString& FileName, std::optional<double> ZoomPercent,
                      const TStepEvent& OnStep) {
  const auto Step = [&OnStep](const QString& What) {
    if (OnStep) OnStep(What);
  };
  // A first, tiny pass lays the diagram out and measures it.
  Step(QStringLiteral("laying out"));
  PrepareForPicture(Tree, 100);
  SetOffsets(Tree, 0, 0);
  Tree.KivCreateBitmap(0, TRectF{0, 0, 1, 1});
  const TRectF Bounds = Tree.TotalBounds();
  if (Tree.Shapes().Count() == 0) throw EKivError("nothing to draw: the diagram is empty");
  if (Bounds.Left > Bounds.Right || Bounds.Top > Bounds.Bottom)
    throw EKivError("nothing to draw: the shapes cover no area (hidden, or with X1 < X0 or Y1 < Y0)");
  const double Longer = std::max<double>({Bounds.Right - Bounds.Left, Bounds.Bottom - Bounds.Top, 1});
  const double Zoom = ZoomPercent.value_or(std::min(100.0, 100.0 * FittedSide / Longer));
  const double Width = std::ceil((Bounds.Right - Bounds.Left) * Zoom / 100) + 1 + 2 * PictureMargin;
  const double Height = std::ceil((Bounds.Bottom - Bounds.Top) * Zoom / 100) + 1 + 2 * PictureMargin;
  if (Width > MaxSide || Height > MaxSide)
    throw EKivError("the whole diagram would be " + WholePixels(Width) + "x" + WholePixels(Height) +
                    " pixels at this zoom; choose a smaller --zoom or a --size");
  const TRectF Picture{0, 0, float(Width), float(Height)};
  // Zoom scales about the centre of the picture: find where the diagram's
  // corner lands at this size, then scroll it to the picture's corner.
  PrepareForPicture(Tree, Zoom);
  Tree.KivCreateBitmap(0, Picture);
  const TPointF Corner = Tree.Canvas().Calculate3DPosition(Bounds.Left + Tree.ChartBounds().Left,
                                                           Bounds.Top + Tree.ChartBounds().Top, 0.0f);
  SetOffsets(Tree, PictureMargin - Corner.X, PictureMargin - Corner.Y);
  Step(QStringLiteral("rendering ") + FileName);
  SavePicture(Tree, FileName, Picture);
}

void SaveViewPicture(TCustomTree& Tree, const QString& FileName, int Width, int Height, int OffsetX,
                     int OffsetY, std::optional<double> ZoomPercent) {
  PrepareForPicture(Tree, ZoomPercent.value_or(100));
  SetOffsets(Tree, OffsetX, OffsetY);
  SavePicture(Tree, FileName, TRectF{0, 0, float(Width), float(Height)});
}

}  // namespace kivtree
