// CDrawArea_* functions of the drawing primitives, text, transforms, image
// input and output and the dynamic colour factories. Forwarders only: the
// behaviour lives in the canvas's files of each area.
#include "api/c_guard.h"
#include "core/runtime/out_parameters.h"
#include "graphics/draw_area.h"
#include "plotwr.h"

namespace {
// Fallback result of the colour factories at the end of the file. The bit pattern does not fit a
// positive 32-bit int, so the cast makes it negative: 0xff000000 becomes -16777216. Callers that
// compare it as a signed number must expect that.
constexpr int kTransparent = int(0xff000000u);

// The failure state of the out-parameter forms, written before the call.
bool noOutput(const char** data, int* length) {
    // Each pointer is tested by itself, so a caller may leave out either one and still have the
    // other cleared.
    if (data) *data = nullptr;
    if (length) *length = 0;
    // The constant false lets one expression both clear the outputs and supply the result, which
    // is how the in-memory output functions use it on their null path and as the guard's fallback.
    return false;
}
}  // namespace

// ---- Whole-canvas operations and transforms ----
PLOTWR_API void CDrawArea_resize(DrawArea* d, int width, int height, int filter, double blur) {
    if (!d) return;
    // With no return value, a failed resize is not reported to the caller through this function.
    // The same holds for the other void forwarders here.
    PLOTWR_GUARD_VOID(d->resize(width, height, filter, blur));
}
PLOTWR_API void CDrawArea_rotate(DrawArea* d, double angle, int bgColor, double originX,
                                 double originY, int filter, double blur) {
    if (!d) return;
    PLOTWR_GUARD_VOID(d->rotate(angle, bgColor, originX, originY, filter, blur));
}
PLOTWR_API void CDrawArea_hFlip(DrawArea* d) {
    if (!d) return;
    PLOTWR_GUARD_VOID(d->hFlip());
}
PLOTWR_API void CDrawArea_vFlip(DrawArea* d) {
    if (!d) return;
    PLOTWR_GUARD_VOID(d->vFlip());
}
PLOTWR_API void CDrawArea_clone(DrawArea* d, DrawArea* target, int x, int y, int alignment,
                                int newWidth, int newHeight, int filter, double blur) {
    if (!d) return;
    // Only d is tested; target goes on as given. The canvas being called is the one copied from
    // and target is the one written to, the reverse of merge, where the other canvas is the
    // source.
    PLOTWR_GUARD_VOID(d->clone(target, x, y, alignment, newWidth, newHeight, filter, blur));
}
PLOTWR_API void CDrawArea_merge(DrawArea* d, DrawArea* source, int x, int y, int alignment,
                                int transparency) {
    if (!d) return;
    PLOTWR_GUARD_VOID(d->merge(source, x, y, alignment, transparency));
}
PLOTWR_API void CDrawArea_tile(DrawArea* d, DrawArea* source, int transparency) {
    if (!d) return;
    // Takes no position or alignment, unlike merge, so the placement of source is left wholly to
    // tile.
    PLOTWR_GUARD_VOID(d->tile(source, transparency));
}
PLOTWR_API void CDrawArea_rAffineTransform(DrawArea* d, double a, double b, double c, double e,
                                           double f, double g, int bgColor, int filter,
                                           double blur) {
    if (!d) return;
    // The coefficients are named a, b, c, e, f, g because d is already the canvas. No coefficient
    // is left out: e is the fourth of six and g is the sixth, and they must stay in this order.
    PLOTWR_GUARD_VOID(d->rAffineTransform(a, b, c, e, f, g, bgColor, filter, blur));
}
PLOTWR_API void CDrawArea_affineTransform(DrawArea* d, double a, double b, double c, double e,
                                          double f, double g, int bgColor, int filter,
                                          double blur) {
    if (!d) return;
    // Same argument list as rAffineTransform, so calling one in place of the other would compile
    // without a warning. Keep the member name in step with the function name.
    PLOTWR_GUARD_VOID(d->affineTransform(a, b, c, e, f, g, bgColor, filter, blur));
}
PLOTWR_API void CDrawArea_sphereTransform(DrawArea* d, int xDiameter, int yDiameter, int bgColor,
                                          int filter, double blur) {
    if (!d) return;
    PLOTWR_GUARD_VOID(d->sphereTransform(xDiameter, yDiameter, bgColor, filter, blur));
}
PLOTWR_API void CDrawArea_hCylinderTransform(DrawArea* d, int yDiameter, int bgColor, int filter,
                                             double blur) {
    if (!d) return;
    // The horizontal form takes a y diameter and the vertical form an x diameter. Both are plain
    // ints, so only the names show which one is meant.
    PLOTWR_GUARD_VOID(d->hCylinderTransform(yDiameter, bgColor, filter, blur));
}
PLOTWR_API void CDrawArea_vCylinderTransform(DrawArea* d, int xDiameter, int bgColor, int filter,
                                             double blur) {
    if (!d) return;
    PLOTWR_GUARD_VOID(d->vCylinderTransform(xDiameter, bgColor, filter, blur));
}
PLOTWR_API void CDrawArea_vTriangleTransform(DrawArea* d, int tHeight, int bgColor, int filter,
                                             double blur) {
    if (!d) return;
    // The vertical triangle is given a height and the horizontal one a width, the same pairing of
    // direction and size as in the two cylinder calls.
    PLOTWR_GUARD_VOID(d->vTriangleTransform(tHeight, bgColor, filter, blur));
}
PLOTWR_API void CDrawArea_hTriangleTransform(DrawArea* d, int tWidth, int bgColor, int filter,
                                             double blur) {
    if (!d) return;
    PLOTWR_GUARD_VOID(d->hTriangleTransform(tWidth, bgColor, filter, blur));
}
PLOTWR_API void CDrawArea_shearTransform(DrawArea* d, double xShear, double yShear, int bgColor,
                                         int filter, double blur) {
    if (!d) return;
    PLOTWR_GUARD_VOID(d->shearTransform(xShear, yShear, bgColor, filter, blur));
}
PLOTWR_API void CDrawArea_waveTransform(DrawArea* d, int period, double amplitude,
                                        double direction, double startAngle, bool longitudinal,
                                        int bgColor, int filter, double blur) {
    if (!d) return;
    // The flag stands between doubles and ints, and C++ converts silently among all three. A
    // misplaced argument here would therefore compile, so check the order by hand after any change
    // to the signature.
    PLOTWR_GUARD_VOID(
        d->waveTransform(period, amplitude, direction, startAngle, longitudinal, bgColor, filter, blur));
}

