// JPEG writing of the 800x600 chart picture against libjpeg-turbo fed packed
// R, G, B rows made in advance, both at quality 80.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>

#include <vector>

#include "bench/graphics/codecs/chart_picture.h"
#include "core/io/ostream.h"
#include "graphics/codecs/jpeg_codec.h"

namespace {

using bench_picture::chartPicture;
using bench_picture::kHeight;
using bench_picture::kWidth;

// One quality for both encoders, so that their times and their "bytes" counters can be set against
// each other.
constexpr int kQuality = 80;

// The picture is made once, before timing starts. The encoder is given the 32-bit pixel words as
// they are, while the benchmark below gets its RGB bytes unpacked in advance.
void BM_JpegOurs(benchmark::State& state) {
    std::vector<uint32_t> pixels = chartPicture();
    ulm::PixelRows rows(pixels.data(), kWidth, kHeight);
    ulm::ostrstream out;
    for (auto _ : state) {
        out.rewind();
        if (!ulm::encodeJPEG(rows, false, &out, kQuality)) state.SkipWithError("encode failed");
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["bytes"] = double(out.length());
}

void BM_JpegPlainLibjpegTurbo(benchmark::State& state) {
    std::vector<uint32_t> pixels = chartPicture();
    std::vector<JSAMPLE> rgb;
    for (uint32_t p : pixels) {
        // The cast to an 8-bit sample keeps the low byte, so 0x4472c4 is stored as 0x44, 0x72,
        // 0xc4.
        rgb.push_back(JSAMPLE(p >> 16));
        rgb.push_back(JSAMPLE(p >> 8));
        rgb.push_back(JSAMPLE(p));
    }
    std::vector<JSAMPROW> rows;
    // These pointers go into rgb, so rgb must be complete by now: another push_back could move its
    // storage.
    for (int y = 0; y < kHeight; ++y) rows.push_back(rgb.data() + size_t(y) * kWidth * 3);
    unsigned long bytes = 0;
    for (auto _ : state) {
        jpeg_compress_struct cinfo{};
        // The error manager has to be in place before jpeg_create_compress, which already reports
        // through it. The standard one ends the process on a fatal error, so no call below is
        // checked.
        jpeg_error_mgr err{};
        cinfo.err = jpeg_std_error(&err);
        jpeg_create_compress(&cinfo);
        unsigned char* buffer = nullptr;
        // A null buffer makes the library allocate the output itself. The caller then owns it,
        // hence the free() at the end of each iteration.
        jpeg_mem_dest(&cinfo, &buffer, &bytes);
        // Size, component count and colour space come before jpeg_set_defaults, which chooses its
        // settings from the input colour space.
        cinfo.image_width = kWidth;
        cinfo.image_height = kHeight;
        cinfo.input_components = 3;
        cinfo.in_color_space = JCS_RGB;
        jpeg_set_defaults(&cinfo);
        jpeg_set_quality(&cinfo, kQuality, TRUE);
        jpeg_start_compress(&cinfo, TRUE);
        // A call may take fewer rows than it is offered, so the loop goes by next_scanline, which
        // the library advances.
        while (cinfo.next_scanline < cinfo.image_height)
            jpeg_write_scanlines(&cinfo, rows.data() + cinfo.next_scanline, cinfo.image_height - cinfo.next_scanline);
        jpeg_finish_compress(&cinfo);
        jpeg_destroy_compress(&cinfo);
        benchmark::DoNotOptimize(buffer);
        free(buffer);
    }
    state.counters["bytes"] = double(bytes);
}

BENCHMARK(BM_JpegOurs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JpegPlainLibjpegTurbo)->Unit(benchmark::kMillisecond);

}  // namespace
