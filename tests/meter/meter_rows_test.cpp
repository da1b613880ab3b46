// An angular meter built through its script rows: the meter's own rows, the
// BaseMeter and BaseChart rows reached through its edges, its pointers and
// label style, and the handles that die with it.
#include <gtest/gtest.h>

#include "bridge/script_host.h"

using script_test::HostResult;
using script_test::HostValue;
using script_test::ScriptHost;

namespace {

// Integers, colours and flags travel as doubles too, so the rows have to convert them to their
// parameter types.
HostValue num(double d) { return HostValue::ofNumber(d); }
HostValue txt(const std::string& t) { return HostValue::ofText(t); }

// Reports a failed call without stopping the test, then returns r as it stands. Calls that are
// meant to be refused go through host.call directly, where false is the expected answer.
HostResult run(ScriptHost& host, const std::string& name, std::vector<HostValue> args) {
    HostResult r;
    EXPECT_TRUE(host.call(name, std::move(args), &r)) << name << ": " << host.error();
    return r;
}

}  // namespace

TEST(MeterRows, AngularMeterThroughTheBridge) {
    ScriptHost host;
    const std::string meter = host.handle("AngularMeter.create", {num(200), num(150), num(0xffffff), num(-1), num(0)});
    // Searching backwards from position 0 can match only at the start, so this tests the prefix
    // with the class name; the part after the @ is not compared. It is an ASSERT because the rows
    // below need a valid handle.
    ASSERT_EQ(meter.rfind("$$pointer$$class AngularMeter * __ptr64@", 0), 0u) << meter;

    run(host, "AngularMeter.setMeter", {txt(meter), num(100), num(120), num(80), num(-90), num(90)});
    // BaseMeter rows under the meter type's name and under their own.
    run(host, "AngularMeter.setScale", {txt(meter), num(0), num(100), num(25), num(0), num(0)});
    EXPECT_EQ(run(host, "BaseMeter.getTicks", {txt(meter)}).doubles, (std::vector<double>{0, 25, 50, 75, 100}));
    // An angular meter answers in degrees: on the arc from -90 to 90, the value 50 of 0 to 100
    // gives -90 + 0.5 * 180 = 0, and 100 gives 90.
    EXPECT_EQ(run(host, "BaseMeter.getCoor", {txt(meter), num(50)}).number, 0);
    EXPECT_EQ(run(host, "AngularMeter.getCoor", {txt(meter), num(100)}).number, 90);
    HostValue texts;
    texts.texts = {"lo", "-mid", "~hi"};
    // The name says LinearMeter, yet an angular handle is accepted because setScale2 is a row of
    // the shared base. A row of the linear meter's own, such as setRail, refuses that handle. The
    // three texts are spread over the scale and land at 0, 5 and 10.
    run(host, "LinearMeter.setScale2", {txt(meter), num(0), num(10), texts});
    EXPECT_EQ(run(host, "BaseMeter.getLabel", {txt(meter), num(5)}).text, "-mid");
    // There is no entry at 6, and the bridge reports the null separately, so a script can tell it
    // from an empty label.
    EXPECT_TRUE(run(host, "BaseMeter.getLabel", {txt(meter), num(6)}).textWasNull);
    run(host, "BaseMeter.setScale3", {txt(meter), num(-1), num(1), HostValue::ofDoubles({-1, 1}), txt("{value|1}")});
    // The format yields "-1.0", whose leading minus would read as the minor tick mark, so the
    // table stores it behind a backslash.
    EXPECT_EQ(run(host, "BaseMeter.getLabel", {txt(meter), num(-1)}).text, "\\-1.0");

    const std::string pointer = host.handle("BaseMeter.addPointer", {txt(meter), num(30), num(0xff0000), num(-1)});
    ASSERT_EQ(pointer.rfind("$$pointer$$class MeterPointer * __ptr64@", 0), 0u) << pointer;
    HostValue points;
    points.ints = {-10, 0, 10, 0, 0, 1000};
    run(host, "MeterPointer.setShape2", {txt(pointer), points, num(0.8), num(1.7e308)});
    run(host, "MeterPointer.setZOrder", {txt(pointer), num(100)});  // DrawObj's row
    EXPECT_FALSE(host.call("MeterPointer.destroy", {txt(pointer)})) << "pointers belong to the meter";

    const std::string style = host.handle("BaseMeter.setLabelStyle", {txt(meter), txt("bold"), num(12), num(0), num(0)});
    ASSERT_EQ(style.rfind("$$pointer$$class TextBox * __ptr64@", 0), 0u) << style;
    run(host, "TextBox.setFontColor", {txt(style), num(0x0000ff)});
    run(host, "AngularMeter.addZone2", {txt(meter), num(0), num(50), num(0x00ff00), num(-1)});
    run(host, "AngularMeter.addRing", {txt(meter), num(0), num(5), num(0x808080), num(-1)});
    run(host, "AngularMeter.addRingSector", {txt(meter), num(40), num(50), num(-30), num(30), num(0x8080ff), num(-1)});
    run(host, "AngularMeter.setCap", {txt(meter), num(6), num(0x333333), num(0)});

    const HostResult png = run(host, "AngularMeter.makeChart2", {txt(meter), num(0)});
    // The first byte of a PNG signature is 0x89, so the readable letters start at index 1.
    EXPECT_EQ(png.text.compare(1, 3, "PNG"), 0);
    EXPECT_EQ(run(host, "BaseMeter.getHTMLImageMap", {txt(meter), txt("x"), txt(""), txt(""), num(0), num(0)}).text,
              "");

    run(host, "AngularMeter.destroy", {txt(meter)});
    // The pointer and the label style belong to the meter, so destroying it has to invalidate
    // their handles as well. A script that kept one then gets a refused call instead of reaching a
    // deleted object.
    for (const std::string& dead : {meter, pointer, style})
        EXPECT_FALSE(host.call("DrawObj.setZOrder", {txt(dead), num(1)})) << "dead with the meter";
    // This row accepted the same handle before the destroy, so the refusal now comes from the
    // meter's end and not from a type mismatch.
    EXPECT_FALSE(host.call("BaseMeter.getCoor", {txt(meter), num(1)}));
}

