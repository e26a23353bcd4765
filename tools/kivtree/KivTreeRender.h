#pragma once
// Loading diagrams for kivtree and drawing them into picture files: bitmaps,
// or SVG documents.
#include <QString>
#include <optional>

namespace kiv {
class TCustomTree;
}

namespace kivtree {

// Whether the name ends in .png, .bmp, .jpg, .jpeg or .svg (any case).
bool IsPictureFile(const QString& FileName);

// Fills Tree from a file: a stored-form diagram when its first line is an
// "object" header, else an indented text tree.
void LoadDiagram(kiv::TCustomTree& Tree, const QString& FileName);

// The whole diagram (its TotalBounds) at ZoomPercent, or at 100 % made
// smaller so that the longer side fits in 4096 pixels. kiv::EKivError when
// the diagram is empty or the picture would be too large.
void SaveWholePicture(kiv::TCustomTree& Tree, const QString& FileName, std::optional<double> ZoomPercent);

// A Width x Height view of the diagram scrolled by the view offsets, at
// ZoomPercent (100 when not given).
void SaveViewPicture(kiv::TCustomTree& Tree, const QString& FileName, int Width, int Height, int OffsetX,
                     int OffsetY, std::optional<double> ZoomPercent);

}  // namespace kivtree
