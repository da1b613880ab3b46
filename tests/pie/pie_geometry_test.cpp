// Sector geometry and ring label placement, checked against the layout's
// arithmetic written again in Python: angles, shares, 3D offsets, explode
// shifts, the image-map polygon of each sector and the anchor, alignment
// and join point of each label.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "pie_test_support.h"
#include "support/run_python.h"

namespace {

using pietest::Pie;
using pietest::Rect;

// One pie: its size, settings and data; -99 leaves a setting alone.
struct Case {
    // Written into the JSON unescaped, so it must hold no quotes or backslashes. Two cases in a
    // row need different names, because the test moves to the next case when the name in the
    // output changes.
    const char* name = "";
    std::vector<double> values = {};
    // Centre, outer radius and hole radius. The hole is not passed to the reference, whose
    // polygons run to the centre for a ring as well.
    int cx = 240, cy = 180, r = 80, ri = 0;
    // Degrees clockwise from the top. The reference folds it into 0 to 360 and subtracts 360 for a
    // counter-clockwise pie, so the sign carries the direction. A start of 90 becomes -270, and a
    // first sector of 108 degrees then covers 342 to 90.
    double start = 0;
    bool clockwise = true;
    int depth = 0;
    double angle = -99;
    bool oblique = false;
    // Added to the common depth; sectors past the end of the list get no extra depth.
    std::vector<double> sectorDepths = {};
    // -1 asks for the default distance, a quarter of the radius: 20 for a radius of 80.
    std::vector<int> ownExplode = {};            // per sector, 0 for none
    std::vector<std::vector<int>> groups = {};  // setExplodeGroup(first, last, d); {k, d} for setExplode
    // Distance from the rim, negative for inside. When left alone, the reference expects a tenth
    // of the radius, 8 for a radius of 80.
    int labelPos = -99;
    const char* format = nullptr;
};

// Prints one line per sector: case name, index, start and end angle, percent, polygon, label
// anchor, alignment and join point, or "missing". Spaces in the name become underscores so that
// the C++ side can read it as one word. Arcs are cut into steps of 30 degrees at 1.035 times the
// radius, so a quarter from 0 with radius 80 and centre 240,180 starts at 240,97 and ends at
// 323,180, then closes at the centre. An arc whose end is below its start crosses the top, and its
// middle is turned by half a circle.
const char* kReference = R"(
import json, math, sys
PI = 3.14159265358979; TWO_PI = 6.28318530717958; HALF_PI = 1.570796326794895
NOVALUE = 1.7e308
def norm(a):
    r = math.fmod(a, TWO_PI)
    return r + TWO_PI if r < 0 else r
def nearest(v): return math.floor(v + 0.5)
def cdiv(a, b):
    q = abs(a) // abs(b)
    return q if (a >= 0) == (b > 0) else -q
def mid(a, b): return (a + b) / 2 if a < b else norm((a + b) / 2 + PI)
def area(rx, ry, a, b, dx, dy):
    rx *= 1.035; ry *= 1.035
    if a > b: b += TWO_PI
    step = 0.5235987755982984
    n = min(max(1, math.ceil((b - a) / step - 0.05)), 12)
    pts = []
    for k in range(n + 1):
        t = min(a + k * step, b)
        pts += [nearest(math.sin(t) * rx) + dx, -nearest(math.cos(t) * ry) + dy]
    pts += [dx, dy]
    return ",".join(str(v) for v in pts)

for case in json.load(open(sys.argv[1])):
    vals = case["values"]; n = len(vals)
    total = sum(abs(v) for v in vals if v != NOVALUE)
    frac = [(abs(v) / total if v != NOVALUE else 0) if total else 1 / n for v in vals]
    start = case["start"] % 360.0
    if not case["clockwise"]: start -= 360
    view = case["angle"] * PI / 180
    theta = view if case["oblique"] else PI
    ry = case["r"] if case["oblique"] else int(case["r"] * abs(math.cos(view)))
    o = nearest(case["depth"] * math.sin(theta)); q = nearest(case["depth"] * math.cos(theta))
    x = start * PI / 180; u = abs(x); t = 0
    S = []
    for i in range(n):
        w = min(max(frac[i] * 2 * PI, 1e-9), 6.28318530617958)
        if x >= 0: a, b = norm(t + u), norm(t + w + u)
        else: a, b = norm(-(t + w) - u), norm(-t - u)
        t += w
        e = case["sectorDepths"][i] if i < len(case["sectorDepths"]) else 0
        D = nearest(e * math.sin(theta)); C = nearest(e * math.cos(theta))
        s = dict(a=a, b=b, cx=case["cx"] - D, cy=case["cy"] + C, ox=o + D, oy=q + C, m=mid(a, b))
        ex = case["ownExplode"][i] if i < len(case["ownExplode"]) else 0
        if ex == -1: ex = case["r"] // 4
        if ex > 0:
            s["cx"] += nearest(math.sin(s["m"]) * ex)
            s["cy"] -= nearest(math.cos(s["m"]) * ex * ry / case["r"])
        S.append(s)
    for g in case["groups"]:
        first, last, d = (g[0], g[0], g[1]) if len(g) == 2 else g
        if d == -1: d = case["r"] // 4
        if d <= 0: continue
        blocks = [(k, k) for k in range(n)] if first == -1 and last == -1 else [(first, last)]
        for f, l in blocks:
            f = min(max(f, 0), n - 1); l = min(max(l, 0), n - 1)
            if (f == 0 and l == n - 1) or f - l == 1: continue
            p, r2 = (S[f]["a"], S[l]["b"]) if x >= 0 else (S[l]["a"], S[f]["b"])
            m = mid(p, r2)
            ratio = ry / case["r"]
            dx = nearest(math.sin(m) * d); dy = nearest(math.cos(m) * d * ratio)
            if l < f: l += n
            for k in range(f, l + 1):
                S[k % n]["cx"] += dx; S[k % n]["cy"] -= dy
    pos = case["labelPos"] if case["labelPos"] != -99 else case["r"] // 10
    for i, s in enumerate(S):
        if vals[i] == NOVALUE:
            print(case["name"].replace(" ", "_"), i, "missing")
            continue
        poly = area(case["r"], ry, s["a"], s["b"], s["cx"], s["cy"])
        ax, ay = s["cx"], s["cy"]
        if pos >= 0 and norm(s["m"] - norm(theta - HALF_PI)) < PI:
            ax += s["ox"]; ay -= s["oy"]
        lx = ax + nearest((case["r"] + pos) * math.sin(s["m"]))
        ly = ay - nearest((ry + cdiv(ry * pos, case["r"])) * math.cos(s["m"]))
        align, jx, jy = 5, -1, -1
        if pos >= 0:
            jx = ax + nearest(case["r"] * math.sin(s["m"])); jy = ay - nearest(ry * math.cos(s["m"]))
            m = s["m"]
            align = (1 if m < 0.7853981633974475 else 4 if m <= 2.3561944901923426 else 7 if m <= PI
                     else 9 if m < 3.9269908169872374 else 6 if m <= 5.497787143782133 else 3)
        print(case["name"].replace(" ", "_"), i, "%.12f %.12f" % (s["a"], s["b"]), round(frac[i] * 100, 9),
              poly, lx, ly, align, jx, jy)
)";

