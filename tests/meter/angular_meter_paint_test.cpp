// The angular meter on the decoded PNG: ticks, zones, rings, needles and the
// cap where the dial formula puts them, labels at their distance rule, tick
// bars, and the geometry of extreme settings.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "chart/text_box.h"
#include "graphics/test_fonts.h"
#include "meter/meter_probe.h"
#include "meter/meter_test_support.h"

using metertest::atAngle;
using metertest::atValue;
using metertest::Probe;

namespace {

// The constant does not fit a signed int, hence the explicit conversion, which makes it negative.
constexpr int kTransparent = int(0xff000000u);
constexpr int kWhite = 0xffffff, kBlue = 0x0000ff, kRed = 0xff0000, kGreen = 0x00aa00, kOrange = 0xffaa00,
              kGrey = 0x606060;
// Antialiased one-pixel strokes are found at half coverage.
constexpr int kThin = 120;

// The dial of the probes: centre (150, 160), radius 100, -120 to 120 degrees
// over 0..100, ticks every 10 from the radius 20 pixels inwards and 3 pixels
// wide, no axis line, no labels.
constexpr int kCx = 150, kCy = 160, kR = 100;
// The span of 240 degrees gives 2.4 degrees per unit: value 0 lies at -120, 50 at the top and 100
// at 120.
constexpr double kStart = -120, kEnd = 120;

// Leaves the ticks as the blue parts of the picture, so a blue probe finds a tick or nothing.
// Tests add their own parts to this dial or override its settings before rendering.
metertest::AngularPtr probeDial() {
    auto m = metertest::newAngular(300, 300);
    m->setMeter(kCx, kCy, kR, kStart, kEnd);
    m->setScale(0, 100, 10, 0, 0);
    m->setTickLength(-20, -10, -5);
    m->setLineWidth(0, 3, 1, 1);
    m->setMeterColors(kTransparent, kTransparent, kBlue);
    return m;
}

// Looks d pixels from the centre along the angle of value v and expects the colour there, or its
// absence, within the tolerance.
Probe at(double v, double d, int color, bool present, int tolerance = 70) {
    return atValue(kCx, kCy, kStart, kEnd, 0, 100, v, d, color, present, tolerance);
}

// The centre of the dark pixels' bounding box of each window.
std::vector<std::pair<double, double>> inkCentres(BaseChart* chart, const std::vector<Probe>& windows) {
    std::vector<std::pair<double, double>> centres;
    for (const std::string& line : metertest::runProbes(metertest::pngOf(chart), windows)) {
        std::istringstream in(line);
        double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        // A window without ink yields no four numbers; the check then fails and shows the line
        // instead of passing on a centre of zeros unnoticed.
        EXPECT_TRUE(in >> x0 >> y0 >> x1 >> y1) << line;
        centres.emplace_back((x0 + x1) / 2, (y0 + y1) / 2);
    }
    return centres;
}

}  // namespace