// ---- Lines and polygons ----
PLOTWR_API void CDrawArea_hline(DrawArea* d, int x1, int x2, int y, int color) {
    if (!d) return;
    // The two ends come first and the fixed coordinate third. With 10, 50, 20 this runs from x 10
    // to x 50 at y 20; the same numbers given to vline run from y 10 to y 50 at x 20.
    PLOTWR_GUARD_VOID(d->hline(x1, x2, y, color));
}
PLOTWR_API void CDrawArea_vline(DrawArea* d, int y1, int y2, int x, int color) {
    if (!d) return;
    PLOTWR_GUARD_VOID(d->vline(y1, y2, x, color));
}
PLOTWR_API void CDrawArea_line(DrawArea* d, double x1, double y1, double x2, double y2, int color,
                               int width) {
    if (!d) return;
    PLOTWR_GUARD_VOID(d->line(x1, y1, x2, y2, color, width));
}
PLOTWR_API void CDrawArea_polygon(DrawArea* d, const double* x, int nx, const double* y, int ny,
                                  int edgeColor, int fillColor) {
    if (!d) return;
    // Each coordinate array carries its own count, and the two are not compared here, so unequal
    // lengths reach the canvas as they are.
    PLOTWR_GUARD_VOID(d->polygon(DoubleArray(x, nx), DoubleArray(y, ny), edgeColor, fillColor));
}
PLOTWR_API void CDrawArea_polygon2(DrawArea* d, const int* x, int nx, const int* y, int ny,
                                   int edgeColor, int fillColor) {
    if (!d) return;
    // C has no overloading, so the integer form needs its own exported name. Inside, both forms
    // call polygon, and the array type, IntArray or DoubleArray, picks the overload.
    PLOTWR_GUARD_VOID(d->polygon(IntArray(x, nx), IntArray(y, ny), edgeColor, fillColor));
}

