// LineObj, the handle of a line that a layer or an axis mark has drawn. The
// interface itself sits in the graphics engine, whose fills between two
// lines read it; chart code includes it through here.
#pragma once

#include "graphics/line_obj.h"
