// Fast mode against a reference: the same chart laid out without fast mode
// gives every point's pixel, and a Python walk of those pixels keeps per
// column its first, highest, lowest and last points the way fast mode must.
// The kept path has to match the fast-mode line exactly, whatever route the
// layer takes (data values summed per column, or point by point).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "axis/axis.h"
#include "support/run_python.h"
#include "xy/line/line_layer_impl.h"
#include "xy/test_layer.h"

namespace {

constexpr double kNoValue = 1.7e308;

// First "inverted 0|1" (the point index runs against the walk), then the
// walk of the points in pixels, one line per step: "x y" with both given
// exactly, or "-" for a missing point; "=" ends it, and the fast line
// follows as "x y gap". Kept points carry their point index: of a column's
// highest and lowest, the lower index goes first.
const char* const kReference = R"PY(
import sys
lines = open(sys.argv[1]).read().split('\n')
inverted = lines.pop(0) == 'inverted 1'
end = lines.index('=')
walk = [None if l == '-' else tuple(float.fromhex(v) for v in l.split()) for l in lines[:end]]
def index(k): return len(walk) - 1 - k if inverted else k
fast = [tuple(float.fromhex(v) for v in l.split()) for l in lines[end + 1:] if l]

out = []           # [x, y, gapAfter]
def add(p):
    if p is None:
        if out: out[-1][2] = 1
    else:
        out.append([p[0], p[1], 0])

col = None          # None before the first point; 'gap' for a missing point's column
first = hi = lo = last = None
marked = False
def flush(adjacent):
    if marked: add(first[1])
    if col == 'gap': return
    e, l = (hi, lo) if hi[0] <= lo[0] else (lo, hi)
    if not marked or e[0] != first[0]: add(e[1])
    if l[0] != e[0]: add(l[1])
    if not adjacent and last[0] != l[0]: add(last[1])

started = False
for k, p in enumerate(walk + [None]):
    c = 'gap' if p is None else int(__import__('math').floor(p[0] + 0.5))
    if started and c == col:
        if p is not None:
            if p[1] > hi[1][1]: hi = (index(k), p)
            if p[1] < lo[1][1]: lo = (index(k), p)
            last = (index(k), p)
        continue
    adjacent = started and col != 'gap' and c != 'gap' and abs(c - col) <= 1
    if started: flush(adjacent)
    started = True
    col = c
    first = hi = lo = last = (index(k), p)
    marked = not adjacent

expected = [(x, y, float(g)) for x, y, g in out]
if expected != fast:
    print('kept %d, fast %d' % (len(expected), len(fast)))
    for i, (a, b) in enumerate(zip(expected, fast)):
        if a != b:
            print('first difference at', i, ':', a, '|', b, 'in', len(walk), 'steps')
            break
    sys.exit(1)
print(len(fast))
)PY";

std::string hex(double v) {
    char text[64];
    std::snprintf(text, sizeof text, "%a", v);
    return text;
}

struct Case {
    const char* name;
    std::vector<double> values;
    std::vector<double> xs;  // empty: the index
    bool invertX = false, reverseY = false, logY = false, swap = false;
    bool thins = true;  // x in order, so that columns hold many points
};

// Lays the case out with or without fast mode; the line's points.
std::vector<MultiLine::Point> layOut(const Case& c, bool fast) {
    auto chart = xytest::newChart(460, 160);
    chart->setPlotArea(30, 20, 400, 120, 0xffffff, -1, -1, -1, -1);
    if (c.swap) chart->swapXY(true);
    chart->xAxis()->setReverse(c.invertX);
    chart->yAxis()->setReverse(c.reverseY);
    if (c.logY) chart->yAxis()->setLogScale(0.5, 200, 0, 0);
    LineLayer* layer = chart->addLineLayer(xytest::arr(c.values), 0x0000ff, "a", 0);
    Layer* base = layer;
    if (!c.xs.empty()) base->setXData(xytest::arr(c.xs));
    layer->setFastLineMode(fast);
    chart->makeChart3();
    return dynamic_cast<MultiLine*>(layer->getLine(0))->points();
}

std::vector<double> walk(size_t n, unsigned seed, double quantum) {
    std::mt19937 rng(seed);
    std::normal_distribution<double> step(0, 2);
    std::vector<double> v(n);
    double level = 60;
    for (double& x : v) {
        level = std::fmin(std::fmax(level + step(rng), 1), 150);
        x = quantum > 0 ? std::round(level / quantum) * quantum : level;
    }
    return v;
}

}  // namespace

TEST(LineLayerFastMode, KeepsWhatAWalkOfTheColumnsKeeps) {
    std::vector<Case> cases;
    cases.push_back({"random walk", walk(8000, 1, 0), {}});
    cases.push_back({"plateaus: ties inside columns", walk(8000, 2, 8), {}});
    cases.push_back({"inverted x axis", walk(6000, 3, 0), {}, true});
    cases.push_back({"reversed y axis", walk(6000, 4, 0), {}, false, true});
    cases.push_back({"swapped axes", walk(6000, 5, 0), {}, false, false, false, true});
    {
        // Values at or below zero share the bottom pixel of a log axis.
        Case c{"log axis, many values on one pixel", walk(6000, 6, 0), {}, false, false, true};
        for (size_t i = 0; i < c.values.size(); i += 3) c.values[i] = -double(i % 7);
        cases.push_back(c);
    }
    {
        Case c{"missing values", walk(6000, 7, 0), {}};
        for (size_t i = 5; i < c.values.size(); i += 97) c.values[i] = kNoValue;
        for (size_t i = 3000; i < 3040; ++i) c.values[i] = kNoValue;
        cases.push_back(c);
    }
    {
        Case c{"x values descending", walk(5000, 8, 0), {}};
        for (size_t i = 0; i < c.values.size(); ++i) c.xs.push_back(5000.0 - double(i) * 0.75);
        cases.push_back(c);
    }
    {
        Case c{"x values in no order", walk(5000, 9, 0), {}};
        std::mt19937 rng(10);
        std::uniform_real_distribution<double> u(0, 1000);
        for (size_t i = 0; i < c.values.size(); ++i) c.xs.push_back(std::floor(u(rng)));
        c.thins = false;
        cases.push_back(c);
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<MultiLine::Point> plain = layOut(c, false), fast = layOut(c, true);
        // The plain line holds the valid points in walk order.
        std::string input = c.invertX ? "inverted 1\n" : "inverted 0\n";
        size_t next = 0;
        const size_t n = c.values.size();
        for (size_t k = 0; k < n; ++k) {
            const size_t i = c.invertX ? n - 1 - k : k;
            if (c.values[i] == kNoValue) {
                input += "-\n";
                continue;
            }
            ASSERT_LT(next, plain.size());
            input += hex(plain[next].x) + " " + hex(plain[next].y) + "\n";
            ++next;
        }
        ASSERT_EQ(next, plain.size());
        input += "=\n";
        for (const MultiLine::Point& p : fast)
            input += hex(p.x) + " " + hex(p.y) + " " + (p.gapAfter ? "1" : "0") + "\n";
        bool ok = false;
        const std::string out = testsupport::runPython(kReference, input, &ok);
        EXPECT_TRUE(ok) << out;
        if (c.thins) {
            EXPECT_LT(fast.size() * 2, plain.size()) << out;
        }
    }
}
