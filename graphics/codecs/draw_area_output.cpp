// The canvas's raster output (PNG, JPEG, GIF, BMP, WBMP) to files and to
// its own memory buffer, the choice of encoder by file name, colour
// reduction and the hand-over of the last in-memory output to the output
// cache.
#include "core/io/output_cache.h"
#include "graphics/codecs/bmp_codec.h"
#include "graphics/canvas/draw_area_impl.h"
#include "graphics/codecs/gif_codec.h"
#include "graphics/codecs/image_output.h"
#include "graphics/codecs/jpeg_codec.h"
#include "graphics/codecs/palette_builder.h"
#include "graphics/codecs/png_codec.h"
#include "graphics/codecs/wbmp_codec.h"

// Copies the canvas's output options into the value the encoders take. The encode helpers ask for
// a new copy on each call, so an option changed between two outputs applies to the second.
ulm::ImageSettings DrawAreaImpl::imageSettings() const {
    ulm::ImageSettings s;
    s.transparentColor = transparentColor;
    s.hasTransparency = hasTransparency;
    s.paletteMode = paletteMode;
    s.ditherMethod = ditherMethod;
    s.interlace = interlace;
    return s;
}

namespace {

// The pixels as plain colours: encoders never see antialias cell words.
ulm::PixelRows flatRows(DrawAreaImpl& d) {
    // Must run before the rows are handed out. PixelRows is built from the store's row 0 pointer
    // and its current size, so each encode takes a new one instead of keeping it across canvas
    // changes.
    d.flattenAntiAlias();
    return ulm::PixelRows(d.store().row(0), d.store().width(), d.store().height());
}

bool encodePng(DrawAreaImpl& d, ulm::ostream* stream) { return ulm::encodePNG(flatRows(d), d.imageSettings(), stream); }

// Of the settings only interlace reaches the JPEG encoder, where it asks for a progressive file;
// loadJPG sets the same field from the file it read. Palette and transparency settings have no
// effect here.
bool encodeJpeg(DrawAreaImpl& d, ulm::ostream* stream, int quality) {
    return ulm::encodeJPEG(flatRows(d), d.imageSettings().interlace, stream, quality);
}

bool encodeGif(DrawAreaImpl& d, ulm::ostream* stream) { return ulm::encodeGIF(flatRows(d), d.imageSettings(), stream); }

bool encodeBmp(DrawAreaImpl& d, ulm::ostream* stream) { return ulm::encodeBMP(flatRows(d), d.imageSettings(), stream); }

// WBMP output depends on the dither method alone among the settings.
bool encodeWbmp(DrawAreaImpl& d, ulm::ostream* stream) {
    return ulm::encodeWBMP(flatRows(d), d.imageSettings().ditherMethod, stream);
}

}  // namespace

// The first matching extension decides. A name with none of these extensions is written as PNG,
// whereas load falls back to GIF for such names. JPEG gets quality 80 here; call outJPG directly
// for another value.
bool DrawAreaImpl::out(const char* fileName) {
    if (fileName == nullptr) return false;
    if (ulm::hasExtension(fileName, ".gif")) return outGIF(fileName);
    if (ulm::hasExtension(fileName, ".jpg") || ulm::hasExtension(fileName, ".jpeg")) return outJPG(fileName, 80);
    if (ulm::hasExtension(fileName, ".png")) return outPNG(fileName);
    if (ulm::hasExtension(fileName, ".wbmp") || ulm::hasExtension(fileName, ".wmp")) return outWMP(fileName);
    if (ulm::hasExtension(fileName, ".bmp")) return outBMP(fileName);
    if (ulm::hasExtension(fileName, ".svg")) return outSVG(fileName, nullptr);
    if (ulm::hasExtension(fileName, ".svgz")) return outSVG(fileName, "compress");
    return outPNG(fileName);
}

// The in-memory variants all encode into the same member, output, which cacheOutput reads later. A
// caller should not count on one block outliving the next such call.
MemBlock DrawAreaImpl::outPNG2() {
    return ulm::writeImageMemory(output, [this](ulm::ostream* s) { return encodePng(*this, s); });
}

// Runs the same encode as the block form, then unpacks the block into the pointer and length; the
// result is that of the unpacking.
bool DrawAreaImpl::outPNG2(const char** data, int* length) { return ulm::blockToOutParameters(outPNG2(), data, length); }

// The file variants leave the member output out of it, so a later cacheOutput does not pick up
// what was written to a file.
bool DrawAreaImpl::outPNG(const char* fileName) {
    return ulm::writeImageFile(fileName, [this](ulm::ostream* s) { return encodePng(*this, s); });
}

// The quality is captured by value and passed on as given; no range is enforced at this level.
MemBlock DrawAreaImpl::outJPG2(int quality) {
    return ulm::writeImageMemory(output, [this, quality](ulm::ostream* s) { return encodeJpeg(*this, s, quality); });
}

bool DrawAreaImpl::outJPG2(const char** data, int* length, int quality) {
    return ulm::blockToOutParameters(outJPG2(quality), data, length);
}

bool DrawAreaImpl::outJPG(const char* fileName, int quality) {
    return ulm::writeImageFile(fileName, [this, quality](ulm::ostream* s) { return encodeJpeg(*this, s, quality); });
}

MemBlock DrawAreaImpl::outGIF2() {
    return ulm::writeImageMemory(output, [this](ulm::ostream* s) { return encodeGif(*this, s); });
}

bool DrawAreaImpl::outGIF2(const char** data, int* length) { return ulm::blockToOutParameters(outGIF2(), data, length); }

bool DrawAreaImpl::outGIF(const char* fileName) {
    return ulm::writeImageFile(fileName, [this](ulm::ostream* s) { return encodeGif(*this, s); });
}

MemBlock DrawAreaImpl::outBMP2() {
    return ulm::writeImageMemory(output, [this](ulm::ostream* s) { return encodeBmp(*this, s); });
}

bool DrawAreaImpl::outBMP2(const char** data, int* length) { return ulm::blockToOutParameters(outBMP2(), data, length); }

bool DrawAreaImpl::outBMP(const char* fileName) {
    return ulm::writeImageFile(fileName, [this](ulm::ostream* s) { return encodeBmp(*this, s); });
}

MemBlock DrawAreaImpl::outWMP2() {
    return ulm::writeImageMemory(output, [this](ulm::ostream* s) { return encodeWbmp(*this, s); });
}

bool DrawAreaImpl::outWMP2(const char** data, int* length) { return ulm::blockToOutParameters(outWMP2(), data, length); }

bool DrawAreaImpl::outWMP(const char* fileName) {
    return ulm::writeImageFile(fileName, [this](ulm::ostream* s) { return encodeWbmp(*this, s); });
}

// Call it after one of the in-memory variants, since it hands over whatever output holds at that
// moment.
void DrawAreaImpl::cacheOutput(const char* name) { ulm::cacheStreamOutput(name, output); }

// Works on flattened pixels like the encoders, but takes only the dither method from the canvas;
// paletteMode and the transparent colour are not passed on.
int DrawAreaImpl::reduceColors(int colorCount, bool grey) {
    return ulm::reduceColors(flatRows(*this), colorCount, grey, ditherMethod);
}