// ---- Shapes ----
PLOTWR_API void CDrawArea_arc(DrawArea* d, int cx, int cy, int rx, int ry, double startAngle,
                              double endAngle, int color) {
    if (!d) return;
    // An arc takes a single colour, while the closed shapes below take an edge colour followed by
    // a fill colour.
    PLOTWR_GUARD_VOID(d->arc(cx, cy, rx, ry, startAngle, endAngle, color));
}
PLOTWR_API void CDrawArea_rect(DrawArea* d, int x1, int y1, int x2, int y2, int edgeColor,
                               int fillColor, int raisedEffect) {
    if (!d) return;
    // The two corners are passed on as given, with no swap here when x1 is greater than x2 or y1
    // is greater than y2.
    PLOTWR_GUARD_VOID(d->rect(x1, y1, x2, y2, edgeColor, fillColor, raisedEffect));
}
PLOTWR_API void CDrawArea_surface(DrawArea* d, double x1, double y1, double x2, double y2,
                                  int depthX, int depthY, int edgeColor, int fillColor) {
    if (!d) return;
    PLOTWR_GUARD_VOID(d->surface(x1, y1, x2, y2, depthX, depthY, edgeColor, fillColor));
}
PLOTWR_API void CDrawArea_sector(DrawArea* d, int cx, int cy, int rx, int ry, double startAngle,
                                 double endAngle, int edgeColor, int fillColor) {
    if (!d) return;
    PLOTWR_GUARD_VOID(d->sector(cx, cy, rx, ry, startAngle, endAngle, edgeColor, fillColor));
}
PLOTWR_API void CDrawArea_cylinder(DrawArea* d, int cx, int cy, int rx, int ry, double startAngle,
                                   double endAngle, int depthX, int depthY, int edgeColor,
                                   int fillColor) {
    if (!d) return;
    // Takes the arguments of sector with two depths put in after the angles, so the colours move
    // from seventh and eighth place to ninth and tenth.
    PLOTWR_GUARD_VOID(
        d->cylinder(cx, cy, rx, ry, startAngle, endAngle, depthX, depthY, edgeColor, fillColor));
}
PLOTWR_API void CDrawArea_circle(DrawArea* d, int cx, int cy, int rx, int ry, int edgeColor,
                                 int fillColor) {
    if (!d) return;
    PLOTWR_GUARD_VOID(d->circle(cx, cy, rx, ry, edgeColor, fillColor));
}
PLOTWR_API void CDrawArea_ringSector(DrawArea* d, int cx, int cy, int rx, int ry, int innerRx,
                                     int innerRy, double startAngle, double endAngle,
                                     int edgeColor, int fillColor) {
    if (!d) return;
    // The outer radii come before the inner ones: with 50, 40, 30, 20 after the centre, the outer
    // pair is 50 by 40 and the inner pair 30 by 20. No check is made here that the inner pair is
    // smaller.
    PLOTWR_GUARD_VOID(d->ringSector(cx, cy, rx, ry, innerRx, innerRy, startAngle, endAngle,
                                    edgeColor, fillColor));
}
PLOTWR_API void CDrawArea_ring(DrawArea* d, int cx, int cy, int rx, int ry, int innerRx,
                               int innerRy, int edgeColor, int fillColor) {
    if (!d) return;
    PLOTWR_GUARD_VOID(d->ring(cx, cy, rx, ry, innerRx, innerRy, edgeColor, fillColor));
}

