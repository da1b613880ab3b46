#include "graphics/codecs/png_codec.h"

#include <png.h>
#include <zlib.h>

#include <climits>
#include <csetjmp>
#include <cstring>
#include <vector>

#include "core/arrays/kept_vectors.h"
#include "graphics/codecs/palette_builder.h"
#include "graphics/codecs/png_deflate_writer.h"

// libpng reports errors by longjmp to the point set with setjmp. Every
// setjmp below sits in a small function whose frame holds no C++ object and
// no local that changes after the setjmp; buffers are made by the callers,
// whose frames a jump never crosses.

namespace ulm {

namespace {

// ---- writing ---------------------------------------------------------------

void pngWriteCallback(png_structp png, png_bytep data, size_t length) {
    ostream* stream = static_cast<ostream*>(png_get_io_ptr(png));
    // reserve is how a stream says it cannot take the bytes (memory full).
    if (length > INT32_MAX || !stream->reserve(static_cast<int32_t>(length)))
        png_error(png, "output stream refused the image bytes");
    stream->write(reinterpret_cast<const char*>(data), static_cast<int32_t>(length));
}

void pngFlushCallback(png_structp png) { static_cast<ostream*>(png_get_io_ptr(png))->flush(); }

class PngWriteHandles {
public:
    PngWriteHandles() {
        png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
        if (png != nullptr) info = png_create_info_struct(png);
    }
    ~PngWriteHandles() {
        if (png != nullptr) png_destroy_write_struct(&png, info != nullptr ? &info : nullptr);
    }
    PngWriteHandles(const PngWriteHandles&) = delete;
    PngWriteHandles& operator=(const PngWriteHandles&) = delete;
    bool ok() const { return png != nullptr && info != nullptr; }