std::string json(const std::vector<Case>& cases) {
    std::ostringstream out;
    // 17 significant digits carry a double through text and back unchanged, so both sides compute
    // from the same input.
    out.precision(17);
    // Generic, because it writes lists of doubles as well as lists of ints.
    auto list = [&](const auto& v) {
        out << "[";
        for (size_t i = 0; i < v.size(); ++i) out << (i ? "," : "") << v[i];
        out << "]";
    };
    out << "[";
    for (size_t k = 0; k < cases.size(); ++k) {
        const Case& c = cases[k];
        out << (k ? "," : "") << "{\"name\":\"" << c.name << "\",\"values\":";
        list(c.values);
        out << ",\"cx\":" << c.cx << ",\"cy\":" << c.cy << ",\"r\":" << c.r << ",\"start\":" << c.start
            << ",\"clockwise\":" << (c.clockwise ? "true" : "false") << ",\"depth\":" << c.depth
            << ",\"angle\":" << (c.angle == -99 ? 0 : c.angle) << ",\"oblique\":" << (c.oblique ? "true" : "false")
            << ",\"labelPos\":" << c.labelPos << ",\"sectorDepths\":";
        list(c.sectorDepths);
        out << ",\"ownExplode\":";
        list(c.ownExplode);
        out << ",\"groups\":[";
        for (size_t g = 0; g < c.groups.size(); ++g) {
            out << (g ? "," : "");
            list(c.groups[g]);
        }
        out << "]}";
    }
    out << "]";
    return out.str();
}

