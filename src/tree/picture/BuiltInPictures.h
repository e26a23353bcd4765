#pragma once
// The built-in node pictures (folders, computers, drives, check boxes, radio
// buttons, ...), drawn in code at their fixed sizes on a transparent ground.
#include <QImage>
#include <QSize>

#include "kiv/tree/base/TreeTypes.h"

namespace kiv {

// The size of a built-in picture; empty for tiNone, tiFolderOpenClose (which
// shows tiFolderOpen or tiFolderClose) and indices beyond the built-in ones.
QSize BuiltInPictureSize(TTreeNodeImageIndex Index);

// A new image of the built-in picture, premultiplied ARGB; a null image
// wherever BuiltInPictureSize is empty.
QImage BuiltInPicture(TTreeNodeImageIndex Index);

}  // namespace kiv
