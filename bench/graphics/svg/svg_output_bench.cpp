// Writing SVG documents: a 10,000-point line and 10,000 symbols recorded on
// an 800 x 600 canvas with vector output, beside gnuplot's SVG terminal
// drawing the same data (when gnuplot is installed). The gnuplot figures
// include starting the process; its start-up alone is measured as "empty".
// Counters: bytes of the document.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "graphics/draw_area.h"
#include "graphics/data_symbol.h"
#include "graphics/svg/draw_svg.h"

namespace {

constexpr int kWidth = 800, kHeight = 600;

struct Series {
    std::vector<double> x, y;
};

// A random walk across the canvas, as a line chart of n points draws it.
Series makeWalk(int n) {
    std::mt19937 rng(42);
    std::normal_distribution<double> step(0, 3);
    Series s;
    double y = kHeight / 2.0;
    for (int i = 0; i < n; ++i) {
        s.x.push_back(10 + (kWidth - 20) * double(i) / (n - 1));
        y += step(rng);
        if (y < 20) y = 40 - y;
        if (y > kHeight - 20) y = 2 * (kHeight - 20) - y;
        s.y.push_back(y);
    }
    return s;
}

Series makeScatter(int n) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> x(10, kWidth - 10), y(10, kHeight - 10);
    Series s;
    for (int i = 0; i < n; ++i) s.x.push_back(x(rng)), s.y.push_back(y(rng));
    return s;
}

DrawArea* vectorCanvas() {
    DrawArea* d = createDrawArea();
    d->enableVectorOutput();
    d->setSize(kWidth, kHeight, 0xffffff);
    return d;
}

void BM_SvgLine(benchmark::State& state) {
    const Series s = makeWalk(int(state.range(0)));
    size_t bytes = 0;
    for (auto _ : state) {
        DrawArea* d = vectorCanvas();
        for (size_t i = 1; i < s.x.size(); ++i)
            d->joinedLine(s.x[i - 1], s.y[i - 1], s.x[i], s.y[i], 0x3366cc, 1);
        const MemBlock out = d->outSVG2(nullptr);
        bytes = size_t(out.len);
        benchmark::DoNotOptimize(out.data);
        d->destroy();
    }
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_SvgLine)->Arg(10)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Diamond data symbols, 11 pixels across, filled with an edge, as a scatter
// layer draws them: one picture prepared on a sub-canvas and stamped.
void BM_SvgSymbols(benchmark::State& state) {
    const Series s = makeScatter(int(state.range(0)));
    size_t bytes = 0;
    for (auto _ : state) {
        DrawArea* d = vectorCanvas();
        ulm::DataSymbol symbol;
        symbol.setSymbol(2, 11, 0xcc3333, 0x000000, 1);
        symbol.createImage(d);
        symbol.renderImage(d, -1, -1);
        for (size_t i = 0; i < s.x.size(); ++i) symbol.paint(d, int(s.x[i]), int(s.y[i]), 11, 11);
        const MemBlock out = d->outSVG2(nullptr);
        bytes = size_t(out.len);
        benchmark::DoNotOptimize(out.data);
        symbol.clear();
        d->destroy();
    }
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_SvgSymbols)->Arg(10000)->Unit(benchmark::kMillisecond);

// Diamonds as separate polygons given to the sink alone: recording and
// writing one path per symbol, without the raster canvas's own drawing.
void BM_SvgSymbolsSinkOnly(benchmark::State& state) {
    const Series s = makeScatter(int(state.range(0)));
    DrawArea* canvas = createDrawArea();
    size_t bytes = 0;
    for (auto _ : state) {
        DrawSVG* sink = createDrawSVG(canvas);
        sink->setSize(kWidth, kHeight, 0xffffff);
        for (size_t i = 0; i < s.x.size(); ++i) {
            const double px[] = {s.x[i], s.x[i] + 4, s.x[i], s.x[i] - 4};
            const double py[] = {s.y[i] - 4, s.y[i], s.y[i] + 4, s.y[i]};
            sink->polygon(DoubleArray(px, 4), DoubleArray(py, 4), 0x000000, 0xcc3333);
        }
        ulm::ostrstream out;
        sink->writeDocument(out);
        bytes = size_t(out.length());
        sink->destroy();
    }
    canvas->destroy();
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_SvgSymbolsSinkOnly)->Arg(10000)->Unit(benchmark::kMillisecond);

// ---- gnuplot's SVG terminal on the same data ----

bool haveGnuplot() { return std::system("command -v gnuplot >/dev/null 2>&1") == 0; }

std::string tempName(const char* suffix) {
    return "/tmp/plotwr_svg_bench_" + std::to_string(getpid()) + suffix;
}

void runGnuplot(benchmark::State& state, const Series& s, const char* style) {
    if (!haveGnuplot()) {
        state.SkipWithError("gnuplot not installed");
        return;
    }
    const std::string data = tempName(".dat"), script = tempName(".gp"), out = tempName(".svg");
    {
        std::ofstream f(data);
        for (size_t i = 0; i < s.x.size(); ++i) f << s.x[i] << ' ' << s.y[i] << '\n';
        std::ofstream g(script);
        g << "set terminal svg size " << kWidth << "," << kHeight << "\nset output '" << out
          << "'\nunset key\nunset border\nunset tics\nset margins 0,0,0,0\n"
          << "set xrange [0:" << kWidth << "]\nset yrange [" << kHeight << ":0]\n"
          << "plot '" << data << "' with " << style << "\n";
    }
    const std::string command = "gnuplot " + script + " >/dev/null 2>&1";
    for (auto _ : state) {
        if (std::system(command.c_str()) != 0) {
            state.SkipWithError("gnuplot failed");
            break;
        }
    }
    std::ifstream result(out, std::ios::binary | std::ios::ate);
    state.counters["bytes"] = double(result.tellg());
    std::remove(data.c_str());
    std::remove(script.c_str());
    std::remove(out.c_str());
}

void BM_GnuplotLine(benchmark::State& state) {
    runGnuplot(state, makeWalk(int(state.range(0))), "lines lc rgb '#3366cc'");
}
BENCHMARK(BM_GnuplotLine)->Arg(10)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_GnuplotSymbols(benchmark::State& state) {
    runGnuplot(state, makeScatter(int(state.range(0))), "points pt 13 ps 0.6 lc rgb '#cc3333'");
}
BENCHMARK(BM_GnuplotSymbols)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
