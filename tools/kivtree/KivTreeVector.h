#pragma once
// kivtree's vector files of a whole diagram: an SVG document, or a PDF of
// one page or of many pages of a paper size. Every shape, connection and
// text is written (texts as text), drawn straight onto the file's painter.
#include <QIODevice>
#include <QPageSize>
#include <QString>

#include "KivTreePicture.h"

namespace kivtree {

// The largest side of a vector picture, in pixels of 1/96 inch.
constexpr double MaxVectorSide = 16777216;

// Picture as an SVG document onto Device, titled Title; what failed, or an
// empty string. The size is not checked: SaveSvgPicture does that.
QString WriteSvgPicture(kiv::TCustomTree& Tree, const TWholePicture& Picture, QIODevice& Device,
                        const QString& Title);

// Picture as an SVG document, written whole or not at all.
void SaveSvgPicture(kiv::TCustomTree& Tree, const TWholePicture& Picture, const QString& FileName);

// Picture as a PDF file at 96 pixels an inch: one page of its size, or with
// Pages pages of PageSize (10 mm margins) that overlap a little, in reading
// order (rows from the top, each from the left).
void SavePdfPicture(kiv::TCustomTree& Tree, const TWholePicture& Picture, const QString& FileName, bool Pages,
                    QPageSize::PageSizeId PageSize);

// How many parts of Part pixels, each overlapping the one before by
// Overlap, cover Length pixels.
int PartsAlong(double Length, int Part, int Overlap);

}  // namespace kivtree
