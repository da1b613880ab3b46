/*
 * Checks reading a colour between pixels through a resampling filter. A slow, plainly written
 * window sum serves as the reference for getPixel with a filter, and that general sample in turn
 * is the reference for the bilinear shortcut. Random positions cover the inside and the
 * surroundings of the canvas, and a table of fixed cases covers bad arguments and windows without
 * weight. Colours are weighted by opacity, so transparent pixels thin a result without darkening
 * it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>

#include "graphics/canvas/draw_area_impl.h"
#include "graphics/transform/resample_filters.h"
#include "tests/graphics/canvas_words.h"

namespace {

// The sample as written out plainly: every pixel of the whole window,
// those outside the canvas transparent.
uint32_t referenceSample(DrawAreaImpl& c, int filter, double x, double y, double sx, double sy) {
    // The filter pointer is used unchecked, so the index must lie below kResampleFilterCount; the
    // caller draws it that way.
    const ulm::ResampleFilter& f = *ulm::resampleFilter(filter);
    // Ceil and floor keep just the whole pixels inside the window: with support 1, scale 1 and x =
    // 1.5 these are columns 1 and 2.
    const int x0 = int(std::ceil(x - f.support * sx)), x1 = int(std::floor(x + f.support * sx));
    const int y0 = int(std::ceil(y - f.support * sy)), y1 = int(std::floor(y + f.support * sy));
    if (x0 >= c.store().width() || x1 < 0 || y0 >= c.store().height() || y1 < 0) return 0xff000000u;
    double w = 0, t = 0, o = 0, r = 0, g = 0, b = 0;
    for (int row = y0; row <= y1; ++row) {
        for (int col = x0; col <= x1; ++col) {
            const double weight = f.kernel((x - col) / sx) * f.kernel((y - row) / sy);
            // Outside the canvas getPixel gives -1, which would read as white under full
            // transparency; it is turned into the plain transparent word.
            const uint32_t p = uint32_t(c.getPixel(col, row)) == 0xffffffffu
                                   ? 0xff000000u
                                   : uint32_t(c.getPixel(col, row));
            // Colour sums are weighted by opacity and divided by o below, while transparency is
            // averaged over the whole weight w.
            const double op = (255.0 - (p >> 24)) * weight;
            w += weight;
            t += (p >> 24) * weight;
            o += op;
            r += ((p >> 16) & 0xff) * op;
            g += ((p >> 8) & 0xff) * op;
            b += (p & 0xff) * op;
        }
    }
    // Written as a negation so that a NaN sum lands here too, and not in the divisions below.
    if (!(w > 0)) {  // no weight at all: the nearest pixel
        const int nx = std::clamp(int(std::floor(x + 0.5)), 0, c.store().width() - 1);
        const int ny = std::clamp(int(std::floor(y + 0.5)), 0, c.store().height() - 1);
        return uint32_t(c.getPixel(nx, ny));
    }
    // From 254.5 the transparency rounds to 255 and no colour is left. Below that, o = 255w - t is
    // more than half of w, so dividing by it is sound.
    if (t / w >= 254.5) return 0xff000000u;
    // A kernel with negative weights can push a channel below 0 or above 255, hence the clamp.
    auto byte = [](double v) { return uint32_t(std::clamp(std::floor(v + 0.5), 0.0, 255.0)); };
    return byte(t / w) << 24 | byte(r / o) << 16 | byte(g / o) << 8 | byte(b / o);
}

// The largest difference in one byte, transparency included; a mean would hide one wrong channel.
int byteDistance(uint32_t a, uint32_t b) {
    int d = 0;
    for (int s = 0; s < 32; s += 8) d = std::max(d, std::abs(int((a >> s) & 0xff) - int((b >> s) & 0xff)));
    return d;
}

TEST(FilteredSample, AgreesWithThePlainWindowSum) {
    std::mt19937 rng(7);
    DrawAreaImpl c;
    c.setSize(12, 9, 0);
    for (uint32_t& p : wordSpan(c)) {
        p = rng() & 0x00ffffffu;
        if (rng() % 4 == 0) p |= uint32_t(rng() % 256) << 24;
        // Gives full transparency a single form, 0xff000000, the same word the reference returns
        // when nothing is visible.
        if (p >> 24 == 0xff) p = 0xff000000u;
    }
    std::uniform_real_distribution<double> pos(-3, 14), scale(0.6, 2.5);
    for (int i = 0; i < 3000; ++i) {
        const int filter = int(rng() % ulm::kResampleFilterCount);
        const double x = pos(rng), y = pos(rng), sx = scale(rng), sy = scale(rng);
        const uint32_t got = uint32_t(c.getPixel(x, y, filter, sx, sy));
        const uint32_t want = referenceSample(c, filter, x, y, sx, sy);
        // One step per byte is allowed, since two ways of summing doubles may round a value near a
        // half differently.
        ASSERT_LE(byteDistance(got, want), 1)
            << std::hex << got << " vs " << want << std::dec << " filter " << filter << " at " << x
            << "," << y << " scales " << sx << "," << sy;
    }
}

// Rotated text commits through the bilinear shortcut: it must give the
// general sample's answer, at whole and half pixels and off the edges too.
TEST(FilteredSample, BilinearShortcutAgreesWithTheGeneralSample) {
    std::mt19937 rng(11);
    DrawAreaImpl c;
    c.setSize(10, 7, 0);
    for (uint32_t& p : wordSpan(c)) {
        p = rng() & 0x00ffffffu;
        // Unlike the test above, full transparency may carry leftover colour bits here; they have
        // no opacity and must not show in either sample.
        if (rng() % 3 == 0) p |= uint32_t(rng() % 256) << 24;
        if (rng() % 5 == 0) p = 0xff000000u;
    }
    const ulm::ResampleFilter& bilinear = *ulm::resampleFilter(1);
    std::uniform_real_distribution<double> pos(-2, 12);
    for (int i = 0; i < 6000; ++i) {
        double x = pos(rng), y = pos(rng);
        // Rounding twice the value snaps x to halves, 3.3 becoming 3.5; every fifteenth round also
        // has y on a whole row.
        if (i % 3 == 0) x = std::round(x * 2) / 2;
        if (i % 5 == 0) y = std::round(y);
        const uint32_t got = c.bilinearSample(x, y), want = c.filteredSample(bilinear, x, y, 1, 1);
        ASSERT_LE(byteDistance(got, want), 1) << std::hex << got << " vs " << want << std::dec << " at " << x << "," << y;
        // The tolerance above would let 0xfe000000 pass for 0xff000000, so full transparency must
        // match exactly.
        ASSERT_EQ(got == 0xff000000u, want == 0xff000000u) << x << "," << y;
    }
    // Converting NaN or 1e300 to int is undefined in C++, so the shortcut has to reject such
    // positions first.
    EXPECT_EQ(c.bilinearSample(std::nan(""), 1), 0xff000000u);
    EXPECT_EQ(c.bilinearSample(1, 1e300), 0xff000000u);
}

TEST(FilteredSample, EdgesAndFailures) {
    DrawAreaImpl c;
    c.setSize(4, 4, 0x0000ff);
    c.store().row(1)[1] = 0x00ff0000;
    c.store().row(1)[2] = 0xff000000;
    struct Case {
        const char* name;
        double x, y;
        int filter;
        double sx, sy;
        uint32_t want;
    };
    // At (1.5, 1) red and the transparent pixel weigh the same: transparency 127.5 rounds to 0x80
    // and red stays 0xff. The nearest pixel to (1.2, 0.8) is (1, 1), which is red.
    const Case cases[] = {
        {"uniform window is exact", 2.5, 3, 5, 1, 1, 0x0000ffu},
        {"between opaque and transparent: colour kept", 1.5, 1, 1, 1, 1, 0x80ff0000u},
        {"far outside", -10, 2, 1, 1, 1, 0xff000000u},
        {"filter index too large", 1, 1, 14, 1, 1, 0xff000000u},
        {"negative filter index", 1, 1, -1, 1, 1, 0xff000000u},
        {"NaN position", NAN, 1, 1, 1, 1, 0xff000000u},
        {"zero scale takes the nearest pixel", 1.2, 0.8, 3, 0, 0, 0x00ff0000u},
        {"NaN scale takes the nearest pixel", 1.2, 0.8, 3, NAN, 1, 0x00ff0000u},
        {"window without a pixel takes the nearest", 1.3, 1.3, 0, 0.5, 0.5, 0x00ff0000u},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(uint32_t(c.getPixel(k.x, k.y, k.filter, k.sx, k.sy)), k.want);
    }
    // A huge scale is capped, not looped over.
    EXPECT_NE(uint32_t(c.getPixel(1.0, 1.0, 7, 1e12, 1e12)), 0u);
}

TEST(FilteredSample, CellsReadAsTheirColours) {
    DrawAreaImpl c;
    c.setSize(3, 3, 0xffffff);
    // Each pixel gets a cell of its own, so the count at the end is 9.
    for (uint32_t& p : wordSpan(c)) p = c.store().makeTwoColorCell(0x000000, 0xffffff, 0x00ff);
    EXPECT_EQ(uint32_t(c.getPixel(1.0, 1.0, 1, 1, 1)), 0x7f7f80u);
    EXPECT_EQ(uint32_t(c.getPixel(1.5, 1.5, 1, 1, 1)), 0x7f7f80u);
    EXPECT_EQ(c.store().cellsInUse(), 9);  // sampling changes nothing
}

}  // namespace
