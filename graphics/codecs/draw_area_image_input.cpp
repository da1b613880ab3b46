// GIF, PNG, JPEG and WBMP files loaded into the canvas, chosen by the name's
// extension. The file is decoded apart from the canvas first, so a file
// that fails changes nothing: not the picture, its size, its settings or
// the SVG record.
#include <algorithm>
#include <cstdio>
#include <vector>

#include "graphics/canvas/draw_area_impl.h"
#include "graphics/svg/draw_svg.h"
#include "graphics/codecs/gif_codec.h"
#include "graphics/codecs/image_output.h"
#include "graphics/codecs/jpeg_codec.h"
#include "graphics/codecs/png_codec.h"
#include "graphics/codecs/wbmp_codec.h"

namespace {

// Image files read whole (for the SVG record, or to decode GIF and WBMP)
// are refused past this size.
constexpr size_t kMaxImageFileBytes = size_t(1) << 28;

bool readWholeFile(FILE* file, std::vector<uint8_t>& bytes) {
    size_t used = 0;
    bytes.resize(10000);
    for (;;) {
        used += fread(bytes.data() + used, 1, bytes.size() - used, file);
        if (used < bytes.size()) break;
        if (bytes.size() >= kMaxImageFileBytes) return false;
        bytes.resize(bytes.size() * 2);
    }
    bytes.resize(used);
    return !ferror(file);
}

ulm::DecodeLimits canvasLimits(const DrawAreaImpl& d) {
    ulm::DecodeLimits limits;
    limits.maxSide = std::min({limits.maxSide, DrawAreaImpl::kMaxSide, d.imageLoadMaxSide()});
    limits.maxPixels = std::min({limits.maxPixels, DrawAreaImpl::kMaxPixels, d.imageLoadMaxPixels()});
    return limits;
}

using FileDecoder = bool (*)(FILE*, ulm::DecodedImage&, const ulm::DecodeLimits&);
using BytesDecoder = bool (*)(const uint8_t*, size_t, ulm::DecodedImage&, const ulm::DecodeLimits&);

// fromFile may be null: the file is then read whole and decoded as bytes.
// toSink says whether the SVG record embeds the file.
bool loadImage(DrawAreaImpl& d, const char* fileName, FileDecoder fromFile, BytesDecoder fromBytes,
               ulm::DecodedImage& image, bool toSink = true) {
    FILE* file = d.resolvePath(fileName, "rb");
    if (file == nullptr) return false;
    const bool passToSink = toSink && d.vectorSink();
    // With vector output on, the file's bytes go to the SVG record as well:
    // read them once and decode those.
    std::vector<uint8_t> bytes;
    bool decoded;
    if (passToSink || fromFile == nullptr)
        decoded = readWholeFile(file, bytes) && fromBytes(bytes.data(), bytes.size(), image, canvasLimits(d));
    else decoded = fromFile(file, image, canvasLimits(d));
    fclose(file);
    if (!decoded) return false;

    const int32_t w = image.width, h = image.height;
    d.loadPixels(IntArray(reinterpret_cast<const int32_t*>(image.pixels.data()), int32_t(image.pixels.size())), w);
    if (d.store().width() != w || d.store().height() != h) return false;  // no memory for the new size
    if (passToSink) d.vectorSink()->loadImageFile(MemBlock(reinterpret_cast<const char*>(bytes.data()), int32_t(bytes.size())));
    return true;
}

}  // namespace

void DrawAreaImpl::limitImageLoads(int32_t maxSide, int64_t maxPixels) {
    loadMaxSide = std::clamp(maxSide, 1, kMaxSide);
    loadMaxPixels = std::clamp<int64_t>(maxPixels, 1, kMaxPixels);
}

bool DrawAreaImpl::loadPNG(const char* fileName) {
    ulm::DecodedImage image;
    return loadImage(*this, fileName, ulm::decodePNG, ulm::decodePNG, image);
}

bool DrawAreaImpl::loadJPG(const char* fileName) {
    ulm::DecodedImage image;
    if (!loadImage(*this, fileName, ulm::decodeJPEG, ulm::decodeJPEG, image)) return false;
    // A progressive file is written back progressive.
    interlace = image.progressive;
    return true;
}

bool DrawAreaImpl::loadGIF(const char* fileName) {
    ulm::DecodedImage image;
    return loadImage(*this, fileName, nullptr, ulm::decodeGIF, image);
}

// WBMP pictures are not embedded in the SVG record.
bool DrawAreaImpl::loadWMP(const char* fileName) {
    ulm::DecodedImage image;
    return loadImage(*this, fileName, nullptr, ulm::decodeWBMP, image, false);
}

bool DrawAreaImpl::load(const char* fileName) {
    if (fileName == nullptr) return false;
    if (ulm::hasExtension(fileName, ".gif")) return loadGIF(fileName);
    if (ulm::hasExtension(fileName, ".jpg") || ulm::hasExtension(fileName, ".jpeg")) return loadJPG(fileName);
    if (ulm::hasExtension(fileName, ".png")) return loadPNG(fileName);
    if (ulm::hasExtension(fileName, ".wbmp") || ulm::hasExtension(fileName, ".wmp")) return loadWMP(fileName);
    return loadGIF(fileName);  // ".bmp" included: there is no BMP reader
}
