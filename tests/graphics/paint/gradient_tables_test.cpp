/*
 * Checks the 256-entry tables the gradient and lighting brushes read: fades between two colours,
 * piecewise stop lists, and the multiplier and addend pairs that light a colour. Stop lists are
 * compared with a slow real-number reference in the file, and lighting tables with the direct
 * colour functions. Malformed lists with steep, unsorted or huge positions must still give values
 * that stay inside their own channel. Alpha is treated as a channel like the others, and the fully
 * transparent word passes through lighting unchanged.
 */
#include "graphics/paint/gradient_tables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "graphics/paint/brightness.h"

namespace {

uint32_t byteAt(uint32_t c, int shift) { return (c >> shift) & 0xff; }

TEST(GradientTables, TwoColorTable) {
    uint32_t t[256];
    ulm::buildTwoColorTable(0x00000000u, 0x00ffffffu, t);
    for (int i = 0; i < 256; ++i) ASSERT_EQ(t[i], uint32_t(i) * 0x010101u) << i;

    // A fade to Transparent keeps the hue of the other end.
    ulm::buildTwoColorTable(0xff000000u, 0x0000ff00u, t);
    // Fully transparent, yet already green. With black here instead, the fade would pass through
    // dark, half-transparent shades.
    EXPECT_EQ(t[0], 0xff00ff00u);
    EXPECT_EQ(t[255], 0x0000ff00u);
    // Alpha falls by one per entry from 255, so entry 128 has 127, or 0x7f.
    EXPECT_EQ(t[128] >> 24, 0x7fu);
    ulm::buildTwoColorTable(0x00ff0000u, 0xff000000u, t);
    EXPECT_EQ(t[255], 0xffff0000u);
}

// Reference: straight-line interpolation in real arithmetic, rounded half up.
uint32_t referenceEntry(const std::vector<int>& stops, int j) {
    // Finds the segment whose end is not yet passed and stops at the last one, so later entries
    // extend that segment. An entry exactly on a stop belongs to the segment ending there.
    size_t seg = 0;
    while (seg + 2 < stops.size() / 2 && j > stops[2 * seg + 2]) ++seg;
    double a = stops[2 * seg], e = stops[2 * seg + 2];
    uint32_t ca = uint32_t(stops[2 * seg + 1]), ce = uint32_t(stops[2 * seg + 3]);
    // Two stops at one position would give a length of zero; the minimum of 1 avoids dividing by
    // it.
    double c = std::max(e - a, 1.0), d = j - a;
    uint32_t v = 0;
    for (int shift = 0; shift <= 24; shift += 8) {
        double b = std::floor(((c - d) * byteAt(ca, shift) + d * byteAt(ce, shift)) / c + 0.5);
        v |= uint32_t(std::clamp(b, 0.0, 255.0)) << shift;
    }
    return v;
}

TEST(GradientTables, StopsTableIsPiecewiseLinear) {
    // In the hard-edge list entry 128 is still red, as it ends the first segment. Entry 129 skips
    // the empty segment and is blue.
    const std::vector<std::vector<int>> lists = {
        {0, 0x000000, 256, 0xffffff},
        {0, 0x00ff0000, 100, 0x0000ff00, 256, 0x400000ff},
        {0, 0x00102030, 1, 0x00f0e0d0, 7, 0x00000000, 64, 0x00ffffff, 255, 0x00808080, 256, 0x00000000},
        {0, 0x00ff0000, 128, 0x00ff0000, 128, 0x000000ff, 256, 0x000000ff},  // hard edge
    };
    for (const auto& stops : lists) {
        uint32_t t[256];
        ulm::buildStopsTable(IntArray(stops.data(), int32_t(stops.size())), t);
        for (int j = 0; j < 256; ++j) ASSERT_EQ(t[j], referenceEntry(stops, j)) << "entry " << j;
    }
}

TEST(GradientTables, BadStopsStayInsideTheirChannel) {
    struct Case {
        const char* name;
        std::vector<int> stops;
    };
    // The colours use the blue byte alone, so any bit above it means that a value overflowed or
    // went negative and spilled into its neighbour.
    const Case cases[] = {
        {"steep end extrapolated", {0, 0x00000000, 1, 0x000000ff}},
        {"out of order", {0, 0x000000ff, 200, 0x00000000, 10, 0x000000ff, 256, 0x00000000}},
        {"starts late", {100, 0x000000ff, 101, 0x00000000}},
        {"huge positions", {-2147483647 - 1, 0x000000ff, 2147483647, 0x00000000, 5, 0x000000ff}},
        {"piled-up positions", {0, 0, 5, 0xff, 5, 0, 5, 0xff, 5, 0, 256, 0xff}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        uint32_t t[256];
        ulm::buildStopsTable(IntArray(c.stops.data(), int32_t(c.stops.size())), t);
        for (int j = 0; j < 256; ++j) ASSERT_EQ(t[j] & 0xffffff00u, 0u) << j;
    }
    // The steep segment saturates rather than wraps.
    const int steep[] = {0, 0x00000000, 1, 0x000000ff};
    uint32_t t[256];
    ulm::buildStopsTable(IntArray(steep, 4), t);
    // Extending the segment from 0 to 1 would give 200 x 255 = 51000 at entry 200, which has to be
    // held at 255.
    EXPECT_EQ(t[0], 0u);
    EXPECT_EQ(t[200], 0xffu);
}

TEST(GradientTables, LightingTablesMatchTheColourFunctions) {
    // Brightness is in units of 1/1024, so 512 halves a colour: the multiplier is 512 and nothing
    // is added.
    const int flat[] = {0, 512, 256, 512};
    ulm::LightingTables t;
    ulm::buildLightingTables(IntArray(flat, 4), IntArray(), t);
    for (int j = 0; j < 256; j += 17) {
        ASSERT_EQ(t.mul[j], 512);
        ASSERT_EQ(t.add[j], 0);
    }
    for (uint32_t c : {0x00ff8040u, 0x40123456u, 0x00000000u})
        EXPECT_EQ(ulm::applyLighting(c, t.mul[0], t.add[0]), ulm::scaleBrightness(c, 512));
    EXPECT_EQ(ulm::applyLighting(0xff000000u, t.mul[0], t.add[0]), 0xff000000u);

    // Lightening towards white and a specular weight agree with the colour
    // functions to within the rounding of their different forms.
    const int bright[] = {0, 2048, 256, 2048};
    const int withSpecular[] = {0, 1024, 256, 1024};
    // The weights are the second value of each pair and match the brightness stops by index, not
    // by position.
    const int specular[] = {0, 512, 0, 512};
    struct Case {
        const char* name;
        const int* profile;
        IntArray specular;
        int b, k;
    };
    // A k of -1 marks the row without a specular part, which is compared with scaleBrightness
    // instead of lightColor.
    const Case cases[] = {{"lighter", bright, IntArray(), 2048, -1},
                          {"specular", withSpecular, IntArray(specular, 4), 1024, 512}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ulm::buildLightingTables(IntArray(c.profile, 4), c.specular, t);
        for (int v = 0; v < 256; v += 5) {
            uint32_t colour = uint32_t(v) * 0x010101u;
            uint32_t want = c.k < 0 ? ulm::scaleBrightness(colour, c.b) : ulm::lightColor(colour, c.b, c.k);
            // The profiles are constant along their length, so entry 100 stands for the whole
            // table.
            uint32_t got = ulm::applyLighting(colour, t.mul[100], t.add[100]);
            EXPECT_NEAR(double(got & 0xff), double(want & 0xff), 1.0) << v;
        }
    }

    // A specular profile that does not reach a segment's end leaves it plain.
    const int two[] = {0, 1024, 128, 1024, 256, 512};
    const int shortSpecular[] = {0, 1024, 0, 1024};
    ulm::buildLightingTables(IntArray(two, 6), IntArray(shortSpecular, 4), t);
    // Full specular weight turns any colour white: the multiplier drops to 0 and 255 is added.
    EXPECT_EQ(t.add[0], 255);
    EXPECT_EQ(t.mul[0], 0);
    // The second segment would need a third specular pair. Without it only the brightness applies,
    // and the 64 in the sum below is half the divisor, for rounding.
    EXPECT_EQ(t.add[255], 0);
    EXPECT_EQ(t.mul[255], 516);  // (1 x 1024 + 64 + 127 x 512) / 128
}

TEST(GradientTables, LightingTablesSurviveHugeProfiles) {
    // Differences between these values do not fit 32 bits, nor do their products with a position.
    const int huge[] = {0, 2147483647, 1, -2147483647 - 1, 256, 2147483647};
    const int spec[] = {0, -2147483647 - 1, 0, 2147483647, 0, 7};
    ulm::LightingTables t;
    ulm::buildLightingTables(IntArray(huge, 6), IntArray(spec, 6), t);
    for (int j = 0; j < 256; ++j) {
        uint32_t v = ulm::applyLighting(0x00808080u, t.mul[j], t.add[j]);
        // The input has no alpha, so a nonzero top byte would mean that a colour channel had run
        // over.
        ASSERT_EQ(v >> 24, 0u);
    }
}

}  // namespace
