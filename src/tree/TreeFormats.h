#pragma once
// Formats a tree owns and its elements read: the expand/collapse boxes, hot
// tracking, the page and the grid.
#include "TreeCrossBox.h"
#include "TreeGrid.h"
#include "TreeHotTrack.h"
#include "TreePage.h"