// ---- Text ----
PLOTWR_API TTFText* CDrawArea_text3w(DrawArea* d, const PlotwrWChar* text, const char* font,
                                     double fontSize) {
    if (!d) return {};
    // The w forms take PlotwrWChar text and the others char text; the font name is char in both. C
    // needs separate names for them, and each must forward to the member with the same suffix.
    return PLOTWR_GUARD(static_cast<TTFText*>(nullptr), d->text3w(text, font, fontSize));
}
PLOTWR_API TTFText* CDrawArea_text3(DrawArea* d, const char* text, const char* font,
                                    double fontSize) {
    if (!d) return {};
    return PLOTWR_GUARD(static_cast<TTFText*>(nullptr), d->text3(text, font, fontSize));
}
PLOTWR_API TTFText* CDrawArea_text4(DrawArea* d, const char* text, const char* font,
                                    int fontIndex, double fontHeight, double fontWidth,
                                    double angle, bool vertical) {
    if (!d) return {};
    // Returns a text object instead of drawing at a position, so no coordinates or colour are
    // asked for here. Null means that the canvas was null or the call failed.
    return PLOTWR_GUARD(static_cast<TTFText*>(nullptr),
                        d->text4(text, font, fontIndex, fontHeight, fontWidth, angle, vertical));
}
PLOTWR_API TTFText* CDrawArea_text4w(DrawArea* d, const PlotwrWChar* text, const char* font,
                                     int fontIndex, double fontHeight, double fontWidth,
                                     double angle, bool vertical) {
    if (!d) return {};
    return PLOTWR_GUARD(static_cast<TTFText*>(nullptr),
                        d->text4w(text, font, fontIndex, fontHeight, fontWidth, angle, vertical));
}
PLOTWR_API void CDrawArea_textw(DrawArea* d, const PlotwrWChar* text, const char* font,
                                double fontSize, int x, int y, int color) {
    if (!d) return;
    // Position and colour arrive with the text, and no object is returned, so the caller has
    // nothing to pass to close afterwards.
    PLOTWR_GUARD_VOID(d->textw(text, font, fontSize, x, y, color));
}
PLOTWR_API void CDrawArea_text(DrawArea* d, const char* text, const char* font, double fontSize,
                               int x, int y, int color) {
    if (!d) return;
    PLOTWR_GUARD_VOID(d->text(text, font, fontSize, x, y, color));
}
PLOTWR_API void CDrawArea_text2w(DrawArea* d, const PlotwrWChar* text, const char* font,
                                 int fontIndex, double fontHeight, double fontWidth, double angle,
                                 bool vertical, int x, int y, int color, int alignment) {
    if (!d) return;
    // Font height comes before font width, and x, y, colour and alignment follow the vertical
    // flag. The same order is used by text2, so the pair should be changed together.
    PLOTWR_GUARD_VOID(d->text2w(text, font, fontIndex, fontHeight, fontWidth, angle, vertical, x,
                                y, color, alignment));
}
PLOTWR_API void CDrawArea_text2(DrawArea* d, const char* text, const char* font, int fontIndex,
                                double fontHeight, double fontWidth, double angle, bool vertical,
                                int x, int y, int color, int alignment) {
    if (!d) return;
    PLOTWR_GUARD_VOID(d->text2(text, font, fontIndex, fontHeight, fontWidth, angle, vertical, x,
                               y, color, alignment));
}
PLOTWR_API void CDrawArea_close(DrawArea* d, TTFText* text) {
    if (!d) return;
    // Takes a text object such as text3 or text4 returns. The pointer is not tested here, so a
    // null from a failed text call goes on to the canvas.
    PLOTWR_GUARD_VOID(d->close(text));
}
PLOTWR_API void CDrawArea_setDefaultFonts(DrawArea* d, const char* normal, const char* bold,
                                          const char* italic, const char* boldItalic) {
    if (!d) return;
    // All four names have the same type, so only their order tells them apart: normal, bold,
    // italic, bold italic.
    PLOTWR_GUARD_VOID(d->setDefaultFonts(normal, bold, italic, boldItalic));
}
PLOTWR_API void CDrawArea_setFontTable(DrawArea* d, int index, const char* font) {
    if (!d) return;
    PLOTWR_GUARD_VOID(d->setFontTable(index, font));
}

// ---- Image input ----
PLOTWR_API bool CDrawArea_loadGIF(DrawArea* d, const char* fileName) {
    if (!d) return {};
    // The result false has three sources that a caller cannot tell apart: a null canvas, a failure
    // caught by the guard, and false returned by the loader itself. The other load functions
    // answer in the same way.
    return PLOTWR_GUARD(false, d->loadGIF(fileName));
}
PLOTWR_API bool CDrawArea_loadPNG(DrawArea* d, const char* fileName) {
    if (!d) return {};
    return PLOTWR_GUARD(false, d->loadPNG(fileName));
}
PLOTWR_API bool CDrawArea_loadJPG(DrawArea* d, const char* fileName) {
    if (!d) return {};
    return PLOTWR_GUARD(false, d->loadJPG(fileName));
}
PLOTWR_API bool CDrawArea_loadWMP(DrawArea* d, const char* fileName) {
    if (!d) return {};
    return PLOTWR_GUARD(false, d->loadWMP(fileName));
}
PLOTWR_API bool CDrawArea_load(DrawArea* d, const char* fileName) {
    if (!d) return {};
    // Takes the same arguments as the loaders above but names no format, so the choice of decoder
    // is left to the canvas.
    return PLOTWR_GUARD(false, d->load(fileName));
}

