// GIF encoding of an 800x600 chart-like picture: our LZW writer against
// giflib's EGifPutLine on the same palette-mapped pixels (both get the
// indexes made in advance), plus our whole encode with the palette.
#include <benchmark/benchmark.h>
#include <gif_lib.h>

#include <string>
#include <vector>

#include "bench/graphics/codecs/chart_picture.h"
#include "core/io/ostream.h"
#include "graphics/codecs/gif_codec.h"
#include "graphics/codecs/palette_builder.h"

namespace {

using bench_picture::kHeight;
using bench_picture::kWidth;

// One index byte per pixel, row after row; only the first count palette entries are in use.
struct Mapped {
    std::vector<uint8_t> indexes;
    uint32_t palette[256] = {};
    int32_t count = 0;
};

Mapped mappedChart() {
    Mapped m;
    std::vector<uint32_t> pixels = bench_picture::chartPicture();
    ulm::PixelRows view(pixels.data(), kWidth, kHeight);
    // buildPalette writes through a bare pointer, so the room for every index must exist before
    // the call.
    m.indexes.resize(pixels.size());
    int32_t transparentIndex = -1;
    m.count = ulm::buildPalette(view, ulm::ImageSettings(), m.palette, m.indexes.data(), transparentIndex, true);
    return m;
}

void BM_ChartOursLzw(benchmark::State& state) {
    Mapped m = mappedChart();
    ulm::ostrstream out;
    for (auto _ : state) {
        // Starting over in the same stream keeps the pictures from piling up, so the byte count
        // below is for one picture.
        out.rewind();
        ulm::writeGifStream(&out, m.indexes.data(), kWidth, kHeight, m.palette, m.count, false, 0, -1);
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["bytes"] = double(out.length());
    state.counters["colours"] = m.count;
}

// giflib's output callback: UserData is the string given to EGifOpen, and returning fewer bytes
// than n would signal a write failure.
int appendBytes(GifFileType* gif, const GifByteType* data, int n) {
    static_cast<std::string*>(gif->UserData)->append(reinterpret_cast<const char*>(data), size_t(n));
    return n;
}

void BM_ChartGiflibPutLine(benchmark::State& state) {
    Mapped m = mappedChart();
    // Finds the smallest table of 2^bits entries that holds the palette: 100 colours need 7 bits,
    // or 128 entries. It starts at 1 because a GIF colour table has at least two entries.
    int bits = 1;
    while ((1 << bits) < m.count) ++bits;
    // Sized to the full power of two, since GifMakeMapObject rejects other counts; entries past
    // the palette stay black.
    std::vector<GifColorType> colours(size_t(1) << bits);
    for (int32_t i = 0; i < m.count; ++i)
        colours[size_t(i)] = {GifByteType(m.palette[i] >> 16), GifByteType(m.palette[i] >> 8), GifByteType(m.palette[i])};
    std::string out;
    for (auto _ : state) {
        out.clear();
        int error = 0;
        GifFileType* gif = EGifOpen(&out, appendBytes, &error);
        ColorMapObject* map = GifMakeMapObject(int(colours.size()), colours.data());
        // giflib keeps its own copy of the map, so this one is still ours to free after closing.
        EGifPutScreenDesc(gif, kWidth, kHeight, bits, 0, map);
        EGifPutImageDesc(gif, 0, 0, kWidth, kHeight, false, nullptr);
        for (int y = 0; y < kHeight; ++y) EGifPutLine(gif, m.indexes.data() + size_t(y) * kWidth, kWidth);
        // Closing writes the GIF trailer and frees gif, so out is complete only after this call.
        EGifCloseFile(gif, &error);
        GifFreeMapObject(map);
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["bytes"] = double(out.size());
}

// Starts from raw pixels, so each iteration pays for choosing the palette and mapping the pixels
// as well as for the LZW step timed in BM_ChartOursLzw.
void BM_ChartOursWithPalette(benchmark::State& state) {
    std::vector<uint32_t> pixels = bench_picture::chartPicture();
    ulm::PixelRows rows(pixels.data(), kWidth, kHeight);
    ulm::ostrstream out;
    for (auto _ : state) {
        out.rewind();
        ulm::encodeGIF(rows, ulm::ImageSettings(), &out);
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["bytes"] = double(out.length());
}

BENCHMARK(BM_ChartOursLzw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChartGiflibPutLine)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChartOursWithPalette)->Unit(benchmark::kMillisecond);

}  // namespace
