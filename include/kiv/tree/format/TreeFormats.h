#pragma once
// Formats a tree owns and its elements read: the expand/collapse boxes, hot
// tracking, the page and the grid.
#include "kiv/tree/format/TreeCrossBox.h"
#include "kiv/tree/format/TreeGrid.h"
#include "kiv/tree/format/TreeHotTrack.h"
#include "kiv/tree/format/TreePage.h"
