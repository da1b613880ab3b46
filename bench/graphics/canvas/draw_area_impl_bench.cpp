// The canvas's inner loops: run fills, the blending pixel write and cell
// resolution, at chart sizes.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "graphics/canvas/draw_area_impl.h"

namespace {

void BM_FillOpaque800x600(benchmark::State& state) {
    DrawAreaImpl c;
    c.setSize(800, 600, 0xffffff);
    uint32_t color = 0x00336699;
    for (auto _ : state) {
        // Both ends of a run are included, so 0 to 799 fills 800 pixels.
        for (int y = 0; y < 600; ++y) c.fillRun(0, 799, y, color);
        // Flips the lowest bit of each channel, alternating 0x00336699 and 0x00326798, so each
        // pass writes a colour that differs from what is there.
        color ^= 0x00010101;
        benchmark::DoNotOptimize(c.store().words());
    }
    state.SetItemsProcessed(state.iterations() * 800 * 600);
}
BENCHMARK(BM_FillOpaque800x600);

void BM_FillTranslucent800x600(benchmark::State& state) {
    DrawAreaImpl c;
    c.setSize(800, 600, 0xffffff);
    for (auto _ : state) {
        // The top byte 0x80 makes the fill about half transparent, so each pixel must be read and
        // mixed, not just overwritten.
        for (int y = 0; y < 600; ++y) c.fillRun(0, 799, y, 0x80336699);
        benchmark::DoNotOptimize(c.store().words());
    }
    state.SetItemsProcessed(state.iterations() * 800 * 600);
}
BENCHMARK(BM_FillTranslucent800x600);

void BM_SetBgColor800x600(benchmark::State& state) {
    DrawAreaImpl c;
    c.setSize(800, 600, 0xffffff);
    for (auto _ : state) {
        c.setBgColor(0x00fafafa);
        benchmark::DoNotOptimize(c.store().words());
    }
    state.SetItemsProcessed(state.iterations() * 800 * 600);
}
BENCHMARK(BM_SetBgColor800x600);

// 10^6 single-pixel writes through the interface's blending pixel.
void BM_BlendMillionPixels(benchmark::State& state) {
    DrawAreaImpl c;
    c.setSize(1000, 1000, 0xffffff);
    // The argument arrives as a 64-bit number; 0x80336699 is 2150852249 there and becomes negative
    // as an int, with the same 32 bits.
    const int color = int(state.range(0));
    for (auto _ : state) {
        for (int y = 0; y < 1000; ++y)
            for (int x = 0; x < 1000; ++x) c.pixel(x, y, color);
        benchmark::DoNotOptimize(c.store().words());
    }
    state.SetItemsProcessed(state.iterations() * 1000000);
}
BENCHMARK(BM_BlendMillionPixels)->Arg(0x00336699)->Arg(0x80336699);

// An 800x600 canvas whose every pixel is a two-colour cell, resolved.
void BM_ResolveCanvasOfCells(benchmark::State& state) {
    DrawAreaImpl c;
    c.setSize(800, 600, 0xffffff);
    for (auto _ : state) {
        // Resolving replaces the cells with plain pixels, so they are rebuilt, untimed, before
        // each pass.
        state.PauseTiming();
        for (int y = 0; y < 600; ++y) {
            uint32_t* p = c.store().row(y);
            // The multiplication scatters the low 16 bits, giving neighbouring pixels different
            // masks: x = 1 gives 0x79b1.
            for (int x = 0; x < 800; ++x) p[x] = c.store().makeTwoColorCell(0x00204060, 0x00ffffff, uint32_t(x * 2654435761u) & 0xffff);
        }
        state.ResumeTiming();
        c.flattenAntiAlias();
        benchmark::DoNotOptimize(c.store().words());
    }
    state.SetItemsProcessed(state.iterations() * 800 * 600);
}
BENCHMARK(BM_ResolveCanvasOfCells);

void BM_MakeCellsOverCanvas(benchmark::State& state) {
    DrawAreaImpl c;
    c.setSize(800, 600, 0xffffff);
    for (auto _ : state) {
        for (int y = 0; y < 600; ++y) {
            uint32_t* p = c.store().row(y);
            // The mask 0x0f0f sets 8 of 16 bits, so half of each cell takes the new colour.
            for (int x = 0; x < 800; ++x) c.store().applyCellMask(p[x], 0x0f0f, 0x00204060);
        }
        // Resolved outside the timing, so every pass starts from plain pixels; otherwise later
        // passes would measure changing existing cells.
        state.PauseTiming();
        c.flattenAntiAlias();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 800 * 600);
}
BENCHMARK(BM_MakeCellsOverCanvas);

}  // namespace
