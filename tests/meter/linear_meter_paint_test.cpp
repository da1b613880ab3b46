// The linear meter on the decoded PNG: tick ends, rail, zone and pointer
// edges per scale side where the coordinate and vertex tables put them
// (worked out here from the body, not asked of the library), labels on their
// side of the scale, zone labels inside their zone, and extreme settings.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "chart/text_box.h"
#include "graphics/test_fonts.h"
#include "meter/meter_probe.h"
#include "meter/meter_test_support.h"

using metertest::colourBox;
using metertest::Probe;

namespace {

constexpr int kTransparent = int(0xff000000u);
constexpr int kBlue = 0x0000ff, kRed = 0xff0000, kGreen = 0x00aa00, kOrange = 0xffaa00;

struct Rect {
    int x0, y0, x1, y1;
};

Rect parseBox(const std::string& line) {
    std::istringstream in(line);
    Rect r{0, 0, 0, 0};
    EXPECT_TRUE(in >> r.x0 >> r.y0 >> r.x1 >> r.y1) << line;
    return r;
}

// Every edge within a pixel: a line two pixels wide may take either
// neighbour of its centre, and a polygon's right and bottom edges may stop a
// pixel short.
void expectBox(const std::string& what, const Rect& seen, const Rect& expected) {
    SCOPED_TRACE(what);
    EXPECT_NEAR(seen.x0, expected.x0, 1);
    EXPECT_NEAR(seen.y0, expected.y0, 1);
    EXPECT_NEAR(seen.x1, expected.x1, 1);
    EXPECT_NEAR(seen.y1, expected.y1, 1);
}

// A meter body and where its parts must be drawn, from the geometry rules:
// values along x (bottom and top scale) or y (left and right), growing
// rightwards and upwards unless reversed; ticks from the scale edge across
// the body (minor ones 60 % of it); the rail 6 pixels beyond the far side,
// 3 pixels longer at each end; pointers from the rail to 75 % of the body.
struct Body {
    const char* name;
    int x, y, w, h, side;
    bool reversed;

    bool horizontal() const { return side == 2 || side == 8; }
    int thickness() const { return horizontal() ? h : w; }
    double coor(double v) const {
        const double f = v / 100;
        if (horizontal()) return reversed ? x + w - w * f : x + w * f;
        return reversed ? y + h * f : y + h - h * f;
    }
    int pixel(double v) const { return int(std::floor(coor(v) + 0.5)); }
    // A tick at value v, `len` pixels into the body from the scale edge.
    Rect tick(double v, int len) const {
        const int p = pixel(v);
        switch (side) {
            case 2: return {p, y + h - len, p, y + h};
            case 8: return {p, y, p, y + len};
            case 6: return {x + w - len, p, x + w, p};
            default: return {x, p, x + len, p};
        }
    }
    Rect rail() const {
        switch (side) {
            case 2: return {x - 3, y - 6, x + w + 3, y - 6};
            case 8: return {x - 3, y + h + 6, x + w + 3, y + h + 6};
            case 6: return {x - 6, y - 3, x - 6, y + h + 3};
            default: return {x + w + 6, y - 3, x + w + 6, y + h + 3};
        }
    }
    Rect zone(double v1, double v2) const {
        const int a = std::min(pixel(v1), pixel(v2)), b = std::max(pixel(v1), pixel(v2));
        return horizontal() ? Rect{a, y, b, y + h} : Rect{x, a, x + w, b};
    }
    // Shape 5 at the default ratios: 3 pixels each side of the value, from
    // the rail to trunc(0.75 T + 6) pixels from it.
    Rect pointer(double v) const {
        const int c = pixel(v), reach = int(thickness() * 0.75 + 6);
        switch (side) {
            case 2: return {c - 3, y - 6, c + 3, y - 6 + reach};
            case 8: return {c - 3, y + h + 6 - reach, c + 3, y + h + 6};
            case 6: return {x - 6, c - 3, x - 6 + reach, c + 3};
            default: return {x + w + 6 - reach, c - 3, x + w + 6, c + 3};
        }
    }
    // A window around value v across the whole canvas.
    Rect around(double v, int reach) const {
        const int p = pixel(v);
        return horizontal() ? Rect{p - reach, 0, p + reach, 299} : Rect{0, p - reach, 299, p + reach};
    }
};

Probe box(const Rect& window, int colour) { return colourBox(window.x0, window.y0, window.x1, window.y1, colour); }

const Body kBodies[] = {
    {"bottom scale", 20, 30, 200, 40, 2, false},
    {"bottom scale reversed", 20, 30, 200, 40, 2, true},
    {"top scale", 20, 30, 200, 40, 8, false},
    {"left scale", 20, 30, 40, 200, 4, false},
    {"right scale reversed", 80, 30, 40, 200, 6, true},
    {"unknown side drawn as left", 20, 30, 45, 200, 7, false},
};

}  // namespace

