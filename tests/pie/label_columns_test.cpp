// Column layout of sector labels: the stacking compared with the stacking
// rules written as a plain recursive Python program, long columns, and the
// columns of a laid-out chart.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "pie/layout/label_columns.h"
#include "pie_test_support.h"
#include "support/run_python.h"

namespace {

using pie::ColumnLabel;
using pietest::Pie;

// The script prints one line of "y:slack" pairs per column, where slack sums a label's moves. An
// overlap is split between pushing the labels above up and the new label down; whatever push_up
// cannot move is added to the downward move, so the overlap closes even past the bottom bound.
// With bounds 0 and 100, labels 10 high at 10 and 15 overlap by 5: the first goes up 3, the second
// down 2, giving "7:-3 17:2". tdiv truncates like C++ division, because Python's // rounds down.
const char* kStacking = R"(
import json, sys
sys.setrecursionlimit(20000)
def tdiv(a, b):
    q = abs(a) // abs(b)
    return q if (a >= 0) == (b > 0) else -q
for case in json.load(open(sys.argv[1])):
    T, B, y, h = case["top"], case["bottom"], list(case["y"]), case["h"]
    slack = [0] * len(y)
    def move(i, d):
        y[i] += d; slack[i] += d
    def push_up(k, need, down, max_down):
        limit = tdiv(slack[k] + need + down + 1, 2)
        if need > limit:
            down += need - limit; need = limit
            if down > max_down:
                need += down - max_down; down = max_down
        room = y[k] - T if k == 0 else y[k] - (y[k - 1] + h[k - 1])
        if k > 0 and room < need:
            room += push_up(k - 1, need - room, down, max_down)
        moved = min(room, need)
        if moved > 0:
            move(k, -moved)
            return moved
        return 0
    for i in range(len(y)):
        if i == 0:
            if y[0] < T: move(0, T - y[0])
            elif y[0] + h[0] > B: move(0, max(B - h[0] - y[0], T - y[0]))
            continue
        gap = y[i - 1] + h[i - 1] - y[i]
        if gap > 0:
            half = gap // 2
            max_down = B - h[i] - y[i]
            if y[i] + h[i] + half > B: half = max_down
            moved = push_up(i - 1, gap - half, half, max_down)
            move(i, gap - moved)
        elif y[i] + h[i] > B:
            e = B - h[i] - y[i]
            if gap <= e: move(i, e)
            else:
                moved = push_up(i - 1, gap - e, e, e)
                move(i, gap - moved)
    print(" ".join("%d:%d" % p for p in zip(y, slack)))
)";

struct Column {
    int64_t top, bottom;
    std::vector<ColumnLabel> labels;
};

// Columns of every kind: spread and clustered, sorted and shuffled, taller
// than their bounds, starting above the top or below the bottom.
std::vector<Column> randomColumns() {
    // A fixed seed and wrapping unsigned arithmetic give the same columns on each run, so a
    // failing column number can be reproduced. Adding or reordering a next() call changes all the
    // columns after it.
    uint32_t state = 20240611;
    auto next = [&](int n) {
        state = state * 1664525u + 1013904223u;
        return int((state >> 8) % uint32_t(n));
    };
    std::vector<Column> columns;
    for (int k = 0; k < 120; ++k) {
        Column c;
        c.top = k % 3 == 0 ? 0 : next(60) - 10;
        c.bottom = c.top + 40 + next(400);
        // Every fourth column may hold up to 300 labels, far more than its height of 40 to 439 can
        // take.
        const int n = 1 + next(k % 4 == 0 ? 300 : 25);
        const int cluster = next(500) - 50;
        for (int i = 0; i < n; ++i) {
            // Odd columns crowd their labels into 30 pixels; even ones spread them from -80 to
            // 519, past the bounds on both sides.
            const int64_t y = k % 2 ? cluster + next(30) : next(600) - 80;
            c.labels.push_back({y, 1 + next(30), 0});
        }
        if (k % 5 == 1)
            std::sort(c.labels.begin(), c.labels.end(), [](const ColumnLabel& a, const ColumnLabel& b) { return a.y < b.y; });
        columns.push_back(c);
    }
    return columns;
}

