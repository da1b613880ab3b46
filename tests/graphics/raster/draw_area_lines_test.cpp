// Lines and polygons through the canvas: colour resolution, the store's
// blending, join state and the C functions.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <random>
#include <set>
#include <vector>

#include "graphics/color_brush.h"
#include "graphics/canvas/canvas_target.h"
#include "graphics/canvas/draw_area_impl.h"
#include "graphics/raster/line_raster.h"
#include "plotwr.h"

namespace {

constexpr int kTransparent = int(0xff000000u);

// Lets unique_ptr release a canvas through destroy() instead of delete.
struct CanvasDeleter {
    void operator()(DrawAreaImpl* d) const { d->destroy(); }
};
using Canvas = std::unique_ptr<DrawAreaImpl, CanvasDeleter>;

Canvas makeCanvas(int w, int h, bool aa, int bg = 0xffffff) {
    Canvas d(new DrawAreaImpl());
    d->setSize(w, h, bg);
    d->setAntiAlias(aa, 2);
    return d;
}

// Collects the positions whose resolved colour differs from the background. Comparing two such
// sets compares shapes, not colours, and a pixel painted in the background colour does not show
// up.
std::set<std::pair<int, int>> changed(DrawAreaImpl& d, int bg = 0xffffff) {
    std::set<std::pair<int, int>> s;
    for (int y = 0; y < d.getHeight(); ++y)
        for (int x = 0; x < d.getWidth(); ++x)
            if (d.getPixel(x, y) != bg) s.insert({x, y});
    return s;
}

TEST(DrawAreaLines, AntialiasedEdgeThroughPixelCentresResolvesToHalfGrey) {
    Canvas d = makeCanvas(16, 16, true);
    const double x[] = {3, 10, 10, 3}, y[] = {2, 2, 12, 12};
    d->polygon(DoubleArray(x, 4), DoubleArray(y, 4), kTransparent, 0x000000);
    // The polygon's left edge runs through the centre of pixel 3, so half of that pixel is
    // covered: black over white at one half gives 0x80 in each channel. Row 6 is far from the
    // corners, and the transparent outline adds nothing.
    EXPECT_EQ(uint32_t(d->getPixel(3, 6)), 0x808080u);
    EXPECT_EQ(d->getPixel(4, 6), 0x000000);
    EXPECT_EQ(d->getPixel(2, 6), 0xffffff);
}

TEST(DrawAreaLines, PolygonUsesTheShorterArrayAndNeedsThreePoints) {
    // The fifth x has no matching y. If it were used, the shape would stretch to column 40.
    const double x5[] = {2, 12, 12, 2, 40}, y4[] = {2, 2, 12, 12};
    Canvas a = makeCanvas(50, 20, false), b = makeCanvas(50, 20, false);
    a->polygon(DoubleArray(x5, 5), DoubleArray(y4, 4), 0x0000ff, 0xff0000);
    b->polygon(DoubleArray(x5, 4), DoubleArray(y4, 4), 0x0000ff, 0xff0000);
    EXPECT_EQ(changed(*a), changed(*b));
    EXPECT_FALSE(changed(*a).empty());
    Canvas c = makeCanvas(50, 20, true);
    c->polygon(DoubleArray(x5, 2), DoubleArray(y4, 2), 0x0000ff, 0xff0000);
    c->polygon(DoubleArray(x5, 4), DoubleArray(y4, 4), kTransparent, kTransparent);
    // One NaN coordinate drops the whole polygon, not just the edges that touch it.
    const double bad[] = {2, std::numeric_limits<double>::quiet_NaN(), 12, 2};
    c->polygon(DoubleArray(bad, 4), DoubleArray(y4, 4), 0x0000ff, 0xff0000);
    // The three calls share one canvas, so a pixel from any of them fails the check.
    EXPECT_TRUE(changed(*c).empty());
}

TEST(DrawAreaLines, IntegerPolygonFormsMatchTheDoubleForm) {
    const int xi[] = {3, 30, 18}, yi[] = {4, 9, 25};
    const double xd[] = {3, 30, 18}, yd[] = {4, 9, 25};
    for (bool aa : {false, true}) {
        Canvas a = makeCanvas(40, 30, aa), b = makeCanvas(40, 30, aa);
        a->polygon(IntArray(xi, 3), IntArray(yi, 3), 0x000080, 0x80ff00);
        b->polygon(DoubleArray(xd, 3), DoubleArray(yd, 3), 0x000080, 0x80ff00);
        EXPECT_EQ(changed(*a), changed(*b));
        // The sets above hold positions only; this inner pixel checks the fill colour too.
        EXPECT_EQ(a->getPixel(18, 12), 0x80ff00);
    }
}

TEST(DrawAreaLines, TransformedPolygonRotatesAboutThePointWithYUp) {
    // A 10 x 4 box above the origin, turned by 90 degrees about (20, 20):
    // (t, u) goes to (u + 20, t + 20).
    const int box[] = {0, 0, 10, 0, 10, 4, 0, 4};
    Canvas a = makeCanvas(40, 40, false), b = makeCanvas(40, 40, false);
    a->transformedPolygon(IntArray(box, 8), 20, 20, 90, 1, 1, 0x000000, 0x000000);
    const double x[] = {20, 20, 24, 24}, y[] = {20, 30, 30, 20};
    b->polygon(DoubleArray(x, 4), DoubleArray(y, 4), 0x000000, 0x000000);
    EXPECT_EQ(changed(*a), changed(*b));
    // Columns 20 to 24 and rows 20 to 30, both ends included, since the outline passes through the
    // corner pixels.
    EXPECT_EQ(changed(*a).size(), 5u * 11u);
}

TEST(DrawAreaLines, LineAndItsReverseOnTheSolidPath) {
    Canvas a = makeCanvas(20, 20, false), b = makeCanvas(20, 20, false);
    a->line(0, 0, 10, 5, 0x000000, 1);
    b->line(10, 5, 0, 0, 0x000000, 1);
    EXPECT_EQ(changed(*a), changed(*b));
    // One pixel for each column from 0 to 10. At odd x the exact y ends in .5, so both directions
    // have to settle these ties the same way to give equal sets.
    EXPECT_EQ(changed(*a).size(), 11u);
}

TEST(DrawAreaLines, TransparentOrThinLinesDrawNothing) {
    Canvas d = makeCanvas(20, 20, true);
    d->line(1, 1, 15, 9, kTransparent, 3);
    d->line(1, 1, 15, 9, 0x000000, 0);
    d->line(1, 1, 15, 9, 0x000000, -4);
    d->hline(0, 19, 5, kTransparent);
    // A top byte of 0xff means transparent whatever the lower bytes hold.
    d->vline(0, 19, 5, int(0xffffffffu));
    // Row 40 lies below the 20-row canvas.
    d->hline(0, 19, 40, 0x000000);
    EXPECT_TRUE(changed(*d).empty());
}

TEST(DrawAreaLines, RunsAreInclusiveInEitherOrderAndClipped) {
    Canvas d = makeCanvas(20, 20, true);
    // The clip rectangle includes its last column and row, so 15 can still be painted. The run
    // from 12 to -5 keeps columns 2 to 12, and the run from 30 to 8 keeps rows 8 to 15.
    d->setClipRect(2, 2, 15, 15);
    d->hline(12, -5, 4, 0x0000ff);
    d->vline(30, 8, 7, 0x00ff00);
    std::set<std::pair<int, int>> want;
    for (int x = 2; x <= 12; ++x) want.insert({x, 4});
    for (int y = 8; y <= 15; ++y) want.insert({7, y});
    EXPECT_EQ(changed(*d), want);
    EXPECT_EQ(d->getPixel(7, 15), 0x00ff00);
}

TEST(DrawAreaLines, HlineReplacesAnAntialiasCell) {
    Canvas d = makeCanvas(10, 10, true);
    // Puts an antialias cell straight into the row, as an earlier antialiased shape would leave
    // it.
    d->store().row(3)[4] = d->store().makeTwoColorCell(0x000000, 0xffffff, 0x00ff);
    const int before = d->store().cellsInUse();
    d->hline(0, 9, 3, 0x123456);
    EXPECT_EQ(d->getPixel(4, 3), 0x123456);
    // A plain colour written over a cell must give the cell back to the store, or cells would pile
    // up with repeated drawing.
    EXPECT_EQ(d->store().cellsInUse(), before - 1);
}

// The join state: a Transparent segment leaves it alone; a turn of a wide
// line fills the outer corner, a straight continuation does not.
TEST(DrawAreaLines, JoinedLinesFillOuterCorners) {
    // Draws a wide segment to (20, 20), then one that starts there and either turns down or goes
    // straight on. The transparent segment in between ends at (35, 35); if it were remembered, the
    // last segment would no longer meet its predecessor and the corner would stay open.
    auto draw = [](bool transparentBetween, bool turn) {
        Canvas d = makeCanvas(40, 40, false);
        d->clearLineJoin();
        d->joinedLine(5, 20, 20, 20, 0x000000, 4);
        if (transparentBetween) d->joinedLine(30, 30, 35, 35, kTransparent, 4);
        if (turn)
            d->joinedLine(20, 20, 20, 35, 0x000000, 4);
        else
            d->joinedLine(20, 20, 35, 20, 0x000000, 4);
        return changed(*d);
    };
    // The same two segments through line(), which keeps no join state: the picture without a
    // filled corner.
    auto separate = [](bool turn) {
        Canvas d = makeCanvas(40, 40, false);
        d->line(5, 20, 20, 20, 0x000000, 4);
        if (turn)
            d->line(20, 20, 20, 35, 0x000000, 4);
        else
            d->line(20, 20, 35, 20, 0x000000, 4);
        return changed(*d);
    };
    EXPECT_EQ(draw(false, false), separate(false));
    // Only the filled corner can add pixels here, as the segments themselves are the same.
    EXPECT_GT(draw(false, true).size(), separate(true).size());
    EXPECT_EQ(draw(true, true), draw(false, true));
    // clearLineJoin forgets the previous segment.
    Canvas d = makeCanvas(40, 40, false);
    // The first segment is remembered, and the clear between the two must drop it, so the turn
    // paints no more than separate lines do.
    d->joinedLine(5, 20, 20, 20, 0x000000, 4);
    d->clearLineJoin();
    d->joinedLine(20, 20, 20, 35, 0x000000, 4);
    EXPECT_EQ(changed(*d), separate(true));
}

// A dynamic colour is sampled once per cross-section, on the centre line:
// every pixel across the span takes the centre's colour.
TEST(DrawAreaLines, DynamicColourIsSampledOnTheCentreLine) {
    // The colour depends on the row, so a sample taken off the centre line, in row 9 or 11, would
    // come out blue.
    struct RowBrush : ulm::ColorBrush {
        int32_t getColor(int, int y) override { return y == 10 ? 0xff0000 : 0x0000ff; }
    };
    for (bool aa : {false, true}) {
        SCOPED_TRACE(aa ? "antialiased" : "whole pixel");
        Canvas d = makeCanvas(30, 20, aa);
        // addBrush returns a colour value that stands for the brush and is passed to drawing calls
        // like a plain colour.
        const int brush = d->addBrush(new RowBrush);
        d->line(5, 10, 25, 10, brush, 3);
        // A width of 3 centred on row 10 covers rows 9 to 11.
        for (int y = 9; y <= 11; ++y) EXPECT_EQ(d->getPixel(15, y), 0xff0000) << y;
        d->hline(5, 25, 15, brush);  // runs evaluate per pixel
        EXPECT_EQ(d->getPixel(15, 15), 0x0000ff);
    }
}

// A closed polyline primes the join state with its closing segment, so its
// first segment joins to it like the others.
TEST(DrawAreaLines, SetLineJoinPrimesTheFirstCorner) {
    auto draw = [](bool prime) {
        Canvas d = makeCanvas(40, 40, false);
        // The closing segment comes up from (10, 30) and ends at (10, 10), where the first drawn
        // segment begins. Setting the state paints nothing by itself, but the first segment then
        // finds a predecessor and fills the corner.
        if (prime) d->setLineJoin(10, 30, 10, 10, 4);
        d->joinedLine(10, 10, 30, 10, 0x000000, 4);
        return changed(*d);
    };
    EXPECT_GT(draw(true).size(), draw(false).size());
}

TEST(DrawAreaLines, CFunctionsDrawOnTheCanvas) {
    DrawArea* d = CDrawArea_create();
    ASSERT_NE(d, nullptr);
    CDrawArea_setSize(d, 30, 30, 0xffffff);
    CDrawArea_setAntiAlias(d, false, 2);
    CDrawArea_line(d, 2, 2, 20, 2, 0x000000, 1);
    CDrawArea_hline(d, 2, 20, 5, 0x0000ff);
    CDrawArea_vline(d, 2, 20, 25, 0x00ff00);
    const double x[] = {5, 15, 15, 5}, y[] = {10, 10, 20, 20};
    // Each array is followed by its own length, as in the DoubleArray pairs of the C++ form.
    CDrawArea_polygon(d, x, 4, y, 4, 0x000000, 0xff0000);
    const int xi[] = {18, 22, 20}, yi[] = {22, 22, 28};
    CDrawArea_polygon2(d, xi, 3, yi, 3, 0x000000, 0x000000);
    EXPECT_EQ(CDrawArea_getPixel(d, 10, 2), 0x000000);
    EXPECT_EQ(CDrawArea_getPixel(d, 10, 5), 0x0000ff);
    EXPECT_EQ(CDrawArea_getPixel(d, 25, 10), 0x00ff00);
    EXPECT_EQ(CDrawArea_getPixel(d, 10, 15), 0xff0000);
    EXPECT_EQ(CDrawArea_getPixel(d, 20, 24), 0x000000);
    // A null array with a nonzero length must be turned away before it is read.
    CDrawArea_polygon(d, nullptr, 4, y, 4, 0x000000, 0xff0000);
    CDrawArea_destroy(d);
}

// A canvas part drawn already: flat colours and antialias cells, a
// translucent block, then lines of random kinds drawn over it.
void drawUnderlay(DrawAreaImpl& d) {
    // Antialiasing is needed here to produce cells, and it stays on. Callers have to set their own
    // mode afterwards.
    d.setAntiAlias(true, 2);
    d.circle(20, 15, 11, 9, 0x0000ff, 0xc08040);
    d.rect(2, 2, 12, 26, kTransparent, int(0x80ff0000u), 0);
}

// Resolved colours, row by row. Two canvases compare equal when they look the same, even if one
// stores a cell where the other stores a flat colour.
std::vector<int> pixelsOf(DrawAreaImpl& d) {
    std::vector<int> out;
    for (int y = 0; y < d.getHeight(); ++y)
        for (int x = 0; x < d.getWidth(); ++x) out.push_back(d.getPixel(x, y));
    return out;
}

// On the canvas the fast path writes through the store's runs, which free
// antialias cells; the traces write pixel by pixel. Same result.
TEST(DrawAreaLines, AxisLinesOverCellsMatchTheTraces) {
    // The fixed seed makes a failing case come back on the next run.
    std::mt19937 random(3);
    // Ends from -5 to 45 reach past all sides of the 40 x 30 canvas, so clipping is covered too.
    std::uniform_int_distribution<int> coord(-5, 45), width(1, 5), coin(0, 1);
    for (int i = 0; i < 300; ++i) {
        const bool aa = coin(random), vertical = coin(random);
        double x1 = coord(random), y1 = coord(random), x2 = coord(random), y2 = coord(random);
        if (vertical) x2 = x1;
        else y2 = y1;
        const int w = width(random);
        const uint32_t colour = uint32_t(random()) & 0xffffff;
        SCOPED_TRACE(testing::Message() << "aa " << aa << " (" << x1 << ", " << y1 << ")-(" << x2 << ", " << y2 << ")");
        Canvas fast = makeCanvas(40, 30, aa), traced = makeCanvas(40, 30, aa);
        for (DrawAreaImpl* d : {fast.get(), traced.get()}) {
            // The underlay switches antialiasing on, so the mode under test is set after it.
            drawUnderlay(*d);
            d->setAntiAlias(aa, 2);
        }
        ulm::CanvasTarget ft(*fast), tt(*traced);
        ulm::rasterLine(ft, x1, y1, x2, y2, colour, w, aa);
        // For a line judged off the canvas the traced side keeps just the underlay, so the
        // comparison then demands that rasterLine paints nothing.
        if (!ulm::lineOffCanvas(x1, y1, x2, y2, 40, 30)) ulm::line_detail::tracedLine(tt, x1, y1, x2, y2, colour, w, aa);
        ASSERT_EQ(pixelsOf(*fast), pixelsOf(*traced));
    }
}

// A column run of a plain colour blends one word down the column; a row of
// one-pixel runs blends pixel by pixel through the row path.
TEST(DrawAreaLines, ColumnRunsMatchOnePixelRows) {
    std::mt19937 random(9);
    std::uniform_int_distribution<int> coord(-5, 45);
    for (int i = 0; i < 200; ++i) {
        const int x = coord(random), y1 = coord(random), y2 = coord(random);
        // A third of the colours are opaque. The others get a top byte from 0 to 254: the
        // remainder by 255 leaves out 0xff, which would be transparent and draw nothing.
        const uint32_t colour = (uint32_t(random()) & 0xffffff) | (i % 3 == 0 ? 0 : uint32_t(random() % 255) << 24);
        SCOPED_TRACE(testing::Message() << std::hex << colour << std::dec << " x " << x << " " << y1 << ".." << y2);
        Canvas column = makeCanvas(40, 30, true), rows = makeCanvas(40, 30, true);
        for (DrawAreaImpl* d : {column.get(), rows.get()}) drawUnderlay(*d);
        column->vline(y1, y2, x, int(colour));
        // The rows are visited once each, from the smaller end to the larger. Visiting one twice
        // would blend a translucent colour twice and break the match with the column.
        for (int y = std::min(y1, y2); y <= std::max(y1, y2); ++y) rows->hline(x, x, y, int(colour));
        ASSERT_EQ(pixelsOf(*column), pixelsOf(*rows));
    }
}

// A whole-pixel polyline through joinedLine rounds each end once and paints
// short steps as runs; every segment through the traces must give the same
// picture, over cells, inside a clip rectangle, with ends off the canvas.
TEST(DrawAreaLines, WholePixelPolylineMatchesTheTraces) {
    std::mt19937 random(17);
    // Walks may start outside the canvas. Short steps give runs within a few pixels, and long
    // steps cross much of the picture or leave it.
    std::uniform_real_distribution<double> start(-8, 48), shortStep(-2.5, 2.5), longStep(-30, 30);
    std::uniform_int_distribution<int> clip(0, 39);
    for (int i = 0; i < 60; ++i) {
        const uint32_t colour = (uint32_t(random()) & 0xffffff) | (i % 3 == 0 ? uint32_t(random() % 255) << 24 : 0);
        const int l = clip(random), r = clip(random), top = clip(random) % 30, bottom = clip(random) % 30;
        SCOPED_TRACE(testing::Message() << "walk " << i << std::hex << " colour " << colour);
        Canvas fast = makeCanvas(40, 30, false), traced = makeCanvas(40, 30, false);
        for (DrawAreaImpl* d : {fast.get(), traced.get()}) {
            drawUnderlay(*d);
            d->setAntiAlias(false, 2);
            // Odd walks draw inside a random clip rectangle. It is set after the underlay, so that
            // the underlay covers the whole canvas, and min and max put its corners in order.
            if (i % 2) d->setClipRect(std::min(l, r), std::min(top, bottom), std::max(l, r), std::max(top, bottom));
        }
        ulm::CanvasTarget tt(*traced);
        double x = start(random), y = start(random);
        fast->clearLineJoin();
        for (int k = 0; k < 80; ++k) {
            // Dense charts step less than a pixel along x.
            const double nx = x + (k % 5 ? shortStep(random) / 8 : longStep(random));
            const double ny = y + (k % 7 ? shortStep(random) : longStep(random));
            // A translucent colour shows how often a pixel is blended, so pixels shared by
            // neighbouring segments must be painted as often as the traces paint them.
            fast->joinedLine(x, y, nx, ny, int(colour), 1);
            if (!ulm::lineOffCanvas(x, y, nx, ny, 40, 30))
                ulm::line_detail::tracedLine(tt, x, y, nx, ny, colour, 1, false);
            // The next segment starts at exactly the same unrounded point. joinedLine can reuse a
            // rounded end only because of this.
            x = nx, y = ny;
        }
        ASSERT_EQ(pixelsOf(*fast), pixelsOf(*traced));
    }
}

// The rasterisers' inline coverage write against the canvas's own, over
// cells, off the clip, and with coverages out of range.
TEST(DrawAreaLines, InlineCoverageWriteMatchesTheCanvas) {
    std::mt19937 random(23);
    std::uniform_int_distribution<int> coord(-3, 42);
    // Zero, negative, above one and NaN must be treated alike by both writers; the two small
    // fractions lie close to the ends of the range.
    const double odd[] = {0.0, -0.25, 1.5, std::numeric_limits<double>::quiet_NaN(), 1.0, 0.03125, 0.96875};
    Canvas inline_ = makeCanvas(40, 30, true), canvas = makeCanvas(40, 30, true);
    for (DrawAreaImpl* d : {inline_.get(), canvas.get()}) {
        drawUnderlay(*d);
        d->setClipRect(2, 1, 36, 27);
    }
    ulm::CanvasTarget t(*inline_);
    // There are 46 x 46 = 2116 possible positions, so 20000 writes hit each about nine times.
    // Later writes thus land on cells left by earlier ones, which a single pass would not
    // exercise.
    for (int i = 0; i < 20000; ++i) {
        const int x = coord(random), y = coord(random);
        // Unlike the column test, the top byte here can be 0xff, so transparent writes are part of
        // the mix.
        const uint32_t colour = (uint32_t(random()) & 0xffffff) | (i % 2 ? uint32_t(random() % 256) << 24 : 0);
        // Every tenth write takes the next odd value in turn, the rest a random fraction between 0
        // and 1.
        const double coverage = i % 10 == 0 ? odd[(i / 10) % 7] : std::uniform_real_distribution<double>(0, 1)(random);
        t.plotCoverage(x, y, colour, coverage);
        canvas->pixel(x, y, int(colour), coverage);
    }
    ASSERT_EQ(pixelsOf(*inline_), pixelsOf(*canvas));
}

}  // namespace
