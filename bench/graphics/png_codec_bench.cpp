// PNG writing of an 800x600 picture to memory against a plain libpng encode
// of the same pixels at the same settings (our time includes building the
// palette; the plain encode gets its indexes or RGB rows made in advance).
#include <benchmark/benchmark.h>
#include <png.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "core/ostream.h"
#include "graphics/palette_builder.h"
#include "graphics/png_codec.h"

namespace {

// Both pictures, the row pointers and the PNG header take their size from here: 480,000 pixels in
// all.
constexpr int kWidth = 800, kHeight = 600;

// Blends b over a, channel by channel, with coverage16 running from 0 (all a) to 16 (all b). The
// weights add up to 16, so a channel cannot leave 0 to 255 and spill into its neighbour. Division
// rounds down: 255 mixed with 0 at coverage 8 gives 255 * 8 / 16 = 127.
uint32_t mix(uint32_t a, uint32_t b, int coverage16) {
    uint32_t out = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        uint32_t ca = (a >> shift) & 0xff, cb = (b >> shift) & 0xff;
        out |= ((cb * coverage16 + ca * (16 - coverage16)) / 16) << shift;
    }
    return out;
}

// White background, grey grid, flat bars and three antialiased lines, as a
// bar chart with lines looks after its cells are resolved.
std::vector<uint32_t> chartPicture() {
    // Everything starts white and later steps paint over earlier ones, so the order of the loops
    // decides what is visible.
    std::vector<uint32_t> p(size_t(kWidth) * kHeight, 0xffffff);
    auto at = [&](int x, int y) -> uint32_t& { return p[size_t(y) * kWidth + x]; };
    for (int y = 50; y < 550; ++y)
        for (int x = 60; x < 760; ++x) at(x, y) = 0xf4f4f4;
    // Ten grid lines, at rows 50 to 500. The bars drawn next cover them.
    for (int y = 50; y < 550; y += 50)
        for (int x = 60; x < 760; ++x) at(x, y) = 0xcccccc;
    const uint32_t bars[] = {0x4472c4, 0xed7d31, 0xa5a5a5, 0xffc000, 0x5b9bd5};
    for (int b = 0; b < 10; ++b) {
        // Tops run from row 520 for b = 0 to 520 - 333 = 187 for b = 9. The last bar starts at
        // column 692 and ends at 731, still inside the plot area.
        int top = 520 - (b * 37 % 400), left = 80 + b * 68;
        for (int y = top; y < 550; ++y)
            for (int x = left; x < left + 40; ++x) at(x, y) = bars[b % 5];
    }
    const uint32_t lines[] = {0xc00000, 0x00a050, 0x202080};
    for (int l = 0; l < 3; ++l)
        for (int x = 60; x < 760; ++x) {
            // The centre stays between 150 and 450, so the rows touched below lie well inside the
            // picture; at() does no range check.
            double yc = 300 + 150 * std::sin(x / (60.0 + 25 * l) + l);
            for (int y = int(yc) - 3; y <= int(yc) + 3; ++y) {
                double d = std::fabs(y - yc);
                // Full coverage within one pixel of the centre, then a fall to nothing at two.
                // Steps of 4 keep the number of blended colours small: d = 1.3 gives int(2.8) * 4
                // = 8, which is half.
                int coverage = d < 1.0 ? 16 : d < 2.0 ? int((2.0 - d) * 4) * 4 : 0;  // 5 levels
                if (coverage > 0) at(x, y) = mix(at(x, y), lines[l], coverage);
            }
        }
    return p;
}

// Three smooth ramps, red across, green down and blue along the diagonal, under noise from a
// generator with a fixed seed. At x = 400, y = 300 each ramp stands at 127.
std::vector<uint32_t> photoPicture() {
    std::vector<uint32_t> p;
    std::mt19937 random(5);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            // Adds 0 to 15 to each channel. Near the end of a ramp the sum can pass 255 and carry
            // into the channel above; a carry out of red is masked off.
            uint32_t noise = random() & 0x0f0f0f;
            p.push_back(((uint32_t(x * 255 / kWidth) << 16 | uint32_t(y * 255 / kHeight) << 8 |
                          uint32_t((x + y) * 255 / (kWidth + kHeight))) +
                         noise) &
                        0xffffff);
        }
    return p;
}

// libpng calls this for each block of output; the I/O pointer is the string set up in plainLibpng.
void appendBytes(png_structp png, png_bytep data, size_t n) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), n);
}

