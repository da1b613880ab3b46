// Painting: the pieces each sector is made of and their order, and the
// colours of decoded pictures at points whose place and colour a Python
// program works out from the pie's geometry and the shading rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "graphics/draw_area.h"
#include "pie/paint/surface_list.h"
#include "pie_test_support.h"
#include "support/run_python.h"

namespace {

using pietest::Pie;

constexpr int kTransparent = int(0xff000000u);
const int kColors[] = {0xd04030, 0x30a050, 0x4060c0, 0xe0b020, 0x9040a0};

// One chart of the pixel cases; -99 leaves a setting alone.
struct PixelCase {
    const char* name;
    std::vector<double> values;
    int r = 80, inner = 0;
    int depth = 0;
    // Left at -99 with a depth, set3D gets -1 and the script reckons with 45 degrees; with no
    // depth either, set3D is not called and the script takes the pie as flat.
    double angle = -99;
    int shading = 0;
    int edgeColor = -1, edgeWidth = -1;
    // An explode of -1 asks for the automatic distance, which the script takes as a quarter of the
    // radius: 20 pixels for a radius of 80.
    int explodeSector = -1, explode = 0;
    std::vector<int> colors = {};  // per sector, else kColors
    int labelLayout = -1, labelPos = -99, joinColor = -99;
    // Probes: kind, sector, then the kind's own number.
    std::vector<std::string> probes;
};

// The pie's geometry (start angle 0, clockwise, tilted) and the colours
// the Part's rules give, checked at each probe; prints one line per probe.
const char* kPixels = R"PY(
import json, math, sys
from PIL import Image
P = json.loads(PARAMS)
PI = 3.14159265358979
img = Image.open(sys.argv[1]).convert('RGB')
px = img.load()
cx0, cy0, r = 200, 150, P['r']
view = (P['angle'] if P['angle'] != -99 else (45 if P['depth'] else 0)) * PI / 180
ry = int(r * abs(math.cos(view)))
depth = P['depth']
def nearest(v): return math.floor(v + 0.5)
vals = P['values']
valid = [v for v in vals if v != 1.7e308]
total = sum(abs(v) for v in valid)
S = []
t = 0
for v in vals:
    w = min(max((abs(v) / total if v != 1.7e308 else 0) * 2 * PI, 1e-9), 6.28318530617958)
    a, b = t % (2 * PI), (t + w) % (2 * PI)
    m = (a + b) / 2 if a < b else ((a + b) / 2 + PI) % (2 * PI)
    S.append(dict(a=a, b=b, m=m, cx=cx0, cy=cy0))
    t += w
k, e = P['explodeSector'], P['explode']
if k >= 0:
    if e == -1: e = r // 4
    S[k]['cx'] += nearest(math.sin(S[k]['m']) * e)
    S[k]['cy'] -= nearest(math.cos(S[k]['m']) * e * ry / r)
def rgb(c): return ((c >> 16) & 255, (c >> 8) & 255, c & 255)
def lit(c, b):
    return tuple(v * b >> 10 if b <= 1024 else 255 + (v - 255) * 1024 // b for v in rgb(c))
def gradient(c, pairs, p):
    # the lit colour of each stop, blended linearly between stops
    for (p0, b0), (p1, b1) in zip(pairs, pairs[1:]):
        if p <= p1:
            u = (max(p, p0) - p0) / (p1 - p0)
            return tuple(round(x + (y - x) * u) for x, y in zip(lit(c, b0), lit(c, b1)))
    return lit(c, pairs[-1][1])
half = [205, 306, 347, 378, 403, 425, 444, 461, 476, 490, 503, 516, 528, 541, 553, 566, 580, 595, 611,
        627, 645, 664, 684, 704, 724, 743, 761, 777, 792, 803, 812, 817, 819]
wall = [(4 * i, half[i if i <= 32 else 64 - i]) for i in range(65)]
vertical = [(0, 512), (64, 768), (192, 1440), (256, 2560)]
for probe in P['probes']:
    kind, i, f = probe.split()
    i, f = int(i), float(f)
    s = S[i]
    color = P['colors'][i]
    tol = 2
    if kind == 'top':
        x = s['cx'] + nearest(f * r * math.sin(s['m'])); y = s['cy'] - nearest(f * ry * math.cos(s['m']))
        want = rgb(color)
    elif kind == 'angle':
        # on the top face at angle f (degrees), half way out
        x = s['cx'] + nearest(0.5 * r * math.sin(f * PI / 180)); y = s['cy'] - nearest(0.5 * ry * math.cos(f * PI / 180))
        want = rgb(color)
    elif kind == 'halfwall':
        x = s['cx'] + int(f); y = s['cy'] + nearest(ry * math.sqrt(1 - (f / r) ** 2)) + depth // 2
        want = lit(color, 512)
    elif kind == 'litwall':
        x = s['cx'] + int(f); y = s['cy'] + nearest(ry * math.sqrt(1 - (f / r) ** 2)) + depth // 2
        want = gradient(color, wall, (x - (s['cx'] - r - 1)) * 128 / (r + 2))
        tol = 4
    elif kind == 'sidewall':
        # the radial wall at 3 o'clock, seen through a gap in front of it
        x = s['cx'] + nearest(f * r); y = s['cy'] + depth // 2
        want = lit(color, 512)
    elif kind == 'pielight':
        # shading 3: one vertical light over the whole pie's height; f is
        # the height above the centre as a share of the radius
        x = s['cx'] + nearest(0.5 * r * math.sin(s['m'])); y = s['cy'] - nearest(f * ry)
        y0, scale = s['cy'] - ry - 1, (2 * ry + 2) / 256
        want = gradient(color, vertical, (y - y0) / scale)
        tol = 4
    elif kind == 'line':
        # a join line along the sector's middle, f pixels outside the rim
        x = s['cx'] + nearest((r + f) * math.sin(s['m'])); y = s['cy'] - nearest((ry + f) * math.cos(s['m']))
        want = rgb(P['joinColor'])
    elif kind == 'noline':
        x = s['cx'] + nearest((r + f) * math.sin(s['m'])); y = s['cy'] - nearest((ry + f) * math.cos(s['m']))
        want = (255, 255, 255)
    elif kind == 'edge':
        # on the sector's start edge, half way out
        x = s['cx'] + nearest(0.5 * r * math.sin(s['a'])); y = s['cy'] - nearest(0.5 * ry * math.cos(s['a']))
        want = rgb(int(f))
    elif kind == 'noedge':
        # on the start edge: only the two fills meeting there, or a blend
        x = s['cx'] + nearest(0.5 * r * math.sin(s['a'])); y = s['cy'] - nearest(0.5 * ry * math.cos(s['a']))
        pair = (rgb(color), rgb(P['colors'][i - 1]))
        want = tuple((min(a, b) + max(a, b)) // 2 for a, b in zip(*pair))
        tol = max(abs(a - b) for a, b in zip(*pair)) // 2 + 2
    got = px[x, y]
    ok = all(abs(g - w) <= tol for g, w in zip(got, want))
    print(probe.replace(' ', '_'), 'ok' if ok else 'FAIL at %d,%d got %s want %s' % (x, y, got, want))
)PY";

// Writes the case as the JSON the script loads. Probe strings go in without escaping, so they must
// hold no quotes or backslashes.
std::string jsonOf(const PixelCase& c, const std::vector<int>& colors) {
    std::ostringstream out;
    // 17 digits bring a double back unchanged. The script finds missing sectors by comparing
    // values with 1.7e308 exactly, so a rounded NoValue would be counted as a real share.
    out.precision(17);
    out << "{\"r\":" << c.r << ",\"angle\":" << c.angle << ",\"depth\":" << c.depth
        << ",\"explodeSector\":" << c.explodeSector << ",\"explode\":" << c.explode << ",\"joinColor\":" << c.joinColor
        << ",\"values\":[";
    for (size_t i = 0; i < c.values.size(); ++i) out << (i ? "," : "") << c.values[i];
    out << "],\"colors\":[";
    for (size_t i = 0; i < colors.size(); ++i) out << (i ? "," : "") << colors[i];
    out << "],\"probes\":[";
    for (size_t i = 0; i < c.probes.size(); ++i) out << (i ? "," : "") << "\"" << c.probes[i] << "\"";
    out << "]}";
    return out.str();
}

// Draws the case and hands back, through colors, the colour given to each sector. The caller
// passes that list on to jsonOf, so this has to run first for the script to expect the colours
// that were painted.
std::string renderPng(const PixelCase& c, std::vector<int>& colors) {
    Pie pie(400, 300);
    pie.setData(c.values);
    // The script has the centre 200, 150 written into it as cx0 and cy0, so the two must change
    // together.
    pie->setDonutSize(200, 150, c.r, c.inner);
    if (c.depth || c.angle != -99) pie->set3D(c.depth, c.angle == -99 ? -1 : c.angle, false);
    pie->setSectorStyle(c.shading, c.edgeColor, c.edgeWidth);
    if (c.explodeSector >= 0) pie->sector(c.explodeSector)->setExplode(c.explode);
    // A case that sets only the label position gets layout 1, the ring.
    if (c.labelLayout != -1 || c.labelPos != -99)
        pie->setLabelLayout(c.labelLayout == -1 ? 1 : c.labelLayout, c.labelPos == -99 ? -1 : c.labelPos, -1, -1);
    if (c.joinColor != -99 && c.labelLayout != 0) pie->setJoinLine(c.joinColor, 1);
    // The column layout's lines take the line colour of the palette.
    if (c.labelLayout == 0) pie->setColor(1, c.joinColor);
    // A blank format hides the labels, which keeps text off the probed points. Cases about join
    // lines need labels that show, so they print the sector number.
    pie->setLabelFormat(c.labelLayout == -1 && c.labelPos == -99 ? " " : "{sector}");
    colors = c.colors.empty() ? std::vector<int>(kColors, kColors + 5) : c.colors;
    // One colour per sector: a longer list is cut to the number of values and a shorter one filled
    // up with grey.
    colors.resize(c.values.size(), 0x808080);
    for (size_t i = 0; i < c.values.size(); ++i) pie->sector(int(i))->setColor(colors[i], -1, -1);
    const MemBlock png = pie->makeChart2(0);
    // The length is passed along because PNG data contains zero bytes, which would end a plain C
    // string early.
    return std::string(png.data, size_t(png.len));
}

// Each probe is traced by the script on its own, without asking the pie. For "top 1 0.3" in the
// flat case, values 1, 2, 3 put sector 1 between 60 and 180 degrees with its middle at 120; 0.3 of
// the radius 80 along that direction is 21 right and 12 down, so the pixel at 221, 162 must have
// sector 1's colour.
TEST(PiePaint, ColoursAtComputedPoints) {
    // A fully transparent sector leaves a gap through which the radial wall of its neighbour
    // shows. In the case that uses it, sector 0 ends at 3 o'clock and the gap covers the quarter
    // in front of that wall.
    const int gap = kTransparent;
    // Wall probes aim half way down the wall below the rim. For "litwall 1 0" at 60 degrees the
    // vertical radius is 40, so y is 150 + 40 + 10 = 200 with a depth of 20. For the exploded
    // case, 20 pixels along 120 degrees move sector 1's centre 17 right and 10 down, and its top
    // probes start from there.
    const std::vector<PixelCase> cases = {
        {.name = "flat", .values = {1, 2, 3}, .probes = {"top 0 0.6", "top 1 0.3", "top 2 0.8"}},
        {.name = "exploded", .values = {1, 2, 3}, .explodeSector = 1, .explode = -1,
         .probes = {"top 1 0.2", "top 1 0.9", "top 2 0.5"}},
        {.name = "walls lit straight below", .values = {1, 3}, .depth = 20, .angle = 60,
         .probes = {"top 1 0.5", "litwall 1 0", "litwall 1 -50", "litwall 1 60"}},
        {.name = "walls halved when shading 1", .values = {1, 3}, .depth = 20, .angle = 60, .shading = 1,
         .probes = {"halfwall 1 0", "halfwall 1 -50"}},
        {.name = "radial wall through a gap", .values = {1, 1, 2}, .depth = 24, .angle = 60,
         .colors = {0xd04030, gap, 0x4060c0}, .probes = {"sidewall 0 0.5", "sidewall 0 0.8", "top 2 0.5"}},
        {.name = "one sector among missing ones is a whole disc", .values = {NoValue, 5, NoValue}, .depth = 15,
         .angle = 50, .edgeColor = 0x000000, .edgeWidth = 1, .explodeSector = 1, .explode = 10,
         .probes = {"angle 1 0", "angle 1 90", "angle 1 180", "angle 1 270", "angle 1 359", "litwall 1 0"}},
        {.name = "shading 3 lights the whole pie", .values = {1, 1}, .depth = 10, .angle = 40, .shading = 3,
         .probes = {"pielight 0 0.8", "pielight 0 0.1", "pielight 1 0.5", "pielight 1 -0.7"}},
        {.name = "explicit edges on top faces", .values = {1, 1, 2}, .edgeColor = 0x0000ff, .edgeWidth = 3,
         .probes = {"edge 0 255", "edge 1 255", "top 1 0.6"}},
        {.name = "edge width 0 draws no edge", .values = {1, 1, 2}, .edgeColor = 0x0000ff, .edgeWidth = 0,
         .probes = {"noedge 1 0", "noedge 2 0"}},
        {.name = "ring layout draws no join line", .values = {1, 1}, .labelPos = 40, .probes = {"noline 0 20"}},
        {.name = "ring layout with a join colour", .values = {1, 1}, .labelPos = 40, .joinColor = 0xaa2288,
         .probes = {"line 0 20", "line 1 20"}},
        {.name = "column layout lines in the line colour", .values = {1, 1}, .labelLayout = 0, .labelPos = 40,
         .joinColor = 0x00aa00, .probes = {"line 0 2", "line 0 20", "line 1 20"}},
    };
    ASSERT_TRUE(testsupport::havePython()) << "python3 is installed by scripts/setup.sh";
    for (const PixelCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int> colors;
        const std::string png = renderPng(c, colors);
        ASSERT_GT(png.size(), 100u);
        std::string script = kPixels;
        // Puts the JSON in place of the first PARAMS, as a raw triple-quoted Python string, so its
        // double quotes need no escaping. The script text is copied anew for each case because the
        // placeholder is used up here.
        script.replace(script.find("PARAMS"), 6, "r'''" + jsonOf(c, colors) + "'''");
        bool ok = false;
        std::istringstream out(testsupport::runPython(script, png, &ok));
        ASSERT_TRUE(ok);
        std::string line;
        size_t lines = 0;
        // The script turns the spaces of a probe into underscores, so " ok" with its space can
        // only be the verdict, as in "top_0_0.6 ok". A failed line carries the point and both
        // colours into the message.
        for (; std::getline(out, line); ++lines) EXPECT_NE(line.find(" ok"), std::string::npos) << line;
        // One line per probe is due; fewer means that a probe was never judged.
        EXPECT_EQ(lines, c.probes.size());
    }
}

// The same chart at two shadings, compared pixel by pixel.
std::string pixelsOf(int shading, int inner) {
    Pie pie(300, 240);
    pie.setData({3, 2, 4});
    pie->setDonutSize(150, 120, 100, inner);
    pie->set3D(12, 50, false);
    pie->setSectorStyle(shading, -1, -1);
    pie->setLabelFormat(" ");
    DrawArea* d = pie->makeChart3();
    std::string pixels;
    // The commas keep neighbouring numbers apart, so that 1 then 23 cannot read the same as 12
    // then 3. The loop bounds match the canvas size given above.
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 300; ++x) pixels += std::to_string(d->getPixel(x, y)) + ",";
    return pixels;
}

// The radius is 100, so the inner radius reads as a percentage. The second check is the control:
// with a hole of 50 the shading does change the picture, so the equality at 90 is not just shading
// 4 having no effect at all.
TEST(PiePaint, ShadingFourOnANarrowRingIsFlat) {
    EXPECT_EQ(pixelsOf(4, 90), pixelsOf(0, 90)) << "a hole of 90 % of the radius leaves no dome";
    EXPECT_NE(pixelsOf(4, 50), pixelsOf(0, 50));
}

// The pieces of a laid-out pie, far to near.
struct Pieces {
    // Declared before the list, so the list is destroyed first and its surfaces do not outlive the
    // pie they were built from.
    Pie pie;
    // The member pie does not get in the way here: a name before :: is looked up among namespaces
    // and types only.
    pie::SurfaceList list;
    // Sets the data but does not lay out, so a test can still choose size, depth, angle and
    // colours before it calls build().
    explicit Pieces(const std::vector<double>& values) { pie.setData(values); }
    void build() {
        pie->setLabelFormat(" ");
        pie->layout();
        // The surfaces are made from the laid-out sectors, so layout() has to come first; settings
        // changed after build() do not reach the list.
        list = pie::buildSurfaces(pie->sectors(), pie->getRawDrawArea());
        // After sorting, depth rises from the front of the list to its back, so the nearest piece
        // is at the front.
        pie::sortSurfaces(list);
    }
    template <typename T>
    int count() const {
        int n = 0;
        // The cast gives null for a piece of another kind, and the comparison then adds 0 instead
        // of 1.
        for (const auto& s : list) n += dynamic_cast<const T*>(s.get()) != nullptr;
        return n;
    }
    // Painted last, so nearest.
    const pie::SectorSurface& nearest() const { return *list.front(); }
};

TEST(PieSurfaces, FlatPieIsTopFacesWithSixOClockLast) {
    // The shares are 57.6, 86.4, 28.8, 115.2 and 72 degrees. Starting at 0, 100 and 250, 6 o'clock
    // falls in sector 3, 1 and 4 in turn, so the nearest face cannot be right merely by its place
    // in the data.
    for (double start : {0.0, 100.0, 250.0}) {
        SCOPED_TRACE(start);
        // No edge falls on 6 o'clock, so one face holds it inside.
        Pieces p({2, 3, 1, 4, 2.5});
        p.pie->setStartAngle(start, true);
        p.build();
        ASSERT_EQ(p.list.size(), 5u);
        EXPECT_EQ(p.count<pie::TopSectorSurface>(), 5);
        // A cast to a reference throws if the front piece is not a top face, which fails the test.
        const auto& top = dynamic_cast<const pie::TopSectorSurface&>(p.nearest());
        const double six = 3.14159265358979;
        // A face that passes 12 o'clock ends at a smaller angle than it starts, so a full turn is
        // added before the remainder is taken: from 307.6 to 34 degrees gives -273.6 + 360 = 86.4.
        const double span = std::fmod(top.endAngle - top.startAngle + 2 * six, 2 * six);
        // Measures the way from the face's start to 6 o'clock in the same manner. With start 0
        // that is 180 - 172.8 = 7.2 degrees, well within the face's 115.2.
        EXPECT_LT(std::fmod(six - top.startAngle + 2 * six, 2 * six), span) << "the nearest face holds 6 o'clock";
        EXPECT_EQ(p.nearest().depth, 0);
    }
}

TEST(PieSurfaces, PiecesByCase) {
    struct Case {
        const char* name;
        std::vector<double> values;
        int color;  // of every sector
        int inner;
        int tops, sides, walls, behind;  // behind: pieces at depth pi
    };
    const int glass = 0x60c04040;
    // The sector edges lie at 0, 36, 108 and 216 degrees. Three sectors reach into the front half,
    // between 90 and 270, giving the opaque pie 3 outer walls; three reach into the back half,
    // giving the donut 3 more inside its hole. Seen through, the pie gains 4 sides and 3 back
    // walls, which matches the 7 pieces behind. A lone sector is a full ring and has no radial
    // sides.
    const Case cases[] = {
        {"3D pie", {1, 2, 3, 4}, 0x336699, 0, 4, 4, 3, 0},
        {"see-through 3D pie", {1, 2, 3, 4}, glass, 0, 4, 8, 6, 7},
        {"3D donut", {1, 2, 3, 4}, 0x336699, 40, 4, 4, 6, 0},
        {"lone sector, opaque donut", {NoValue, 5, NoValue}, 0x336699, 40, 1, 0, 2, 0},
        {"lone sector, see-through donut", {NoValue, 5}, glass, 40, 1, 0, 4, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Pieces p(c.values);
        p.pie->setDonutSize(200, 150, 90, c.inner);
        p.pie->set3D(20, 50, false);
        for (int i = 0; i < int(c.values.size()); ++i) p.pie->sector(i)->setColor(c.color, -1, -1);
        p.build();
        int behind = 0;
        // Exact equality is meant: pieces behind carry this very constant as their depth, not an
        // angle that was computed to be near it.
        for (const auto& s : p.list) behind += s->depth == 3.14159265358979;
        EXPECT_EQ(p.count<pie::TopSectorSurface>(), c.tops);
        EXPECT_EQ(p.count<pie::SideSectorSurface>(), c.sides);
        EXPECT_EQ(p.count<pie::CylinderSectorSurface>(), c.walls);
        EXPECT_EQ(behind, c.behind);
        // Back pieces paint first: every piece nearer than them comes
        // before them in the list.
        size_t lastNearer = 0, firstBehind = p.list.size();
        for (size_t i = 0; i < p.list.size(); ++i) {
            // The small margin leaves out pieces whose computed depth comes within rounding of pi,
            // which count as neither nearer nor behind.
            if (p.list[i]->depth < 3.14159265358979 - 1e-9) lastNearer = i;
            if (p.list[i]->depth == 3.14159265358979) firstBehind = std::min(firstBehind, i);
        }
        // With nothing behind, firstBehind is still the list size and says nothing about order.
        if (behind > 0) {
            EXPECT_GT(firstBehind, lastNearer);
        }
        // Neighbours may have equal depths, and the margin lets rounding differ between them. The
        // loop starts at 1 because each piece is compared with the one before it.
        for (size_t i = 1; i < p.list.size(); ++i) EXPECT_LE(p.list[i - 1]->depth, p.list[i]->depth + 1e-10) << i;
    }
}

TEST(PieSurfaces, RaisedFaceHoldingBothDirectionsIsSplit) {
    // Sector 0 takes 7/8 of the circle, 315 degrees. From a start of 90 it runs to 45 degrees,
    // past both 180 and 360, and so holds 6 and 12 o'clock in one face.
    Pieces p({7, 1});
    p.pie->setPieSize(200, 150, 90);
    p.pie->setStartAngle(90, true);
    const double depths[] = {10};
    p.pie->set3D(20, 50, false);
    p.pie->set3D2(DoubleArray(depths, 1), 50, false);
    p.build();
    std::vector<const pie::TopSectorSurface*> halves;
    // Only faces with a hidden edge are collected. Walls and sides fail the cast, and a face that
    // was not cut has hiddenEdge 0.
    for (const auto& s : p.list)
        if (auto* top = dynamic_cast<const pie::TopSectorSurface*>(s.get()); top && top->hiddenEdge != 0)
            halves.push_back(top);
    ASSERT_EQ(halves.size(), 2u);
    // Sector 0 runs from 3 o'clock round past 6, 9 and 12 o'clock; 6
    // o'clock comes first, so it is cut at 9 o'clock.
    const double pi = 3.14159265358979;
    for (const auto* h : halves) {
        // hiddenEdge tells which end of a half is the cut: one half ends at 270 degrees, which is
        // 1.5 pi, and the other starts there.
        if (h->hiddenEdge == pie::TopSectorSurface::kHiddenEnd) {
            EXPECT_NEAR(h->endAngle, 1.5 * pi, 1e-9);
        } else {
            EXPECT_NEAR(h->startAngle, 1.5 * pi, 1e-9);
        }
    }
}

}  // namespace

namespace {

// Each piece gives its lights back once drawn: with one light per face, a
// pie of more sectors than there are brush words still paints its last one.
TEST(PiePaint, ManySectorsEachReleaseTheirLights) {
    // With 69999 ones and a last value of 70000, the last sector has just over half of the total
    // 139999. It therefore runs from about 180 degrees round to 360.
    std::vector<double> values(70000, 1.0);
    values.back() = 70000;  // the last sector is the left half
    Pie pie(300, 240);
    pie.setData(values);
    pie->setPieSize(150, 120, 80);
    pie->setSectorStyle(2, -1, -1);
    pie->setLabelFormat(" ");
    pie->sector(69999)->setColor(0x2040c0, -1, -1);
    DrawArea* d = pie->makeChart3();
    ASSERT_NE(d, nullptr);
    // This point is 40 pixels left of the centre, half the radius of 80, on the 9 o'clock line
    // through the middle of the last sector. The mask drops the top byte so that only red, green
    // and blue are compared.
    const int left = d->getPixel(110, 120) & 0xffffff;
    EXPECT_NE(left, 0xffffff) << "the last sector was painted";
    // Shading changes the brightness, so the exact colour is not known here; blue staying above
    // red is enough to tell 0x2040c0.
    EXPECT_GT(left & 0xff, (left >> 16) & 0xff) << "in its own (lit) blue";
}

// Radii near the int limit: every shading's products stay in range (the
// sanitizers watch the arithmetic) and the picture is clipped, not lost.
TEST(PiePaint, HugeRadiiPaintClipped) {
    // The radius of 2000000000 still fits an int, whose limit is 2147483647, but doubling it would
    // not, so sums and products on the way need a wider type.
    for (int shading = 0; shading <= 8; ++shading) {
        SCOPED_TRACE(shading);
        Pie pie(200, 150);
        pie.setData({1, 2, 3});
        // The canvas lies inside the pie, round a small hole for the shadings
        // that light by the hole.
        pie->setDonutSize(100, 75, 2000000000, shading >= 7 ? 50 : 0);
        pie->set3D(20, 45, false);
        // Edges are given a colour and a width so that their drawing goes through the huge
        // coordinates too.
        pie->setSectorStyle(shading, 0x000000, 3);
        pie->setLabelFormat(" ");
        const MemBlock png = pie->makeChart2(0);
        EXPECT_GT(png.len, 0);
    }
}

}  // namespace