    png_structp png = nullptr;
    png_infop info = nullptr;
};

// Everything one write needs, prepared before the library is called.
struct PngWriteSpec {
    png_uint_32 width, height;
    int bitDepth, colorType, interlace;
    const png_color* palette;  // paletted images
    int paletteCount;
    const png_byte* alphas;    // tRNS of a paletted image
    int alphaCount;
    const png_color_16* key;   // tRNS colour key of an RGB image
    bool pack;
    bool flat;  // one filter for every row, see isFlatPicture
    png_bytepp rows;            // paletted images: the index rows
    const PixelRows* pixels;    // true colour: packed a row at a time
    bool alpha;                 // true colour with an alpha channel
    png_bytep rowBuffer;        // one packed row
    ostream* stream;
};

// True-colour rows are packed one at a time into a buffer that stays in
// cache, instead of a packed copy of the whole picture; a row equal to the
// one before (most rows of a chart) is already there. An interlaced file
// takes every row once per pass; the library keeps those it needs.
void writeTrueColorRows(png_structp png, const PngWriteSpec* spec) {
    const int passes = png_set_interlace_handling(png);
    const size_t wordBytes = size_t(spec->width) * 4;
    for (int pass = 0; pass < passes; ++pass) {
        const uint32_t* packed = nullptr;
        for (png_uint_32 y = 0; y < spec->height; ++y) {
            const uint32_t* in = spec->pixels->row(static_cast<int32_t>(y));
            if (packed == nullptr || memcmp(in, packed, wordBytes) != 0)
                packPngRow(in, int32_t(spec->width), spec->alpha, spec->rowBuffer);
            packed = in;
            png_write_row(png, spec->rowBuffer);
        }
    }
}

// zlib's memory level for flat pictures (its default is 8). A smaller hash
// table and symbol buffer keep deflate's working set in the closest cache:
// the same level, faster, and on charts a slightly smaller file.
constexpr int kFlatMemLevel = 5;

bool writePngImage(png_structp png, png_infop info, const PngWriteSpec* spec) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_write_fn(png, spec->stream, pngWriteCallback, pngFlushCallback);
    png_set_IHDR(png, info, spec->width, spec->height, spec->bitDepth, spec->colorType, spec->interlace,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (spec->palette != nullptr) png_set_PLTE(png, info, spec->palette, spec->paletteCount);
    if (spec->alphas != nullptr) png_set_tRNS(png, info, spec->alphas, spec->alphaCount, nullptr);
    if (spec->key != nullptr) png_set_tRNS(png, info, nullptr, 0, spec->key);
    if (spec->flat) {
        png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
        png_set_compression_strategy(png, Z_DEFAULT_STRATEGY);
        png_set_compression_mem_level(png, kFlatMemLevel);
    }
    png_write_info(png, info);
    if (spec->pack) png_set_packing(png);
    if (spec->rows != nullptr)
        png_write_image(png, spec->rows);
    else
        writeTrueColorRows(png, spec);
    png_write_end(png, info);
    return true;
}

int paletteBitDepth(int32_t count) { return count <= 2 ? 1 : count <= 4 ? 2 : count <= 16 ? 4 : 8; }

bool writePaletted(const PixelRows& pixels, const ImageSettings& settings, const uint32_t* palette, int32_t count,
                   int32_t transparentIndex, std::vector<uint8_t>& indexes, ostream* stream) {
    const bool keyed = transparentIndex >= 0 && transparentIndex <= 255;
    png_byte alphas[256];
    if (keyed) {
        memset(alphas, 255, sizeof alphas);
        alphas[transparentIndex] = 0;
    }
    if (!settings.interlace) {
        const DirectPng direct = writePalettedPng(indexes.data(), pixels.width(), pixels.height(), paletteBitDepth(count),
                                                  palette, count, keyed ? alphas : nullptr, transparentIndex + 1, stream);
        if (direct != DirectPng::kNotHandled) return direct == DirectPng::kWritten;
    }
    PngWriteHandles h;
    if (!h.ok()) return false;
    png_color plte[256];
    for (int32_t i = 0; i < count; ++i) {
        plte[i].red = static_cast<png_byte>(palette[i] >> 16);
        plte[i].green = static_cast<png_byte>(palette[i] >> 8);
        plte[i].blue = static_cast<png_byte>(palette[i]);
    }
    std::vector<png_bytep> rows(static_cast<size_t>(pixels.height()));
    for (int32_t y = 0; y < pixels.height(); ++y) rows[static_cast<size_t>(y)] = indexes.data() + static_cast<size_t>(y) * pixels.width();

    PngWriteSpec spec{};
    spec.width = static_cast<png_uint_32>(pixels.width());
    spec.height = static_cast<png_uint_32>(pixels.height());
    spec.bitDepth = paletteBitDepth(count);
    spec.colorType = PNG_COLOR_TYPE_PALETTE;
    spec.interlace = settings.interlace ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE;
    spec.palette = plte;
    spec.paletteCount = count;
    spec.alphas = keyed ? alphas : nullptr;
    spec.alphaCount = transparentIndex + 1;
    spec.pack = spec.bitDepth < 8;
    spec.rows = rows.data();
    spec.stream = stream;
    return writePngImage(h.png, h.info, &spec);
}

// Chart pictures are flat areas and thin lines: most pixels repeat the one
// to their left or above. For them the Up filter alone, with zlib's plain
// strategy and a smaller memory level, writes a file no larger than trying
// every filter on every row, in about half the time. Pictures with
// gradients or noise keep the library's per-row choice. Every fourth row is
// enough to tell them apart.
bool isFlatPicture(const PixelRows& pixels) {
    const int32_t width = pixels.width(), height = pixels.height();
    uint64_t repeats = 0, seen = 0;
    for (int32_t y = 1; y < height; y += 4) {
        const uint32_t* row = pixels.row(y);
        const uint32_t* above = pixels.row(y - 1);
        repeats += row[0] == above[0];
        for (int32_t x = 1; x < width; ++x) repeats += row[x] == row[x - 1] || row[x] == above[x];
        seen += static_cast<uint64_t>(width);
    }
    return seen > 0 && repeats * 4 >= seen * 3;
}

// libpngOnly keeps the bytes libpng writes (the pictures inside SVG
// documents, whose text stays as it was).
bool writeTrueColor(const PixelRows& pixels, const ImageSettings& settings, bool alpha, ostream* stream,
                    bool libpngOnly = false) {
    const bool flat = isFlatPicture(pixels);
    if (flat && !settings.interlace && !libpngOnly) {
        const uint32_t key = settings.transparentColor & 0xffffffu;
        const bool keyed = !alpha && settings.hasTransparentColor();
        const DirectPng direct = writeFlatTrueColorPng(pixels, alpha, keyed ? &key : nullptr, stream);
        if (direct != DirectPng::kNotHandled) return direct == DirectPng::kWritten;
    }
    PngWriteHandles h;
    if (!h.ok()) return false;
    const int32_t width = pixels.width(), height = pixels.height();
    std::vector<png_byte> rowBuffer(static_cast<size_t>(width) * (alpha ? 4 : 3) + 1);  // see packPngRow
    png_color_16 key{};
    if (!alpha && settings.hasTransparentColor()) {
        key.red = static_cast<png_uint_16>((settings.transparentColor >> 16) & 0xff);
        key.green = static_cast<png_uint_16>((settings.transparentColor >> 8) & 0xff);
        key.blue = static_cast<png_uint_16>(settings.transparentColor & 0xff);
    }

    PngWriteSpec spec{};
    spec.width = static_cast<png_uint_32>(width);
    spec.height = static_cast<png_uint_32>(height);
    spec.bitDepth = 8;
    spec.colorType = alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB;
    spec.interlace = settings.interlace ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE;
    spec.key = !alpha && settings.hasTransparentColor() ? &key : nullptr;
    spec.flat = flat;
    spec.pixels = &pixels;
    spec.alpha = alpha;
    spec.rowBuffer = rowBuffer.data();
    spec.stream = stream;
    return writePngImage(h.png, h.info, &spec);
}

// ---- reading ---------------------------------------------------------------

// Bytes from a file or from memory.
struct PngSource {
    FILE* file;
    const uint8_t* data;
    size_t size;
    size_t pos;

