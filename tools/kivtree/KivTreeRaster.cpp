// kivtree's bitmaps: the whole diagram in one image, or tile by tile, each
// drawn at the picture's scale with the map's level of detail.
#include "KivTreeRaster.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <climits>
#include <cmath>

#include "KivTreeOutputFile.h"
#include "KivTreeTileIndex.h"
#include "kiv/platform/KivExceptions.h"

namespace kivtree {

using namespace kiv;

namespace {

// More tiles than this is not a folder anyone opens.
constexpr double MaxTileCount = 1000000;
// Pixels drawn round each tile and cut off: what reaches into a tile from
// just outside it (a line's end, an outline) is drawn there as in one
// picture.
constexpr int TileBleed = 32;

// Part (picture pixels) of Picture in an image of its size, on white.
QImage RenderPart(TCustomTree& Tree, const TWholePicture& Picture, const QRect& Part) {
  QImage Image(Part.size(), QImage::Format_ARGB32_Premultiplied);
  if (Image.isNull())
    throw EKivError("not enough memory for a picture of " + WholePixels(Part.width()) + "x" +
                    WholePixels(Part.height()) + " pixels");
  Image.fill(Qt::white);
  QPainter Painter(&Image);
  DrawPicturePart(Tree, Painter, Picture, QRectF(Part));
  return Image;
}

void WriteImage(const QImage& Image, const QString& FileName) {
  const QByteArray Format = QFileInfo(FileName).suffix().toLower().toLatin1();
  WriteFileWhole(FileName, [&](QIODevice& Device) {
    QImageWriter Writer(&Device, Format);
    return Writer.write(Image) ? QString() : Writer.errorString();
  });
}

std::string PictureSize(const TWholePicture& Picture) {
  return WholePixels(Picture.Width) + "x" + WholePixels(Picture.Height) + " pixels at " +
         WholePixels(Picture.Scale * 100) + " %";
}

}  // namespace

void SaveRasterPicture(TCustomTree& Tree, const TWholePicture& Picture, const QString& FileName) {
  if (Picture.Width > MaxRasterSide || Picture.Height > MaxRasterSide)
    throw EKivError("the whole diagram would be " + PictureSize(Picture) + ", over the " +
                    WholePixels(MaxRasterSide) +
                    " pixels a side of one picture; write it at this scale as tiles with --tiles DIR, "
                    "or as .svg or .pdf, or choose a smaller --zoom");
  WriteImage(RenderPart(Tree, Picture, QRect(0, 0, int(Picture.Width), int(Picture.Height))), FileName);
}

void SaveTiles(TCustomTree& Tree, const TWholePicture& Picture, const QString& Folder, int TileSize,
               const QString& Title) {
  const double Count = std::ceil(Picture.Width / TileSize) * std::ceil(Picture.Height / TileSize);
  if (Count > MaxTileCount || Picture.Width > INT_MAX || Picture.Height > INT_MAX)
    throw EKivError("the whole diagram would be " + PictureSize(Picture) + ", " + WholePixels(Count) +
                    " tiles; choose a smaller --zoom or a larger --tile-size");
  const QDir Dir(Folder);
  if (!Dir.exists() && !QDir().mkdir(Folder))
    throw EFileError("cannot make the folder " + QDir::toNativeSeparators(Folder).toStdString());
  const TTileGrid Grid = TileGridOf(int(Picture.Width), int(Picture.Height), TileSize);
  for (int Row = 0; Row < Grid.Rows; ++Row)
    for (int Column = 0; Column < Grid.Columns; ++Column) {
      const QRect Part(Column * TileSize, Row * TileSize, Grid.TileWidth(Column), Grid.TileHeight(Row));
      const QRect Drawn = Part.adjusted(-TileBleed, -TileBleed, TileBleed, TileBleed);
      const QImage Tile =
          RenderPart(Tree, Picture, Drawn).copy(QRect(QPoint(TileBleed, TileBleed), Part.size()));
      WriteImage(Tile, Dir.filePath(Grid.TileName(Row, Column)));
    }
  const QByteArray Page = TileIndexPage(Grid, Title).toUtf8();
  WriteFileWhole(Dir.filePath(QStringLiteral("index.html")), [&Page](QIODevice& Device) {
    return Device.write(Page) == Page.size() ? QString() : Device.errorString();
  });
}

}  // namespace kivtree
