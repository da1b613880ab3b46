// PNG writing of an 800x600 picture to memory against a plain libpng encode
// of the same pixels at the same settings (our time includes building the
// palette; the plain encode gets its indexes or RGB rows made in advance).
#include <benchmark/benchmark.h>
#include <png.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "core/io/ostream.h"
#include "bench/graphics/codecs/chart_picture.h"
#include "graphics/codecs/palette_builder.h"
#include "graphics/codecs/png_codec.h"

namespace {

using bench_picture::chartPicture;
using bench_picture::kHeight;
using bench_picture::kWidth;

// Stands in for a photograph: red rises from left to right, green from top to bottom and blue
// along the diagonal, with noise on top that gives a great many colours. The generator has a fixed
// seed, so each run encodes the same pixels.
std::vector<uint32_t> photoPicture() {
    std::vector<uint32_t> p;
    std::mt19937 random(5);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            // The mask leaves 0 to 15 of noise in each channel. A ramp reaches 254 at most, so 254
            // + 15 = 269 can carry into the next channel up; the final mask drops what red carries
            // out of the 24 bits.
            uint32_t noise = random() & 0x0f0f0f;
            p.push_back(((uint32_t(x * 255 / kWidth) << 16 | uint32_t(y * 255 / kHeight) << 8 |
                          uint32_t((x + y) * 255 / (kWidth + kHeight))) +
                         noise) &
                        0xffffff);
        }
    return p;
}

// Write callback for libpng. The I/O pointer is the std::string that plainLibpng passes to
// png_set_write_fn, and each block of output is added to its end.
void appendBytes(png_structp png, png_bytep data, size_t n) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), n);
}

// 0xRRGGBB words as packed RGB bytes, the rows a plain true-colour encode takes.
std::vector<uint8_t> rgbBytes(const std::vector<uint32_t>& pixels) {
    std::vector<uint8_t> rgb;
    rgb.reserve(pixels.size() * 3);
    for (uint32_t p : pixels) {
        rgb.push_back(uint8_t(p >> 16));
        rgb.push_back(uint8_t(p >> 8));
        rgb.push_back(uint8_t(p));
    }
    return rgb;
}

// The plain encode: header, optional palette, rows, end; library defaults.
size_t plainLibpng(int colorType, int bitDepth, const std::vector<png_color>& palette,
                   const std::vector<png_bytep>& rows) {
    std::string out;
    // With null error handlers libpng uses its own, which leave a failing call by a long jump to
    // png_jmpbuf.
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // setjmp returns 0 on the direct call. If a later libpng call fails, control comes back here
    // with a nonzero value, and the function frees the structs and returns size 0.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return 0;
    }
    png_set_write_fn(png, &out, appendBytes, nullptr);
    png_set_IHDR(png, info, kWidth, kHeight, bitDepth, colorType, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    // Only the palette encode passes colours; true-colour callers pass an empty vector and get no
    // PLTE chunk.
    if (!palette.empty()) png_set_PLTE(png, info, palette.data(), int(palette.size()));
    // Writes the chunks that precede the pixel data, so the header and palette must be set by this
    // point.
    png_write_info(png, info);
    // The cast is there for the parameter type; the rows are only read.
    png_write_image(png, const_cast<png_bytepp>(rows.data()));
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return out.size();
}

