// A surface chart whose settings, data and drawing services the tests can
// reach, and a PNG pixel reader through PIL.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "axis/axis.h"
#include "graphics/draw_area.h"
#include "tests/support/run_python.h"
#include "threed/surface/surface_chart_impl.h"

namespace surfacetest {

class TestSurface : public SurfaceChartImpl {
public:
    TestSurface(int width, int height) : ThreeDChartImpl(width, height), SurfaceChartImpl(width, height) {
        setSize(width, height);
        setBackground(0xffffff, -1, 0);
    }

    using SurfaceChartImpl::backBrightness;
    using SurfaceChartImpl::backDiffuse;
    using SurfaceChartImpl::backShininess;
    using SurfaceChartImpl::backSpecular;
    using SurfaceChartImpl::contourColor;
    using SurfaceChartImpl::frontAmbient;
    using SurfaceChartImpl::frontDiffuse;
    using SurfaceChartImpl::frontShininess;
    using SurfaceChartImpl::frontSpecular;
    using SurfaceChartImpl::majorXGridColor;
    using SurfaceChartImpl::majorYGridColor;
    using SurfaceChartImpl::minorContourColor;
    using SurfaceChartImpl::minorXGridColor;
    using SurfaceChartImpl::minorYGridColor;
    using SurfaceChartImpl::shadingMode;
    using SurfaceChartImpl::smoothInterpolation;
    using SurfaceChartImpl::vertices;
    using SurfaceChartImpl::wireWidth;
    using SurfaceChartImpl::xCoords;
    using SurfaceChartImpl::xData;
    using SurfaceChartImpl::xDataGridColor;
    using SurfaceChartImpl::xSamples;
    using SurfaceChartImpl::yCoords;
    using SurfaceChartImpl::yData;
    using SurfaceChartImpl::yDataGridColor;
    using SurfaceChartImpl::ySamples;
    using SurfaceChartImpl::zData;
    using ThreeDChartImpl::scaleColorAxis;
    using ThreeDChartImpl::xWidth;
    using ThreeDChartImpl::yDepth;
    using ThreeDChartImpl::zHeight;
};

// Runs a Python script that gets the PNG's path as sys.argv[1] (PIL and
// numpy imported as Image and np) and returns its output as numbers.
inline std::vector<double> pythonNumbers(const std::string& body, const std::string& png) {
    bool ok = false;
    const std::string out = testsupport::runPython(
        "import sys\nimport numpy as np\nfrom PIL import Image\nim = Image.open(sys.argv[1]).convert('RGB')\n" +
            body,
        png, &ok);
    EXPECT_TRUE(ok) << "the Python reference failed:\n" << out;
    std::istringstream in(out);
    std::vector<double> numbers;
    for (double v; in >> v;) numbers.push_back(v);
    return numbers;
}

inline std::string pngOf(DrawArea* canvas) {
    const MemBlock png = canvas->outPNG2();
    return std::string(png.data, size_t(png.len));
}

// 0xRRGGBB channels differ by at most tolerance.
inline bool nearColor(int a, int b, int tolerance) {
    for (int shift = 0; shift < 24; shift += 8) {
        const int d = ((a >> shift) & 0xff) - ((b >> shift) & 0xff);
        if (d > tolerance || d < -tolerance) return false;
    }
    return true;
}

// Straight from above, without perspective, walls or lighting effects: a
// 240 x 200 box centred at (180, 160) on a 360 x 320 canvas, the x and y
// scales fixed to 0..10, every pixel's colour its value's.
inline void topView(TestSurface& chart) {
    chart.setAntiAlias(false, 0);
    chart.setPlotRegion(180, 160, 240, 200, 100);
    chart.setViewAngle(90, 0, 0);
    chart.setPerspective(0);
    chart.setWallVisibility(false, false, false);
    chart.setLighting(1, 0, 0, 1);
    chart.xAxis()->setLinearScale(0, 10, 5, 0);
    chart.yAxis()->setLinearScale(0, 10, 5, 0);
}

// Python lines that define to_data(px, py) -> (x, y) and to_pixel(x, y)
// for a top view, from the screen positions of box corners 0, 4 and 2.
inline std::string topViewMaps(TestSurface& chart) {
    const auto& box = chart.boxFrame();
    const ulm::Scene3D* s = chart.scene();
    std::ostringstream corners;
    for (int k : {0, 4, 2}) corners << s->screenX(box.projected[k].x) << ',' << s->screenY(box.projected[k].y) << ',';
    return "c = np.array([" + corners.str() +
           "]).reshape(3, 2)\n"
           "W, D = float(" + std::to_string(chart.xWidth) + "), float(" + std::to_string(chart.yDepth) + ")\n"
           "M = np.c_[(c[1] - c[0]) / W, (c[2] - c[0]) / D]\n"
           "Minv = np.linalg.inv(M)\n"
           "def to_data(px, py):\n"
           "    X, Dd = Minv @ (np.array([px, py], dtype=float) - c[0])\n"
           "    return X / W * 10, (D - Dd) / D * 10\n"
           "def to_pixel(x, y):\n"
           "    return c[0] + M @ np.array([x / 10 * W, D - y / 10 * D])\n";
}

}  // namespace surfacetest
