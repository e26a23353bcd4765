#pragma once
// Loading diagrams for kivtree and drawing them into picture files: bitmaps,
// or SVG documents.
#include <QByteArray>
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

// Replaces Tree's diagram by a file's: a stored-form diagram when its first
// line is an "object" header, else an indented text tree; kiv::EFileError
// when it cannot be read and kiv::EReadError naming the file when it holds no
// text or a malformed diagram, both leaving the tree as it was.
void LoadDiagram(kiv::TCustomTree& Tree, const QString& FileName);
// The same from a file's bytes; kiv::EReadError without a file name.
void LoadDiagramBytes(kiv::TCustomTree& Tree, const QByteArray& Bytes);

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
