// kivtree's SVG and PDF files: the diagram drawn onto the library's
// streaming SVG device or Qt's PDF writer, in full detail, as the pass goes
// (nothing recorded first).
#include "KivTreeVector.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "KivTreeOutputFile.h"
#include "canvas/svg/SvgPaintDevice.h"
#include "kiv/platform/KivExceptions.h"

namespace kivtree {

using namespace kiv;

namespace {

// Pixels of a diagram unit at 100 % in a PDF: a screen's.
constexpr int PdfResolution = 96;
// Applied on all four sides of a paper page when pages are asked for.
constexpr double PageMarginMillimetres = 10;
// How far each page repeats the edge of the page before it, in pixels
// (about 9.5 mm): a line cut at an edge is whole on one of them.
constexpr int PageOverlap = 36;
// Checked in DrawPages before any page is drawn.
constexpr double MaxPageCount = 100000;

// Run before the file is opened, so a zoom that is too large leaves any existing output untouched.
void CheckVectorSize(const TWholePicture& Picture) {
  if (Picture.Width > MaxVectorSide || Picture.Height > MaxVectorSide)
    throw EKivError("the whole diagram would be " + WholePixels(Picture.Width) + "x" +
                    WholePixels(Picture.Height) + " pixels at this zoom, over the " +
                    WholePixels(MaxVectorSide) + " a vector picture can hold; choose a smaller --zoom");
}

// Everything before the last dot: "big.tree.pdf" gives "big.tree".
QString TitleOf(const QString& FileName) { return QFileInfo(FileName).completeBaseName(); }

// A painter that could not start on its device names the failure.
QString DrawWith(QPaintDevice& Device, const std::function<void(QPainter& Painter)>& Draw) {
  QPainter Painter;
  // The message returned here makes WriteFileWhole cancel the file.
  if (!Painter.begin(&Device)) return QStringLiteral("the writer cannot start");
  Draw(Painter);
  // The result of end is reported as well, since the device may fail while finishing.
  return Painter.end() ? QString() : QStringLiteral("the writer cannot finish");
}

void DrawPages(TCustomTree& Tree, const TWholePicture& Picture, QPdfWriter& Writer, QPainter& Painter) {
  // The printable area inside the margins, in pixels at 96 per inch: A4 with 10 mm margins is 190
  // mm, about 718 pixels wide.
  const QRect Content = Writer.pageLayout().paintRectPixels(PdfResolution);
  const int Columns = PartsAlong(Picture.Width, Content.width(), PageOverlap);
  const int Rows = PartsAlong(Picture.Height, Content.height(), PageOverlap);
  // The product is taken in double so that a huge grid cannot overflow int.
  if (double(Columns) * Rows > MaxPageCount)
    throw EKivError("the whole diagram would take " + WholePixels(double(Columns) * Rows) +
                    " pages; choose a smaller --zoom or a larger --page-size");
  // Each page starts Overlap pixels before the end of the one before: 718 wide gives a step of
  // 682.
  const int StepX = Content.width() - PageOverlap, StepY = Content.height() - PageOverlap;
  for (int Row = 0; Row < Rows; ++Row)
    for (int Column = 0; Column < Columns; ++Column) {
      // The writer already holds the first page, so a new page is added only from the second on.
      if (Row > 0 || Column > 0) Writer.newPage();
      // Pages in the last row and column are cut to what is left of the picture.
      const QRectF Part(Column * StepX, Row * StepY,
                        std::min<double>(Content.width(), Picture.Width - Column * StepX),
                        std::min<double>(Content.height(), Picture.Height - Row * StepY));
      // save and restore keep this page's clip from carrying over to the next.
      Painter.save();
      // The clip matches the part drawn at the painter's origin, so shapes reaching past the part
      // do not spill onto the page's margin area.
      Painter.setClipRect(QRectF(QPointF(0, 0), Part.size()));
      DrawPicturePart(Tree, Painter, Picture, Part);
      Painter.restore();
    }
}

}  // namespace

// Length 2000 with Part 718 and Overlap 36 gives 1 + ceil(1282 / 682) = 3, starting at 0, 682 and
// 1364. Any Length up to Part, 0 included, gives 1.
int PartsAlong(double Length, int Part, int Overlap) {
  if (Length <= Part) return 1;
  return 1 + int(std::ceil((Length - Part) / (Part - Overlap)));
}

QString WriteSvgPicture(TCustomTree& Tree, const TWholePicture& Picture, QIODevice& Device,
                        const QString& Title) {
  // The sides are whole pixels from measuring, so the int conversion loses nothing.
  TSvgPaintDevice Svg(Device, QSize(int(Picture.Width), int(Picture.Height)));
  Svg.SetTitle(Title);
  // Text keeps the size it has on screen.
  if (const QScreen* Screen = QGuiApplication::primaryScreen())
    Svg.SetResolution(int(std::lround(Screen->logicalDotsPerInchY())));
  return DrawWith(Svg, [&](QPainter& Painter) {
    DrawPicturePart(Tree, Painter, Picture, QRectF(0, 0, Picture.Width, Picture.Height));
  });
}

void SaveSvgPicture(TCustomTree& Tree, const TWholePicture& Picture, const QString& FileName) {
  // Checked before WriteFileWhole, so no file is opened for an oversized picture.
  CheckVectorSize(Picture);
  WriteFileWhole(
      FileName, [&](QIODevice& Device) { return WriteSvgPicture(Tree, Picture, Device, TitleOf(FileName)); });
}

void SavePdfPicture(TCustomTree& Tree, const TWholePicture& Picture, const QString& FileName, bool Pages,
                    QPageSize::PageSizeId PageSize) {
  CheckVectorSize(Picture);
  WriteFileWhole(FileName, [&](QIODevice& Device) {
    QPdfWriter Writer(&Device);
    Writer.setResolution(PdfResolution);
    Writer.setTitle(TitleOf(FileName));
    Writer.setCreator(QStringLiteral("kivtree"));
    // With pages: portrait paper of PageSize with 10 mm margins. Otherwise one page exactly the
    // picture's size with no margins: 960 x 480 pixels gives 10 x 5 inches. ExactMatch keeps the
    // size from snapping to a standard paper.
    const QPageLayout Layout =
        Pages ? QPageLayout(QPageSize(PageSize), QPageLayout::Portrait,
                            QMarginsF(PageMarginMillimetres, PageMarginMillimetres, PageMarginMillimetres,
                                      PageMarginMillimetres),
                            QPageLayout::Millimeter)
              : QPageLayout(QPageSize(QSizeF(Picture.Width, Picture.Height) / PdfResolution, QPageSize::Inch,
                                      QString(), QPageSize::ExactMatch),
                            QPageLayout::Portrait, QMarginsF());
    // Returned as an error text, so the save is cancelled rather than committed.
    if (!Writer.setPageLayout(Layout)) return QStringLiteral("the PDF writer refuses this page size");
    // DrawPages needs the writer itself, for its page layout and for newPage.
    return DrawWith(Writer, [&](QPainter& Painter) {
      if (Pages)
        DrawPages(Tree, Picture, Writer, Painter);
      else
        DrawPicturePart(Tree, Painter, Picture, QRectF(0, 0, Picture.Width, Picture.Height));
    });
  });
}

}  // namespace kivtree
