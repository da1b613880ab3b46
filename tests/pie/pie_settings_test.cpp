// The pie chart's settings: the values each setter stores, as a later
// layout reads them.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "pie_test_support.h"

namespace {

using pietest::Pie;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(PieSettings, SizeAndDepth) {
    struct Case {
        const char* name;
        std::function<void(PieChart*)> set;
        int radius, innerRadius;
        double depth, angle;
    };
    // The lambdas below capture this vector by reference and pass on its raw pointer, so it has to
    // outlive the loop that runs them.
    const std::vector<double> depths = {5, 10};
    // Pie makes a 480 x 360 chart by default, and the automatic depth of 18 is stated for that
    // size, so changing the default means revisiting that row.
    const Case cases[] = {
        {"defaults", [](PieChart*) {}, 70, 0, 0, 0},
        {"donut radii in either order", [](PieChart* c) { c->setDonutSize(100, 100, 30, 80); }, 80, 30, 0, 0},
        {"radius at least 1", [](PieChart* c) { c->setPieSize(10, 10, 0); }, 1, 0, 0, 0},
        {"negative hole is none", [](PieChart* c) { c->setDonutSize(10, 10, 50, -5); }, 50, 0, 0, 0},
        {"automatic 3D on 480 x 360", [](PieChart* c) { c->set3D(-1, -1, false); }, 70, 0, 18, 45},
        {"flat keeps angle 0", [](PieChart* c) { c->set3D(0, -1, false); }, 70, 0, 0, 0},
        {"given depth and angle", [](PieChart* c) { c->set3D(25, 30, true); }, 70, 0, 25, 30},
        {"NaN view angle counts as 0", [](PieChart* c) { c->set3D(10, kNaN, false); }, 70, 0, 10, 0},
        {"per-sector depths: 45 degrees, depth untouched",
         [&](PieChart* c) {
             // Storing 7 and 20 first makes both effects visible: set3D2 turns the 20 into the
             // automatic 45 and leaves the 7 alone. From the default depth of 0, a kept depth
             // would look like a cleared one.
             c->set3D(7, 20, false);
             c->set3D2(DoubleArray(depths.data(), 2), -1, true);
         },
         70, 0, 7, 45},
        {"infinite view angle counts as 0",
         [&](PieChart* c) { c->set3D2(DoubleArray(depths.data(), 2), kInf, false); }, 70, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Pie pie;
        c.set(pie.chart);
        const PieSettings& s = pie->settings();
        EXPECT_EQ(s.radius, c.radius);
        EXPECT_EQ(s.innerRadius, c.innerRadius);
        // The comparison is exact, and a NaN that reached the settings would equal nothing and
        // fail here.
        EXPECT_EQ(s.depth, c.depth);
        EXPECT_EQ(s.angle3D, c.angle);
    }
}

// The angle is wrapped to one turn and its range tells the direction: clockwise is stored from 0
// up to but not including 360, counter-clockwise from -360 up to but not including 0. So even a
// start angle of 0 keeps its direction, as 0 or -360.
TEST(PieSettings, StartAngleCarriesTheDirection) {
    struct Case {
        double angle;
        bool clockwise;
        double stored;
    };
    // 725 clockwise loses two turns and gives 5. -725 counter-clockwise wraps to 355, and taking
    // off 360 gives -5. NaN and infinity count as 0 before the direction is applied.
    const Case cases[] = {{-90, true, 270}, {90, false, -270}, {0, false, -360}, {0, true, 0},
                          {725, true, 5},   {-725, false, -5}, {kNaN, true, 0},  {kInf, false, -360}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.angle << (c.clockwise ? " clockwise" : " counter-clockwise"));
        Pie pie;
        pie->setStartAngle(c.angle, c.clockwise);
        EXPECT_EQ(pie->settings().startAngle, c.stored);
    }
}

TEST(PieSettings, DataMakesOneSectorPerValue) {
    struct Case {
        const char* name;
        std::vector<double> values;
        std::vector<const char*> labels;
        std::vector<std::string> expectedLabels;
        std::vector<double> expectedValues;
    };
    const Case cases[] = {
        {"more labels than values", {1, 2, 3}, {"a", "b", "c", "d", "e"}, {"a", "b", "c"}, {1, 2, 3}},
        {"fewer labels", {1, 2, 3, 4, 5}, {"a", "b", "c"}, {"a", "b", "c", "", ""}, {1, 2, 3, 4, 5}},
        {"no labels", {4}, {}, {""}, {4}},
        {"NaN and infinities are missing", {kNaN, kInf, -kInf, -2}, {}, {"", "", "", ""},
         {NoValue, NoValue, NoValue, -2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Pie pie;
        pie.setData(c.values, c.labels);
        // This has to be an ASSERT: the loop indexes the expected vectors by the chart's count,
        // and a wrong count would run past their ends.
        ASSERT_EQ(pie.count(), int(c.expectedValues.size()));
        for (int i = 0; i < pie.count(); ++i) {
            EXPECT_EQ(pie.sector(i).label, c.expectedLabels[size_t(i)]);
            EXPECT_EQ(pie.sector(i).value, c.expectedValues[size_t(i)]);
            EXPECT_EQ(pie->sector(i), &pie.sector(i));
        }
        // Out-of-range indexes go through the chart, which answers null; the helper's own sector()
        // indexes and dereferences without a check.
        EXPECT_EQ(pie->sector(-1), nullptr);
        EXPECT_EQ(pie->sector(pie.count()), nullptr);
    }
    Pie pie;
    pie->setData(3, nullptr, nullptr);
    EXPECT_EQ(pie.count(), 0) << "a null value array is empty";
}

TEST(PieSettings, JoinLineAndLabelPosition) {
    struct Case {
        const char* name;
        std::function<void(PieChart*)> set;
        int joinColor, labelPos, layout;
    };
    const Case cases[] = {
        {"defaults", [](PieChart*) {}, -1, -1, 1},
        {"setLineColor(-1, -1) changes nothing",
         [](PieChart* c) {
             // A colour other than the default -1 is stored first, so that a kept colour and a
             // reset one can be told apart.
             c->setJoinLine(0x123456, 2);
             c->setLineColor(-1, -1);
         },
         0x123456, -1, 1},
        {"setLabelPos resets the join colour to automatic",
         [](PieChart* c) {
             c->setJoinLine(0x123456, 2);
             c->setLabelPos(20, -1);
         },
         -1, 20, 1},
        {"a position above 0x7fff selects columns", [](PieChart* c) { c->setLabelPos(0x8000 + 30, 0xff); }, 0xff,
         30, 0},
        {"a smaller position selects the ring",
         [](PieChart* c) {
             // The ring layout, 1, is also the default, so the chart is switched to 0 first;
             // otherwise the row would pass even if setLabelPos left the layout alone.
             c->setLabelLayout(0, 5, -1, -1);
             c->setLabelPos(12, 1);
         },
         1, 12, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Pie pie;
        c.set(pie.chart);
        EXPECT_EQ(pie->settings().joinLineColor, c.joinColor);
        EXPECT_EQ(pie->settings().labelPos, c.labelPos);
        EXPECT_EQ(pie->settings().labelLayout, c.layout);
    }
}

TEST(PieSettings, SectorSettersKeepWhatMinusOneLeaves) {
    Pie pie;
    pie.setData({1, 2});
    Sector* s = pie->sector(0);
    SectorImpl& impl = pie.sector(0);
    // Each sector's default colour is 0xffff0008 plus its index, so sector 1 gets 0xffff0009.
    EXPECT_EQ(impl.color, int(0xffff0008u));
    EXPECT_EQ(pie.sector(1).color, int(0xffff0009u));
    s->setColor(0x112233, 0x445566, 0x778899);
    s->setColor(-1, -1, -1);
    EXPECT_EQ(impl.color, 0x112233);
    EXPECT_EQ(impl.edgeColor, 0x445566);
    EXPECT_EQ(impl.joinLineColor, 0x778899);
    s->setLabelPos(40, -1);
    EXPECT_EQ(impl.joinLineColor, 0x778899) << "a sector keeps its join colour";
    EXPECT_EQ(impl.labelPos, 40);
    EXPECT_EQ(impl.labelLayout, -1) << "a small position leaves the layout";
    // A position above 0x7fff carries a flag: 0x8000 is taken off, leaving 7, and the layout
    // becomes 0.
    s->setLabelPos(0x8000 + 7, 0x10);
    EXPECT_EQ(impl.labelPos, 7);
    EXPECT_EQ(impl.labelLayout, 0);
    EXPECT_EQ(impl.joinLineColor, 0x10);
    s->setStyle(3, -1, 4);
    EXPECT_EQ(impl.shading, 3);
    EXPECT_EQ(impl.edgeColor, 0x445566);
    EXPECT_EQ(impl.edgeWidth, 4);
    EXPECT_EQ(s->getPercent(), 0) << "before the layout";
    // This call replaces the sectors, so s and impl, which refer to one of the old ones, must not
    // be used after it.
    pie.setData({5});
    EXPECT_EQ(pie->sector(1), nullptr) << "new data, new sectors";
}

}  // namespace