TEST(LinearMeterPaint, TicksRailZoneAndPointerBySide) {
    for (const Body& body : kBodies) {
        SCOPED_TRACE(body.name);
        auto m = metertest::newLinear(300, 300);
        m->setMeter(body.x, body.y, body.w, body.h, body.side, body.reversed);
        // Majors every 20, minors between; ticks at 30 and 70 sit on the
        // zone's edges but leave part of each edge column free.
        m->setScale(0, 100, 20, 10, 0);
        m->setMeterColors(kTransparent, kTransparent, kBlue);
        m->setRail(kRed, 2, 6);
        m->addZone(30, 70, kOrange, "");
        m->addPointer(45, kGreen, -1);
        const std::vector<std::string> seen = metertest::runProbes(
            metertest::pngOf(m.get()), {box(body.around(40, 6), kBlue), box(body.around(10, 6), kBlue),
                                        box({0, 0, 299, 299}, kRed), box({0, 0, 299, 299}, kOrange),
                                        box({0, 0, 299, 299}, kGreen)});
        const int t = body.thickness();
        expectBox("major tick across the body", parseBox(seen[0]), body.tick(40, t));
        expectBox("minor tick 60 % of the body", parseBox(seen[1]), body.tick(10, t * 6 / 10));
        expectBox("rail", parseBox(seen[2]), body.rail());
        expectBox("zone", parseBox(seen[3]), body.zone(30, 70));
        expectBox("pointer", parseBox(seen[4]), body.pointer(45));
    }
}

TEST(LinearMeterPaint, OutwardTicksAndAZoneOutsideTheScale) {
    // Positive lengths point away from the body; a zone beyond the upper
    // limit lies beyond the body's end.
    const Body body{"bottom scale", 20, 30, 200, 40, 2, false};
    auto m = metertest::newLinear(300, 300);
    m->setMeter(body.x, body.y, body.w, body.h, body.side, body.reversed);
    m->setScale(0, 100, 50, 0, 0);
    m->setTickLength(10, 6, 3);
    m->setMeterColors(kTransparent, kTransparent, kBlue);
    m->setRail(kTransparent, 2, 6);
    m->addZone(105, 120, kOrange, "");
    const std::vector<std::string> seen = metertest::runProbes(
        metertest::pngOf(m.get()), {box(body.around(50, 6), kBlue), box({0, 0, 299, 299}, kOrange)});
    expectBox("tick below the body", parseBox(seen[0]), {120, 70, 120, 80});
    expectBox("zone past the end", parseBox(seen[1]), {230, 30, 260, 70});
}

TEST(LinearMeterPaint, LabelsStandOnTheirSideOfTheScale) {
    REQUIRE_FONTS();
    struct Case {
        const char* name;
        Body body;
        bool inside;
        int offset;
        // Where the label's ink must lie: the edge nearest the scale and the
        // centre along it.
        char edge;  // 't' top, 'b' bottom, 'l' left, 'r' right of the ink
        int edgeAt, centre;
    };
    const Case cases[] = {
        {"bottom, outside: hangs below y = 70", {"", 20, 30, 200, 40, 2, false}, false, 0, 't', 70, 120},
        {"top, outside: stands above y = 30", {"", 20, 30, 200, 40, 8, false}, false, 0, 'b', 30, 120},
        {"left, outside: left of x = 20", {"", 20, 30, 40, 200, 4, false}, false, 0, 'r', 20, 130},
        {"right, outside: right of x = 60", {"", 20, 30, 40, 200, 6, false}, false, 0, 'l', 60, 130},
        {"bottom, outside with an offset", {"", 20, 30, 200, 40, 2, false}, false, 7, 't', 77, 120},
        // Inside, beyond the end of the inward major tick.
        {"bottom, inside: above y = 30 - 5", {"", 20, 30, 200, 40, 2, false}, true, 5, 'b', 25, 120},
        {"left, inside: left of x = 60 + 5", {"", 20, 30, 40, 200, 4, false}, true, 5, 'l', 65, 130},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto m = metertest::newLinear(300, 300);
        m->setMeter(c.body.x, c.body.y, c.body.w, c.body.h, c.body.side, c.body.reversed);
        m->setLabelStyle(test_fonts::kSansBold.c_str(), 12, 0x000000, 0);
        m->setLabelPos(c.inside, c.offset);
        m->setMeterColors(kTransparent, -1, kTransparent);
        m->setRail(kTransparent, 2, 6);
        m->addLabel(50, "~H");
        const Rect ink = parseBox(metertest::runProbes(metertest::pngOf(m.get()), {metertest::darkBox(0, 0, 299, 299)})[0]);
        const bool across = c.edge == 't' || c.edge == 'b';
        const int edge = c.edge == 't' ? ink.y0 : c.edge == 'b' ? ink.y1 : c.edge == 'l' ? ink.x0 : ink.x1;
        // Within the box's margin and the glyph's side bearing of the
        // anchor, on the far side of it.
        if (c.edge == 't' || c.edge == 'l') {
            EXPECT_GE(edge, c.edgeAt);
            EXPECT_LE(edge, c.edgeAt + 6);
        } else {
            EXPECT_LE(edge, c.edgeAt);
            EXPECT_GE(edge, c.edgeAt - 6);
        }
        const double middle = across ? (ink.x0 + ink.x1) / 2.0 : (ink.y0 + ink.y1) / 2.0;
        EXPECT_NEAR(middle, c.centre, 1.5) << "centred on the value";
    }
}

