// Zones and image maps of the angular axis: sectors, polygon bands read
// back as PNG pixels at points placed by the circle's geometry, and image
// maps parsed with Python's HTML parser.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "axis/polar/angular_axis_impl.h"
#include "axis/axis_paint_support.h"
#include "axis/canvas_check.h"
#include "core/text/value_formatter.h"
#include "graphics/test_fonts.h"

using canvascheck::Canvas;

namespace {

// These tests paint zones on a 300 by 300 canvas and probe single pixels given by angle and
// radius, then check image maps by parsing their areas. The fixture joins the angular axis to a
// radial axis through the frame, so that zone radii given as radial values become pixels. Scale,
// direction and zones are set before paintZones, whose last argument chooses between sectors and
// polygon bands. Image maps of the axis ring need no canvas, while those of the labels depend on
// an earlier layoutLabels.
constexpr double kPi = 3.14159265358979323846;
constexpr int kRed = 0xff0000, kWhite = 0xffffff;
constexpr int kCx = 150, kCy = 150, kRadius = 100;

struct Frame : PolarFrame {
    // Not owned: it points at the radial axis held by the fixture and is null until the fixture's
    // constructor body runs.
    Axis* radial = nullptr;
    BaseChart* getPolarBaseChart() override { return nullptr; }
    Axis* getRadialAxis() override { return radial; }
    int getPolarCenterX() const override { return kCx; }
    int getPolarCenterY() const override { return kCy; }
    int getPolarRadius() const override { return kRadius; }
};

// One deleter serves both owners in the fixture, so it has an overload for each axis type.
struct AxisDeleter {
    void operator()(AngularAxis* a) const { a->destroy(); }
    void operator()(Axis* a) const { a->destroy(); }
};

// A polar frame whose radial axis runs 0 to 10 over the radius.
struct Fixture {
    Frame frame;
    ulm::ValueFormatter formatter;
    // Declared after the frame and before the angular axis, so it is destroyed after the angular
    // axis, which can reach it through the frame.
    std::unique_ptr<Axis, AxisDeleter> radial{createRadialAxis(nullptr, nullptr, nullptr)};
    std::unique_ptr<AngularAxisImpl, AxisDeleter> axis;
    // The angular axis is created while frame.radial is still null, so it has to ask the frame for
    // the radial axis later, when a zone needs it.
    explicit Fixture(DrawArea* d) : axis(dynamic_cast<AngularAxisImpl*>(createAngularAxis(&frame, d, &formatter))) {
        // 100 px for 0 to 10 makes one radial unit 10 px, so a zone from 5 to 8 covers 50 to 80 px
        // from the centre.
        radial->setLength(kRadius);
        radial->setLinearScale(0, 10, 1, 0);
        frame.radial = radial.get();
    }
};

// Rounds to the nearest pixel: 45 degrees at radius 50 is (185.36, 114.64) and reads pixel (185,
// 115). Probes on an edge would depend on this rounding, so the tables keep a few pixels away from
// edges.
uint32_t pixelAt(const imagecheck::RgbaImage& p, double degrees, double r) {
    const double a = degrees * kPi / 180;
    return canvascheck::rgb(p, int(std::lround(kCx + r * std::sin(a))), int(std::lround(kCy - r * std::cos(a))));
}

struct Probe {
    // Degrees on the canvas, clockwise from 12 o'clock, not axis values. On a reversed axis the
    // zone 0 to 90 is therefore found at 315.
    double degrees, radius;
    uint32_t color;
};

}  // namespace

