/* DrawArea: the raster canvas (CDrawArea_*).
 *
 * Colours are 32-bit words 0xAARRGGBB whose top byte is transparency
 * (0 opaque, 0xff fully transparent); 0xff000000 is Transparent. Wide texts
 * are zero-terminated UTF-16. The data of the in-memory outputs stay owned
 * by the canvas until its next in-memory output or its destruction. */
#ifndef PLOTWR_DRAW_AREA_H
#define PLOTWR_DRAW_AREA_H

#include "plotwr/export.h"

/* Gives C and C++ hosts a flat function interface to one raster canvas, held through an opaque
   handle that everything except CDrawArea_create takes as its first argument. A canvas is created,
   given a size or an image, drawn on or transformed, then encoded to a file or to memory, and
   finally destroyed. The colour functions return words of the same int type that the drawing
   functions accept as colours, so their results can be passed straight on. Text goes either
   directly onto the canvas or through a TTFText handle that is given back with CDrawArea_close.
   The in-memory outputs share one buffer per canvas, which CDrawArea_cacheOutput hands over to the
   process-wide cache. */
PLOTWR_OPAQUE(DrawArea)
PLOTWR_OPAQUE(TTFText)

#ifdef __cplusplus
typedef char16_t PlotwrWChar;
#else
/* C and C++ see different types here, which works because the functions have C linkage and their
   symbols carry no parameter types. A wchar_t string is not a substitute where wchar_t has 32
   bits, as on Linux, because its units are twice as wide. */
typedef unsigned short PlotwrWChar;
#endif

/* C linkage rules out overloading, so every variant needs a name of its own; hence the endings
   such as 2, 3, 4 and w. In plain C the macro expands to nothing. */
PLOTWR_EXTERN_C_BEGIN

/* Life, size, clip and pixels. */
PLOTWR_API DrawArea* CDrawArea_create(void);
/* Pointers obtained from the in-memory outputs dangle after this call, so copy the bytes or move
   them with CDrawArea_cacheOutput first. */
PLOTWR_API void CDrawArea_destroy(DrawArea* d);
PLOTWR_API void CDrawArea_enableVectorOutput(DrawArea* d);
PLOTWR_API void CDrawArea_initDynamicLayer(DrawArea* d);
PLOTWR_API void CDrawArea_removeDynamicLayer(DrawArea* d, bool keepSaved);
/* With transparency in the top byte, 0x00ffffff is opaque white and 0x80ff0000 a half transparent
   red. A conventional ARGB value with alpha 0xff for opaque would come out fully transparent here. */
PLOTWR_API void CDrawArea_setSize(DrawArea* d, int width, int height, int bgColor);
PLOTWR_API void CDrawArea_resize(DrawArea* d, int width, int height, int filter, double blur);
PLOTWR_API int CDrawArea_getWidth(DrawArea* d);
PLOTWR_API int CDrawArea_getHeight(DrawArea* d);
/* The last two arguments are edges, not a width and a height. */
PLOTWR_API void CDrawArea_setClipRect(DrawArea* d, int left, int top, int right, int bottom);
PLOTWR_API void CDrawArea_setBgColor(DrawArea* d, int color);
PLOTWR_API void CDrawArea_move(DrawArea* d, double dx, double dy, int bgColor, int filter,
                               double blur);
/* The origin is fractional because the middle of an even width falls between two pixels: columns 0
   to 99 are centred on 49.5. */
PLOTWR_API void CDrawArea_rotate(DrawArea* d, double angle, int bgColor, double originX,
                                 double originY, int filter, double blur);
PLOTWR_API void CDrawArea_hFlip(DrawArea* d);
PLOTWR_API void CDrawArea_vFlip(DrawArea* d);
/* The second canvas is the destination here, while in CDrawArea_merge and CDrawArea_tile it is the
   source. Both arguments have the same type, so the compiler does not notice a swap. */
PLOTWR_API void CDrawArea_clone(DrawArea* d, DrawArea* target, int x, int y, int alignment,
                                int newWidth, int newHeight, int filter, double blur);
PLOTWR_API void CDrawArea_pixel(DrawArea* d, int x, int y, int color);
/* 0xffffffff outside the canvas */
PLOTWR_API int CDrawArea_getPixel(DrawArea* d, int x, int y);
PLOTWR_API void CDrawArea_fill(DrawArea* d, int x, int y, int color);
/* The colour to paint comes before the border colour; both are plain ints, so a swapped pair still
   compiles. */
PLOTWR_API void CDrawArea_fill2(DrawArea* d, int x, int y, int color, int borderColor);

