/*
 * Checks how the area between two lines is turned into SVG path polygons. Two FakeLine objects
 * feed fixed values to fillBetween on a DrawSVGImpl sink built over the fixture's canvas, and
 * polygonsOf then pulls the path data out of the recorded pieces. The tests count polygons or
 * compare corners exactly, covering unbroken bands, gaps, crossings, a lone step and swapped axes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/line_obj.h"
#include "graphics/draw_area.h"
#include "graphics/svg/draw_svg_impl.h"
#include "graphics/svg/svg_check.h"

namespace {

constexpr int kRed = 0xff0000, kBlue = 0x0000ff;
constexpr int kTransparent = int(0xff000000u);

class FakeLine : public LineObj {
public:
    explicit FakeLine(std::vector<double> values) : values_(std::move(values)) {}
    // The position is truncated to an index, so 2.7 reads values_[2]; past the last value the line
    // reports NoValue, the same as at a gap.
    double getYAt(double position) override {
        const size_t i = size_t(position);
        alternate = false;
        return i < values_.size() ? values_[i] : NoValue;
    }

private:
    std::vector<double> values_;
};

// Keeps what follows d=', so a result starts at the path's M command and still carries the closing
// '/> of the element.
std::vector<std::string> polygonsOf(DrawSVGImpl& sink) {
    std::vector<std::string> out;
    for (const std::string& piece : sink.bodyPieces())
        if (piece.rfind("<path", 0) == 0) out.push_back(piece.substr(piece.find(" d='") + 4));
    return out;
}

struct SvgFillBetween : ::testing::Test {
    DrawArea* canvas = createDrawArea();
    ~SvgFillBetween() override { canvas->destroy(); }
};

TEST_F(SvgFillBetween, ParallelLinesGiveOneQuadrilateral) {
    std::vector<double> low, high;
    // Both lines rise 0.5 per step and stay 50 apart, so the 100 positions must merge into
    // straight sides instead of giving a corner per step.
    for (int i = 0; i < 100; ++i) low.push_back(10 + 0.5 * i), high.push_back(60 + 0.5 * i);
    FakeLine a(low), b(high);
    DrawSVGImpl sink(canvas);
    sink.fillBetween(false, &a, &b, kRed, kBlue, kRed, kBlue, 0, 0, 100, 200);
    const auto polygons = polygonsOf(sink);
    ASSERT_EQ(polygons.size(), 1u);
    EXPECT_EQ(svgcheck::count(polygons[0], " L"), 4u) << polygons[0];  // four sides
    EXPECT_NE(sink.bodyPieces().back().find("fill='#ff0000'"), std::string::npos);
}

TEST_F(SvgFillBetween, GapsAndCrossingsSplitTheBand) {
    struct Case {
        const char* name;
        std::vector<double> a, b;
        // In the crossing case the lines meet exactly at index 3, where both are 40, and the band
        // splits there.
        size_t polygons;
    } const cases[] = {
        {"a gap in one line", {10, 10, 10, NoValue, 10, 10, 10}, {50, 50, 50, 50, 50, 50, 50}, 2},
        {"lines that cross", {10, 20, 30, 40, 50, 60, 70}, {40, 40, 40, 40, 40, 40, 40}, 2},
        {"one step alone", {NoValue, 10, NoValue}, {NoValue, 30, NoValue}, 1},
        {"a single position", {10}, {20}, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        FakeLine a(k.a), b(k.b);
        DrawSVGImpl sink(canvas);
        // The right bound is the number of values, so the single position spans 0 to 1 and still
        // yields no polygon.
        sink.fillBetween(false, &a, &b, kRed, kBlue, kRed, kBlue, 0, 0, int(k.a.size()), 100);
        EXPECT_EQ(polygonsOf(sink).size(), k.polygons);
    }
    FakeLine a({NoValue, 10, NoValue}), b({NoValue, 30, NoValue});
    DrawSVGImpl alone(canvas);
    alone.fillBetween(false, &a, &b, kRed, kBlue, kRed, kBlue, 0, 0, 3, 100);
    // A rectangle one step wide between the two values.
    EXPECT_EQ(polygonsOf(alone)[0], "M1,30.5 L1,10.5 L2,10.5 L2,30.5 L1,30.5 Z'/>");
    DrawSVGImpl across(canvas);
    // With true as first argument the axes swap: corner 1,30.5 becomes 30.5,1. The half-pixel
    // shift stays with the values, not the positions.
    across.fillBetween(true, &a, &b, kRed, kBlue, kRed, kBlue, 0, 0, 3, 100);
    EXPECT_EQ(polygonsOf(across)[0], "M30.5,1 L10.5,1 L10.5,2 L30.5,2 L30.5,1 Z'/>");
}

}  // namespace