// Applies a case in the order the reference assumes: data first, own explode shifts before the
// groups, and layout() last so that the getters read finished geometry. Shifts add up when a
// sector is moved more than once.
void build(Pie& pie, const Case& c) {
    std::vector<const char*> labels;
    for (size_t i = 0; i < c.values.size(); ++i) labels.push_back(i % 2 ? "Beta" : "Alpha");
    pie.setData(c.values, labels);
    pie->setDonutSize(c.cx, c.cy, c.r, c.ri);
    pie->setStartAngle(c.start, c.clockwise);
    if (c.depth || c.angle != -99) pie->set3D(c.depth, c.angle == -99 ? -1 : c.angle, c.oblique);
    if (!c.sectorDepths.empty())
        pie->set3D2(DoubleArray(c.sectorDepths.data(), int(c.sectorDepths.size())), c.angle, c.oblique);
    for (size_t i = 0; i < c.ownExplode.size(); ++i)
        if (c.ownExplode[i]) pie->sector(int(i))->setExplode(c.ownExplode[i]);
    for (const std::vector<int>& g : c.groups) {
        // Two numbers are a sector (or -1 for all of them) and a distance; three are first sector,
        // last sector and distance.
        if (g.size() == 2) pie->setExplode(g[0], g[1]);
        else pie->setExplodeGroup(g[0], g[1], g[2]);
    }
    if (c.labelPos != -99) pie->setLabelPos(c.labelPos, -1);
    if (c.format) pie->setLabelFormat(c.format);
    pie->layout();
}

// The box's point at the keypad alignment is the anchor (the text box
// centres by halves, so a centre may sit a pixel off).
void expectAnchored(const Rect& box, int x, int y, int alignment) {
    // Alignments follow the numeric keypad: 1 is bottom left, 5 the centre, 9 top right. For 1 the
    // box's x0 and y1 must hit the anchor exactly.
    const bool left = alignment % 3 == 1, right = alignment % 3 == 0;
    const bool top = alignment >= 7, bottom = alignment <= 3;
    const double anchorX = left ? box.x0 : right ? box.x1 : (box.x0 + box.x1) / 2.0;
    const double anchorY = top ? box.y0 : bottom ? box.y1 : (box.y0 + box.y1) / 2.0;
    EXPECT_NEAR(anchorX, x, left || right ? 0 : 1.5);
    EXPECT_NEAR(anchorY, y, top || bottom ? 0 : 1.5);
}

