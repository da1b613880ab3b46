// Pixels of a rendered meter checked by Python with PIL: where a probe lies
// is worked out in the script from the dial formula (the point at angle a
// and distance d from the centre is (cx + d sin a, cy - d cos a), the angle
// of a value interpolated over the arc), not taken from the library.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "chart/base_chart.h"
#include "graphics/image_check.h"
#include "tests/support/run_python.h"
#include "tests/support/test_folder.h"

namespace metertest {

// A colour box prints the bounding box of its pixels of that colour.
// A probe prints "ok" when the colour is found (present) or missing
// (absent) within one pixel of its point, else what it saw; a colour is
// found when every channel is within the tolerance (70, or more for
// antialiased one-pixel strokes). A box prints
// the bounding box of its pixels darker than 128 in every channel.
constexpr const char* kProbeScript = R"(
import json, math, sys
from PIL import Image
cfg = json.load(open(sys.argv[1]))
img = Image.open(cfg['png']).convert('RGB')
px = img.load()
W, H = img.size
def near(c, rgb, tol):
    return all(abs(c[i] - rgb[i]) <= tol for i in range(3))
for p in cfg['probes']:
    if 'colourbox' in p:
        x0, y0, x1, y1 = p['colourbox']
        pts = [(x, y) for y in range(max(y0, 0), min(y1, H - 1) + 1) for x in range(max(x0, 0), min(x1, W - 1) + 1)
               if near(px[x, y], p['rgb'], 40)]
        if not pts:
            print('none')
        else:
            print(min(q[0] for q in pts), min(q[1] for q in pts), max(q[0] for q in pts), max(q[1] for q in pts))
        continue
    if 'box' in p:
        x0, y0, x1, y1 = p['box']
        pts = [(x, y) for y in range(max(y0, 0), min(y1, H - 1) + 1) for x in range(max(x0, 0), min(x1, W - 1) + 1)
               if max(px[x, y]) < 128]
        if not pts:
            print('none')
        else:
            print(min(q[0] for q in pts), min(q[1] for q in pts), max(q[0] for q in pts), max(q[1] for q in pts))
        continue
    if 'xy' in p:
        x, y = p['xy']
    else:
        cx, cy = p['centre']
        if 'arc' in p:
            s, e, lo, hi, v = p['arc']
            a = s + (e - s) * (v - lo) / (hi - lo)
        else:
            a = p['angle']
        t = math.radians(a)
        x, y = cx + p['d'] * math.sin(t), cy - p['d'] * math.cos(t)
    ix, iy = int(math.floor(x + 0.5)), int(math.floor(y + 0.5))
    seen = [px[i, j] for j in range(iy - 1, iy + 2) for i in range(ix - 1, ix + 2) if 0 <= i < W and 0 <= j < H]
    found = any(near(c, p['rgb'], p.get('tol', 70)) for c in seen)
    print('ok' if found == p['present'] else 'bad at %d,%d saw %s' % (ix, iy, px[ix, iy] if 0 <= ix < W and 0 <= iy < H else 'outside'))
)";

struct Probe {
    std::string json;  // one probe object
};

inline std::string rgbOf(int color) {
    std::ostringstream s;
    s << "[" << ((color >> 16) & 255) << ", " << ((color >> 8) & 255) << ", " << (color & 255) << "]";
    return s.str();
}

// A point at the angle of value v on an arc from start to end degrees over
// the scale lo..hi, d pixels from the centre.
inline Probe atValue(int cx, int cy, double start, double end, double lo, double hi, double v, double d, int color,
                     bool present, int tolerance = 70) {
    std::ostringstream s;
    s.precision(17);
    s << "{\"centre\": [" << cx << ", " << cy << "], \"arc\": [" << start << ", " << end << ", " << lo << ", " << hi
      << ", " << v << "], \"d\": " << d << ", \"rgb\": " << rgbOf(color) << ", \"tol\": " << tolerance
      << ", \"present\": " << (present ? "true" : "false") << "}";
    return {s.str()};
}

inline Probe atAngle(int cx, int cy, double angle, double d, int color, bool present, int tolerance = 70) {
    std::ostringstream s;
    s << "{\"centre\": [" << cx << ", " << cy << "], \"angle\": " << angle << ", \"d\": " << d
      << ", \"rgb\": " << rgbOf(color) << ", \"tol\": " << tolerance << ", \"present\": " << (present ? "true" : "false")
      << "}";
    return {s.str()};
}

inline Probe atPixel(double x, double y, int color, bool present) {
    std::ostringstream s;
    s << "{\"xy\": [" << x << ", " << y << "], \"rgb\": " << rgbOf(color)
      << ", \"present\": " << (present ? "true" : "false") << "}";
    return {s.str()};
}

inline Probe darkBox(int x0, int y0, int x1, int y1) {
    std::ostringstream s;
    s << "{\"box\": [" << x0 << ", " << y0 << ", " << x1 << ", " << y1 << "]}";
    return {s.str()};
}

inline Probe colourBox(int x0, int y0, int x1, int y1, int color) {
    std::ostringstream s;
    s << "{\"colourbox\": [" << x0 << ", " << y0 << ", " << x1 << ", " << y1 << "], \"rgb\": " << rgbOf(color) << "}";
    return {s.str()};
}

inline std::string pngOf(BaseChart* chart) {
    const MemBlock png = chart->makeChart2(0);
    return std::string(png.data ? png.data : "", size_t(png.len));
}

// One output line per probe, in order.
inline std::vector<std::string> runProbes(const std::string& png, const std::vector<Probe>& probes) {
    const std::string path = testsupport::testPath("meter_probe.png");
    imagecheck::writeFile(path, png);
    std::ostringstream input;
    input << "{\"png\": \"" << path << "\", \"probes\": [";
    for (size_t i = 0; i < probes.size(); ++i) input << (i ? ", " : "") << probes[i].json;
    input << "]}";
    bool ok = false;
    std::istringstream out(testsupport::runPython(kProbeScript, input.str(), &ok));
    EXPECT_TRUE(ok) << "the probe script failed";
    std::vector<std::string> lines;
    for (std::string line; std::getline(out, line);) lines.push_back(line);
    EXPECT_EQ(lines.size(), probes.size());
    lines.resize(probes.size(), "missing");
    return lines;
}

// Expects "ok" from every probe, naming the ones that fail.
inline void expectProbes(const std::string& png, const std::vector<Probe>& probes) {
    const std::vector<std::string> lines = runProbes(png, probes);
    for (size_t i = 0; i < probes.size(); ++i) EXPECT_EQ(lines[i], "ok") << probes[i].json;
}

}  // namespace metertest