TEST(AngularMeterPaint, TicksZoneRingNeedleAndCap) {
    auto m = probeDial();
    m->addZone(60, 80, 40, 70, kGreen, -1);
    m->addRing(105, 112, kOrange, -1);
    MeterPointer* needle = m->addPointer(25, kRed, -1);
    needle->setShape(4, 0.9, 4);  // a bar 4 pixels wide reaching 90 pixels
    m->setCap(8, kGrey, kGrey);

    std::vector<Probe> probes;
    // Ticks cover radii 80 to 100, so 90 must hit one and 70 must miss. The values halfway between
    // two ticks must be clear too.
    for (int v = 0; v <= 100; v += 10) {
        probes.push_back(at(v, 90, kBlue, true));
        probes.push_back(at(v, 70, kBlue, false));  // shorter than 20 pixels
        if (v < 100) probes.push_back(at(v + 5, 90, kBlue, false));
    }
    // Value 110 would lie at 144 degrees, past the end of the scale, where ticks must have
    // stopped.
    probes.push_back(at(110, 90, kBlue, false));
    // Radius 55 is inside the zone's band of 40 to 70, while 35 and 75 lie on either side of it.
    // Values 55 and 85 below test its two ends in the same way.
    for (double v : {62.0, 70.0, 78.0}) {
        probes.push_back(at(v, 55, kGreen, true));
        probes.push_back(at(v, 35, kGreen, false));
        probes.push_back(at(v, 75, kGreen, false));
    }
    probes.push_back(at(55, 55, kGreen, false));
    probes.push_back(at(85, 55, kGreen, false));
    // The ring goes right round, including 180 degrees, which the dial's own arc leaves out.
    for (double a : {0.0, 90.0, 180.0, 270.0}) {
        probes.push_back(atAngle(kCx, kCy, a, 108.5, kOrange, true));
        probes.push_back(atAngle(kCx, kCy, a, 101, kOrange, false));
    }
    // The needle points to -60 degrees. Radius 20 is already clear of the cap of radius 8, and 95
    // is beyond the needle's length of 90.
    for (double d : {20.0, 50.0, 85.0}) probes.push_back(at(25, d, kRed, true));
    probes.push_back(at(25, 95, kRed, false));
    // Seven units are 16.8 degrees, about 14 pixels sideways at radius 50, well outside a bar 4
    // pixels wide.
    probes.push_back(at(32, 50, kRed, false));
    probes.push_back(at(18, 50, kRed, false));
    probes.push_back(atAngle(kCx, kCy, 0, 0, kGrey, true));
    probes.push_back(atAngle(kCx, kCy, 0, 4, kGrey, true));
    metertest::expectProbes(metertest::pngOf(m.get()), probes);
    EXPECT_EQ(m->getHTMLImageMap("x.html", "", "", 0, 0), nullptr) << "meters add no map areas";
}

TEST(AngularMeterPaint, ValuesRunAnticlockwiseWhenTheStartIsLarger) {
    auto m = metertest::newAngular(300, 300);
    // Each unit now turns 1.8 degrees back from 90: value 0 lies on the right, 50 at the top and
    // 100 on the left.
    m->setMeter(kCx, kCy, kR, 90, -90);
    m->setScale(0, 100, 50, 0, 0);
    m->setTickLength(-20, -10, -5);
    m->setMeterColors(kBlue, kTransparent, kBlue);
    // The pointer must go on to its own angle rather than stop at the limit, so red is expected at
    // -126 degrees and not at -90.
    m->addPointer(120, kRed, -1)->setShape(4, 0.9, 4);  // beyond the upper limit
    m->setCap(-1, kGrey, kGrey);
    metertest::expectProbes(metertest::pngOf(m.get()),
                            {atValue(kCx, kCy, 90, -90, 0, 100, 0, 90, kBlue, true),
                             atValue(kCx, kCy, 90, -90, 0, 100, 100, 90, kBlue, true),
                             atAngle(kCx, kCy, 0, 90, kBlue, true),
                             // The axis arc still runs from -90 over the top to 90.
                             atAngle(kCx, kCy, -45, kR, kBlue, true, kThin),
                             atAngle(kCx, kCy, 180, kR, kBlue, false, kThin),
                             // 120 lies 36 degrees past -90.
                             atAngle(kCx, kCy, -126, 60, kRed, true), atAngle(kCx, kCy, -90, 60, kRed, false),
                             // No cap: a negative radius.
                             atAngle(kCx, kCy, 0, 0, kGrey, false)});
}

