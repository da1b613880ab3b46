// A layer's JSON model read by Python's json module, and its thinning of
// dense series checked against a separate Python version of the column
// selection.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "axis/axis.h"
#include "tests/support/run_python.h"
#include "xy/data_set.h"
#include "xy/test_layer.h"

namespace {

using xytest::arr;
using xytest::newChart;

// The test layer with the shared model writer in place of its own.
class ModelLayer : public xytest::TestLayer {
public:
    void writeJsChartModel(ulm::JsonWriter* writer) override { LayerImpl::writeJsChartModel(writer); }
};

// Nothing here deletes the layer: the chart holds it after addLayer, so the returned pointer is
// for use only while the chart lives.
ModelLayer* addModelLayer(XYChart* chart) {
    auto* layer = new ModelLayer();
    chart->addLayer(layer);
    return layer;
}

// Seventeen significant digits carry a double through text and back unchanged, which the script
// needs because it compares x values and data with ==.
std::string number(double v) {
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", v);
    return text;
}

// The model with the pixel x of every point, for the reference selection.
std::string modelAndPixels(XYChart* chart, Layer* layer, int points) {
    // The model is written before any pixel is read, so both describe the chart in the state this
    // call leaves. A null result becomes JSON null, and the script then fails when it looks up the
    // layers.
    const char* model = chart->getJsChartModel(nullptr);
    std::string pixels;
    for (int i = 0; i < points; ++i) {
        const double x = layer->getXPosition(i);
        if (i) pixels += ',';
        // A missing x becomes null instead of being left out, so entry i still belongs to point i;
        // the selection skips it.
        pixels += x == NoValue ? std::string("null") : number(chart->xToPixel(x));
    }
    // The script numbers columns as rounded pixel minus left, from 0 to width inclusive, so a plot
    // 100 pixels wide has 101 columns.
    PlotArea* p = chart->getPlotArea();
    return std::string("{\"model\":") + (model ? model : "null") + ",\"pixels\":[" + pixels +
           "],\"left\":" + std::to_string(p->getLeftX()) + ",\"width\":" + std::to_string(p->getWidth()) + "}";
}

// The column selection written from its description: per pixel column the
// point nearest the centre and the outermost point on each side; an edge
// slot next to an occupied column stays empty.
const char* const kReference = R"(
import json, math, sys
d = json.load(open(sys.argv[1]))
layer = d['model']['layers'][0]
px, L, w = d['pixels'], d['left'], d['width']
n = len(px)
def select():
    if w <= 0 or 2 * n <= 3 * w:
        return None
    mid = [-1] * (w + 1); lo = [-1] * (w + 1); hi = [-1] * (w + 1)
    for i, p in enumerate(px):
        if p is None:
            continue
        t = math.floor(p + 0.5)
        if t < L or t > L + w:
            continue
        k = t - L
        if mid[k] < 0:
            mid[k] = i
            if k > 0: hi[k - 1] = -2
            if k + 1 <= w: lo[k + 1] = -2
            continue
        o = p - t
        v = px[mid[k]] - t
        if o == v:
            continue
        if abs(v) > abs(o):
            old, mid[k] = mid[k], i
            if v > 0 and hi[k] == -1: hi[k] = old
            if v <= 0 and lo[k] == -1: lo[k] = old
        elif o > 0:
            if hi[k] != -2 and (hi[k] == -1 or o > px[hi[k]] - t): hi[k] = i
        else:
            if lo[k] != -2 and (lo[k] == -1 or o < px[lo[k]] - t): lo[k] = i
    return sorted(j for k in range(w + 1) for j in (lo[k], mid[k], hi[k]) if j >= 0)
sel = select()
values = d.get('values')
if sel is None:
    print('all', 'xValues' in layer, [len(s['data']) for s in layer['dataSets']])
else:
    x = d['x']
    assert layer['xValues'] == [x[i] for i in sel], 'selection differs'
    for s, vals in zip(layer['dataSets'], d['values']):
        want = [vals[i] if i < len(vals) else None for i in sel]
        assert s['data'] == want, (s['id'], s['data'][:20], want[:20])
    cols = {}
    for i in sel:
        k = math.floor(px[i] + 0.5)
        cols[k] = cols.get(k, 0) + 1
    print('selected', len(sel), max(cols.values()))
)";

std::string runReference(const std::string& input) {
    // A failed assert in the script clears ok, and its output becomes the failure message.
    // ASSERT_TRUE cannot be used here, since it needs a function returning void, so the caller
    // goes on with whatever text came back.
    bool ok = false;
    std::string out = testsupport::runPython(kReference, input, &ok);
    EXPECT_TRUE(ok) << out;
    return out;
}

// The values must be finite: number() would print NaN as "nan", which Python's json module
// rejects.
std::string jsonList(const std::vector<double>& v) {
    std::string s = "[";
    for (size_t i = 0; i < v.size(); ++i) {
        if (i) s += ',';
        s += number(v[i]);
    }
    return s + "]";
}

