// kivtree's pictures: the whole diagram at a readable scale as a bitmap,
// tiles, SVG or PDF, or a view of it as a bitmap or SVG.
#include "KivTreeRender.h"

#include <QDir>
#include <QFileInfo>

#include "KivTreeRaster.h"
#include "KivTreeVector.h"
#include "kiv/canvas/contract/View3DOptions.h"
#include "kiv/platform/KivExceptions.h"
#include "kiv/tree/Tree.h"

namespace kivtree {

using namespace kiv;

namespace {

// Only the text after the last dot is compared, ignoring case: "tree.tar.svg" counts as svg. A
// name without a dot has an empty suffix and matches nothing.
bool HasSuffix(const QString& FileName, QStringView Suffix) {
  return QFileInfo(FileName).suffix().compare(Suffix, Qt::CaseInsensitive) == 0;
}

}  // namespace

bool IsPictureFile(const QString& FileName) {
  // The suffix is lower-cased before the lookup, so "A.PNG" counts as a picture.
  static const QStringList Suffixes{"png", "bmp", "jpg", "jpeg", "svg", "pdf"};
  return Suffixes.contains(QFileInfo(FileName).suffix().toLower());
}

bool IsPdfFile(const QString& FileName) { return HasSuffix(FileName, u"pdf"); }

void CheckOutputFolder(const QString& FileName) {
  // The folder is the absolute path of the name's directory, so a bare "out.png" is checked
  // against the current folder.
  const QFileInfo Folder(QFileInfo(FileName).absolutePath());
  const std::string Where = "cannot write " + FileName.toStdString() + ": the folder " +
                            QDir::toNativeSeparators(Folder.filePath()).toStdString();
  // Checked in order (exists, is a folder, is writable), each with its own message.
  if (!Folder.exists()) throw EFileError(Where + " does not exist");
  if (!Folder.isDir()) throw EFileError(Where + " is not a folder");
  if (!Folder.isWritable()) throw EFileError(Where + " is not writable");
}

void SaveWholePicture(TCustomTree& Tree, const QString& FileName, const TPictureOptions& Options,
                      const TStepEvent& OnStep) {
  const auto Step = [&OnStep](const QString& What) {
    if (OnStep) OnStep(What);
  };
  Step(QStringLiteral("laying out"));
  // Measuring resets the tree's zoom and offsets and throws on an empty diagram before any output
  // step is reported.
  const TWholePicture Picture = MeasureWholePicture(Tree, Options.Zoom.value_or(100));
  // A tiles folder wins over FileName, and the folder's last name titles the index page.
  if (!Options.TilesFolder.isEmpty()) {
    Step(QStringLiteral("rendering tiles into ") + Options.TilesFolder);
    SaveTiles(Tree, Picture, Options.TilesFolder, Options.TileSize, QDir(Options.TilesFolder).dirName());
    return;
  }
  Step(QStringLiteral("rendering ") + FileName);
  // Anything that is not .svg or .pdf goes to the bitmap writer, which takes its format from the
  // extension.
  if (HasSuffix(FileName, u"svg"))
    SaveSvgPicture(Tree, Picture, FileName);
  else if (IsPdfFile(FileName))
    SavePdfPicture(Tree, Picture, FileName, Options.Pages, Options.PageSize);
  else
    SaveRasterPicture(Tree, Picture, FileName);
}

void SaveViewPicture(TCustomTree& Tree, const QString& FileName, int Width, int Height, int OffsetX,
                     int OffsetY, std::optional<double> ZoomPercent) {
  // Unlike the whole picture, this sets the tree's own zoom and offsets and lets the tree's savers
  // draw a Width x Height rectangle from 0,0; no size limit is checked here.
  ShowDiagramOnly(Tree);
  Tree.View3DOptions().SetZoomFloat(ZoomPercent.value_or(100));
  Tree.View3DOptions().SetHorizOffsetFloat(OffsetX);
  Tree.View3DOptions().SetVertOffsetFloat(OffsetY);
  const TRectF Picture{0, 0, float(Width), float(Height)};
  if (HasSuffix(FileName, u"svg"))
    Tree.SaveToSvgFile(FileName, Picture);
  else
    Tree.SaveToBitmapFile(FileName, Picture);
}

}  // namespace kivtree