    size_t read(uint8_t* out, size_t n) {
        if (file != nullptr) return fread(out, 1, n, file);
        size_t k = n < size - pos ? n : size - pos;
        memcpy(out, data + pos, k);
        pos += k;
        return k;
    }
};

void pngReadCallback(png_structp png, png_bytep out, size_t length) {
    PngSource* source = static_cast<PngSource*>(png_get_io_ptr(png));
    if (source->read(out, length) != length) png_error(png, "image data ends early");
}

class PngReadHandles {
public:
    PngReadHandles() {
        png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
        if (png != nullptr) info = png_create_info_struct(png);
    }
    ~PngReadHandles() {
        if (png != nullptr) png_destroy_read_struct(&png, info != nullptr ? &info : nullptr, nullptr);
    }
    PngReadHandles(const PngReadHandles&) = delete;
    PngReadHandles& operator=(const PngReadHandles&) = delete;
    bool ok() const { return png != nullptr && info != nullptr; }

    png_structp png = nullptr;
    png_infop info = nullptr;
};

struct PngHeader {
    png_uint_32 width, height;
    size_t rowBytes;
};

// Reads the header and sets up the transformations to 4-byte words.
bool readPngHeader(png_structp png, png_infop info, PngSource* source, png_uint_32 maxSide, PngHeader* header) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_read_fn(png, source, pngReadCallback);
    png_set_sig_bytes(png, 8);
    png_set_user_limits(png, maxSide, maxSide);
    png_read_info(png, info);
    png_uint_32 width, height;
    int bitDepth, colorType;
    png_get_IHDR(png, info, &width, &height, &bitDepth, &colorType, nullptr, nullptr, nullptr);
    if (colorType == PNG_COLOR_TYPE_PALETTE) png_set_expand(png);
    if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA) {
        if (bitDepth < 8) png_set_expand(png);
        png_set_gray_to_rgb(png);
    }
    if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_expand(png);
    if (bitDepth == 16) png_set_strip_16(png);
    png_set_bgr(png);
    png_set_filler(png, 0, PNG_FILLER_AFTER);
    png_set_invert_alpha(png);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    header->width = width;
    header->height = height;
    header->rowBytes = png_get_rowbytes(png, info);
    return true;
}

