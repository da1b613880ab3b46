/*
 * Checks how a multi-chart places, paints and reports the charts it holds, and that holding a
 * chart does not mean owning it. Offsets add up through nested multi-charts, and the chart added
 * to last counts as the parent. Cycles are refused when a chart is added, and whichever side is
 * destroyed first must be forgotten by the other. The block charts paint one plain colour, so
 * single pixels tell which chart lies on top.
 */
#include "chart/multi_chart.h"

#include <gtest/gtest.h>

#include "chart/chart_check.h"
#include "support/run_python.h"

namespace {

using chartcheck::BlockChart;

constexpr int kWhite = 0xffffff, kBlue = 0x0000ff, kRed = 0xff0000;

MultiChart* newMulti(int w, int h) { return MultiChart::create(w, h, kWhite, -1, 0); }

// Offsets are worked out through the current parents: b is at 200 inside inner, and once inner is
// placed at 20 inside outer it reports 20 + 200 = 220.
TEST(MultiChart, AbsoluteOffsetsThroughNesting) {
    MultiChart* outer = newMulti(400, 500);
    MultiChart* inner = newMulti(300, 400);
    // These live on the stack, so a multi-chart that deleted the charts it holds would break the
    // test.
    BlockChart a(50, 50, kBlue, 0, 0, 9, 9), b(50, 50, kBlue, 0, 0, 9, 9);
    inner->addChart(0, 0, &a);
    inner->addChart(0, 200, &b);
    EXPECT_EQ(b.getAbsOffsetY(), 200);
    outer->addChart(10, 20, inner);
    EXPECT_EQ(b.getAbsOffsetY(), 220);
    EXPECT_EQ(b.getAbsOffsetX(), 10);
    // The cast gives both sides the same pointer type. Index -1 stands for the main chart and is
    // null until one is set; an index past the end is null as well.
    EXPECT_EQ(inner->getChart(1), static_cast<BaseChart*>(&b));
    EXPECT_EQ(inner->getChart(2), nullptr);
    EXPECT_EQ(inner->getChart(-1), nullptr);
    inner->setMainChart(&a);
    EXPECT_EQ(inner->getChart(-1), static_cast<BaseChart*>(&a));

    // The last multi-chart a chart was added to is its parent.
    MultiChart* other = newMulti(100, 100);
    other->addChart(7, 8, &b);
    EXPECT_EQ(b.getAbsOffsetY(), 8);
    other->destroy();
    // inner still lists b, but b does not fall back to it: without a parent the offset is 0, not
    // 220.
    EXPECT_EQ(b.getAbsOffsetY(), 0);  // the dying parent let go of it
    // Destroying outer leaves inner alive, so inner needs its own destroy.
    outer->destroy();
    inner->destroy();
}

// A refused chart is dropped silently, and only the unchanged count shows it. With a holding b and
// b holding c, adding a to c or to b would close a loop that painting could not leave.
TEST(MultiChart, CyclesAreRefused) {
    MultiChart* a = newMulti(100, 100);
    MultiChart* b = newMulti(100, 100);
    MultiChart* c = newMulti(100, 100);
    a->addChart(0, 0, a);
    EXPECT_EQ(a->getChartCount(), 0);
    a->addChart(0, 0, b);
    b->addChart(0, 0, c);
    c->addChart(0, 0, a);  // a holds c through b
    b->addChart(0, 0, a);
    EXPECT_EQ(c->getChartCount(), 0);
    EXPECT_EQ(b->getChartCount(), 1);
    // c now hangs below a twice, directly and through b, so the check must look for loops and not
    // merely for repeated charts.
    a->addChart(5, 5, c);  // twice and deeper is fine: no cycle
    EXPECT_EQ(a->getChartCount(), 2);
    a->addChart(0, 0, nullptr);
    EXPECT_EQ(a->getChartCount(), 2);

    // Main charts may point at each other; the metric walk still ends.
    a->setMainChart(b);
    b->setMainChart(a);
    EXPECT_EQ(a->getLayoutMetric(0x202), 99);
    MemBlock png = a->makeChart2(0);
    EXPECT_GT(png.len, 0);
    // The model must also come to an end while the two main charts point at each other.
    EXPECT_NE(a->getJsChartModel(nullptr), nullptr);
    a->destroy();
    b->destroy();
    c->destroy();
}

TEST(MultiChart, EitherSideMayDieFirst) {
    MultiChart* multi = newMulti(200, 200);
    BlockChart* first = new BlockChart(50, 50, kBlue, 0, 0, 9, 9);
    BlockChart* second = new BlockChart(50, 50, kRed, 0, 0, 9, 9);
    multi->addChart(0, 0, first);
    multi->addChart(100, 100, second);
    // The first chart is held twice, so destroying it has to remove both entries: the count drops
    // from 3 to 1.
    multi->addChart(150, 0, first);
    multi->setMainChart(second);
    first->destroy();
    EXPECT_EQ(multi->getChartCount(), 1);
    second->destroy();
    EXPECT_EQ(multi->getChartCount(), 0);
    // The main chart was the destroyed second one, so the reference to it must be cleared along
    // with its entry.
    EXPECT_EQ(multi->getChart(-1), nullptr);
    EXPECT_GT(multi->makeChart2(0).len, 0);
    multi->destroy();

    // The multi-chart dying first leaves the held chart whole.
    MultiChart* holder = newMulti(100, 100);
    BlockChart held(50, 50, kBlue, 0, 0, 9, 9);
    holder->addChart(3, 4, &held);
    holder->setMainChart(&held);
    holder->destroy();
    EXPECT_EQ(held.getAbsOffsetX(), 0);
    EXPECT_GT(held.makeChart2(0).len, 0);
}

// The blue chart covers 10 to 49 and the red one 30 to 69 both ways. So 15 is blue only, 35 lies
// in both and shows the later red, 65 is red only, and 5 and 80 are background.
TEST(MultiChart, PaintsHeldChartsAtTheirPlaces) {
    MultiChart* multi = newMulti(100, 100);
    BlockChart a(40, 40, kBlue, 0, 0, 39, 39), b(40, 40, kRed, 0, 0, 39, 39);
    multi->addChart(10, 10, &a);
    multi->addChart(30, 30, &b);  // later charts cover earlier ones
    chartcheck::Picture p = chartcheck::render(multi);
    ASSERT_TRUE(p.image.ok);
    EXPECT_EQ(p.rgb(15, 15), uint32_t(kBlue));
    EXPECT_EQ(p.rgb(35, 35), uint32_t(kRed));
    EXPECT_EQ(p.rgb(65, 65), uint32_t(kRed));
    EXPECT_EQ(p.rgb(5, 5), uint32_t(kWhite));
    EXPECT_EQ(p.rgb(80, 80), uint32_t(kWhite));
    multi->destroy();

    // Recorded as vectors, the held charts come out the same way (the SVG
    // rendered by rsvg-convert).
    MultiChart* vector = newMulti(100, 100);
    BlockChart c(40, 40, kBlue, 0, 0, 39, 39), d(40, 40, kRed, 0, 0, 39, 39);
    vector->addChart(10, 10, &c);
    vector->addChart(30, 30, &d);
    // Switched on after the charts were added, so the recording has to reach charts that are
    // already held.
    vector->enableVectorOutput();
    MemBlock svg = vector->makeChart2(5);
    imagecheck::TempDir dir("multi_svg");
    imagecheck::writeFile(dir / "m.svg", std::string(svg.data, size_t(svg.len)));
    std::string out;
    ASSERT_TRUE(imagecheck::runCommand("rsvg-convert " + (dir / "m.svg") + " -o " + (dir / "m.png"), out));
    chartcheck::Picture q{imagecheck::readPngWithLibpng(imagecheck::readFile(dir / "m.png"))};
    ASSERT_TRUE(q.image.ok);
    EXPECT_EQ(q.rgb(15, 15), uint32_t(kBlue));
    EXPECT_EQ(q.rgb(65, 65), uint32_t(kRed));
    EXPECT_EQ(q.rgb(80, 80), uint32_t(kWhite));
    vector->destroy();
}

TEST(MultiChart, MetricsAndModelFromTheHeldCharts) {
    MultiChart* multi = newMulti(300, 300);
    BlockChart a(100, 50, kBlue, 0, 0, 9, 9), b(80, 120, kBlue, 0, 0, 9, 9);
    multi->addChart(0, 100, &a);
    multi->addChart(150, 20, &b);
    multi->makeChart2(0);
    // With a as main chart the view is a's own area: its place 0, 100 and its 100 x 50 size, each
    // side reported one less.
    multi->setMainChart(&a);
    EXPECT_EQ(std::string(multi->getChartMetrics()), "w=300&h=300&vl=0&vt=100&vw=99&vh=49");
    // Being its own main chart makes the view span all held charts: 229 - 0 wide and 149 - 20 =
    // 129 high.
    multi->setMainChart(multi);
    // Over both: left 0, top 20, right 150 + 79, bottom 100 + 49.
    EXPECT_EQ(std::string(multi->getChartMetrics()), "w=300&h=300&vl=0&vt=20&vw=229&vh=129");

    MultiChart* outer = newMulti(400, 400);
    outer->addChart(5, 6, multi);
    const char* model = outer->getJsChartModel(nullptr);
    ASSERT_NE(model, nullptr);
    bool ok = false;
    const std::string out = testsupport::runPython(
        "import json,sys\n"
        "m=json.load(open(sys.argv[1]))\n"
        "inner=m['charts'][0]\n"
        "print(inner['x'],inner['y'],[(c['x'],c['y'],c['c']) for c in inner['c']['charts']])\n",
        model, &ok);
    EXPECT_TRUE(ok) << model;
    // The model gives absolute places at every level. Inside multi, at 5, 6, the charts at 0, 100
    // and 150, 20 become 5, 106 and 155, 26.
    EXPECT_EQ(out, "5 6 [(5, 106, None), (155, 26, None)]\n");
    outer->destroy();
    multi->destroy();
}

}  // namespace
