// The drawable icon of legend keys and mark-up images ("<*img=@@n*>"), for
// the folders above the graphics engine.
#pragma once

#include "graphics/canvas/shape.h"