bool readPngRows(png_structp png, png_bytepp rows) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_image(png, rows);
    png_read_end(png, nullptr);
    return true;
}

bool decodePngFrom(PngSource& source, DecodedImage& image, const DecodeLimits& limits) {
    png_byte signature[8];
    if (source.read(signature, 8) != 8 || png_sig_cmp(signature, 0, 8) != 0) return false;
    PngReadHandles h;
    if (!h.ok()) return false;
    PngHeader header{};
    png_uint_32 maxSide = static_cast<png_uint_32>(limits.maxSide > 0 ? limits.maxSide : 1);
    if (!readPngHeader(h.png, h.info, &source, maxSide, &header)) return false;
    const uint64_t area = uint64_t(header.width) * header.height;
    if (header.width == 0 || header.height == 0 || header.width > maxSide || header.height > maxSide ||
        area > uint64_t(limits.maxPixels) || header.rowBytes != size_t(header.width) * 4)
        return false;

    std::vector<uint32_t> pixels(static_cast<size_t>(area));
    std::vector<png_bytep> rows(header.height);
    for (png_uint_32 y = 0; y < header.height; ++y)
        rows[y] = reinterpret_cast<png_bytep>(pixels.data() + size_t(y) * header.width);
    if (!readPngRows(h.png, rows.data())) return false;

    for (uint32_t& w : pixels)
        if (w >= 0xff000000u) w = 0xff000000u;  // fully transparent, whatever its colour
    image.width = static_cast<int32_t>(header.width);
    image.height = static_cast<int32_t>(header.height);
    image.pixels.swap(pixels);
    image.progressive = false;
    return true;
}

}  // namespace

bool encodePNG(const PixelRows& pixels, const ImageSettings& settings, ostream* stream) {
    if (stream == nullptr || pixels.width() < 1 || pixels.height() < 1) return false;
    const bool alpha = settings.transparentColor == 0xffffffffu || settings.hasTransparency;
    if (settings.paletteMode != 2 && !alpha) {
        // The index block of the thread's last picture is reused: mapping
        // fresh pages for every chart costs more than filling them.
        const size_t area = static_cast<size_t>(pixels.width()) * pixels.height();
        std::vector<uint8_t> indexes = KeptVectors<uint8_t>::take(area);
        indexes.resize(area);
        uint32_t palette[256];
        int32_t transparentIndex = -1;
        int32_t count = buildPalette(pixels, settings, palette, indexes.data(), transparentIndex, settings.paletteMode == 1);
        const bool written = count > 0 && writePaletted(pixels, settings, palette, count, transparentIndex, indexes, stream);
        KeptVectors<uint8_t>::give(indexes);
        if (count > 0) return written;
    }
    return writeTrueColor(pixels, settings, alpha, stream);
}

bool encodeRgbaPNG(ostream* stream, const int32_t* pixels, int32_t width, int32_t height) {
    if (stream == nullptr || pixels == nullptr || width < 1 || height < 1) return false;
    // writeTrueColor only reads the rows: the cast is only for the view.
    PixelRows rows(const_cast<uint32_t*>(reinterpret_cast<const uint32_t*>(pixels)), width, height);
    ImageSettings settings;
    return writeTrueColor(rows, settings, true, stream, true);
}

bool decodePNG(FILE* file, DecodedImage& image, const DecodeLimits& limits) {
    if (file == nullptr) return false;
    PngSource source{file, nullptr, 0, 0};
    return decodePngFrom(source, image, limits);
}

bool decodePNG(const uint8_t* data, size_t size, DecodedImage& image, const DecodeLimits& limits) {
    if (data == nullptr) return false;
    PngSource source{nullptr, data, size, 0};
    return decodePngFrom(source, image, limits);
}

}  // namespace ulm