// The plain encode: header, optional palette, rows, end; library defaults.
size_t plainLibpng(int colorType, int bitDepth, const std::vector<png_color>& palette,
                   const std::vector<png_bytep>& rows) {
    std::string out;
    // Null handlers select libpng's own, which report an error and jump to png_jmpbuf.
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // Reached a second time, with a nonzero result, when a libpng call below fails. The structs
    // are freed and the size returned is 0.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return 0;
    }
    png_set_write_fn(png, &out, appendBytes, nullptr);
    png_set_IHDR(png, info, kWidth, kHeight, bitDepth, colorType, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    // Must come before png_write_info, which writes the chunks that stand ahead of the pixel data.
    // An empty palette means a true-colour picture.
    if (!palette.empty()) png_set_PLTE(png, info, palette.data(), int(palette.size()));
    png_write_info(png, info);
    png_write_image(png, const_cast<png_bytepp>(rows.data()));
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return out.size();
}

// Owns its copy of the pixels, since PixelRows is made over a pointer to them. The stream is
// created once and rewound before each encode.
void ourEncode(benchmark::State& state, std::vector<uint32_t> pixels) {
    ulm::PixelRows rows(pixels.data(), kWidth, kHeight);
    ulm::ImageSettings settings;
    ulm::ostrstream out;
    for (auto _ : state) {
        out.rewind();
        if (!ulm::encodePNG(rows, settings, &out)) state.SkipWithError("encode failed");
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["bytes"] = double(out.length());
}

void BM_ChartOurs(benchmark::State& state) { ourEncode(state, chartPicture()); }
void BM_PhotoOurs(benchmark::State& state) { ourEncode(state, photoPicture()); }

// The palette, the indexes and the row pointers are made before the loop, so only libpng's encode
// is timed.
void BM_ChartPlainLibpng(benchmark::State& state) {
    std::vector<uint32_t> pixels = chartPicture();
    ulm::PixelRows view(pixels.data(), kWidth, kHeight);
    std::vector<uint8_t> indexes(pixels.size());
    uint32_t palette[256];
    int32_t transparentIndex;
    int32_t count = ulm::buildPalette(view, ulm::ImageSettings(), palette, indexes.data(), transparentIndex, false);
    // The encode below is fixed at 8 bits an index. With 16 colours or fewer, 4 bits would do and
    // the comparison would lose its point, so the benchmark gives up with a message.
    if (count <= 16) {
        state.SkipWithError(("expected an 8-bit palette, got " + std::to_string(count)).c_str());
        return;
    }
    std::vector<png_color> plte;
    for (int32_t i = 0; i < count; ++i)
        plte.push_back({png_byte(palette[i] >> 16), png_byte(palette[i] >> 8), png_byte(palette[i])});
    std::vector<png_bytep> rows;
    // One index byte a pixel, so rows lie kWidth bytes apart.
    for (int y = 0; y < kHeight; ++y) rows.push_back(indexes.data() + size_t(y) * kWidth);
    size_t bytes = 0;
    // The last size is kept for the counter, and using it here stops the compiler from removing
    // the call.
    for (auto _ : state) benchmark::DoNotOptimize(bytes = plainLibpng(PNG_COLOR_TYPE_PALETTE, 8, plte, rows));
    state.counters["bytes"] = double(bytes);
    state.counters["colours"] = count;
}

// Unpacks each word to red, green and blue bytes before timing starts, so 0x5b9bd5 becomes 0x5b,
// 0x9b, 0xd5. Rows are therefore 2,400 bytes long.
void BM_PhotoPlainLibpng(benchmark::State& state) {
    std::vector<uint32_t> pixels = photoPicture();
    std::vector<uint8_t> rgb;
    for (uint32_t p : pixels) {
        rgb.push_back(uint8_t(p >> 16));
        rgb.push_back(uint8_t(p >> 8));
        rgb.push_back(uint8_t(p));
    }
    std::vector<png_bytep> rows;
    for (int y = 0; y < kHeight; ++y) rows.push_back(rgb.data() + size_t(y) * kWidth * 3);
    size_t bytes = 0;
    for (auto _ : state) benchmark::DoNotOptimize(bytes = plainLibpng(PNG_COLOR_TYPE_RGB, 8, {}, rows));
    state.counters["bytes"] = double(bytes);
}

// Encodes the picture of BM_PhotoOurs under another setting, so time and size can be compared
// between the two.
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

// Chart and photo each have our encode followed by the plain one, all reported in milliseconds.
BENCHMARK(BM_ChartOurs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChartPlainLibpng)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PhotoOurs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PhotoPlainLibpng)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PhotoOctreePalette)->Unit(benchmark::kMillisecond);

}  // namespace
