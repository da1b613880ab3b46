// The canvas's font table.
#include "graphics/canvas/draw_area_impl.h"

void DrawAreaImpl::setDefaultFonts(const char* normal, const char* bold, const char* italic,
                                   const char* boldItalic) {
    fontTable.setDefaultFonts(normal, bold, italic, boldItalic);
}

// Index and name go to fontTable as they are; its handling of a null name or an index outside its
// range applies here.
void DrawAreaImpl::setFontTable(int index, const char* font) { fontTable.setFontTable(index, font); }

const char* DrawAreaImpl::resolveFontName(const char* font) { return fontTable.resolveFontName(font); }
