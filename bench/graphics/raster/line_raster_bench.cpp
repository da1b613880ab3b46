// Antialiased polylines and filled polygons on an 800 x 600 canvas, drawn
// side by side by this library, cairo and Anti-Grain Geometry on the same
// scenes. Set PLOTWR_BENCH_PICTURES to a folder to get the pictures of each.
#include <benchmark/benchmark.h>

#include <cairo.h>

#include <agg_basics.h>
#include <agg_conv_stroke.h>
#include <agg_path_storage.h>
#include <agg_pixfmt_rgba.h>
#include <agg_rasterizer_outline.h>
#include <agg_rasterizer_scanline_aa.h>
#include <agg_renderer_primitives.h>
#include <agg_renderer_base.h>
#include <agg_renderer_scanline.h>
#include <agg_rendering_buffer.h>
#include <agg_scanline_p.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "bench/graphics/bench_canvas.h"

namespace {

// The canvas size for all three libraries; the scenes are laid out from it as well.
constexpr int kWidth = 800, kHeight = 600;

// x and y run in parallel and have the same length. The drawing functions read the first point
// without a check, so a polyline needs at least one.
struct Polyline {
    std::vector<double> x, y;
};

// A random walk across the canvas, as a line chart of n points draws it.
Polyline makeWalk(int n) {
    // A fixed seed gives the same walk in each run, so times and pictures can be compared between
    // runs.
    std::mt19937 rng(42);
    // The spread of a step is smaller for a long walk, 3 pixels instead of 12, as its points lie
    // much closer together.
    std::normal_distribution<double> step(0, n > 10000 ? 3 : 12);
    Polyline p;
    double y = kHeight / 2;
    for (int i = 0; i < n; ++i) {
        // Spreads the points evenly from x = 10 to x = 790. The divisor is n - 1, so n must be at
        // least 2.
        p.x.push_back(10 + (kWidth - 20) * double(i) / (n - 1));
        y += step(rng);
        // Reflects the walk at a margin of 20 pixels: 15 becomes 25 here, and 585 becomes 575 on
        // the next line.
        if (y < 20) y = 40 - y;
        if (y > kHeight - 20) y = 2 * (kHeight - 20) - y;
        p.y.push_back(y);
    }
    return p;
}

// An outline with parallel x and y, and its fill colour as 0xRRGGBB. The outline is not closed by
// repeating the first point; the AGG and cairo code closes it explicitly.
struct Polygon {
    std::vector<double> x, y;
    uint32_t rgb;
};

// Star-shaped polygons of 20 vertices at random places, sizes and colours.
std::vector<Polygon> makePolygons(int count) {
    std::mt19937 rng(7);
    // Centres may lie right at the edge while radii go up to 60, so some polygons reach outside
    // the canvas and clipping is part of the work.
    std::uniform_real_distribution<double> cx(0, kWidth), cy(0, kHeight), r(10, 60), jitter(0.5, 1);
    std::uniform_int_distribution<uint32_t> color(0, 0xffffff);
    std::vector<Polygon> out(count);
    for (Polygon& p : out) {
        double x0 = cx(rng), y0 = cy(rng), radius = r(rng);
        for (int k = 0; k < 20; ++k) {
            // Vertices follow each other at steps of 18 degrees, each at 0.5 to 1 times the
            // radius. Since the angle only grows, the outline goes round the centre once and does
            // not cross itself.
            double a = k * 2 * M_PI / 20, rr = radius * jitter(rng);
            p.x.push_back(x0 + rr * std::cos(a));
            p.y.push_back(y0 + rr * std::sin(a));
        }
        p.rgb = color(rng);
    }
    return out;
}

// Scatter-plot marks: 16-point circles of radius 2.5 at random places.
std::vector<Polygon> makeSmallPolygons(int count) {
    std::mt19937 rng(11);
    // Centres keep 5 pixels from the edges and the radius is 2.5, so no mark is clipped.
    std::uniform_real_distribution<double> cx(5, kWidth - 5), cy(5, kHeight - 5);
    std::uniform_int_distribution<uint32_t> color(0, 0xffffff);
    std::vector<Polygon> out(count);
    for (Polygon& p : out) {
        double x0 = cx(rng), y0 = cy(rng);
        for (int k = 0; k < 16; ++k) {
            // Sixteen steps of 22.5 degrees, without jitter, so each mark is the same regular
            // shape.
            double a = k * 2 * M_PI / 16;
            p.x.push_back(x0 + 2.5 * std::cos(a));
            p.y.push_back(y0 + 2.5 * std::sin(a));
        }
        p.rgb = color(rng);
    }
    return out;
}

// Both walks are built on the first call and then shared by all the libraries. Only 100000 selects
// the long one; any other n gets the walk of 1,000 points.
const Polyline& walk(int n) {
    static const Polyline big = makeWalk(100000), small = makeWalk(1000);
    return n == 100000 ? big : small;
}

// Built on first use and kept, so that each library draws the same polygons in the same order.
const std::vector<Polygon>& polygons() {
    static const std::vector<Polygon> p = makePolygons(1000);
    return p;
}

// Ten times as many shapes as polygons(), each only about five pixels across, so the cost of
// starting a shape weighs more than filling it.
const std::vector<Polygon>& smallPolygons() {
    static const std::vector<Polygon> p = makeSmallPolygons(10000);
    return p;
}

// ---- cairo

struct CairoCanvas {
    // Members are initialised in the order of declaration, so the surface has to stand before the
    // context made from it.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWidth, kHeight);
    cairo_t* cr = cairo_create(surface);
    ~CairoCanvas() {
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
    // Leaves white as the current source, so each drawing function sets its own colour first.
    void clear() {
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
    }
    void save(const std::string& name) { cairo_surface_write_to_png(surface, name.c_str()); }
};

// Pixel centres are at whole coordinates in this library, at .5 in cairo
// and AGG: shift by half a pixel so all three draw the same geometry.
constexpr double kShift = 0.5;

void cairoPolyline(CairoCanvas& c, const Polyline& p, double width) {
    // 0.6 * 255 = 153, the same blue as 0x000099 and rgba8(0, 0, 153) in the other two.
    cairo_set_source_rgb(c.cr, 0, 0, 0.6);
    cairo_set_line_width(c.cr, width);
    cairo_move_to(c.cr, p.x[0] + kShift, p.y[0] + kShift);
    for (size_t i = 1; i < p.x.size(); ++i) cairo_line_to(c.cr, p.x[i] + kShift, p.y[i] + kShift);
    // Stroking clears the path, so the next iteration does not add to this one.
    cairo_stroke(c.cr);
}

// Always draws the large set; the AGG and own versions take the set as a parameter because they
// also draw the small marks.
void cairoPolygons(CairoCanvas& c) {
    for (const Polygon& p : polygons()) {
        // cairo wants channels from 0 to 1. The top channel needs no mask, as the colours never
        // exceed 0xffffff.
        cairo_set_source_rgb(c.cr, (p.rgb >> 16) / 255.0, ((p.rgb >> 8) & 255) / 255.0, (p.rgb & 255) / 255.0);
        cairo_move_to(c.cr, p.x[0] + kShift, p.y[0] + kShift);
        for (size_t i = 1; i < p.x.size(); ++i) cairo_line_to(c.cr, p.x[i] + kShift, p.y[i] + kShift);
        cairo_close_path(c.cr);
        cairo_fill(c.cr);
    }
}

// ---- AGG

struct AggCanvas {
    // The members form a chain: buffer points into pixels, format refers to buffer and base to
    // format. They must stay in this order, and a copied canvas would still point at the pixels of
    // the original.
    std::vector<uint8_t> pixels = std::vector<uint8_t>(size_t(kWidth) * kHeight * 4);
    agg::rendering_buffer buffer{pixels.data(), kWidth, kHeight, kWidth * 4};
    agg::pixfmt_bgra32 format{buffer};
    agg::renderer_base<agg::pixfmt_bgra32> base{format};
    // The rasterizer and scanline are kept for the life of the canvas, so their storage can be
    // reused from shape to shape.
    agg::rasterizer_scanline_aa<> ras;
    agg::scanline_p8 sl;
    void clear() { base.clear(agg::rgba8(255, 255, 255, 255)); }
    void save(const std::string& name) {
        // cairo only wraps the pixels here, without a copy, to write the PNG. Blue, green, red,
        // alpha in memory is its ARGB32 on a little-endian machine, and both use rows of kWidth *
        // 4 bytes.
        cairo_surface_t* s = cairo_image_surface_create_for_data(pixels.data(), CAIRO_FORMAT_ARGB32,
                                                                 kWidth, kHeight, kWidth * 4);
        cairo_surface_write_to_png(s, name.c_str());
        cairo_surface_destroy(s);
    }
};

void aggPolyline(AggCanvas& c, const Polyline& p, double width) {
    agg::path_storage path;
    path.move_to(p.x[0] + kShift, p.y[0] + kShift);
    for (size_t i = 1; i < p.x.size(); ++i) path.line_to(p.x[i] + kShift, p.y[i] + kShift);
    // The stroke is computed as add_path asks for vertices, so path has to stay alive until then.
    agg::conv_stroke<agg::path_storage> stroke(path);
    stroke.width(width);
    // Drops the outline of the last drawing; without it the old shape would be filled again along
    // with the new one.
    c.ras.reset();
    c.ras.add_path(stroke);
    agg::render_scanlines_aa_solid(c.ras, c.sl, c.base, agg::rgba8(0, 0, 153, 255));
}

// AGG's whole-pixel lines: Bresenham through its primitives renderer.
void aggWholePixelPolyline(AggCanvas& c, const Polyline& p) {
    agg::renderer_primitives<agg::renderer_base<agg::pixfmt_bgra32>> prim(c.base);
    agg::rasterizer_outline<decltype(prim)> outline(prim);
    prim.line_color(agg::rgba8(0, 0, 153, 255));
    // No half-pixel shift here: these lines step from pixel to pixel, so coordinates name the
    // pixels themselves.
    outline.move_to_d(p.x[0], p.y[0]);
    for (size_t i = 1; i < p.x.size(); ++i) outline.line_to_d(p.x[i], p.y[i]);
}

// Each polygon is rasterized and rendered by itself because it has its own colour. Later ones
// cover earlier ones, as in the other libraries.
void aggPolygons(AggCanvas& c, const std::vector<Polygon>& all) {
    for (const Polygon& p : all) {
        agg::path_storage path;
        path.move_to(p.x[0] + kShift, p.y[0] + kShift);
        for (size_t i = 1; i < p.x.size(); ++i) path.line_to(p.x[i] + kShift, p.y[i] + kShift);
        path.close_polygon();
        c.ras.reset();
        c.ras.add_path(path);
        agg::render_scanlines_aa_solid(
            c.ras, c.sl, c.base, agg::rgba8(p.rgb >> 16, (p.rgb >> 8) & 255, p.rgb & 255, 255));
    }
}

// ---- this library

void ownPolyline(bench_canvas::Canvas& c, const Polyline& p, int width) {
    // Coordinates go in without kShift, since pixel centres are at whole numbers here.
    c.polyline(p.x, p.y, 0x000099, width);
}

void ownWholePixelPolyline(bench_canvas::Canvas& c, const Polyline& p) {
    // Antialiasing is off for this one line and switched on again afterwards, because the canvas
    // is used again in the next iteration.
    c.d.setAntiAlias(false, 2);
    c.polyline(p.x, p.y, 0x000099, 1);
    c.d.setAntiAlias(true, 2);
}

void ownPolygons(bench_canvas::Canvas& c, const std::vector<Polygon>& all) {
    for (const Polygon& p : all) c.polygon(p.x, p.y, 0xff000000u, p.rgb);
}

// A dense chart grid: 1,000 horizontal and 1,000 vertical one-pixel lines
// across the whole canvas, opaque grey.
constexpr int kGridLines = 1000;
// 0xcc is 204, or 0.8 * 255, which is what the cairo grid is given.
constexpr uint32_t kGridColor = 0xcccccc;
// Maps 0..999 onto rows 0..599, rounding down: i = 500 gives 500 * 599 / 999 = 299. There are more
// lines than rows, so 400 of them fall on a row already drawn.
int gridRow(int i) { return i * (kHeight - 1) / (kGridLines - 1); }
// The same for columns 0..799: i = 500 gives 399, and 200 lines repeat a column.
int gridColumn(int i) { return i * (kWidth - 1) / (kGridLines - 1); }

// Draws the grid with the calls made for horizontal and vertical runs; ownGridLines draws the same
// grid through the general line call, so the pair shows what the special case gains.
void ownGridRuns(bench_canvas::Canvas& c) {
    for (int i = 0; i < kGridLines; ++i) c.d.hline(0, kWidth - 1, gridRow(i), int(kGridColor));
    for (int i = 0; i < kGridLines; ++i) c.d.vline(0, kHeight - 1, gridColumn(i), int(kGridColor));
}

// Both ends of each line share a row or a column, so the general routine is given only straight
// lines of width 1.
void ownGridLines(bench_canvas::Canvas& c) {
    for (int i = 0; i < kGridLines; ++i) c.d.line(0, gridRow(i), kWidth - 1, gridRow(i), int(kGridColor), 1);
    for (int i = 0; i < kGridLines; ++i) c.d.line(gridColumn(i), 0, gridColumn(i), kHeight - 1, int(kGridColor), 1);
}

void aggGrid(AggCanvas& c) {
    const agg::rgba8 grey(0xcc, 0xcc, 0xcc, 255);
    // Full cover and an opaque colour mean that no blending with the background shows. The end
    // coordinate is included, hence kWidth - 1.
    for (int i = 0; i < kGridLines; ++i) c.base.blend_hline(0, gridRow(i), kWidth - 1, grey, agg::cover_full);
    for (int i = 0; i < kGridLines; ++i) c.base.blend_vline(gridColumn(i), 0, kHeight - 1, grey, agg::cover_full);
}

// cairo strokes the grid as one path, its pixel centres at .5.
void cairoGrid(CairoCanvas& c) {
    cairo_set_source_rgb(c.cr, 0.8, 0.8, 0.8);
    cairo_set_line_width(c.cr, 1);
    for (int i = 0; i < kGridLines; ++i) {
        cairo_move_to(c.cr, 0, gridRow(i) + kShift);
        // cairo coordinates name pixel edges, so a line to kWidth ends at the far side of the last
        // pixel, where the other versions name that pixel as kWidth - 1.
        cairo_line_to(c.cr, kWidth, gridRow(i) + kShift);
    }
    for (int i = 0; i < kGridLines; ++i) {
        cairo_move_to(c.cr, gridColumn(i) + kShift, 0);
        cairo_line_to(c.cr, gridColumn(i) + kShift, kHeight);
    }
    // A single stroke paints the whole grid, so crossings and repeated lines are painted once.
    cairo_stroke(c.cr);
}

// Null when the variable is not set, and run then writes no picture.
const char* pictureFolder() { return std::getenv("PLOTWR_BENCH_PICTURES"); }

// Runs one drawing on one kind of canvas, which must offer clear() and save(). The canvas is made
// once and wiped with the clock stopped, so each iteration draws on white and only draw is timed.
template <typename Canvas, typename Draw>
void run(benchmark::State& state, const char* name, Draw draw) {
    Canvas c;
    for (auto _ : state) {
        state.PauseTiming();
        c.clear();
        state.ResumeTiming();
        draw(c);
        // Makes the compiler treat the pixels as read, so that it cannot leave out the writes.
        benchmark::ClobberMemory();
    }
    // Saves what the last iteration drew, after timing. The name is used as the file name, so it
    // must differ between benchmarks or one picture replaces another.
    if (const char* folder = pictureFolder()) c.save(std::string(folder) + "/" + name + ".png");
}

// These wrappers only pair a canvas type with a scene and a picture name. The generic lambda takes
// whichever canvas run creates.
void BM_Polyline100kWidth1_Plotwright(benchmark::State& s) { run<bench_canvas::Canvas>(s, "poly100k_w1_plotwright", [](auto& c) { ownPolyline(c, walk(100000), 1); }); }
void BM_Polyline100kWidth1_Cairo(benchmark::State& s) { run<CairoCanvas>(s, "poly100k_w1_cairo", [](auto& c) { cairoPolyline(c, walk(100000), 1); }); }
void BM_Polyline100kWidth1_AGG(benchmark::State& s) { run<AggCanvas>(s, "poly100k_w1_agg", [](auto& c) { aggPolyline(c, walk(100000), 1); }); }
void BM_Polyline100kWidth3_Plotwright(benchmark::State& s) { run<bench_canvas::Canvas>(s, "poly100k_w3_plotwright", [](auto& c) { ownPolyline(c, walk(100000), 3); }); }
void BM_Polyline100kWidth3_Cairo(benchmark::State& s) { run<CairoCanvas>(s, "poly100k_w3_cairo", [](auto& c) { cairoPolyline(c, walk(100000), 3); }); }
void BM_Polyline100kWidth3_AGG(benchmark::State& s) { run<AggCanvas>(s, "poly100k_w3_agg", [](auto& c) { aggPolyline(c, walk(100000), 3); }); }
void BM_Polyline1kWidth1_Plotwright(benchmark::State& s) { run<bench_canvas::Canvas>(s, "poly1k_w1_plotwright", [](auto& c) { ownPolyline(c, walk(1000), 1); }); }
void BM_Polyline1kWidth1_Cairo(benchmark::State& s) { run<CairoCanvas>(s, "poly1k_w1_cairo", [](auto& c) { cairoPolyline(c, walk(1000), 1); }); }
void BM_Polyline1kWidth1_AGG(benchmark::State& s) { run<AggCanvas>(s, "poly1k_w1_agg", [](auto& c) { aggPolyline(c, walk(1000), 1); }); }
void BM_Polyline1kWidth3_Plotwright(benchmark::State& s) { run<bench_canvas::Canvas>(s, "poly1k_w3_plotwright", [](auto& c) { ownPolyline(c, walk(1000), 3); }); }
void BM_Polyline1kWidth3_Cairo(benchmark::State& s) { run<CairoCanvas>(s, "poly1k_w3_cairo", [](auto& c) { cairoPolyline(c, walk(1000), 3); }); }
void BM_Polyline1kWidth3_AGG(benchmark::State& s) { run<AggCanvas>(s, "poly1k_w3_agg", [](auto& c) { aggPolyline(c, walk(1000), 3); }); }
void BM_Polygons1000_Plotwright(benchmark::State& s) { run<bench_canvas::Canvas>(s, "polygons_plotwright", [](auto& c) { ownPolygons(c, polygons()); }); }
void BM_Polygons1000_Cairo(benchmark::State& s) { run<CairoCanvas>(s, "polygons_cairo", [](auto& c) { cairoPolygons(c); }); }
void BM_Polygons1000_AGG(benchmark::State& s) { run<AggCanvas>(s, "polygons_agg", [](auto& c) { aggPolygons(c, polygons()); }); }
// The whole-pixel scene is drawn by this library and AGG only.
void BM_Polyline100kWholePixel_Plotwright(benchmark::State& s) { run<bench_canvas::Canvas>(s, "poly100k_whole_plotwright", [](auto& c) { ownWholePixelPolyline(c, walk(100000)); }); }
void BM_Polyline100kWholePixel_AGG(benchmark::State& s) { run<AggCanvas>(s, "poly100k_whole_agg", [](auto& c) { aggWholePixelPolyline(c, walk(100000)); }); }
// The run-based grid is set against AGG's direct pixel runs, the line-based one below against
// cairo's stroke.
void BM_GridRuns_Plotwright(benchmark::State& s) { run<bench_canvas::Canvas>(s, "grid_runs_plotwright", [](auto& c) { ownGridRuns(c); }); }
void BM_GridRuns_AGG(benchmark::State& s) { run<AggCanvas>(s, "grid_runs_agg", [](auto& c) { aggGrid(c); }); }
void BM_GridLines_Plotwright(benchmark::State& s) { run<bench_canvas::Canvas>(s, "grid_lines_plotwright", [](auto& c) { ownGridLines(c); }); }
void BM_GridLines_Cairo(benchmark::State& s) { run<CairoCanvas>(s, "grid_lines_cairo", [](auto& c) { cairoGrid(c); }); }
// The small marks go through the same ownPolygons as the large ones; only the set differs.
void BM_SmallPolygons10k_Plotwright(benchmark::State& s) { run<bench_canvas::Canvas>(s, "small_polygons_plotwright", [](auto& c) { ownPolygons(c, smallPolygons()); }); }
void BM_SmallPolygons10k_AGG(benchmark::State& s) { run<AggCanvas>(s, "small_polygons_agg", [](auto& c) { aggPolygons(c, smallPolygons()); }); }

}  // namespace

// Benchmarks of one scene are registered side by side, so their rows can be compared directly in
// the report.
BENCHMARK(BM_Polyline100kWidth1_Plotwright)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Polyline100kWidth1_Cairo)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Polyline100kWidth1_AGG)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Polyline100kWidth3_Plotwright)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Polyline100kWidth3_Cairo)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Polyline100kWidth3_AGG)->Unit(benchmark::kMillisecond);
// The walks of 1,000 points are reported in microseconds, as they have a hundredth of the points.
BENCHMARK(BM_Polyline1kWidth1_Plotwright)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Polyline1kWidth1_Cairo)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Polyline1kWidth1_AGG)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Polyline1kWidth3_Plotwright)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Polyline1kWidth3_Cairo)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Polyline1kWidth3_AGG)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Polygons1000_Plotwright)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Polygons1000_Cairo)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Polygons1000_AGG)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Polyline100kWholePixel_Plotwright)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Polyline100kWholePixel_AGG)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GridRuns_Plotwright)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GridRuns_AGG)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GridLines_Plotwright)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GridLines_Cairo)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SmallPolygons10k_Plotwright)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SmallPolygons10k_AGG)->Unit(benchmark::kMillisecond);