TEST(LinearMeterPaint, ZoneLabelCentredAndRestyled) {
    REQUIRE_FONTS();
    auto m = metertest::newLinear(300, 300);
    m->setMeter(20, 30, 200, 40, 2, false);
    m->setMeterColors(kTransparent, kTransparent, kTransparent);
    m->setRail(kTransparent, 2, 6);
    TextBox* zone = m->addZone(30, 70, 0xddeeff, "H");
    zone->setFontStyle(test_fonts::kSansBold.c_str(), 0);
    zone->setFontSize(14, 0);
    zone->setFontColor(0x000000);
    const Rect ink = parseBox(metertest::runProbes(metertest::pngOf(m.get()), {metertest::darkBox(0, 0, 299, 299)})[0]);
    // The zone is x 80..160, y 30..70: the label in its middle.
    EXPECT_NEAR((ink.x0 + ink.x1) / 2.0, 120, 1.5);
    EXPECT_NEAR((ink.y0 + ink.y1) / 2.0, 50, 2);
    EXPECT_GT(ink.y1 - ink.y0, 7) << "the restyled size";
}

TEST(LinearMeterPaint, ExtremeGeometryRendersAndEnds) {
    struct Case {
        const char* name;
        void (*apply)(LinearMeter*);
    };
    const Case cases[] = {
        {"values of 1e300",
         [](LinearMeter* m) {
             m->addPointer(1e300, kRed, -1);
             m->addPointer(-1e300, kRed, -1);
             m->addZone(-1e300, 1e300, kGreen, "all");
             m->addLabel(1e300, "far");
         }},
        {"width ratio 1e300",
         [](LinearMeter* m) { m->addPointer(50, kRed, -1)->setShape(0, 1e300, 1e300); }},
        {"NaN ratios", [](LinearMeter* m) { m->addPointer(50, kRed, -1)->setShape(2, std::nan(""), std::nan("")); }},
        {"rail offset 2e9", [](LinearMeter* m) { m->setRail(kRed, 2, 2000000000); }},
        {"rail offset -2e9 on the left", [](LinearMeter* m) {
             m->setMeter(20, 30, 40, 200, 4, false);
             m->setRail(kRed, 2, -2000000000);
         }},
        {"body 400,000,000 thick",
         [](LinearMeter* m) { m->setMeter(20, 30, 200, 400000000, 2, false); }},
        {"body at the int limits",
         [](LinearMeter* m) { m->setMeter(2147483647, -2147483647 - 1, 2147483647, 2147483647, 6, true); }},
        {"NaN limits", [](LinearMeter* m) { m->setScale(std::nan(""), 100, 10, 5, 1); }},
        {"huge offsets and lengths",
         [](LinearMeter* m) {
             m->setLabelPos(false, 2147483647);
             m->setTickLength(-2147483647 - 1, 2147483647, -2147483647 - 1);
             m->setLineWidth(2147483647, 2147483647, 2147483647, 2147483647);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto m = metertest::newLinear(300, 300);
        m->setMeter(20, 30, 200, 40, 2, false);
        m->setScale(0, 100, 10, 5, 1);
        m->addZone(30, 70, kOrange, "zone");
        m->addPointer(40, kBlue, -1);
        c.apply(m.get());
        const std::string png = metertest::pngOf(m.get());
        EXPECT_GT(png.size(), 100u);
        EXPECT_EQ(png.compare(1, 3, "PNG"), 0);
    }
}
