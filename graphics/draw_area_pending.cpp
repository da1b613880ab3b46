// Canvas operations whose area is not written yet. Each does nothing and
// returns its failure value. Whoever builds an area moves that group's
// definitions into the area's own file and deletes them here; a primitive
// that has a vector form reports to svgSink from the day it is written.
#include "graphics/draw_area_impl.h"
#include "graphics/sub_draw_area.h"


// ---- Text and fonts ----

// ---- Image output: GIF, WBMP, BMP and SVG ----
MemBlock DrawAreaImpl::outGIF2() { return {}; }
bool DrawAreaImpl::outGIF2(const char** data, int* length) {
    if (data) *data = nullptr;
    if (length) *length = 0;
    return false;
}
bool DrawAreaImpl::outGIF(const char*) { return false; }
MemBlock DrawAreaImpl::outWMP2() { return {}; }
bool DrawAreaImpl::outWMP2(const char** data, int* length) {
    if (data) *data = nullptr;
    if (length) *length = 0;
    return false;
}
bool DrawAreaImpl::outWMP(const char*) { return false; }
MemBlock DrawAreaImpl::outBMP2() { return {}; }
bool DrawAreaImpl::outBMP2(const char** data, int* length) {
    if (data) *data = nullptr;
    if (length) *length = 0;
    return false;
}
bool DrawAreaImpl::outBMP(const char*) { return false; }
bool DrawAreaImpl::outSVG(const char*, const char*) { return false; }
MemBlock DrawAreaImpl::outSVG2(const char*) { return {}; }

// ---- Image input: GIF, WBMP and the choice by extension ----
bool DrawAreaImpl::loadGIF(const char*) { return false; }
bool DrawAreaImpl::loadWMP(const char*) { return false; }
bool DrawAreaImpl::load(const char*) { return false; }


// ---- SVG ----
DrawSVG* createDrawSVG(DrawArea*) { return nullptr; }
