#pragma once
// Drawing diagrams into kivtree's picture files: bitmaps, or SVG documents.
#include <QString>
#include <functional>
#include <optional>

namespace kiv {
class TCustomTree;
}

namespace kivtree {

// Whether the name ends in .png, .bmp, .jpg, .jpeg or .svg (any case).
bool IsPictureFile(const QString& FileName);

// Refuses (kiv::EFileError) an output whose folder is missing or not
// writable, before any work is done for it.
void CheckOutputFolder(const QString& FileName);

// Told of each step of a long piece of work as it begins.
using TStepEvent = std::function<void(const QString& Step)>;

// The whole diagram (its TotalBounds) at ZoomPercent, or at 100 % made
// smaller so that the longer side fits in 4096 pixels. kiv::EKivError when
// the diagram is empty or the picture would be too large.
void SaveWholePicture(kiv::TCustomTree& Tree, const QString& FileName, std::optional<double> ZoomPercent,
                      const TStepEvent& OnStep = {});

// A Width x Height view of the diagram scrolled by the view offsets, at
// ZoomPercent (100 when not given).
void SaveViewPicture(kiv::TCustomTree& Tree, const QString& FileName, int Width, int Height, int OffsetX,
                     int OffsetY, std::optional<double> ZoomPercent);

}  // namespace kivtree