/* Lines and polygons. */
PLOTWR_API void CDrawArea_hline(DrawArea* d, int x1, int x2, int y, int color);
/* As in CDrawArea_hline, the range comes first and the fixed coordinate last: a line at x = 5 from
   y = 10 to y = 20 is passed as 10, 20, 5. */
PLOTWR_API void CDrawArea_vline(DrawArea* d, int y1, int y2, int x, int color);
PLOTWR_API void CDrawArea_line(DrawArea* d, double x1, double y1, double x2, double y2, int color,
                               int width);
/* Coordinates come as two parallel arrays, not as x, y pairs. The triangle (0,0), (10,0), (0,10)
   is x = {0, 10, 0} and y = {0, 0, 10}, with nx and ny both 3. */
PLOTWR_API void CDrawArea_polygon(DrawArea* d, const double* x, int nx, const double* y, int ny,
                                  int edgeColor, int fillColor);
PLOTWR_API void CDrawArea_polygon2(DrawArea* d, const int* x, int nx, const int* y, int ny,
                                   int edgeColor, int fillColor);

/* Shapes. */
PLOTWR_API void CDrawArea_arc(DrawArea* d, int cx, int cy, int rx, int ry, double startAngle,
                              double endAngle, int color);
/* Two corners are given, not a corner and a size. The shapes in this header take the edge colour
   before the fill colour, whereas meter functions such as CAngularMeter_addRing take the fill
   first, so check the order when moving code between them. */
PLOTWR_API void CDrawArea_rect(DrawArea* d, int x1, int y1, int x2, int y2, int edgeColor,
                               int fillColor, int raisedEffect);
PLOTWR_API void CDrawArea_surface(DrawArea* d, double x1, double y1, double x2, double y2,
                                  int depthX, int depthY, int edgeColor, int fillColor);
PLOTWR_API void CDrawArea_sector(DrawArea* d, int cx, int cy, int rx, int ry, double startAngle,
                                 double endAngle, int edgeColor, int fillColor);
/* The arguments match CDrawArea_sector up to the angles; the two depth offsets then sit in front
   of the colours, so a sector call cannot be extended by appending them at the end. */
PLOTWR_API void CDrawArea_cylinder(DrawArea* d, int cx, int cy, int rx, int ry, double startAngle,
                                   double endAngle, int depthX, int depthY, int edgeColor,
                                   int fillColor);
PLOTWR_API void CDrawArea_circle(DrawArea* d, int cx, int cy, int rx, int ry, int edgeColor,
                                 int fillColor);
/* The outer radii precede the inner ones, with x before y in both pairs: 50, 40, 25, 20 describes
   an outer ellipse of 50 by 40 around a hole of 25 by 20. */
PLOTWR_API void CDrawArea_ringSector(DrawArea* d, int cx, int cy, int rx, int ry, int innerRx,
                                     int innerRy, double startAngle, double endAngle,
                                     int edgeColor, int fillColor);
PLOTWR_API void CDrawArea_ring(DrawArea* d, int cx, int cy, int rx, int ry, int innerRx,
                               int innerRy, int edgeColor, int fillColor);

/* Text. */
PLOTWR_API TTFText* CDrawArea_text3w(DrawArea* d, const PlotwrWChar* text, const char* font,
                                     double fontSize);
PLOTWR_API TTFText* CDrawArea_text3(DrawArea* d, const char* text, const char* font,
                                    double fontSize);
/* The single size of CDrawArea_text3 is split into height and width, and a font index, an angle
   and a vertical flag are added. Like CDrawArea_text3 it takes no position or colour, since it
   returns a text handle. */
PLOTWR_API TTFText* CDrawArea_text4(DrawArea* d, const char* text, const char* font,
                                    int fontIndex, double fontHeight, double fontWidth,
                                    double angle, bool vertical);
PLOTWR_API TTFText* CDrawArea_text4w(DrawArea* d, const PlotwrWChar* text, const char* font,
                                     int fontIndex, double fontHeight, double fontWidth,
                                     double angle, bool vertical);
PLOTWR_API void CDrawArea_textw(DrawArea* d, const PlotwrWChar* text, const char* font,
                                double fontSize, int x, int y, int color);
PLOTWR_API void CDrawArea_text(DrawArea* d, const char* text, const char* font, double fontSize,
                               int x, int y, int color);
/* The one-call counterpart of CDrawArea_text4w: the same font arguments, followed by position,
   colour and alignment. It returns nothing, so there is no handle to close. */