// Takes the pixels by value so that they live as long as the PixelRows made over their storage.
// The encoder gets default ImageSettings, so what it does with the colours is left to it.
void ourEncode(benchmark::State& state, std::vector<uint32_t> pixels) {
    ulm::PixelRows rows(pixels.data(), kWidth, kHeight);
    ulm::ImageSettings settings;
    ulm::ostrstream out;
    for (auto _ : state) {
        // The same stream serves each iteration, so it is set back before the next picture is
        // written.
        out.rewind();
        if (!ulm::encodePNG(rows, settings, &out)) state.SkipWithError("encode failed");
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["bytes"] = double(out.length());
}

void BM_ChartOurs(benchmark::State& state) { ourEncode(state, chartPicture()); }
void BM_PhotoOurs(benchmark::State& state) { ourEncode(state, photoPicture()); }

// Builds the palette and the one-byte indexes once, before timing, then times only libpng's work
// on them.
void BM_ChartPlainLibpng(benchmark::State& state) {
    std::vector<uint32_t> pixels = chartPicture();
    ulm::PixelRows view(pixels.data(), kWidth, kHeight);
    std::vector<uint8_t> indexes(pixels.size());
    uint32_t palette[256];
    int32_t transparentIndex;
    int32_t count = ulm::buildPalette(view, ulm::ImageSettings(), palette, indexes.data(), transparentIndex, false);
    // Up to 16 colours would fit in 4 bits a pixel, and an encode fixed at 8 bits would then be a
    // poor yardstick. The test also stops on a count of zero or less.
    if (count <= 16) {
        state.SkipWithError(("expected an 8-bit palette, got " + std::to_string(count)).c_str());
        return;
    }
    std::vector<png_color> plte;
    // Palette words are 0xRRGGBB: 0xffc000 becomes red 255, green 192, blue 0.
    for (int32_t i = 0; i < count; ++i)
        plte.push_back({png_byte(palette[i] >> 16), png_byte(palette[i] >> 8), png_byte(palette[i])});
    std::vector<png_bytep> rows;
    for (int y = 0; y < kHeight; ++y) rows.push_back(indexes.data() + size_t(y) * kWidth);
    size_t bytes = 0;
    // Assigning inside the call keeps the encode from being optimised away and leaves the last
    // size for the counter; 0 there means that libpng failed.
    for (auto _ : state) benchmark::DoNotOptimize(bytes = plainLibpng(PNG_COLOR_TYPE_PALETTE, 8, plte, rows));
    state.counters["bytes"] = double(bytes);
    state.counters["colours"] = count;
}

// Rows are 3 bytes a pixel, so row y begins at y * kWidth * 3. The unpacking is done before the
// loop and is not in the time.
void BM_PhotoPlainLibpng(benchmark::State& state) {
    std::vector<uint32_t> pixels = photoPicture();
    std::vector<uint8_t> rgb = rgbBytes(pixels);
    std::vector<png_bytep> rows;
    for (int y = 0; y < kHeight; ++y) rows.push_back(rgb.data() + size_t(y) * kWidth * 3);
    size_t bytes = 0;
    for (auto _ : state) benchmark::DoNotOptimize(bytes = plainLibpng(PNG_COLOR_TYPE_RGB, 8, {}, rows));
    state.counters["bytes"] = double(bytes);
}

// Uses the same noisy picture as BM_PhotoOurs, so the two show what forcing a palette does to time
// and size.
void BM_PhotoOctreePalette(benchmark::State& state) {
    std::vector<uint32_t> pixels = photoPicture();
    ulm::PixelRows rows(pixels.data(), kWidth, kHeight);
    ulm::ImageSettings settings;
    settings.paletteMode = 1;  // forced: octree palette of a picture of many colours
    ulm::ostrstream out;
    for (auto _ : state) {
        out.rewind();
        ulm::encodePNG(rows, settings, &out);
    }
    state.counters["bytes"] = double(out.length());
}

// The chart written true-colour: our per-picture filter choice against
// libpng's defaults from RGB rows made in advance.
void BM_ChartTrueColourOurs(benchmark::State& state) {
    std::vector<uint32_t> pixels = chartPicture();
    ulm::PixelRows rows(pixels.data(), kWidth, kHeight);
    ulm::ImageSettings settings;
    // ourEncode has the default settings built in, so this benchmark repeats its loop with a mode
    // of its own.
    settings.paletteMode = 2;
    ulm::ostrstream out;
    for (auto _ : state) {
        out.rewind();
        if (!ulm::encodePNG(rows, settings, &out)) state.SkipWithError("encode failed");
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["bytes"] = double(out.length());
}

// The same chart as BM_ChartPlainLibpng, but with three bytes a pixel and no palette; the two
// sizes show what the palette saves.
void BM_ChartTrueColourPlainLibpng(benchmark::State& state) {
    std::vector<uint32_t> pixels = chartPicture();
    std::vector<uint8_t> rgb = rgbBytes(pixels);
    std::vector<png_bytep> rows;
    for (int y = 0; y < kHeight; ++y) rows.push_back(rgb.data() + size_t(y) * kWidth * 3);
    size_t bytes = 0;
    for (auto _ : state) benchmark::DoNotOptimize(bytes = plainLibpng(PNG_COLOR_TYPE_RGB, 8, {}, rows));
    state.counters["bytes"] = double(bytes);
}

// Each of our encodes is registered next to its plain counterpart, so the pairs stand together in
// the report.
BENCHMARK(BM_ChartTrueColourOurs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChartTrueColourPlainLibpng)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChartOurs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChartPlainLibpng)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PhotoOurs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PhotoPlainLibpng)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PhotoOctreePalette)->Unit(benchmark::kMillisecond);

}  // namespace