TEST(LayerJsModel, ThinsDenseSeriesToThreePointsPerColumn) {
    // One generator serves all cases, so adding or moving a random case changes the x values of
    // those after it.
    std::mt19937 random(7);
    struct Case {
        const char* name;
        int points, plotWidth;
        bool randomX;
        // Null marks the cases that must be thinned; those are checked through the counts in the
        // summary instead of an exact text.
        const char* expected;  // the reference's summary
    } cases[] = {
        {"100 points over 200 px: all", 100, 200, false, "all False [100, 10]\n"},
        {"150 over 100 px: exactly 1.5 per column, all", 150, 100, false, "all False [150, 10]\n"},
        {"1000 over 100 px", 1000, 100, false, nullptr},
        {"3000 random x over 100 px", 3000, 100, true, nullptr},
        {"5000 random x over 37 px", 5000, 37, true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto chart = newChart(400, 300);
        chart->setPlotArea(50, 20, c.plotWidth, 200, -1, -1, -1, -1, -1);
        auto* layer = addModelLayer(chart.get());
        std::vector<double> x(size_t(c.points)), a(size_t(c.points)), b(10);
        std::uniform_real_distribution<double> spread(0, 1000);
        for (int i = 0; i < c.points; ++i) {
            // Without setXData the layer places points at their index, so x records i and the
            // script can compare it with "xValues" in both kinds of case.
            x[size_t(i)] = c.randomX ? spread(random) : i;
            a[size_t(i)] = std::sin(i * 0.1);
        }
        for (int i = 0; i < 10; ++i) b[size_t(i)] = i;
        if (c.randomX) layer->setXData(arr(x));
        layer->addDataSet(arr(a), -1, "a");
        // A selected point 12 has no value in this set of ten, so the reference wants null there
        // and not a shorter list.
        layer->addDataSet(arr(b), -1, "short");  // its "data" must stay aligned with "xValues"
        std::string input = modelAndPixels(chart.get(), layer, c.points);
        // Dropping the closing brace reopens the object, so that the source data can be added for
        // the script's comparison.
        input.pop_back();
        input += ",\"x\":" + jsonList(x) + ",\"values\":[" + jsonList(a) + "," + jsonList(b) + "]}";
        const std::string out = runReference(input);
        if (c.expected) {
            EXPECT_EQ(out, c.expected);
            continue;
        }
        int selected = 0, perColumn = 0;
        // Output starting with "all" yields no numbers here, so a dense series that was not
        // thinned fails the test.
        ASSERT_EQ(std::sscanf(out.c_str(), "selected %d %d", &selected, &perColumn), 2) << out;
        // Three slots in each of the width + 1 columns give at most 303 points for 100 pixels and
        // 114 for 37.
        EXPECT_LE(selected, 3 * (c.plotWidth + 1));
        EXPECT_GT(selected, c.plotWidth / 2) << "most columns hold a point";
        EXPECT_LE(perColumn, 3);
    }
}

TEST(LayerJsModel, FieldsAndXDescription) {
    auto chart = newChart(400, 300);
    chart->setPlotArea(50, 20, 300, 200, -1, -1, -1, -1, -1);
    auto* layer = addModelLayer(chart.get());
    layer->setDataCombineMethod(4);
    layer->setXData2(0, 10);
    layer->addDataSet(arr({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), 0x123456, "A");
    // The first data set went into group 0 without a call; this one opens group 1 for the data set
    // that follows, seen as "g" in the output.
    layer->addDataGroup("second");
    // NAN must come out as null and a null name as an empty id. The data keeps its three entries
    // although "dss" is 11, because a series written whole is not padded.
    DataSet* unnamed = layer->addDataSet(arr({1, NAN, 3}), 0x00ff00, nullptr);
    unnamed->setUseYAxis2(true);
    bool ok = false;
    // Python keeps keys in the order they were read, so the printed list also pins the order in
    // which the writer emits the fields.
    const std::string out = testsupport::runPython(
        "import json, sys\n"
        "l = json.load(open(sys.argv[1]))['layers'][0]\n"
        "print(list(l.keys()))\n"
        "print(l['minX'], l['maxX'], l['dss'], l['dcm'])\n"
        "for s in l['dataSets']: print(s['id'] == '', s['g'], hex(s['color'] & 0xffffffff), s['axis'], s['data'])\n",
        chart->getJsChartModel(nullptr), &ok);
    EXPECT_TRUE(ok) << out;
    EXPECT_EQ(out,
              "['id', 'minX', 'maxX', 'dss', 'dataSets', 'dcm']\n"
              "0 10 11 4\n"
              "False 0 0x123456 2 [0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10]\n"
              "True 1 0xff00 3 [1, None, 3]\n");
}

TEST(LayerJsModel, XArrayWrittenWhole) {
    auto chart = newChart(400, 300);
    auto* layer = addModelLayer(chart.get());
    // Three points are far below the thinning limit, so the array is written as given: the NAN
    // turns into null in its place, and "xValues" replaces the "minX" form.
    layer->setXData(arr({3, NAN, 5}));
    layer->addDataSet(arr({1, 2, 3}), -1, "A");
    bool ok = false;
    const std::string out = testsupport::runPython(
        "import json, sys\n"
        "l = json.load(open(sys.argv[1]))['layers'][0]\n"
        "print(l['xValues'], 'minX' in l)\n",
        chart->getJsChartModel(nullptr), &ok);
    EXPECT_TRUE(ok) << out;
    EXPECT_EQ(out, "[3, None, 5] False\n");
}

}  // namespace
