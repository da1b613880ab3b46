// Script rows of DrawArea, the canvas. Where the interface holds several
// overloads under one name, the row takes the one over array views and
// MemBlock results, named by its function type.
#include "bridge/method_registry.h"
#include "graphics/draw_area.h"
#include "graphics/ttf_text.h"

namespace ulm {

// Puts the drawing canvas in reach of scripts: rows for making and sizing it, drawing on it,
// loading and transforming images, choosing colours and writing the result out. The create row is
// the only one bound as a plain function; the others act on a canvas that already exists, and
// destroy ends its use. Most member types are deduced, while overloaded names carry the wanted
// type as a second template argument. A row only records a name and a function, so no canvas is
// touched when this runs.
void registerDrawAreaRows() {
    // The maker is a function outside the class, unlike ArrayMath::create, so the script name
    // "DrawArea.create" has no DrawArea member of that name behind it here.
    addFunction("DrawArea.create", createDrawArea);
    addMethod<DrawArea>("DrawArea.destroy", &DrawArea::destroy);
    addMethod<DrawArea>("DrawArea.setSize", &DrawArea::setSize);
    addMethod<DrawArea>("DrawArea.resize", &DrawArea::resize);
    addMethod<DrawArea>("DrawArea.getWidth", &DrawArea::getWidth);
    addMethod<DrawArea>("DrawArea.getHeight", &DrawArea::getHeight);
    addMethod<DrawArea>("DrawArea.setClipRect", &DrawArea::setClipRect);
    addMethod<DrawArea>("DrawArea.setBgColor", &DrawArea::setBgColor);
    addMethod<DrawArea>("DrawArea.move", &DrawArea::move);
    addMethod<DrawArea>("DrawArea.rotate", &DrawArea::rotate);
    addMethod<DrawArea>("DrawArea.hFlip", &DrawArea::hFlip);
    addMethod<DrawArea>("DrawArea.vFlip", &DrawArea::vFlip);
    addMethod<DrawArea>("DrawArea.clone", &DrawArea::clone);
    // Three ints and no result: this type fixes which pixel member is bound, and getPixel on the
    // next row is fixed in the same way.
    addMethod<DrawArea, void(int, int, int)>("DrawArea.pixel", &DrawArea::pixel);
    // Takes two ints and returns one, so the value comes back as the call's own result.
    addMethod<DrawArea, int(int, int)>("DrawArea.getPixel", &DrawArea::getPixel);
    addMethod<DrawArea>("DrawArea.hline", &DrawArea::hline);
    addMethod<DrawArea>("DrawArea.vline", &DrawArea::vline);
    addMethod<DrawArea>("DrawArea.line", &DrawArea::line);
    addMethod<DrawArea>("DrawArea.arc", &DrawArea::arc);
    addMethod<DrawArea>("DrawArea.rect", &DrawArea::rect);
    // The two IntArray parameters come first, then two ints. Both arrays have the same type, so
    // swapping them in a call raises no type error.
    addMethod<DrawArea, void(IntArray, IntArray, int, int)>("DrawArea.polygon", &DrawArea::polygon);
    addMethod<DrawArea>("DrawArea.surface", &DrawArea::surface);
    addMethod<DrawArea>("DrawArea.sector", &DrawArea::sector);
    addMethod<DrawArea>("DrawArea.cylinder", &DrawArea::cylinder);
    addMethod<DrawArea>("DrawArea.circle", &DrawArea::circle);
    addMethod<DrawArea>("DrawArea.fill", &DrawArea::fill);
    addMethod<DrawArea>("DrawArea.fill2", &DrawArea::fill2);
    addMethod<DrawArea>("DrawArea.text", &DrawArea::text);
    addMethod<DrawArea>("DrawArea.text2", &DrawArea::text2);
    addMethod<DrawArea>("DrawArea.text3", &DrawArea::text3);
    addMethod<DrawArea>("DrawArea.text4", &DrawArea::text4);
    addMethod<DrawArea>("DrawArea.close", &DrawArea::close);
    addMethod<DrawArea>("DrawArea.merge", &DrawArea::merge);
    addMethod<DrawArea>("DrawArea.tile", &DrawArea::tile);
    addMethod<DrawArea>("DrawArea.setSearchPath", &DrawArea::setSearchPath);
    addMethod<DrawArea>("DrawArea.loadGIF", &DrawArea::loadGIF);
    addMethod<DrawArea>("DrawArea.loadPNG", &DrawArea::loadPNG);
    addMethod<DrawArea>("DrawArea.loadJPG", &DrawArea::loadJPG);
    addMethod<DrawArea>("DrawArea.loadWMP", &DrawArea::loadWMP);
    addMethod<DrawArea>("DrawArea.load", &DrawArea::load);
    // The leading r is part of the name: rAffineTransform and affineTransform are two members, and
    // a row that crossed them would still compile.
    addMethod<DrawArea>("DrawArea.rAffineTransform", &DrawArea::rAffineTransform);
    addMethod<DrawArea>("DrawArea.affineTransform", &DrawArea::affineTransform);
    addMethod<DrawArea>("DrawArea.sphereTransform", &DrawArea::sphereTransform);
    addMethod<DrawArea>("DrawArea.hCylinderTransform", &DrawArea::hCylinderTransform);
    addMethod<DrawArea>("DrawArea.vCylinderTransform", &DrawArea::vCylinderTransform);
    addMethod<DrawArea>("DrawArea.vTriangleTransform", &DrawArea::vTriangleTransform);
    addMethod<DrawArea>("DrawArea.hTriangleTransform", &DrawArea::hTriangleTransform);
    addMethod<DrawArea>("DrawArea.shearTransform", &DrawArea::shearTransform);
    addMethod<DrawArea>("DrawArea.waveTransform", &DrawArea::waveTransform);
    // out and the format-named rows after it are separate members; the ones ending in 2 further
    // down give their bytes back instead.
    addMethod<DrawArea>("DrawArea.out", &DrawArea::out);
    addMethod<DrawArea>("DrawArea.outGIF", &DrawArea::outGIF);
    addMethod<DrawArea>("DrawArea.outPNG", &DrawArea::outPNG);
    addMethod<DrawArea>("DrawArea.outJPG", &DrawArea::outJPG);
    addMethod<DrawArea>("DrawArea.outWMP", &DrawArea::outWMP);
    addMethod<DrawArea>("DrawArea.outBMP", &DrawArea::outBMP);
    // The empty parameter list with a MemBlock result selects the form that returns the image as a
    // value. The return type takes part in the match, so an overload returning something else is
    // passed over.
    addMethod<DrawArea, MemBlock()>("DrawArea.outGIF2", &DrawArea::outGIF2);
    addMethod<DrawArea, MemBlock()>("DrawArea.outPNG2", &DrawArea::outPNG2);
    // Of the image rows that return a MemBlock, this is the one with an int argument; copying the
    // MemBlock() type from its neighbours would ask for a different signature.
    addMethod<DrawArea, MemBlock(int)>("DrawArea.outJPG2", &DrawArea::outJPG2);
    addMethod<DrawArea, MemBlock()>("DrawArea.outWMP2", &DrawArea::outWMP2);
    addMethod<DrawArea, MemBlock()>("DrawArea.outBMP2", &DrawArea::outBMP2);
    addMethod<DrawArea>("DrawArea.setPaletteMode", &DrawArea::setPaletteMode);
    addMethod<DrawArea>("DrawArea.setDitherMethod", &DrawArea::setDitherMethod);
    addMethod<DrawArea>("DrawArea.setTransparentColor", &DrawArea::setTransparentColor);
    addMethod<DrawArea>("DrawArea.setAntiAliasText", &DrawArea::setAntiAliasText);
    addMethod<DrawArea>("DrawArea.setAntiAlias", &DrawArea::setAntiAlias);
    addMethod<DrawArea>("DrawArea.setInterlace", &DrawArea::setInterlace);
    // Takes the colours as an IntArray followed by one int, in that order.
    addMethod<DrawArea, void(IntArray, int)>("DrawArea.setColorTable", &DrawArea::setColorTable);
    addMethod<DrawArea>("DrawArea.getARGBColor", &DrawArea::getARGBColor);
    addMethod<DrawArea>("DrawArea.getARGBColor2", &DrawArea::getARGBColor2);
    addMethod<DrawArea>("DrawArea.dashLineColor", &DrawArea::dashLineColor);
    // Same function type as the BaseChart.patternColor row: an array, three ints, and an int
    // result. The two are bound separately, so a change of signature in either class needs its own
    // edit.
    addMethod<DrawArea, int(IntArray, int, int, int)>("DrawArea.patternColor", &DrawArea::patternColor);
    addMethod<DrawArea>("DrawArea.patternColor2", &DrawArea::patternColor2);
    addMethod<DrawArea>("DrawArea.gradientColor", &DrawArea::gradientColor);
    addMethod<DrawArea>("DrawArea.gradientColor2", &DrawArea::gradientColor2);
    addMethod<DrawArea>("DrawArea.halfColor", &DrawArea::halfColor);
    addMethod<DrawArea>("DrawArea.setDefaultFonts", &DrawArea::setDefaultFonts);
    addMethod<DrawArea>("DrawArea.setFontTable", &DrawArea::setFontTable);
    addMethod<DrawArea>("DrawArea.reduceColors", &DrawArea::reduceColors);
    addMethod<DrawArea>("DrawArea.linearGradientColor", &DrawArea::linearGradientColor);
    addMethod<DrawArea>("DrawArea.linearGradientColor2", &DrawArea::linearGradientColor2);
    addMethod<DrawArea>("DrawArea.radialGradientColor", &DrawArea::radialGradientColor);
    addMethod<DrawArea>("DrawArea.radialGradientColor2", &DrawArea::radialGradientColor2);
    addMethod<DrawArea>("DrawArea.enableVectorOutput", &DrawArea::enableVectorOutput);
    addMethod<DrawArea>("DrawArea.outSVG", &DrawArea::outSVG);
    // Needs a const char* argument, unlike outGIF2 or outPNG2, so its type cannot be shortened to
    // MemBlock().
    addMethod<DrawArea, MemBlock(const char*)>("DrawArea.outSVG2", &DrawArea::outSVG2);
    addMethod<DrawArea>("DrawArea.adjustBrightness", &DrawArea::adjustBrightness);
    // Bound to DrawArea's own member, not to the one behind "BaseChart.initDynamicLayer"; the
    // prefix decides which object the script must pass.
    addMethod<DrawArea>("DrawArea.initDynamicLayer", &DrawArea::initDynamicLayer);
    addMethod<DrawArea>("DrawArea.removeDynamicLayer", &DrawArea::removeDynamicLayer);
}

}  // namespace ulm