PLOTWR_API void CDrawArea_text2w(DrawArea* d, const PlotwrWChar* text, const char* font,
                                 int fontIndex, double fontHeight, double fontWidth, double angle,
                                 bool vertical, int x, int y, int color, int alignment);
PLOTWR_API void CDrawArea_text2(DrawArea* d, const char* text, const char* font, int fontIndex,
                                double fontHeight, double fontWidth, double angle, bool vertical,
                                int x, int y, int color, int alignment);
/* The counterpart of the calls that return a TTFText. It needs the canvas as well as the handle,
   so close texts before destroying their canvas. */
PLOTWR_API void CDrawArea_close(DrawArea* d, TTFText* text);
/* The order is normal, bold, italic, bold italic; all four are plain strings, so a mix-up compiles
   silently. */
PLOTWR_API void CDrawArea_setDefaultFonts(DrawArea* d, const char* normal, const char* bold,
                                          const char* italic, const char* boldItalic);
PLOTWR_API void CDrawArea_setFontTable(DrawArea* d, int index, const char* font);
PLOTWR_API void CDrawArea_setAntiAliasText(DrawArea* d, int mode);

/* Merging and image input. */
PLOTWR_API void CDrawArea_merge(DrawArea* d, DrawArea* source, int x, int y, int alignment,
                                int transparency);
PLOTWR_API void CDrawArea_tile(DrawArea* d, DrawArea* source, int transparency);
PLOTWR_API void CDrawArea_setSearchPath(DrawArea* d, const char* path);
/* The loaders have no error text or code among their arguments, so the returned bool is what a
   caller has to test before going on. */
PLOTWR_API bool CDrawArea_loadGIF(DrawArea* d, const char* fileName);
PLOTWR_API bool CDrawArea_loadPNG(DrawArea* d, const char* fileName);
PLOTWR_API bool CDrawArea_loadJPG(DrawArea* d, const char* fileName);
PLOTWR_API bool CDrawArea_loadWMP(DrawArea* d, const char* fileName);
PLOTWR_API bool CDrawArea_load(DrawArea* d, const char* fileName);

/* Image transforms. */
PLOTWR_API void CDrawArea_rAffineTransform(DrawArea* d, double a, double b, double c, double e,
                                           double f, double g, int bgColor, int filter,
                                           double blur);
/* Takes the same argument list as CDrawArea_rAffineTransform, so calling one for the other
   compiles. The coefficients run a, b, c, e, f, g, because d is already the canvas. */
PLOTWR_API void CDrawArea_affineTransform(DrawArea* d, double a, double b, double c, double e,
                                          double f, double g, int bgColor, int filter,
                                          double blur);
PLOTWR_API void CDrawArea_sphereTransform(DrawArea* d, int xDiameter, int yDiameter, int bgColor,
                                          int filter, double blur);
/* A horizontal cylinder is round across its height and so needs a y diameter; the vertical one
   needs an x diameter. The triangle transforms pair the other way: vertical takes a height,
   horizontal a width. */
PLOTWR_API void CDrawArea_hCylinderTransform(DrawArea* d, int yDiameter, int bgColor, int filter,
                                             double blur);
PLOTWR_API void CDrawArea_vCylinderTransform(DrawArea* d, int xDiameter, int bgColor, int filter,
                                             double blur);
PLOTWR_API void CDrawArea_vTriangleTransform(DrawArea* d, int tHeight, int bgColor, int filter,
                                             double blur);
PLOTWR_API void CDrawArea_hTriangleTransform(DrawArea* d, int tWidth, int bgColor, int filter,
                                             double blur);
PLOTWR_API void CDrawArea_shearTransform(DrawArea* d, double xShear, double yShear, int bgColor,
                                         int filter, double blur);
PLOTWR_API void CDrawArea_waveTransform(DrawArea* d, int period, double amplitude,
                                        double direction, double startAngle, bool longitudinal,
                                        int bgColor, int filter, double blur);

/* Image output. */
PLOTWR_API bool CDrawArea_out(DrawArea* d, const char* fileName);
/* The bytes are lent, so the caller must not free them. Calling this and then CDrawArea_outPNG2 on
   the same canvas ends the life of the GIF bytes, so copy them in between if both are needed. */