TEST(PieGeometry, SectorsAndLabelsMatchTheArithmetic) {
    REQUIRE_FONTS();
    std::vector<Case> cases;
    cases.push_back({.name = "quarters", .values = {1, 1, 2}});
    cases.push_back({.name = "counter-clockwise from 90", .values = {3, 1, 1, 5}, .start = 90, .clockwise = false});
    cases.push_back({.name = "rotated start", .values = {2, 3, 5, 7, 11}, .start = 37.5});
    // Each sector moves out by itself along its own middle angle, by the default 20 pixels.
    cases.push_back({.name = "explode all", .values = {1, 2, 3}, .groups = {{-1, -1}}});
    // A block that covers the whole pie has no direction to move in, so nothing shifts.
    cases.push_back({.name = "whole pie as a block", .values = {1, 2, 3}, .groups = {{0, 2, 10}}});
    // Last before first wraps past the end: the block is sectors 2, 3 and 0. It runs from 108 to
    // 36 degrees with its middle at 252, so a distance of 10 moves all three 10 pixels left and 3
    // down.
    cases.push_back({.name = "wrapping block", .values = {1, 2, 3, 4}, .groups = {{2, 0, 10}}});
    // Out-of-range indices are clamped, making the blocks 0 to 1 and 3 to 4; the last group has
    // distance 0 and moves nothing.
    cases.push_back({.name = "clamped block and default distance", .values = {4, 3, 2, 1, 1},
                     .groups = {{-5, 1, -1}, {3, 9, 6}, {1, 1, 0}}});
    // At 60 degrees the vertical radius is 40 instead of 80, and the vertical part of an explode
    // shift is halved with it.
    cases.push_back({.name = "own explode tilted", .values = {5, 3, 2}, .depth = 20, .angle = 60,
                     .ownExplode = {0, -1, 12}});
    cases.push_back({.name = "oblique with sector depths", .values = {2, 2, 3, 1}, .depth = 15, .angle = 30,
                     .oblique = true, .sectorDepths = {10, 0, 25}});
    cases.push_back({.name = "tilted 3D with sector depths", .values = {1, 4, 2}, .depth = 12, .angle = 50,
                     .sectorDepths = {0, 18, 6}});
    // A missing value has share 0 but still takes an arc of 1e-9 radians, and it reports no
    // coordinates.
    cases.push_back({.name = "missing values keep slivers", .values = {NoValue, 3, NoValue, 1}, .ri = 30});
    cases.push_back({.name = "all zero", .values = {0, 0, 0, 0}, .labelPos = 25});
    // Inside labels sit at radius 80 - 30 = 50, are centred on their anchor and have no join line,
    // so both join coordinates are -1.
    cases.push_back({.name = "labels inside", .values = {6, 2, 3}, .labelPos = -30});
    cases.push_back({.name = "counter-clockwise explode all", .values = {2, 1, 4}, .start = 200, .clockwise = false,
                     .groups = {{-1, 9}, {0, 1, 8}}});

    ASSERT_TRUE(testsupport::havePython()) << "python3 is installed by scripts/setup.sh";
    bool ok = false;
    std::istringstream expected(testsupport::runPython(kReference, json(cases), &ok));
    ASSERT_TRUE(ok);
    std::string line;
    int checked = 0;
    size_t k = 0;
    std::unique_ptr<Pie> pie;
    std::string current;
    while (std::getline(expected, line)) {
        std::istringstream in(line);
        std::string name, word;
        int i = 0;
        in >> name >> i;
        // The first line of a case builds its pie, and the case's other lines reuse it. Cases are
        // taken by position, so the script must print them in the order they were sent.
        if (name != current) {
            current = name;
            ASSERT_LT(k, cases.size());
            pie = std::make_unique<Pie>();
            build(*pie, cases[k++]);
        }
        SCOPED_TRACE(line);
        Sector* s = (*pie)->sector(i);
        ASSERT_NE(s, nullptr);
        in >> word;
        if (word == "missing") {
            EXPECT_EQ(s->getImageCoor(0, 0), nullptr);
            EXPECT_EQ(s->getLabelCoor(0, 0), nullptr);
            continue;
        }
        // The word already read is the start angle when the sector is not missing; the remaining
        // columns follow in the script's print order.
        double a = std::stod(word), b = 0, percent = 0;
        std::string poly;
        int lx = 0, ly = 0, align = 0, jx = 0, jy = 0;
        in >> b >> percent >> poly >> lx >> ly >> align >> jx >> jy;
        // Going through pie itself reaches the internal sector with its angles and join point,
        // while (*pie)-> above gives the public interface.
        const SectorImpl& impl = pie->sector(i);
        EXPECT_NEAR(impl.startAngle, a, 1e-9);
        EXPECT_NEAR(impl.endAngle, b, 1e-9);
        EXPECT_NEAR(s->getPercent(), percent, 1e-7);
        // Compared as text, so each corner must round to the same pixel on both sides.
        EXPECT_EQ(std::string(s->getImageCoor(0, 0)), "shape=\"poly\" coords=\"" + poly + "\"");
        EXPECT_EQ(impl.joinX, jx);
        EXPECT_EQ(impl.joinY, jy);
        const Rect box = pietest::rectOf(s->getLabelCoor(0, 0));
        ASSERT_TRUE(box.valid());
        expectAnchored(box, lx, ly, align);
        ++checked;
    }
    EXPECT_EQ(k, cases.size());
    // The cases hold 49 sectors with a value, so a script that drops a good part of them fails
    // here.
    EXPECT_GT(checked, 40);
}

TEST(PieGeometry, QuartersFromTheSpecification) {
    Pie pie;
    pie.setData({1, 1, 2});
    pie->layout();
    const double pi = 3.14159265358979;
    // Start, end and middle of each sector. The last one ends at 0, not 2 pi, because a full turn
    // folds back to 0; its middle is (pi + 0) / 2 + pi = 3 pi / 2.
    const double arcs[3][3] = {{0, pi / 2, pi / 4}, {pi / 2, pi, 3 * pi / 4}, {pi, 0, 3 * pi / 2}};
    const double percents[3] = {25, 25, 50};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(pie.sector(i).startAngle, arcs[i][0], 1e-12);
        EXPECT_NEAR(pie.sector(i).endAngle, arcs[i][1], 1e-12);
        EXPECT_NEAR(pie.sector(i).midAngle, arcs[i][2], 1e-12);
        EXPECT_DOUBLE_EQ(pie->sector(i)->getPercent(), percents[i]);
    }
}

