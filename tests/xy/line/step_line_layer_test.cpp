// Step lines: the path for each alignment, and the areas over each point's
// step on the small test chart (index i at x = 20 + 20 i, value v at
// y = 120 - v).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart/chart_check.h"
#include "xy/line/step_line.h"
#include "xy/line/step_line_layer_impl.h"
#include "xy/test_layer.h"

namespace {

using xytest::arr;
using xytest::smallChart;

// Lists the vertices as x, y, x, y, the same form as the table's expected paths, so whole vectors
// can be compared.
std::vector<double> pathOf(const MultiLine& line) {
    std::vector<double> out;
    for (const MultiLine::Point& p : line.points()) {
        out.push_back(p.x);
        out.push_back(p.y);
    }
    return out;
}

}  // namespace

TEST(StepLine, StepsForEachAlignment) {
    struct Case {
        const char* name;
        int alignment;
        std::vector<double> in;
        std::vector<double> want;
    };
    // Codes 1, 4 and 7 run level to the next x and then step; 2 and 5 step at the midpoint; 6 and
    // the unknown 0 step at once. Coordinates are rounded first, so 0.4, 0.6, 9.5, 10.2 become 0,
    // 1, 10, 10. The midpoint of 0 and 7 is cut from 3.5 to 3.
    const Case cases[] = {
        {"half-way", 5, {0, 0, 10, 10}, {0, 0, 5, 0, 5, 10, 10, 10}},
        {"at the next point", 4, {0, 0, 10, 10}, {0, 0, 10, 0, 10, 10}},
        {"at the previous point", 6, {0, 0, 10, 10}, {0, 0, 0, 10, 10, 10}},
        {"column 1 of another row", 7, {0, 0, 10, 10}, {0, 0, 10, 0, 10, 10}},
        {"an unknown code steps at the previous point", 0, {0, 0, 10, 10}, {0, 0, 0, 10, 10, 10}},
        {"rounded to pixels first", 4, {0.4, 0.6, 9.5, 10.2}, {0, 1, 10, 1, 10, 10}},
        {"three points at the next point", 1, {0, 0, 10, 10, 20, 5}, {0, 0, 10, 0, 10, 10, 20, 10, 20, 5}},
        {"half-way with an odd distance truncates", 2, {0, 0, 7, 10}, {0, 0, 3, 0, 3, 10, 7, 10}},
        {"a single point", 5, {3, 4}, {3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StepLine line;
        for (size_t k = 0; k + 1 < c.in.size(); k += 2) line.addPoint(c.in[k], c.in[k + 1], int(k / 2));
        line.setAlignment(c.alignment);
        // Zero offsets leave the points where they were given, so the path can be compared with
        // the input coordinates directly.
        line.finish(0, 0, 100, 100);
        // Half-way steps keep a zero-length corner where a run continues;
        // compare without repeated points.
        std::vector<double> got = pathOf(line), unique;
        // Drops a vertex only when it equals the one kept just before it, so a path that returns
        // to an earlier point keeps both visits. The test for an empty list comes first because
        // the others read the last two entries.
        for (size_t k = 0; k + 1 < got.size(); k += 2)
            if (unique.empty() || unique[unique.size() - 2] != got[k] || unique.back() != got[k + 1]) {
                unique.push_back(got[k]);
                unique.push_back(got[k + 1]);
            }
        EXPECT_EQ(unique, c.want);
    }
}

TEST(StepLineLayer, AreasCoverEachPointsStep) {
    const std::vector<double> data = {50, 80, 20};  // (20, 70), (40, 40), (60, 100)
    struct Case {
        const char* name;
        int alignment;
        int index;
        const char* coords;
    };
    // Areas reach 5 pixels above and below the level part. Index 0 has value 50, so y = 70 and
    // rows 65 to 75; stepping at the next point, it spans x = 20 to 40. Half-way, index 1 at x =
    // 40 runs between the midpoints 30 and 50. A point with no neighbour on its step's side has no
    // width of its own and gets one pixel each way, as in 59 to 61.
    const Case cases[] = {
        {"next point: the step to the next point", 4, 0, "20,65,40,75"},
        {"next point, middle", 4, 1, "40,35,60,45"},
        {"next point, last: a pixel each side", 4, 2, "59,95,61,105"},
        {"half-way: midpoint to midpoint", 5, 1, "30,35,50,45"},
        {"previous point: the step from the previous point", 6, 1, "20,35,40,45"},
        {"previous point, first: a pixel each side", 6, 0, "19,65,21,75"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto chart = smallChart();
        StepLineLayer* layer = chart->addStepLineLayer(arr(data), 0x0000ff, "s");
        // Set before rendering, so that both the drawn steps and the areas read afterwards use
        // this alignment.
        layer->setAlignment(c.alignment);
        chartcheck::render(chart.get());
        const char* coor = layer->getImageCoor(0, c.index, 0, 0);
        // Stops here on null, since building a std::string from a null pointer is undefined.
        ASSERT_NE(coor, nullptr);
        EXPECT_EQ(std::string(coor), std::string("shape=\"rect\" coords=\"") + c.coords + "\"");
    }
}