PLOTWR_API bool CDrawArea_outGIF2(DrawArea* d, const char** data, int* length);
PLOTWR_API bool CDrawArea_outGIF(DrawArea* d, const char* fileName);
PLOTWR_API bool CDrawArea_outPNG2(DrawArea* d, const char** data, int* length);
PLOTWR_API bool CDrawArea_outPNG(DrawArea* d, const char* fileName);
PLOTWR_API bool CDrawArea_outJPG2(DrawArea* d, const char** data, int* length, int quality);
PLOTWR_API bool CDrawArea_outJPG(DrawArea* d, const char* fileName, int quality);
PLOTWR_API bool CDrawArea_outWMP2(DrawArea* d, const char** data, int* length);
PLOTWR_API bool CDrawArea_outWMP(DrawArea* d, const char* fileName);
PLOTWR_API bool CDrawArea_outBMP2(DrawArea* d, const char** data, int* length);
PLOTWR_API bool CDrawArea_outBMP(DrawArea* d, const char* fileName);
PLOTWR_API bool CDrawArea_outSVG(DrawArea* d, const char* fileName, const char* options);
/* Like every in-memory output: true with the bytes, false with a null
 * pointer and a length of 0. */
PLOTWR_API bool CDrawArea_outSVG2(DrawArea* d, const char** data, int* length,
                                  const char* options);
/* Moves the last in-memory output into the output cache under name, with one
 * reference that the caller releases with ZOzava_deRefCache (see
 * plotwr/output_cache.h); the canvas starts a new buffer. */
PLOTWR_API void CDrawArea_cacheOutput(DrawArea* d, const char* name);
/* The output settings from here to CDrawArea_setInterlace have no matching getters, so a caller
   changing one temporarily has to remember the value to put back. */
PLOTWR_API void CDrawArea_setPaletteMode(DrawArea* d, int mode);
PLOTWR_API void CDrawArea_setDitherMethod(DrawArea* d, int method);
PLOTWR_API void CDrawArea_setTransparentColor(DrawArea* d, int color);
PLOTWR_API void CDrawArea_setAntiAlias(DrawArea* d, bool shapes, int textMode);
PLOTWR_API void CDrawArea_setInterlace(DrawArea* d, bool interlace);
PLOTWR_API int CDrawArea_reduceColors(DrawArea* d, int colorCount, bool grey);

/* Colour words, palette and dynamic colours. */
PLOTWR_API void CDrawArea_setColorTable(DrawArea* d, const int* colors, int count, int offset);
PLOTWR_API int CDrawArea_getARGBColor(DrawArea* d, int color);
PLOTWR_API int CDrawArea_halfColor(DrawArea* d, int color);
PLOTWR_API int CDrawArea_adjustBrightness(DrawArea* d, int color, double factor);
/* The line functions have no dash argument; the pattern travels in the returned word, which is
   passed to them as the colour. */
PLOTWR_API int CDrawArea_dashLineColor(DrawArea* d, int color, int dashPattern);
/* There is no width argument, so the row length follows from the count and the height: 12 colours
   with a height of 3 make rows of 4. */
PLOTWR_API int CDrawArea_patternColor(DrawArea* d, const int* colors, int count, int height,
                                      int startX, int startY);
PLOTWR_API int CDrawArea_patternColor2(DrawArea* d, const char* fileName, int startX, int startY);
PLOTWR_API int CDrawArea_gradientColor(DrawArea* d, int startX, int startY, int endX, int endY,
                                       int startColor, int endColor);
PLOTWR_API int CDrawArea_gradientColor2(DrawArea* d, const int* colors, int count, double angle,
                                        double scale, int startX, int startY);
/* Without a count, the end of the list has to be recognisable from the array itself, so an array
   made for CDrawArea_gradientColor2 cannot simply be passed here. */
PLOTWR_API int CDrawArea_gradientColor2a(DrawArea* d, const int* colors, double angle,
                                         double scale, int startX, int startY);
PLOTWR_API int CDrawArea_linearGradientColor2(DrawArea* d, int startX, int startY, int endX,
                                              int endY, const int* colors, int count,
                                              bool periodic);
/* The two-colour form; the ending 2 marks the form that takes a colour array and its count. The
   same holds for the radial pair below. */
PLOTWR_API int CDrawArea_linearGradientColor(DrawArea* d, int startX, int startY, int endX,
                                             int endY, int startColor, int endColor,
                                             bool periodic);
PLOTWR_API int CDrawArea_radialGradientColor2(DrawArea* d, int cx, int cy, int rx, int ry,
                                              const int* colors, int count, bool periodic);
PLOTWR_API int CDrawArea_radialGradientColor(DrawArea* d, int cx, int cy, int rx, int ry,
                                             int startColor, int endColor, bool periodic);

/* New prototypes belong above this line; below it a C++ caller would look for a mangled name. */
PLOTWR_EXTERN_C_END

#endif
