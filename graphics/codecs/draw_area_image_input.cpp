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

// Image files are never read past this size.
constexpr size_t kMaxImageFileBytes = size_t(1) << 28;

// How many bytes a file of a format may need for a picture within the
// limits: its pixels at the format's most wasteful coding, plus room for
// headers, palettes and metadata. Reading stops there, so a huge file costs
// no more than the largest picture it could hold; bytes past a complete
// picture are never needed.
struct FileBytesPerPixel {
    double perPixel;  // worst coding of one pixel
    double perRow;    // row padding and filter bytes
    size_t slack;     // headers, palettes, metadata
};
constexpr FileBytesPerPixel kGifBytes{2.0, 0, size_t(1) << 20};  // 12-bit codes, one a pixel
constexpr FileBytesPerPixel kWbmpBytes{0.125, 1, 64};            // a bit a pixel, rows whole bytes
constexpr FileBytesPerPixel kPngBytes{8.0, 1, size_t(4) << 20};  // 16-bit RGBA, a filter byte a row
constexpr FileBytesPerPixel kJpegBytes{9.0, 0, size_t(4) << 20};

size_t fileByteLimit(const FileBytesPerPixel& format, const ulm::DecodeLimits& limits) {
    const double rows = double(std::min<int64_t>(limits.maxSide, limits.maxPixels));
    const double bytes = double(limits.maxPixels) * format.perPixel + rows * format.perRow +
                         double(format.slack);
    return bytes >= double(kMaxImageFileBytes) ? kMaxImageFileBytes : size_t(bytes);
}

// Reads the file up to maxBytes; a longer file is cut there.
bool readFileStart(FILE* file, std::vector<uint8_t>& bytes, size_t maxBytes) {
    size_t used = 0;
    bytes.resize(std::min<size_t>(10000, maxBytes));
    for (;;) {
        used += fread(bytes.data() + used, 1, bytes.size() - used, file);
        if (used < bytes.size() || bytes.size() >= maxBytes) break;
        bytes.resize(std::min(bytes.size() * 2, maxBytes));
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

using BytesDecoder = bool (*)(const uint8_t*, size_t, ulm::DecodedImage&, const ulm::DecodeLimits&);

// Every format is read into memory, up to its byte limit, and decoded from
// there: one bound on reading for all, and the SVG record embeds the same
// bytes. toSink says whether the SVG record embeds the file.
bool loadImage(DrawAreaImpl& d, const char* fileName, BytesDecoder decode,
               const FileBytesPerPixel& format, ulm::DecodedImage& image, bool toSink = true) {
    FILE* file = d.resolvePath(fileName, "rb");
    if (file == nullptr) return false;
    const bool passToSink = toSink && d.vectorSink();
    const ulm::DecodeLimits limits = canvasLimits(d);
    std::vector<uint8_t> bytes;
    const bool decoded = readFileStart(file, bytes, fileByteLimit(format, limits)) &&
                         decode(bytes.data(), bytes.size(), image, limits);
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
    return loadImage(*this, fileName, ulm::decodePNG, kPngBytes, image);
}

bool DrawAreaImpl::loadJPG(const char* fileName) {
    ulm::DecodedImage image;
    if (!loadImage(*this, fileName, ulm::decodeJPEG, kJpegBytes, image)) return false;
    // A progressive file is written back progressive.
    interlace = image.progressive;
    return true;
}

bool DrawAreaImpl::loadGIF(const char* fileName) {
    ulm::DecodedImage image;
    return loadImage(*this, fileName, ulm::decodeGIF, kGifBytes, image);
}

// WBMP pictures are not embedded in the SVG record.
bool DrawAreaImpl::loadWMP(const char* fileName) {
    ulm::DecodedImage image;
    return loadImage(*this, fileName, ulm::decodeWBMP, kWbmpBytes, image, false);
}

bool DrawAreaImpl::load(const char* fileName) {
    if (fileName == nullptr) return false;
    if (ulm::hasExtension(fileName, ".gif")) return loadGIF(fileName);
    if (ulm::hasExtension(fileName, ".jpg") || ulm::hasExtension(fileName, ".jpeg")) return loadJPG(fileName);
    if (ulm::hasExtension(fileName, ".png")) return loadPNG(fileName);
    if (ulm::hasExtension(fileName, ".wbmp") || ulm::hasExtension(fileName, ".wmp")) return loadWMP(fileName);
    return loadGIF(fileName);  // ".bmp" included: there is no BMP reader
}