TEST(AngularMeterPaint, FullCircleAxisAndWideAxisBand) {
    struct Case {
        const char* name;
        double start, end;
        int width;
        // The axis band grows inwards from the radius: a width of 6 covers 94 to 100, so 97 is
        // painted and 103 is not.
        double inside, outside;  // distances with and without the axis colour
    };
    const Case cases[] = {
        {"circle of width 1", 0, 360, 1, kR, kR - 6},
        {"ring inside the radius", 0, 360, 6, kR - 3, kR + 3},
        {"band wider than the radius fills to the centre", 0, 360, 500, 10, kR + 3},
        {"ring sector on an arc", -90, 90, 6, kR - 3, kR + 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto m = metertest::newAngular(300, 300);
        m->setMeter(kCx, kCy, kR, c.start, c.end);
        m->setMeterColors(kBlue, kTransparent, kTransparent);
        m->setLineWidth(c.width, 1, 1, 1);
        m->setCap(-1, 0, 0);
        // At 180 degrees a full circle has its axis, while the arc from -90 to 90 leaves that side
        // empty.
        const bool full = c.end - c.start == 360;
        metertest::expectProbes(metertest::pngOf(m.get()),
                                {atAngle(kCx, kCy, 45, c.inside, kBlue, true, kThin),
                                 atAngle(kCx, kCy, 45, c.outside, kBlue, false, kThin),
                                 atAngle(kCx, kCy, 180, c.inside, kBlue, full, kThin)});
    }
}

TEST(AngularMeterPaint, TickWidthsAcrossAVerticalTick) {
    // The tick at the top of the dial is vertical: count its columns on a
    // row halfway along it.
    for (int width : {1, 3, 5}) {
        SCOPED_TRACE(width);
        auto m = metertest::newAngular(300, 300);
        m->setMeter(kCx, kCy, kR, -90, 90);
        m->setScale(0, 100, 50, 0, 0);
        m->setTickLength(-20, -10, -5);
        m->setLineWidth(0, width, 1, 1);
        m->setMeterColors(kTransparent, kTransparent, 0x000000);
        // The window is a single row, y = 70, spanning 10 pixels either side of the centre column.
        const std::vector<std::string> box =
            metertest::runProbes(metertest::pngOf(m.get()), {metertest::darkBox(kCx - 10, kCy - kR + 10, kCx + 10, kCy - kR + 10)});
        std::istringstream in(box[0]);
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        in >> x0 >> y0 >> x1 >> y1;
        // Both box edges are inclusive, hence the + 1. A centred tick 3 pixels wide covers columns
        // 149 to 151, whose ends add up to 300.
        EXPECT_EQ(x1 - x0 + 1, width) << box[0];
        EXPECT_EQ(x0 + x1, 2 * kCx) << "centred on the tick's angle";
    }
}

TEST(AngularMeterPaint, LabelsAtTheirDistance) {
    REQUIRE_FONTS();
    // The same glyph left of the centre (value 0) and above it (value 50):
    // whatever the glyph's offset in its box, the two centres lie the label
    // distance apart along x and along y.
    struct Case {
        const char* name;
        bool inside;
        int offset, major;
        double distance;
    };
    // The distance starts from the radius, with 10 pixels of gap plus the offset, going inwards or
    // outwards with the label. The major tick's length counts just when it points to the label's
    // side: 80 - 10 - 6 - 10 = 54 with the offset, but 80 - 10 = 70 when the tick points away.
    const Case cases[] = {
        {"inside, default lengths: 80 - 10 - 10", true, 0, -10, 60},
        {"inside with an offset", true, 6, -10, 54},
        {"inside, outward ticks do not count", true, 0, 12, 70},
        {"outside: 80 + 8 + 5 + 10", false, 5, 8, 103},
        {"outside, inward ticks do not count", false, 0, -12, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto m = metertest::newAngular(300, 300);
        m->setMeter(150, 150, 80, -90, 90);
        m->setLabelStyle(test_fonts::kSansBold.c_str(), 10, 0x000000, 0);
        m->setLabelPos(c.inside, c.offset);
        m->setTickLength(c.major, -2147483647, -2147483647);
        m->setMeterColors(kTransparent, -1, kTransparent);
        m->setCap(-1, 0, 0);
        m->addLabel(0, "~H");
        m->addLabel(50, "~H");
        // Both windows stop at 149, short of the centre, so each holds one of the two labels.
        // Results come back in window order: the left label first, then the upper one.
        const auto centres =
            inkCentres(m.get(), {metertest::darkBox(0, 120, 149, 180), metertest::darkBox(120, 0, 180, 149)});
        ASSERT_EQ(centres.size(), 2u);
        // The left label sits at x = 150 - distance and the upper one at x = 150, so the
        // difference is the distance; the y check works the same way with the roles swapped.
        EXPECT_NEAR(centres[1].first - centres[0].first, c.distance, 1);
        EXPECT_NEAR(centres[0].second - centres[1].second, c.distance, 1);
        EXPECT_NEAR(centres[1].first, 150, 1) << "centred across";
    }
}

TEST(AngularMeterPaint, LabelStylePositionShiftsEveryLabel) {
    REQUIRE_FONTS();
    auto labelCentre = [](int dx, int dy) {
        auto m = metertest::newAngular(300, 300);
        m->setMeter(150, 150, 80, -90, 90);
        m->setMeterColors(kTransparent, -1, kTransparent);
        m->setCap(-1, 0, 0);
        // The position is set on the shared label style, before the label is added, not on a
        // single label.
        m->setLabelStyle(test_fonts::kSansBold.c_str(), 10, 0x000000, 0)->setPos(dx, dy);
        m->addLabel(50, "~H");
        return inkCentres(m.get(), {metertest::darkBox(60, 40, 240, 200)}).at(0);
    };
    const auto plain = labelCentre(0, 0), shifted = labelCentre(-20, 30);
    // Exact, since moving by whole pixels must leave the glyph's pixels the same.
    EXPECT_EQ(shifted.first - plain.first, -20);
    EXPECT_EQ(shifted.second - plain.second, 30);
}

TEST(AngularMeterPaint, ZoneAfterTickLengthKeepsItsRadii) {
    auto m = probeDial();
    m->setTickLength(-15, -2147483647, -2147483647);
    // Given no radii, the zone takes them from the tick length in force now: 85 to 100. Had it
    // followed the later length of -40 it would reach in to 60, and the probes at 80 and 65 would
    // turn green.
    m->addZone2(40, 60, kGreen, kTransparent);
    m->setTickLength(-40, -2147483647, -2147483647);
    // Hides the ticks, which would otherwise paint over the zone at value 50.
    m->setMeterColors(kTransparent, kTransparent, kTransparent);
    metertest::expectProbes(metertest::pngOf(m.get()),
                            {at(50, 92, kGreen, true), at(50, 80, kGreen, false), at(50, 65, kGreen, false),
                             at(35, 92, kGreen, false), at(65, 92, kGreen, false)});
}

TEST(AngularMeterPaint, CapCoversTheNeedlesAndCanBeTurnedOff) {
    struct Case {
        const char* name;
        int radius, fill, edge;
        bool cap;
    };
    const Case cases[] = {
        {"default cap", 3, -2, -2, true},
        {"transparent edge", 10, kGrey, kTransparent, false},
        {"transparent fill", 10, kTransparent, kGrey, false},
        {"negative radius", -1, kGrey, kGrey, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto m = probeDial();
        m->addPointer(50, kRed, -1)->setShape(4, 0.9, 30);  // 15 pixels each side of the centre line
        // A fill of -2 marks the case that leaves setCap uncalled, so the built-in cap is what
        // gets drawn.
        if (c.fill != -2) m->setCap(c.radius, c.fill, c.edge);
        // One transparent colour, fill or edge, is expected to remove the whole cap, so the wide
        // red needle shows at the centre.
        const int capColour = c.fill == -2 ? 0xdddddd : kGrey;
        metertest::expectProbes(metertest::pngOf(m.get()),
                                {atAngle(kCx, kCy, 0, 0, capColour, c.cap), atAngle(kCx, kCy, 0, 0, kRed, !c.cap)});
    }
}

TEST(AngularMeterPaint, NaNPositionsAndRatiosDrawLikeZeroOrNothing) {
    // Draws the same dial each time with one change to the pointer, so whole PNG strings can be
    // compared. A null function leaves the pointer at 30.
    auto render = [](void (*change)(MeterPointer*)) {
        auto m = probeDial();
        MeterPointer* p = m->addPointer(30, kRed, -1);
        if (change) change(p);
        return metertest::pngOf(m.get());
    };
    const std::string plain = render(nullptr);
    const std::string atZero = render([](MeterPointer* p) { p->setPos(0); });
    const std::string none = [] {
        auto m = probeDial();
        return metertest::pngOf(m.get());
    }();
    // These two must hold first: if a needle at 30 looked like one at zero, or like none, the
    // equalities below would prove nothing.
    ASSERT_NE(plain, atZero);
    ASSERT_NE(plain, none);
    EXPECT_EQ(render([](MeterPointer* p) { p->setPos(std::nan("")); }), atZero);
    // A NaN position falls back to zero, but a NaN ratio has no such fallback and the needle
    // disappears, whichever of the two ratios it is.
    EXPECT_EQ(render([](MeterPointer* p) { p->setShape(2, std::nan(""), NoValue); }), none);
    EXPECT_EQ(render([](MeterPointer* p) { p->setShape(2, NoValue, std::nan("")); }), none);
}

TEST(AngularMeterPaint, HugeTickLengthsStayOnTheirSide) {
    // Twice the length does not fit an int: the bar must still run outwards
    // (or inwards) along its angle.
    for (int width : {1, 3}) {
        for (int length : {2147483647, -2147483647}) {
            SCOPED_TRACE(std::to_string(width) + " " + std::to_string(length));
            auto m = probeDial();
            // Ticks every 50 leave value 60 free, 24 degrees from the nearest one, so blue there
            // would mean a bar that strayed from its angle.
            m->setScale(0, 100, 50, 0, 0);
            m->setLineWidth(0, width, 1, 1);
            m->setTickLength(length, -2147483647, -2147483647);
            const bool outwards = length > 0;
            // Radius 130 is still on the canvas at the top of the dial, y = 30, so an outward bar
            // can be seen there and an inward one at radius 70.
            metertest::expectProbes(metertest::pngOf(m.get()),
                                    {at(50, kR + 30, kBlue, outwards, kThin), at(50, kR - 30, kBlue, !outwards, kThin),
                                     at(60, kR + 30, kBlue, false, kThin)});
        }
    }
}

TEST(AngularMeterPaint, ExtremeGeometryRendersAndEnds) {
    struct Case {
        const char* name;
        // A plain function pointer is enough, since the lambdas in the table capture nothing.
        void (*apply)(AngularMeter*);
    };
    const Case cases[] = {
        {"radius 2e9", [](AngularMeter* m) { m->setMeter(150, 150, 2000000000, -90, 90); }},
        {"radius -2e9", [](AngularMeter* m) { m->setMeter(150, 150, -2000000000, -90, 90); }},
        {"far centre", [](AngularMeter* m) { m->setMeter(2147483647, -2147483647 - 1, 2000000000, 0, 360); }},
        {"NaN limits", [](AngularMeter* m) { m->setScale(std::nan(""), 100, 10, 5, 1); }},
        {"NaN angles", [](AngularMeter* m) { m->setMeter(150, 150, 100, std::nan(""), 1e300); }},
        {"values of 1e300",
         [](AngularMeter* m) {
             m->addPointer(1e300, kRed, -1);
             m->addPointer(-1e300, kRed, -1)->setShape(3, 1e300, 1e300);
             m->addZone(-1e300, 1e300, 0, 2000000000, kGreen, -1);
             m->addLabel(1e300, "far");
             m->addLabel(-1e300, "\\-far");
         }},
        {"huge widths, offsets and ratios",
         [](AngularMeter* m) {
             m->setLineWidth(2147483647, 2147483647, -2147483647 - 1, 2147483647);
             m->setLabelPos(false, 2147483647);
             // The smallest int is written as a subtraction because 2147483648 by itself does not
             // fit an int.
             m->setTickLength(-2147483647 - 1, 2147483647, -2147483647 - 1);
             m->addPointer(50, kRed, -1)->setShape(0, 1e300, -1e300);
             m->setCap(2147483647, kGrey, kGrey);
             m->addZone2(0, 100, kGreen, -1);
         }},
        {"huge label font", [](AngularMeter* m) { m->setLabelStyle("", 1e300, 0, NoValue); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto m = metertest::newAngular(300, 300);
        m->setMeter(150, 150, 100, -90, 90);
        m->setScale(0, 100, 10, 5, 1);
        m->addRing(90, 95, kOrange, -1);
        m->addRingSector(10, 60, -45, 45, kGreen, -1);
        m->addPointer(40, kRed, -1);
        // Runs last, so each extreme setting meets a dial that already has a scale, rings and a
        // pointer.
        c.apply(m.get());
        const std::string png = metertest::pngOf(m.get());
        EXPECT_GT(png.size(), 100u);
        // Bytes 1 to 3 of the PNG signature spell the name. The picture itself is not judged, just
        // that rendering ends and yields an image.
        EXPECT_EQ(png.compare(1, 3, "PNG"), 0);
    }
}
