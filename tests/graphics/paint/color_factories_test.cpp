/*
 * Exercises the functions that turn a gradient, pattern, lighting or metal request into a colour
 * word. A factory that needs a brush hands it to the host's addBrush and gets back a dynamic word,
 * 0xfffe in the high half and the brush index in the low half; a refused request gives kT. The
 * tests then read pixels through FakeHost::at, so they check painted colours rather than brush
 * internals. Indexes follow creation order, and palette changes made after a factory call show
 * what was resolved when made and what is resolved when painted.
 */
#include "graphics/paint/color_factories.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "graphics/paint/brightness.h"
#include "graphics/effect_codes.h"
#include "graphics/paint/raster_brushes.h"

namespace {

// The high byte is transparency, not alpha, so 0xff paints nothing and 0x00 is opaque.
constexpr uint32_t kT = 0xff000000u;

// A minimal canvas: a palette and a brush list, resolved the way the real
// canvas does (palette words looked up, dynamic words evaluated, 20 deep).
class FakeHost : public ulm::BrushHost {
public:
    std::vector<uint32_t> palette;
    std::vector<std::unique_ptr<ulm::ColorBrush>> brushes;
    int width = 200, height = 100;

    // Words from 0xffff0000 up are palette words with the index in the low half. An index past the
    // palette comes back as a plain colour, so 0xffff0005 on an empty palette gives 5. Dynamic
    // words lie below that limit and pass through untouched for at() to evaluate.
    uint32_t getARGBColor(uint32_t c) override {
        if (c < 0xffff0000u) return c;
        uint32_t i = c & 0xffff;
        if (i == 0xffff) return kT;
        return i < palette.size() ? palette[i] : i;
    }
    // Brushes are only appended, so a word once handed out keeps its meaning. The first is
    // 0xfffe0000, the fourth 0xfffe0003.
    uint32_t addBrush(std::unique_ptr<ulm::ColorBrush> b) override {
        brushes.push_back(std::move(b));
        return 0xfffe0000u | uint32_t(brushes.size() - 1);
    }
    int brushCount() override { return int(brushes.size()); }
    // Follows a word to the colour of one pixel. A brush may answer with a palette word or another
    // dynamic word, so both steps repeat until a plain colour appears. The depth limit ends a
    // chain of brushes that lead back to each other, and an index without a brush gives
    // transparent.
    uint32_t at(uint32_t c, int x, int y) {
        for (int depth = 0; depth < 20; ++depth) {
            c = getARGBColor(c);
            if ((c >> 16) != 0xfffe) return c;
            if ((c & 0xffff) >= brushes.size()) return kT;
            c = uint32_t(brushes[c & 0xffff]->getColor(x, y));
        }
        return c;
    }
    // The lambdas capture nothing, so the host travels as the canvas pointer and is cast back in
    // each. resolve leads into at(), which lets one brush paint over the output of another. The
    // view holds a raw pointer, so it must not be used after the host is gone.
    ulm::BrushCanvas brushCanvas() override {
        ulm::BrushCanvas v;
        v.canvas = this;
        v.resolve = [](void* h, int32_t c, int x, int y) { return int32_t(static_cast<FakeHost*>(h)->at(uint32_t(c), x, y)); };
        v.width = [](void* h) { return static_cast<FakeHost*>(h)->width; };
        v.height = [](void* h) { return static_cast<FakeHost*>(h)->height; };
        return v;
    }
};

// The length counts ints, not pairs: two stops make 4.
IntArray ints(const std::vector<int32_t>& v) { return IntArray(v.data(), int32_t(v.size())); }

// A dynamic colour that is one plain colour everywhere.
uint32_t solid(FakeHost& host, uint32_t colour) {
    return host.addBrush(std::make_unique<ulm::PatternBrush>(&colour, 1, 1, 0, 0));
}

TEST(ColorFactories, RejectedArgumentsGiveTransparentAndNoBrush) {
    const std::vector<int32_t> two = {0, 0x00ff0000};
    const std::vector<int32_t> stops = {0, 0x00ff0000, 256, 0x000000ff};
    const std::vector<int32_t> none;
    struct Case {
        const char* name;
        uint32_t (*make)(FakeHost&, const std::vector<int32_t>&, const std::vector<int32_t>&);
    };
    // Every entry must be refused for the one reason in its name. In the huge size case 65536 *
    // 65536 is 2^32, which becomes 0 in 32 bits, so a size check on the wrapped product would not
    // notice it.
    const Case cases[] = {
        {"gradientColor2 with 2 ints", [](FakeHost& h, auto& two, auto&) { return ulm::gradientColor2(h, ints(two), 0, 1, 0, 0); }},
        {"linearGradientColor2 with 2 ints", [](FakeHost& h, auto& two, auto&) { return ulm::linearGradientColor2(h, 0, 0, 9, 9, ints(two), true); }},
        {"radialGradientColor2 with 2 ints", [](FakeHost& h, auto& two, auto&) { return ulm::radialGradientColor2(h, 0, 0, 9, 9, ints(two), true); }},
        {"radialGradientColor2 rx 0", [](FakeHost& h, auto&, auto& s) { return ulm::radialGradientColor2(h, 0, 0, 0, 9, ints(s), true); }},
        {"radialGradientColor rx 0", [](FakeHost& h, auto&, auto&) { return ulm::radialGradientColor(h, 0, 0, 0, 5, 0, 0xffffff, false); }},
        {"radialGradientColor rx -3", [](FakeHost& h, auto&, auto&) { return ulm::radialGradientColor(h, 0, 0, -3, 5, 0, 0xffffff, false); }},
        {"relativeGradientColor with 2 ints", [](FakeHost& h, auto& two, auto&) { return ulm::relativeGradientColor(h, ints(two), 0, 1, 0); }},
        {"patternColor empty", [](FakeHost& h, auto&, auto&) { return ulm::patternColor(h, IntArray(), 1, 0, 0); }},
        {"patternColor height 0", [](FakeHost& h, auto&, auto& s) { return ulm::patternColor(h, ints(s), 0, 0, 0); }},
        {"patternColor pointer, huge size", [](FakeHost& h, auto&, auto& s) { return ulm::patternColor(h, s.data(), 65536, 65536, 0, 0); }},
        {"patternColor pointer, negative width", [](FakeHost& h, auto&, auto& s) { return ulm::patternColor(h, s.data(), -2, 2, 0, 0); }},
        {"stop list null", [](FakeHost& h, auto&, auto&) { return ulm::gradientColor2(h, ulm::stopListView(nullptr), 0, 1, 0, 0); }},
        {"xyZoneColor without a line", [](FakeHost& h, auto&, auto&) { return ulm::xyZoneColor(h, nullptr, 1, 2); }},
        {"radialLightingColor rx 0 on a dynamic colour",
         [](FakeHost& h, auto&, auto& s) { return ulm::radialLightingColor(h, ints(s), IntArray(), 0xfffe0000u, 5, 5, 0, 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeHost host;
        // The last case lights 0xfffe0000, which has to be an existing brush for its zero radius
        // to be the reason for the refusal. That is why the count must stay at 1 and not 0.
        solid(host, 0x00808080u);
        EXPECT_EQ(c.make(host, two, stops), kT);
        EXPECT_EQ(host.brushCount(), 1);
    }
}

TEST(ColorFactories, PatternTileShapes) {
    FakeHost host;
    host.palette = {0x00000011u, 0x00000022u};
    // The array form takes only a height and derives the width: 6 ints at height 2 make rows of 3,
    // so (1, 1) is entry 4, the palette word. A height of 10 exceeds the 6 ints and is cut to 6
    // rows of one, so y = 6 wraps to entry 0.
    const std::vector<int32_t> six = {1, 2, 3, 4, int32_t(0xffff0001u), 6};
    uint32_t wide = ulm::patternColor(host, ints(six), 2, 0, 0);  // 3 x 2
    EXPECT_EQ(host.at(wide, 2, 0), 3u);
    EXPECT_EQ(host.at(wide, 1, 1), 0x22u);  // palette word resolved when made
    EXPECT_EQ(host.at(wide, 3, 0), 1u);
    uint32_t column = ulm::patternColor(host, ints(six), 10, 0, 0);  // 1 x 6
    for (int y = 0; y < 6; ++y) EXPECT_EQ(host.at(column, 7, y), y == 4 ? 0x22u : uint32_t(six[y]));
    EXPECT_EQ(host.at(column, 0, 6), 1u);
    // The pointer form: width x height colours.
    uint32_t tile = ulm::patternColor(host, six.data(), 2, 3, 0, 0);
    EXPECT_EQ(host.at(tile, 1, 2), 6u);
    EXPECT_EQ(host.brushCount(), 3);
}

TEST(ColorFactories, DashKeepsTheItemColourSlotUnresolved) {
    FakeHost host;
    host.palette = {0x00110000u, 0, 0, 0, 0, 0, 0, 0x00aa0000u};
    // The dash repeats every 10 pixels, 5 painted and 5 transparent, so x = 12 lies in the second
    // dash and can show the new colour of slot 7.
    uint32_t itemDash = ulm::dashLineColor(host, 0xffff0007u, 0);
    uint32_t fixedDash = ulm::dashLineColor(host, 0xffff0000u, 0);
    std::string s;
    for (int x = 0; x < 12; ++x) s += host.at(itemDash, x, 0) == kT ? '.' : '#';
    EXPECT_EQ(s, "#####.....##");
    // Slot 7 is read when painted; any other palette word when made.
    host.palette[7] = 0x0000bb00u;
    host.palette[0] = 0x00ffffffu;
    EXPECT_EQ(host.at(itemDash, 12, 0), 0x0000bb00u);
    EXPECT_EQ(host.at(fixedDash, 0, 0), 0x00110000u);
}

TEST(ColorFactories, TwoPointGradients) {
    FakeHost host;
    // The ends are 255 pixels apart and both are painted, so one period is 256 pixels. At x = 256
    // the periodic form is back at its start colour while the clamped form holds its end colour.
    uint32_t periodic = ulm::gradientColor(host, 0, 0, 255, 0, 0x00000000u, 0x00ffffffu);
    uint32_t clamped = ulm::linearGradientColor(host, 0, 0, 255, 0, 0x00000000u, 0x00ffffffu, false);
    EXPECT_EQ(host.at(periodic, 0, 5), 0u);
    EXPECT_EQ(host.at(periodic, 255, 5), 0xffffffu);
    EXPECT_EQ(host.at(periodic, 256, 5), 0u);
    EXPECT_EQ(host.at(clamped, 256, 5), 0xffffffu);
    EXPECT_EQ(host.at(clamped, 100000, 5), 0xffffffu);
    EXPECT_EQ(host.at(clamped, -1, 5), 0u);
    // Coinciding ends: the start colour everywhere.
    uint32_t point = ulm::linearGradientColor(host, 3, 3, 3, 3, 0x00ff0000u, 0x0000ff00u, true);
    const std::vector<int32_t> stops = {0, 0x00ff0000, 256, 0x0000ff00};
    uint32_t point2 = ulm::linearGradientColor2(host, 3, 3, 3, 3, ints(stops), false);
    for (int x : {-5, 3, 500}) {
        EXPECT_EQ(host.at(point, x, 9), 0x00ff0000u);
        EXPECT_EQ(host.at(point2, x, 9), 0x00ff0000u);
    }
}

TEST(ColorFactories, AngleGradientDirectionAndScale) {
    FakeHost host;
    const std::vector<int32_t> stops = {0, 0x00000000, 256, 0x00ffffff};
    // Angle 90: along x; scale 2 spreads one period over 512 pixels.
    uint32_t g = ulm::gradientColor2(host, ints(stops), 90, 2, 10, 0);
    EXPECT_EQ(host.at(g, 10, 50), 0u);
    EXPECT_EQ(host.at(g, 10 + 256, 0) & 0xff, 0x80u);
    EXPECT_EQ(host.at(g, 10 + 512, 0), 0u);  // periodic
    // Scales of 0 and -4 must both act as 1: the two gradients agree, and the middle of the ramp
    // lies 128 pixels from the anchor.
    uint32_t unscaled = ulm::gradientColor2(host, ints(stops), 90, 0, 10, 0);
    uint32_t negative = ulm::gradientColor2(host, ints(stops), 90, -4, 10, 0);
    for (int x : {0, 37, 300}) EXPECT_EQ(host.at(unscaled, x, 0), host.at(negative, x, 0));
    EXPECT_EQ(host.at(unscaled, 10 + 128, 0) & 0xff, 0x80u);
}

TEST(ColorFactories, StopListReadsOnlyToItsEnd) {
    FakeHost host;
    // Ends at the pair with position 256; nothing after it is read (ASan
    // would report a read past the exact-size allocation).
    std::vector<int32_t> ended = {0, 0x00000000, 300, 0x00ffffff};
    // The last position is 300, so a list ends on reaching 256, not only on equalling it. The
    // length counts ints: two pairs, 4.
    ended.shrink_to_fit();
    EXPECT_EQ(ulm::stopListView(ended.data()).len, 4);
    // No end marker: 256 pairs exactly, and not one int more.
    std::vector<int32_t> open(2 * 256);
    // Positions run from 0 to 255 and never reach 256, so only the limit of 256 pairs stops the
    // scan, at 512 ints.
    for (int i = 0; i < 256; ++i) open[2 * i] = i, open[2 * i + 1] = i;
    open.shrink_to_fit();
    EXPECT_EQ(ulm::stopListView(open.data()).len, 512);
    // Angle -90 runs along +x.
    uint32_t g = ulm::gradientColor2(host, ulm::stopListView(ended.data()), -90, 1, 0, 0);
    EXPECT_EQ(host.at(g, 0, 0), 0u);
    // The 150 is half the divisor and rounds to nearest: 65025 / 300 is 216.75, which becomes 217.
    // White belongs to position 300 and is not reached within the period.
    EXPECT_EQ(host.at(g, 255, 0) & 0xff, 217u);  // (45 x 0 + 150 + 255 x 255) / 300
    EXPECT_NE(ulm::gradientColor2(host, ulm::stopListView(open.data()), 0, 1, 0, 0), kT);
}

TEST(ColorFactories, RadialGradients) {
    FakeHost host;
    // With a radius of 255 the distance in pixels equals the grey level: 100 pixels out gives 0x64
    // and 254 gives 0xfe. Past the radius the end colour holds, as the gradient is not periodic.
    uint32_t circle = ulm::radialGradientColor(host, 50, 50, 255, 0, 0x00000000u, 0x00ffffffu, false);
    EXPECT_EQ(host.at(circle, 50, 50), 0u);
    EXPECT_EQ(host.at(circle, 50 + 100, 50), 0x646464u);
    EXPECT_EQ(host.at(circle, 50, 50 + 100), 0x646464u);  // ry 0 means ry = rx
    EXPECT_EQ(host.at(circle, 50 + 254, 50), 0xfefefeu);
    EXPECT_EQ(host.at(circle, 50 + 255, 50), 0xffffffu);
    EXPECT_EQ(host.at(circle, 50 + 256, 50), 0xffffffu);
    const std::vector<int32_t> stops = {0, 0x00000000, 256, 0x00ffffff};
    uint32_t periodic = ulm::radialGradientColor2(host, 0, 0, 255, 255, ints(stops), true);
    EXPECT_EQ(host.at(periodic, 0, 0), host.at(periodic, 256, 0));
    EXPECT_EQ(host.at(periodic, 0, 10), host.at(periodic, 0, 266));
}

TEST(ColorFactories, LightingOfPlainAndDynamicColours) {
    FakeHost host;
    const std::vector<int32_t> two = {0, 512};
    // These pairs are position and brightness, so the ramp runs from a quarter (256) to the
    // unchanged colour (1024). A single pair leaves a plain colour as it is, and transparent stays
    // transparent whether given directly or as the palette word 0xffffffff. None of these may add
    // a brush.
    const std::vector<int32_t> ramp = {0, 256, 256, 1024};
    EXPECT_EQ(ulm::lightingColor(host, ints(two), IntArray(), 0x00123456u, 0, 1, 0, 0), 0x00123456u);
    EXPECT_EQ(ulm::lightingColor(host, ints(ramp), IntArray(), kT, 0, 1, 0, 0), kT);
    EXPECT_EQ(ulm::lightingColor(host, ints(ramp), IntArray(), 0xffffffffu, 0, 1, 0, 0), kT);
    EXPECT_EQ(host.brushCount(), 0);

    // The same profile over a plain colour and over a dynamic colour that is
    // that colour everywhere: same direction, same colours at the stops.
    const uint32_t grey = 0x00c0c0c0u;
    uint32_t dynamicGrey = solid(host, grey);
    for (double angle : {0.0, 90.0, 180.0, 30.0}) {
        SCOPED_TRACE(angle);
        uint32_t plain = ulm::lightingColor(host, ints(ramp), IntArray(), grey, angle, 1, 100, 100);
        uint32_t dyn = ulm::lightingColor(host, ints(ramp), IntArray(), dynamicGrey, angle, 1, 100, 100);
        ASSERT_NE(plain, kT);
        ASSERT_NE(dyn, kT);
        // Samples along (sin, cos) of the angle, so 0 walks along y and 90 along x. Going 300
        // pixels both ways covers more than one 256-pixel period on each side of the anchor and
        // would expose a profile that is mirrored in only one of the two forms.
        for (int step = -300; step <= 300; step += 20) {
            double r = angle * 3.14159265358979 / 180;
            int x = 100 + int(step * std::sin(r)), y = 100 + int(step * std::cos(r));
            EXPECT_NEAR(double(host.at(plain, x, y) & 0xff), double(host.at(dyn, x, y) & 0xff), 2.0) << step;
        }
        EXPECT_EQ(host.at(plain, 100, 100), ulm::scaleBrightness(grey, 256));
    }

    // Two points and a radius, over the dynamic colour.
    uint32_t linear = ulm::linearLightingColor(host, ints(ramp), IntArray(), dynamicGrey, 0, 0, 255, 0);
    EXPECT_EQ(host.at(linear, 0, 7), ulm::scaleBrightness(grey, 256));
    // The brightness at entry 255 is 256 + 768 * 255 / 256 = 1021, which takes 0xc0 down to 191,
    // hence the tolerance of 1.
    EXPECT_NEAR(double(host.at(linear, 400, 7) & 0xff), 0xc0, 1);  // entry 255, just short of the end
    uint32_t radial = ulm::radialLightingColor(host, ints(ramp), IntArray(), dynamicGrey, 10, 10, 50, 0);
    EXPECT_EQ(host.at(radial, 10, 10), ulm::scaleBrightness(grey, 256));
    EXPECT_NEAR(double(host.at(radial, 10, 100) & 0xff), 0xc0, 1);
    // Coinciding points leave no direction, so the first stop applies everywhere, as with the
    // plain gradients.
    uint32_t point = ulm::linearLightingColor(host, ints(ramp), IntArray(), dynamicGrey, 5, 5, 5, 5);
    EXPECT_EQ(host.at(point, 99, -99), ulm::scaleBrightness(grey, 256));
}

TEST(ColorFactories, CanvasRelativeLighting) {
    FakeHost host;  // 200 x 100
    const std::vector<int32_t> ramp = {0, 256, 256, 1024};
    const uint32_t grey = 0x00c0c0c0u;
    // Angle 90 across the canvas width; half a period in at x = 0.
    uint32_t plain = ulm::lightingColor(host, ints(ramp), IntArray(), grey, 90, 1, ulm::kCanvasRelativeLighting, 512);
    uint32_t dyn = ulm::lightingColor(host, ints(ramp), IntArray(), solid(host, grey), 90, 1,
                                      ulm::kCanvasRelativeLighting, 512);
    // Entry 128: half way between 0x30 and 0xc0.
    EXPECT_EQ(host.at(plain, 0, 0), 0x00787878u);
    EXPECT_EQ(host.at(dyn, 0, 0), 0x00787878u);
    // One period is the canvas width, so x and x + 200 agree.
    for (int x : {13, 77, 150}) {
        EXPECT_EQ(host.at(plain, x, 0), host.at(plain, x + 200, 0));
        EXPECT_EQ(host.at(dyn, x, 0), host.at(dyn, x + 200, 0));
    }
}

TEST(ColorFactories, TransformedColor) {
    FakeHost host;
    // 4096 stands for 1 in the matrix. The first three numbers give the source x and the last
    // three the source y, so this one is the identity. A plain colour needs no brush and comes
    // back as it is; a dynamic word without a brush behind it gives transparent.
    EXPECT_EQ(ulm::transformedColor(host, 0x00123456u, 4096, 0, 0, 0, 4096, 0), 0x00123456u);
    EXPECT_EQ(ulm::transformedColor(host, 0xfffe0003u, 4096, 0, 0, 0, 4096, 0), kT);
    const std::vector<int32_t> stops = {0, 0x00000000, 256, 0x00ffffff};
    uint32_t g = ulm::linearGradientColor2(host, 0, 0, 255, 0, ints(stops), false);
    // Read at (x + y, y): constant along the diagonal.
    uint32_t t = ulm::transformedColor(host, g, 4096, 4096, 0, 0, 4096, 0);
    EXPECT_EQ(host.brushCount(), 2);
    // (10, 20) is read at (30, 20) and (40, -10) at (30, -10). The gradient runs along x only, so
    // any y serves on the right-hand side.
    EXPECT_EQ(host.at(t, 10, 20), host.at(g, 30, 0));
    EXPECT_EQ(host.at(t, 40, -10), host.at(g, 30, 99));
}

TEST(ColorFactories, MetalColours) {
    FakeHost host;
    host.palette = {0x00000000u, 0x00ff0000u};
    // Palette base: alpha nibble 15, bit 11 set, index 1.
    uint32_t fromPalette = ulm::decodeMetalColor(host, 0xff80f801u);
    EXPECT_EQ(host.brushCount(), 1);
    // Brightest across the middle row: brightness 4096 moves each byte
    // three quarters of the way to white.
    EXPECT_EQ(host.at(fromPalette, 0, 50), 0x00ffc0c0u);
    EXPECT_EQ(host.at(fromPalette, 199, 0), 0x00ff0000u);
    // Dynamic base: bit 11 clear, index 0 (the gradient just made).
    uint32_t fromDynamic = ulm::decodeMetalColor(host, 0xff80f000u);
    EXPECT_EQ(host.brushCount(), 2);
    EXPECT_NE(host.at(fromDynamic, 0, 0), kT);
    // A texture adds the noise brush over the lit colour.
    uint32_t plainMetal = uint32_t(ulm::metalColor(0x00808080, 0));
    // Or-ing 3 in at bit 18 asks for the texture. The lit colour takes index 2 and the noise over
    // it index 3, so the word returned must name the last brush.
    uint32_t textured = ulm::decodeMetalColor(host, plainMetal | 3u << 18);
    EXPECT_EQ(host.brushCount(), 4);
    EXPECT_EQ(textured, 0xfffe0003u);
    // Counting differing pixels proves that there is noise without fixing its pattern: more than
    // half of a 200-pixel row has to change.
    int differing = 0;
    uint32_t smooth = ulm::decodeMetalColor(host, plainMetal);
    for (int x = 0; x < 200; ++x) differing += host.at(textured, x, 10) != host.at(smooth, x, 10);
    EXPECT_GT(differing, 100);
    // The base is looked up on each decode, so the word that gave a brush at the start now gives
    // transparent.
    host.palette[1] = kT;
    EXPECT_EQ(ulm::decodeMetalColor(host, 0xff80f801u), kT);
}

TEST(ColorFactories, ZoneColoursAreNotResolvedWhenMade) {
    class Split : public ulm::SplitLine {
    public:
        // Allocated with new and never deleted by the test: ownership passes along with the
        // pointer, and destroy() is the way to free it.
        void destroy() override { delete this; }
        bool isVertical() override { return false; }
        bool isFirstColorHigh() override { return true; }
        double getPosition() override { return 10; }
    };
    FakeHost host;
    host.palette = {0x00000001u, 0x00000002u};
    uint32_t zone = ulm::xyZoneColor(host, new Split, 0xffff0000u, 0xffff0001u);
    host.palette = {0x00000005u, 0x00000006u};
    // The palette was replaced after the call, so 5 and 6 rather than 1 and 2 show that the words
    // were kept. The first colour lies on the high side, and position 10 itself counts as low.
    EXPECT_EQ(host.at(zone, 11, 0), 5u);
    EXPECT_EQ(host.at(zone, 10, 0), 6u);
}

}  // namespace
