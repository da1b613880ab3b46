// Canvas operations whose area is not written yet. Each does nothing and
// returns its failure value. Whoever builds an area moves that group's
// definitions into the area's own file and deletes them here; a primitive
// that has a vector form reports to svgSink from the day it is written.
#include "graphics/draw_area_impl.h"
#include "graphics/sub_draw_area.h"

// ---- Shapes: arcs, ellipses, boxes, shaded triangles, fills between lines ----
void DrawAreaImpl::arc(int, int, int, int, double, double, int) {}
void DrawAreaImpl::roundedRect(int, int, int, int, int, int, int, int, int, int, int) {}
void DrawAreaImpl::roundCorners(int, int, int, int, int) {}
void DrawAreaImpl::fanPolygon(DoubleArray, DoubleArray, int) {}
void DrawAreaImpl::alignedRect(double, double, double, double, int, int, int, int, bool) {}
void DrawAreaImpl::cylinder(int, int, int, int, double, double, int, int, int, int) {}
void DrawAreaImpl::ringSectorWithEdges(int, int, int, int, int, int, double, double, int, int, int,
                                       int, int, int) {}
void DrawAreaImpl::ringWithEdges(int, int, int, int, int, int, int, int, int, int, bool) {}
void DrawAreaImpl::shadedTriangle(double, double, double, double, double, double, double, double,
                                  double, int) {}
void DrawAreaImpl::fillBetween(bool, LineObj*, LineObj*, int, int, int, int, int, int, int, int) {}
void DrawAreaImpl::ringCore(int, int, int, int, int, int, int, int, int, bool) {}
void DrawAreaImpl::addSectorEdges(EdgeShape*, int, int, int, int, int, int, double, double, int, int,
                                  int, int) {}
void DrawAreaImpl::drawBox(int, int, int, int, int, int, int, int, int, int, int, int, int) {}
void DrawAreaImpl::fillTriangle(double, double, double, double, double, double, double, double,
                                double, int) {}
uint32_t DrawAreaImpl::edgeMask(double, double) { return 0; }

// ---- Text and fonts ----

// ---- Image output ----
bool DrawAreaImpl::out(const char*) { return false; }
MemBlock DrawAreaImpl::outGIF2() { return {}; }
bool DrawAreaImpl::outGIF2(const char** data, int* length) {
    if (data) *data = nullptr;
    if (length) *length = 0;
    return false;
}
bool DrawAreaImpl::outGIF(const char*) { return false; }
MemBlock DrawAreaImpl::outPNG2() { return {}; }
bool DrawAreaImpl::outPNG2(const char** data, int* length) {
    if (data) *data = nullptr;
    if (length) *length = 0;
    return false;
}
bool DrawAreaImpl::outPNG(const char*) { return false; }
MemBlock DrawAreaImpl::outJPG2(int) { return {}; }
bool DrawAreaImpl::outJPG2(const char** data, int* length, int) {
    if (data) *data = nullptr;
    if (length) *length = 0;
    return false;
}
bool DrawAreaImpl::outJPG(const char*, int) { return false; }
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
void DrawAreaImpl::cacheOutput(const char*) {}
int DrawAreaImpl::reduceColors(int, bool) { return 0; }

// ---- Image input ----
bool DrawAreaImpl::loadGIF(const char*) { return false; }
bool DrawAreaImpl::loadPNG(const char*) { return false; }
bool DrawAreaImpl::loadJPG(const char*) { return false; }
bool DrawAreaImpl::loadWMP(const char*) { return false; }
bool DrawAreaImpl::load(const char*) { return false; }

// ---- Transforms and whole-canvas operations (resampling filters, blocks, merges) ----
void DrawAreaImpl::resize(int, int, int, double) {}
void DrawAreaImpl::dropShadow(int, int, int, int, int) {}
void DrawAreaImpl::rotate(double, int, double, double, int, double) {}
void DrawAreaImpl::hFlip() {}
void DrawAreaImpl::vFlip() {}
void DrawAreaImpl::clone(DrawArea*, int, int, int, int, int, int, double) {}
int DrawAreaImpl::getPixel(double, double, int, double, double) { return int(kTransparent); }
void DrawAreaImpl::putPixels(IntArray, int, int, int) {}
void DrawAreaImpl::merge(DrawArea*, int, int, int, int) {}
void DrawAreaImpl::rAffineTransform(double, double, double, double, double, double, int, int,
                                    double) {}
void DrawAreaImpl::sphereTransform(int, int, int, int, double) {}
void DrawAreaImpl::hCylinderTransform(int, int, int, double) {}
void DrawAreaImpl::vCylinderTransform(int, int, int, double) {}
void DrawAreaImpl::vTriangleTransform(int, int, int, double) {}
void DrawAreaImpl::hTriangleTransform(int, int, int, double) {}
void DrawAreaImpl::waveTransform(int, double, double, double, bool, int, int, double) {}
double DrawAreaImpl::resampleSupport(int) { return 1.0; }
void SubDrawArea::commitAtAngle(int, int, double, double, double) {}

// ---- SVG ----
DrawSVG* createDrawSVG(DrawArea*) { return nullptr; }