TEST(PieGeometry, SharesOfExtremeTotals) {
    struct Case {
        const char* name;
        std::vector<double> values;
        std::vector<double> percents;
    };
    // Percents are written by hand here. Twice 1.6e308 exceeds the largest double, about 1.8e308,
    // so a plain sum would be infinite and the shares 0. A total of zero, or no values at all,
    // falls back to equal shares.
    const Case cases[] = {
        {"a total beyond the double range", {1.6e308, 1.6e308}, {50, 50}},
        {"negative values count by size", {-1, 3}, {25, 75}},
        {"all zero", {0, 0, 0, 0}, {25, 25, 25, 25}},
        {"all missing", {NoValue, NoValue}, {50, 50}},
        {"missing among values", {NoValue, 1}, {0, 100}},
        {"tiny values", {1e-320, 3e-320}, {25, 75}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Pie pie;
        pie.setData(c.values);
        pie->layout();
        for (int i = 0; i < pie.count(); ++i) EXPECT_NEAR(pie->sector(i)->getPercent(), c.percents[size_t(i)], 1e-9);
    }
}

TEST(PieGeometry, TiltShrinksTheHeight) {
    struct Case {
        double angle;
        int radiusY;
    };
    // The height is the radius times the absolute cosine of the tilt: 60 degrees halves 80 to 40,
    // 90 flattens it to 0, and 180 gives the full 80 again.
    for (const Case& c : {Case{0, 80}, Case{60, 40}, Case{90, 0}, Case{180, 80}}) {
        SCOPED_TRACE(c.angle);
        Pie pie;
        pie.setData({1, 2});
        pie->setPieSize(200, 150, 80);
        pie->set3D(10, c.angle, false);
        pie->layout();
        EXPECT_EQ(pie.sector(0).radiusY, c.radiusY);
        EXPECT_EQ(pie.sector(0).offsetY, -10) << "the bottom face lies 10 pixels lower";
    }
}

// Numbers far outside any picture: the layout saturates instead of
// overflowing (the sanitizers watch every conversion).
TEST(PieGeometry, HugeNumbersLayOutWithoutOverflow) {
    Pie pie;
    pie.setData({1, 2, 3}, {"a", "b", "c"});
    // Close to the int limit of 2147483647, so adding a label distance or an explode shift to it
    // can pass that limit.
    pie->setPieSize(200, 150, 2000000000);
    const double depths[] = {1e300, -1e300, std::nan("")};
    pie->set3D2(DoubleArray(depths, 3), 30, true);
    // Called after set3D2, so the angle of 89 degrees is the one the offsets below are worked out
    // from.
    pie->set3D(2000000000, 89, true);
    pie->setExplode(-1, 2000000000);
    // Sector 1 gets this shift of its own besides the one given to all sectors.
    pie->sector(1)->setExplode(2000000000);
    pie->layout();
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(pie->sector(i)->getImageCoor(0, 0), nullptr);
        EXPECT_NE(pie.sector(i).centerX, 0);
    }
    const double pi = 3.14159265358979;
    // 2e9 times the sine of 89 degrees is about 1999695390, which still fits an int. Sector 0 adds
    // its depth of 1e300 to the same offset and so ends at the limit.
    EXPECT_EQ(pie.sector(2).offsetX, int(std::floor(2e9 * std::sin(89 * pi / 180) + 0.5)))
        << "a NaN depth adds nothing to the common offset";
    EXPECT_EQ(pie.sector(0).offsetX, 2147483647) << "saturated";
}

TEST(PieGeometry, BlankFormatHidesTheLabel) {
    Pie pie;
    pie.setData({1, 2}, {"a", "b"});
    // A format of one blank leaves no text to show; sector 0 keeps the default format and proves
    // that labels are laid out at all.
    pie->sector(1)->setLabelFormat(" ");
    pie->layout();
    EXPECT_NE(pie->sector(0)->getLabelCoor(0, 0), nullptr);
    EXPECT_EQ(pie->sector(1)->getLabelCoor(0, 0), nullptr);
    EXPECT_EQ(pie.sector(1).joinX, -1) << "no join line either";
}

}  // namespace