TEST(LabelColumns, StackingFollowsTheRules) {
    const std::vector<Column> columns = randomColumns();
    std::ostringstream in;
    in << "[";
    for (size_t k = 0; k < columns.size(); ++k) {
        const Column& c = columns[k];
        in << (k ? "," : "") << "{\"top\":" << c.top << ",\"bottom\":" << c.bottom << ",\"y\":[";
        for (size_t i = 0; i < c.labels.size(); ++i) in << (i ? "," : "") << c.labels[i].y;
        in << "],\"h\":[";
        for (size_t i = 0; i < c.labels.size(); ++i) in << (i ? "," : "") << c.labels[i].h;
        in << "]}";
    }
    in << "]";
    ASSERT_TRUE(testsupport::havePython()) << "python3 is installed by scripts/setup.sh";
    bool ok = false;
    // One Python run handles all the columns and answers in their order, so line k belongs to
    // column k.
    std::istringstream expected(testsupport::runPython(kStacking, in.str(), &ok));
    ASSERT_TRUE(ok);
    std::string line;
    size_t k = 0;
    for (; std::getline(expected, line) && k < columns.size(); ++k) {
        // Works on a copy, since stackColumn moves the labels in place and columns keeps the
        // input.
        std::vector<ColumnLabel> labels = columns[k].labels;
        pie::stackColumn(labels, columns[k].top, columns[k].bottom);
        std::ostringstream got;
        for (size_t i = 0; i < labels.size(); ++i) got << (i ? " " : "") << labels[i].y << ":" << labels[i].slack;
        EXPECT_EQ(got.str(), line) << "column " << k;
    }
    // Catches a script that printed too few lines, which the loop alone would let pass.
    EXPECT_EQ(k, columns.size());
}

// A hundred thousand labels at one spot: no deep recursion, every label
// below the one above it, the top ones packed from the top bound down.
TEST(LabelColumns, LongColumnStacksInOrder) {
    std::vector<ColumnLabel> labels(100000, ColumnLabel{180, 12, 0});
    pie::stackColumn(labels, 0, 360);
    EXPECT_EQ(labels[0].y, 0);
    for (size_t i = 1; i < labels.size(); ++i)
        ASSERT_EQ(labels[i].y, labels[i - 1].y + 12) << i;
    std::vector<ColumnLabel> spread;
    // Starts run from 0 to 359, so about 278 labels share each pixel; i * 360 peaks near 36
    // million and fits an int.
    for (int i = 0; i < 100000; ++i) spread.push_back({i * 360 / 100000, 9, 0});
    pie::stackColumn(spread, 0, 360);
    for (size_t i = 1; i < spread.size(); ++i) ASSERT_GE(spread[i].y, spread[i - 1].y + 9) << i;
}

TEST(LabelColumns, ChartLabelsStandInTwoColumns) {
    REQUIRE_FONTS();
    struct Case {
        const char* name;
        bool clockwise;
        int top, bottom;
    };
    for (const Case& c : {Case{"clockwise, whole height", true, -1, -1}, Case{"counter-clockwise", false, -1, -1},
                          Case{"bounded", true, 60, 300}}) {
        SCOPED_TRACE(c.name);
        Pie pie;
        // The values sum to 64, so a 1 spans 5.625 degrees and neighbouring narrow sectors want
        // labels at nearly the same height. Clockwise, three labels land on the right and twelve
        // on the left.
        std::vector<double> values = {30, 1, 1, 1, 1, 1, 2, 1, 1, 1, 1, 1, 20, 1, 1};
        std::vector<const char*> labels(values.size(), "Label");
        pie.setData(values, labels);
        pie->setPieSize(240, 180, 90);
        pie->setStartAngle(0, c.clockwise);
        pie->setLabelLayout(0, 40, c.top, c.bottom);
        pie->layout();
        std::vector<pietest::Rect> right, left;
        for (int i = 0; i < pie.count(); ++i) {
            const pietest::Rect box = pietest::rectOf(pie->sector(i)->getLabelCoor(0, 0));
            ASSERT_TRUE(box.valid());
            // Angles run clockwise from the top in both directions of layout, so a middle up to pi
            // means the right half.
            if (pie.sector(i).midAngle <= 3.14159265358979) {
                EXPECT_EQ(box.x0, 240 + 90 + 40);
                right.push_back(box);
            } else {
                // Box edges are inclusive pixels: the right column starts at 370, while the left
                // one ends at 109, one pixel before 110.
                EXPECT_EQ(box.x1, 240 - 90 - 40 - 1);
                left.push_back(box);
            }
        }
        EXPECT_FALSE(right.empty());
        EXPECT_FALSE(left.empty());
        // -1 stands for no bound of its own, which here means the chart's full height of 0 to 360.
        const int top = c.top == -1 ? 0 : c.top, bottom = c.bottom == -1 ? 360 : c.bottom;
        for (std::vector<pietest::Rect>* column : {&right, &left}) {
            // Sector order is not top to bottom in both columns: clockwise sectors climb on the
            // left side. Sorting makes neighbours in the list neighbours on the chart.
            std::sort(column->begin(), column->end(), [](const auto& a, const auto& b) { return a.y0 < b.y0; });
            for (size_t i = 0; i < column->size(); ++i) {
                EXPECT_GE((*column)[i].y0, top);
                EXPECT_LE((*column)[i].y1, bottom - 1);
                if (i > 0) {
                    EXPECT_GT((*column)[i].y0, (*column)[i - 1].y1) << "no overlap";
                }
            }
        }
    }
}

}  // namespace