// ---- Image output ----
PLOTWR_API bool CDrawArea_out(DrawArea* d, const char* fileName) {
    if (!d) return {};
    return PLOTWR_GUARD(false, d->out(fileName));
}
PLOTWR_API bool CDrawArea_outGIF2(DrawArea* d, const char** data, int* length) {
    // A null canvas still clears the outputs, so the caller does not go on to read a stale pointer
    // or length after a false result.
    if (!d) return noOutput(data, length);
    // The first argument supplies both the cleared outputs and the false result for a failed call.
    // The commas inside the two calls do not split the macro's arguments, because they stand
    // within parentheses.
    return PLOTWR_GUARD(noOutput(data, length), d->outGIF2(data, length));
}
PLOTWR_API bool CDrawArea_outGIF(DrawArea* d, const char* fileName) {
    if (!d) return {};
    return PLOTWR_GUARD(false, d->outGIF(fileName));
}
PLOTWR_API bool CDrawArea_outPNG2(DrawArea* d, const char** data, int* length) {
    if (!d) return noOutput(data, length);
    return PLOTWR_GUARD(noOutput(data, length), d->outPNG2(data, length));
}
PLOTWR_API bool CDrawArea_outPNG(DrawArea* d, const char* fileName) {
    if (!d) return {};
    return PLOTWR_GUARD(false, d->outPNG(fileName));
}
PLOTWR_API bool CDrawArea_outJPG2(DrawArea* d, const char** data, int* length, int quality) {
    if (!d) return noOutput(data, length);
    // Quality is passed on without a range check here, both in this form and in the file form.
    return PLOTWR_GUARD(noOutput(data, length), d->outJPG2(data, length, quality));
}
PLOTWR_API bool CDrawArea_outJPG(DrawArea* d, const char* fileName, int quality) {
    if (!d) return {};
    return PLOTWR_GUARD(false, d->outJPG(fileName, quality));
}
PLOTWR_API bool CDrawArea_outWMP2(DrawArea* d, const char** data, int* length) {
    if (!d) return noOutput(data, length);
    return PLOTWR_GUARD(noOutput(data, length), d->outWMP2(data, length));
}
PLOTWR_API bool CDrawArea_outWMP(DrawArea* d, const char* fileName) {
    if (!d) return {};
    return PLOTWR_GUARD(false, d->outWMP(fileName));
}
PLOTWR_API bool CDrawArea_outBMP2(DrawArea* d, const char** data, int* length) {
    if (!d) return noOutput(data, length);
    return PLOTWR_GUARD(noOutput(data, length), d->outBMP2(data, length));
}
PLOTWR_API bool CDrawArea_outBMP(DrawArea* d, const char* fileName) {
    if (!d) return {};
    return PLOTWR_GUARD(false, d->outBMP(fileName));
}
PLOTWR_API bool CDrawArea_outSVG(DrawArea* d, const char* fileName, const char* options) {
    if (!d) return {};
    return PLOTWR_GUARD(false, d->outSVG(fileName, options));
}
PLOTWR_API bool CDrawArea_outSVG2(DrawArea* d, const char** data, int* length,
                                  const char* options) {
    if (!d) return noOutput(data, length);
    // The member returns a MemBlock and does not fill the pointers itself, so a helper unpacks it.
    // A failed call yields an empty MemBlock, which takes the same path through the helper as a
    // real one. Only the rendering is guarded; the unpacking happens outside the guard.
    return ulm::blockToOutParameters(PLOTWR_GUARD(MemBlock(), d->outSVG2(options)), data, length);
}
PLOTWR_API void CDrawArea_cacheOutput(DrawArea* d, const char* name) {
    if (!d) return;
    PLOTWR_GUARD_VOID(d->cacheOutput(name));
}
PLOTWR_API int CDrawArea_reduceColors(DrawArea* d, int colorCount, bool grey) {
    if (!d) return {};
    // Zero stands for both a null canvas and a failed call.
    return PLOTWR_GUARD(0, d->reduceColors(colorCount, grey));
}