TEST(AngularAxisZones, SectorsCoverTheirAngles) {
    struct Case {
        const char* name;
        bool reverse;
        double start, end, inner, outer;
        std::vector<Probe> probes;
    };
    // No scale is set, so the values act as degrees on the axis's starting range. NoValue for both
    // radii fills the sector out to the circle: red at 95 px, white at 105. Swapped ends give the
    // same quarter, not the other three.
    const Case cases[] = {
        {"first quarter", false, 0, 90, NoValue, NoValue, {{45, 50, kRed}, {135, 50, kWhite}, {315, 50, kWhite}}},
        {"whole turn", false, 0, 360, NoValue, NoValue, {{45, 50, kRed}, {200, 50, kRed}, {300, 95, kRed}}},
        {"ends swapped", false, 90, 0, NoValue, NoValue, {{45, 50, kRed}, {200, 50, kWhite}}},
        {"counter-clockwise", true, 0, 90, NoValue, NoValue, {{315, 50, kRed}, {45, 50, kWhite}}},
        {"radial band", false, 0, 180, 5, 8, {{90, 65, kRed}, {90, 30, kWhite}, {90, 90, kWhite}}},
        {"past the full radius", false, 0, 90, NoValue, NoValue, {{45, 105, kWhite}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas canvas(300, 300);
        Fixture f(canvas.d);
        f.axis->setReverse(c.reverse);
        f.axis->addZone(c.start, c.end, c.inner, c.outer, kRed, -1);
        f.axis->paintZones(kCx, kCy, kRadius, false);
        const auto picture = canvas.picture();
        for (const Probe& p : c.probes)
            EXPECT_EQ(pixelAt(picture, p.degrees, p.radius), p.color) << p.degrees << " deg, r " << p.radius;
    }
}

TEST(AngularAxisZones, PolygonGridZonesFollowTheSpokeEdges) {
    // Spokes every 45 degrees: the edge between two spokes lies
    // R cos 22.5 = 92.4 px from the centre at its middle, the circle at 100.
    struct Case {
        const char* name;
        double spokeStep;
        std::vector<double> extraSpokes;
        double start, end;
        std::vector<Probe> probes;
    };
    // A polygon touches the circle only at its spokes, so at 45 degrees 98 px is still red, while
    // at 22.5 degrees, midway between spokes, the colour changes between 88 and 96 px. The zone
    // 315 to 405 runs through 0 and ends at 45.
    const Case cases[] = {
        {"spoke to spoke", 45, {}, 0, 90, {{22.5, 88, kRed}, {22.5, 96, kWhite}, {45, 98, kRed}, {135, 50, kWhite}}},
        // At 20 degrees the edge from 0 to 45 lies cos 22.5 / cos 2.5 R = 92.5 px out.
        {"between spokes", 45, {}, 10, 80, {{20, 90, kRed}, {20, 95, kWhite}, {5, 50, kWhite}, {85, 50, kWhite}}},
        {"wrapping past 0", 45, {}, 315, 405, {{0, 98, kRed}, {337.5, 88, kRed}, {337.5, 96, kWhite}, {90, 50, kWhite}}},
        // Neighbouring spokes half a turn or more apart: a sector instead.
        {"sparse spokes", 0, {0, 10, 20}, 0, 90, {{45, 96, kRed}, {22.5, 96, kRed}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas canvas(300, 300);
        Fixture f(canvas.d);
        // A zero step sets the range without labels, so the extra spokes become the only major
        // ones. With 0, 10 and 20 the gap from 20 round to 360 is 340 degrees, too wide for a
        // straight edge.
        if (c.spokeStep > 0) f.axis->setLinearScale(0, 360, c.spokeStep, 0);
        else f.axis->setLinearScale(0, 360, 0, 0);
        // The '^' marker makes a major label, and those are what the polygon takes its corners
        // from.
        for (double s : c.extraSpokes) f.axis->addLabel(s, "^");
        f.axis->addLabel(100, "-minor");  // minor labels are no spokes
        f.axis->addZone2(c.start, c.end, kRed, -1);
        f.axis->paintZones(kCx, kCy, kRadius, true);
        const auto picture = canvas.picture();
        for (const Probe& p : c.probes)
            EXPECT_EQ(pixelAt(picture, p.degrees, p.radius), p.color) << p.degrees << " deg, r " << p.radius;
    }
}

TEST(AngularAxisZones, PolygonBandsLeaveTheInnerPolygonOpen) {
    Canvas canvas(300, 300);
    Fixture f(canvas.d);
    f.axis->setLinearScale(0, 360, 45, 0);
    // The band spans 50 to 100 px at the spokes, but midway between them both edges move inward by
    // cos 22.5, to about 46 and 92 px. The probes at 30 and 70 px stay clear of both edges at
    // every angle.
    f.axis->addZone(0, 360, 5, 10, kRed, -1);
    f.axis->paintZones(kCx, kCy, kRadius, true);
    const auto picture = canvas.picture();
    for (double a : {0.0, 22.5, 100.0, 200.0, 300.0}) {
        SCOPED_TRACE(a);
        EXPECT_EQ(pixelAt(picture, a, 30), uint32_t(kWhite));
        EXPECT_EQ(pixelAt(picture, a, 70), uint32_t(kRed));
    }
}

TEST(AngularAxisZones, SectorImageMapsCutTheRingIntoWholeDegrees) {
    struct Case {
        int segments;
        size_t areas;
        std::vector<std::string> values;  // of the first areas
    };
    // The segment count is held between 2 and 360. Each area carries the value at the middle of
    // its segment: four segments of 90 degrees give 45, 135 and so on, and 360 segments give 0.5,
    // 1.5.
    const Case cases[] = {
        {1, 2, {"90", "270"}}, {2, 2, {"90", "270"}}, {4, 4, {"45", "135", "225", "315"}}, {1000, 360, {"0.5", "1.5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.segments);
        Fixture f(nullptr);
        // A width of 20 centred on the radius of 100 gives a ring from 90 to 110 px.
        const std::string map = f.axis->getAxisImageMap(c.segments, 20, "p.html", "v={value}", "", 0, 0);
        bool ok = false;
        const auto areas = axispaint::parseAreas(map, &ok);
        ASSERT_TRUE(ok);
        ASSERT_EQ(areas.size(), c.areas);
        for (size_t i = 0; i < c.values.size(); ++i) EXPECT_EQ(areas[i].href, "p.html?v=" + c.values[i]) << i;
        for (const auto& a : areas) {
            ASSERT_EQ(a.shape, "poly");
            ASSERT_EQ(a.coords.size() % 2, 0u);
            for (size_t k = 0; k < a.coords.size(); k += 2) {
                const double d = std::hypot(a.coords[k] - kCx, a.coords[k + 1] - kCy);
                // The 1.5 px allow for coordinates being rounded to whole pixels in both
                // directions.
                EXPECT_GE(d, 90 - 1.5);
                // Arc points every 30 degrees lie outside the arc, whose
                // chords they keep outside the ring.
                EXPECT_LE(d, 110 / std::cos(kPi / 12) + 1.5);
            }
        }
        // Two areas split the ring at 0 and 180 degrees, so the first keeps to the right of the
        // centre and the second to the left, give or take a rounded pixel.
        if (c.areas == 2) {
            for (size_t k = 0; k < areas[0].coords.size(); k += 2) EXPECT_GE(areas[0].coords[k], kCx - 1);
            for (size_t k = 0; k < areas[1].coords.size(); k += 2) EXPECT_LE(areas[1].coords[k], kCx + 1);
        }
    }
    Fixture f(nullptr);
    EXPECT_STREQ(f.axis->getAxisImageMap(4, 20, "{disable}", "", "", 0, 0), "");
}

TEST(AngularAxisZones, LabelImageMapsFollowTheLastLayout) {
    REQUIRE_FONTS();
    Canvas canvas(300, 300);
    Fixture f(canvas.d);
    f.axis->setLabelStyle(test_fonts::kSans.c_str(), 10, 0, 0);
    const char* names[] = {"North", "~~East", "South", "-West"};
    f.axis->setLabels(StringArray(names, 4));
    // Areas are built from the label boxes, and there are none before the first layout.
    EXPECT_STREQ(f.axis->getHTMLImageMap("", "", "", 0, 0), "") << "nothing laid out yet";
    f.axis->layoutLabels(kCx, kCy, kRadius);
    const std::string map = f.axis->getHTMLImageMap("go.html", "", "title='{label} at {value}'", 5, 7);
    bool ok = false;
    const auto areas = axispaint::parseAreas(map, &ok);
    ASSERT_TRUE(ok);
    // "~~East" is hidden and gets no area but keeps its index, so South stays at 2. West appears
    // without its minor marker.
    const struct {
        double value;
        const char* label;
    } expected[] = {{0, "North"}, {2, "South"}, {3, "West"}};
    ASSERT_EQ(areas.size(), 3u) << map;
    for (size_t i = 0; i < areas.size(); ++i) {
        SCOPED_TRACE(expected[i].label);
        const TextBoxImpl2* box = f.axis->getLabelBox(expected[i].value);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(areas[i].shape, "rect");
        // The offsets 5 and 7 shift the area, not the box. Right and bottom are the last pixels
        // inside the box, hence the -1.
        EXPECT_EQ(areas[i].coords, (std::vector<int>{box->getLeftX() + 5, box->getTopY() + 7,
                                                     box->getLeftX() + box->getWidth() - 1 + 5,
                                                     box->getTopY() + box->getHeight() - 1 + 7}));
        // The map writes whole values without decimals, so 2.0 must read "2".
        const std::string v = std::to_string(int(expected[i].value));
        EXPECT_EQ(areas[i].href, "go.html?value=" + v + "&label=" + expected[i].label);
        EXPECT_EQ(areas[i].title, std::string(expected[i].label) + " at " + v);
    }
    EXPECT_STREQ(f.axis->getHTMLImageMap("{disable}", "", "", 0, 0), "");
}
