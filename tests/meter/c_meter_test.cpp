// The meters through the flat C interface: casts, array parameters and the
// tick out-parameters, pointers as drawing objects, and destruction through
// the BaseChart cast.
#include <gtest/gtest.h>

#include <string>

#include "plotwr.h"

TEST(CMeter, AngularMeterThroughTheCFunctions) {
    AngularMeter* m = CAngularMeter_create(200, 150, 0xffffff, -1, 0);
    ASSERT_NE(m, nullptr);
    BaseMeter* base = AngularMeter2BaseMeter(m);
    BaseChart* chart = BaseMeter2BaseChart(base);
    EXPECT_EQ(AngularMeter2BaseMeter(nullptr), nullptr);
    EXPECT_EQ(BaseMeter2BaseChart(nullptr), nullptr);
    EXPECT_EQ(CBaseChart_getWidth(chart), 200);

    CAngularMeter_setMeter(m, 100, 120, 80, -90, 90);
    CBaseMeter_setScale(base, 0, 100, 50, 25, 0);
    // Filled in by the library and fetched again after each change of scale, so the checks read
    // the current ticks.
    const double* ticks = nullptr;
    int count = -1;
    CBaseMeter_getTicks(base, &ticks, &count);
    // Majors every 50 and the next level every 25 give 0, 25, 50, 75 and 100. The assertion also
    // guards the indexing that follows.
    ASSERT_EQ(count, 5);
    EXPECT_EQ(ticks[1], 25);
    // A tick below the major level carries "-" as its label, while a value without a tick gives
    // null.
    EXPECT_STREQ(CBaseMeter_getLabel(base, 25), "-");
    EXPECT_EQ(CBaseMeter_getLabel(base, 26), nullptr);

    const char* labels[] = {"a", "b", "c"};
    // Three labels spread evenly over the limits, at 0, 5 and 10.
    CBaseMeter_setScale2(base, 0, 10, labels, 3);
    CBaseMeter_getTicks(base, &ticks, &count);
    ASSERT_EQ(count, 3);
    EXPECT_EQ(ticks[2], 10);
    CBaseMeter_setScale2(base, 0, 10, nullptr, 3);  // no elements: an empty list
    CBaseMeter_getTicks(base, &ticks, &count);
    EXPECT_EQ(count, 0);
    const double values[] = {1, 2};
    // Two values land on the two limits, so the tick at 10 carries the second value, 2, put
    // through the format.
    CBaseMeter_setScale3(base, 0, 10, values, 2, "{value}!");
    EXPECT_STREQ(CBaseMeter_getLabel(base, 10), "2!");
    // No tick stood at 5 until now; the label comes back with its leading ~ intact.
    CBaseMeter_addLabel(base, 5, "~x");
    EXPECT_STREQ(CBaseMeter_getLabel(base, 5), "~x");
    // The angular meter answers 0 here, whereas the linear one below gives a pixel position.
    EXPECT_EQ(CBaseMeter_getCoor(base, 5), 0);

    TextBox* style = CBaseMeter_setLabelStyle(base, "bold", 9, 0x000000, 0);
    ASSERT_NE(style, nullptr);
    CTextBox_setFontColor(style, 0x333333);
    CBaseMeter_setLabelPos(base, false, 4);
    CBaseMeter_setLabelFormat(base, "{value}");
    CBaseMeter_setTickLength(base, 8, -2147483647, -2147483647);
    CBaseMeter_setLineWidth(base, 2, 2, 1, 1);
    CBaseMeter_setMeterColors(base, 0x000080, -1, 0x000080);
    CAngularMeter_addRing(m, 0, 90, 0xeeeeee, -1);
    CAngularMeter_addRingSector(m, 60, 70, -90, 0, 0xccffcc, -1);
    CAngularMeter_addZone(m, 5, 10, 70, 80, 0xffcccc, -1);
    CAngularMeter_addZone2(m, 0, 2, 0xccccff, -1);
    CAngularMeter_setCap(m, 5, 0x444444, 0x000000);

    MeterPointer* p = CBaseMeter_addPointer(base, 7, 0xff0000, -1);
    ASSERT_NE(p, nullptr);
    DrawObj* obj = MeterPointer2DrawObj(p);
    EXPECT_EQ(static_cast<void*>(obj), static_cast<void*>(p)) << "an ordinary first base keeps the address";
    CDrawObj_setZOrder(obj, 0xfff0);
    CMeterPointer_setColor(p, 0xff0000, 0x000000);
    CMeterPointer_setPos(p, 8);
    CMeterPointer_setShape(p, 2, 0.9, 1.5);
    const int shape[] = {-20, 0, 20, 0, 0, 1000};
    // The 6 counts array elements, not points.
    CMeterPointer_setShape2(p, shape, 6, 1.7e308, 1.7e308);

    const char* data = nullptr;
    int len = 0;
    // An assertion, because the next line reads through data.
    ASSERT_TRUE(CBaseChart_makeChart2(chart, 0, &data, &len));
    EXPECT_EQ(std::string(data + 1, 3), "PNG");
    EXPECT_EQ(CBaseChart_getHTMLImageMap(chart, "x.html", "", "", 0, 0), nullptr) << "no map areas";
    // Destroys the meter through its base type. The style box and the pointer obtained from it are
    // not destroyed separately.
    CBaseChart_destroy(chart);
}

TEST(CMeter, LinearMeterThroughTheCFunctions) {
    LinearMeter* m = CLinearMeter_create(260, 120, 0xffffff, -1, 0);
    ASSERT_NE(m, nullptr);
    BaseMeter* base = LinearMeter2BaseMeter(m);
    BaseChart* chart = BaseMeter2BaseChart(base);
    EXPECT_EQ(LinearMeter2BaseMeter(nullptr), nullptr);
    EXPECT_EQ(CBaseChart_getHeight(chart), 120);

    CLinearMeter_setMeter(m, 20, 30, 200, 40, 2, false);
    CBaseMeter_setScale(base, 0, 100, 10, 5, 0);
    // A quarter of the scale on a body 200 wide starting at 20: 20 + 50 = 70. Reversed, it is
    // measured from the far end: 220 - 50 = 170.
    EXPECT_EQ(CBaseMeter_getCoor(base, 25), 70);
    // The scale set earlier stays in force when the body is set again; just the direction changes.
    CLinearMeter_setMeter(m, 20, 30, 200, 40, 2, true);
    EXPECT_EQ(CBaseMeter_getCoor(base, 25), 170);
    CLinearMeter_setRail(m, 0x333333, 3, 8);
    // Returns the text box of the zone's label, which can still be restyled before the chart is
    // drawn.
    TextBox* zone = CLinearMeter_addZone(m, 30, 70, 0xccffcc, "ok");
    ASSERT_NE(zone, nullptr);
    CTextBox_setFontColor(zone, 0x006600);
    MeterPointer* p = CBaseMeter_addPointer(base, 40, 0xff0000, -1);
    CMeterPointer_setShape(p, 1, 0.9, 2);

    const char* data = nullptr;
    int len = 0;
    ASSERT_TRUE(CBaseChart_makeChart2(chart, 0, &data, &len));
    EXPECT_EQ(std::string(data + 1, 3), "PNG");
    CBaseChart_destroy(chart);
}
