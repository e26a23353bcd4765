#pragma once
// Drawing diagrams into kivtree's output: bitmaps, a folder of tiles, SVG
// documents or PDF files.
#include <QString>
#include <functional>
#include <optional>

#include "KivTreePicture.h"

namespace kiv {
class TCustomTree;
}

namespace kivtree {

// Whether the name ends in .png, .bmp, .jpg, .jpeg, .svg or .pdf (any case).
bool IsPictureFile(const QString& FileName);
// Whether the name ends in .pdf (any case).
bool IsPdfFile(const QString& FileName);

// Refuses (kiv::EFileError) an output whose folder is missing or not
// writable, before any work is done for it.
void CheckOutputFolder(const QString& FileName);

// Told of each step of a long piece of work as it begins.
using TStepEvent = std::function<void(const QString& Step)>;

// The whole diagram (its TotalBounds) at Options.Zoom, 100 % when not given:
// into Options.TilesFolder when given, else into FileName, a bitmap (refused
// when a side would be over 16384 pixels), an SVG document or a PDF file by
// its extension. kiv::EKivError when the diagram is empty or too large.
void SaveWholePicture(kiv::TCustomTree& Tree, const QString& FileName, const TPictureOptions& Options,
                      const TStepEvent& OnStep = {});

// A Width x Height view of the diagram scrolled by the view offsets, at
// ZoomPercent (100 when not given).
void SaveViewPicture(kiv::TCustomTree& Tree, const QString& FileName, int Width, int Height, int OffsetX,
                     int OffsetY, std::optional<double> ZoomPercent);

}  // namespace kivtree