TEST(MeterRows, MeterDestroyRowsTakeAnyChart) {
    ScriptHost host;
    const std::string xy = host.handle("XYChart.create", {num(100), num(100), num(0xffffff), num(-1), num(0)});
    run(host, "AngularMeter.destroy", {txt(xy)});
    EXPECT_FALSE(host.call("XYChart.getWidth", {txt(xy)}));
    const std::string meter = host.handle("AngularMeter.create", {num(100), num(100), num(0xffffff), num(-1), num(0)});
    run(host, "BaseMeter.destroy", {txt(meter)});
    EXPECT_FALSE(host.call("BaseMeter.getCoor", {txt(meter), num(1)}));
    // A BaseChart handle is not a meter.
    const std::string chart = host.handle("MultiChart.create", {num(100), num(100), num(0xffffff), num(-1), num(0)});
    // Destroying works for any chart, but getCoor needs a meter, so the handle's type is checked
    // here. The refusal leaves the chart alive, and the next row still has to release it.
    EXPECT_FALSE(host.call("BaseMeter.getCoor", {txt(chart), num(1)}));
    run(host, "BaseChart.destroy", {txt(chart)});
}

TEST(MeterRows, LinearMeterThroughTheBridge) {
    ScriptHost host;
    const std::string meter = host.handle("LinearMeter.create", {num(260), num(120), num(0xffffff), num(-1), num(0)});
    ASSERT_EQ(meter.rfind("$$pointer$$class LinearMeter * __ptr64@", 0), 0u) << meter;
    run(host, "LinearMeter.setMeter", {txt(meter), num(20), num(30), num(200), num(40), num(8), num(0)});
    run(host, "LinearMeter.setScale", {txt(meter), num(0), num(100), num(10), num(5), num(0)});
    // Side 8 is a horizontal scale, so the answer is an x position: 20 + 0.5 * 200 = 120.
    EXPECT_EQ(run(host, "BaseMeter.getCoor", {txt(meter), num(50)}).number, 120);
    run(host, "LinearMeter.setRail", {txt(meter), num(0x333333), num(2), num(6)});
    const std::string zone = host.handle("LinearMeter.addZone", {txt(meter), num(30), num(70), num(0xccffcc), txt("ok")});
    ASSERT_EQ(zone.rfind("$$pointer$$class TextBox * __ptr64@", 0), 0u) << zone;
    run(host, "TextBox.setFontColor", {txt(zone), num(0x006600)});
    const std::string pointer = host.handle("BaseMeter.addPointer", {txt(meter), num(40), num(0xff0000), num(-1)});
    run(host, "MeterPointer.setShape", {txt(pointer), num(1), num(0.9), num(1.7e308)});
    const HostResult png = run(host, "LinearMeter.makeChart2", {txt(meter), num(0)});
    EXPECT_EQ(png.text.compare(1, 3, "PNG"), 0);
    // An angular meter is no linear meter.
    const std::string dial = host.handle("AngularMeter.create", {num(100), num(100), num(0xffffff), num(-1), num(0)});
    EXPECT_FALSE(host.call("LinearMeter.setRail", {txt(dial), num(0), num(1), num(1)}));
    run(host, "AngularMeter.destroy", {txt(dial)});

    run(host, "LinearMeter.destroy", {txt(meter)});
    // The zone is handed out as a TextBox handle, but it too belongs to the meter and ends with
    // it.
    for (const std::string& dead : {meter, pointer, zone})
        EXPECT_FALSE(host.call("DrawObj.setZOrder", {txt(dead), num(1)})) << "dead with the meter";
}