// ---- Dynamic colour factories ----
PLOTWR_API int CDrawArea_dashLineColor(DrawArea* d, int color, int dashPattern) {
    if (!d) return {};
    // Factory results are ints, so they fit wherever a drawing call takes a colour. On failure the
    // caller gets kTransparent and can still pass it on as a colour; a null canvas gives 0
    // instead.
    return PLOTWR_GUARD(kTransparent, d->dashLineColor(color, dashPattern));
}
PLOTWR_API int CDrawArea_patternColor(DrawArea* d, const int* colors, int count, int height,
                                      int startX, int startY) {
    if (!d) return {};
    // The count is the length of the whole colour array, not of one row; height goes along
    // separately and is not checked against it here.
    return PLOTWR_GUARD(kTransparent,
                        d->patternColor(IntArray(colors, count), height, startX, startY));
}
PLOTWR_API int CDrawArea_patternColor2(DrawArea* d, const char* fileName, int startX, int startY) {
    if (!d) return {};
    return PLOTWR_GUARD(kTransparent, d->patternColor2(fileName, startX, startY));
}
PLOTWR_API int CDrawArea_gradientColor(DrawArea* d, int startX, int startY, int endX, int endY,
                                       int startColor, int endColor) {
    if (!d) return {};
    return PLOTWR_GUARD(kTransparent,
                        d->gradientColor(startX, startY, endX, endY, startColor, endColor));
}
PLOTWR_API int CDrawArea_gradientColor2(DrawArea* d, const int* colors, int count, double angle,
                                        double scale, int startX, int startY) {
    if (!d) return {};
    // Pointer and count are joined into an IntArray, so the canvas knows where the colour list
    // ends.
    return PLOTWR_GUARD(kTransparent,
                        d->gradientColor2(IntArray(colors, count), angle, scale, startX, startY));
}
PLOTWR_API int CDrawArea_gradientColor2a(DrawArea* d, const int* colors, double angle,
                                         double scale, int startX, int startY) {
    if (!d) return {};
    // No count is passed in this form, so the canvas has only the pointer to go by. The array must
    // mark its own extent in the way gradientColor2a expects; a list meant for gradientColor2 may
    // not.
    return PLOTWR_GUARD(kTransparent, d->gradientColor2a(colors, angle, scale, startX, startY));
}
PLOTWR_API int CDrawArea_linearGradientColor2(DrawArea* d, int startX, int startY, int endX,
                                              int endY, const int* colors, int count,
                                              bool periodic) {
    if (!d) return {};
    // The C signature has one argument more than the member, since colors and count merge into one
    // IntArray. Here the list comes after the coordinates, whereas gradientColor2 has it first.
    return PLOTWR_GUARD(kTransparent, d->linearGradientColor2(startX, startY, endX, endY,
                                                              IntArray(colors, count), periodic));
}
PLOTWR_API int CDrawArea_linearGradientColor(DrawArea* d, int startX, int startY, int endX,
                                             int endY, int startColor, int endColor,
                                             bool periodic) {
    if (!d) return {};
    return PLOTWR_GUARD(kTransparent, d->linearGradientColor(startX, startY, endX, endY,
                                                             startColor, endColor, periodic));
}
PLOTWR_API int CDrawArea_radialGradientColor2(DrawArea* d, int cx, int cy, int rx, int ry,
                                              const int* colors, int count, bool periodic) {
    if (!d) return {};
    // The four ints are the centre followed by the two radii, not two end points as in the linear
    // form. Both accept four ints before the colours, so mixing them up would still compile.
    return PLOTWR_GUARD(kTransparent,
                        d->radialGradientColor2(cx, cy, rx, ry, IntArray(colors, count), periodic));
}
PLOTWR_API int CDrawArea_radialGradientColor(DrawArea* d, int cx, int cy, int rx, int ry,
                                             int startColor, int endColor, bool periodic) {
    if (!d) return {};
    // The two-colour form needs no array and passes its colours as plain ints, start before end,
    // with the periodic flag last as in the list form.
    return PLOTWR_GUARD(kTransparent,
                        d->radialGradientColor(cx, cy, rx, ry, startColor, endColor, periodic));
}
