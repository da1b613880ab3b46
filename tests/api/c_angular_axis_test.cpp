// The CAngularAxis forwarders reach the angular axis operations.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "axis/polar/angular_axis_impl.h"
#include "core/text/value_formatter.h"
#include "plotwr.h"

namespace {

// Drives one angular axis through its C forwarders and checks the calls by what the axis then
// reports: ticks, labels, zones, label style and image map. Each new scale or label set replaces
// the ticks of the one before, so the checks depend on the order of the calls.
std::vector<double> ticksOf(const AngularAxis* a) {
    DoubleArray t = a->getTicks();
    return std::vector<double>(t.data, t.data + t.len);
}

}  // namespace

TEST(CAngularAxis, ForwardersReachTheAxis) {
    ulm::ValueFormatter formatter;
    AngularAxis* a = createAngularAxis(nullptr, nullptr, &formatter);
    auto* impl = dynamic_cast<AngularAxisImpl*>(a);
    TextBox* style = CAngularAxis_setLabelStyle(a, "", 12, 0x123456, 30);
    EXPECT_EQ(style, static_cast<const TextBox*>(&impl->getLabelStyle()));
    EXPECT_EQ(impl->getLabelStyle().getFontColor(), 0x123456);
    CAngularAxis_setLabelGap(a, 7);
    EXPECT_EQ(impl->getLabelGap(), 7);

    CAngularAxis_setLinearScale(a, 0, 360, 90, 0);
    // On a full circle 360 falls on 0, so it gets no tick of its own.
    EXPECT_EQ(ticksOf(a), (std::vector<double>{0, 90, 180, 270}));
    const char* names[] = {"a", "b", "c"};
    EXPECT_EQ(CAngularAxis_setLabels(a, names, 3), style);
    EXPECT_EQ(ticksOf(a), (std::vector<double>{0, 1, 2}));
    const double values[] = {4, 5};
    EXPECT_EQ(CAngularAxis_setLabels2(a, values, 2, "#{value}"), style);
    EXPECT_STREQ(a->getLabel(1), "#5");
    CAngularAxis_setLinearScale2(a, 0, 100, names, 2);
    // Two labels share the circle in steps of 100 / 2 = 50, since the end of the scale meets its
    // start.
    EXPECT_EQ(ticksOf(a), (std::vector<double>{0, 50}));
    CAngularAxis_addLabel(a, 75, "x");
    EXPECT_STREQ(a->getLabel(75), "x");

    CAngularAxis_addZone(a, 0, 10, 1, 2, 0xff0000, -1);
    CAngularAxis_addZone2(a, 20, 30, 0x00ff00, 0x0000ff);
    ASSERT_EQ(impl->getZones().size(), 2u);
    // An edge colour of -1 takes the fill colour.
    EXPECT_EQ(impl->getZones()[0].edgeColor, 0xff0000);
    // addZone2 passes no radii, and NoValue records that.
    EXPECT_EQ(impl->getZones()[1].innerRadius, NoValue);
    EXPECT_EQ(impl->getZones()[1].edgeColor, 0x0000ff);

    const std::string sectors = CAngularAxis_getAxisImageMap(a, 4, 10, "s.html", "", "", 0, 0);
    EXPECT_NE(sectors.find("s.html?value=12.5"), std::string::npos) << sectors;
    EXPECT_STREQ(CAngularAxis_getHTMLImageMap(a, "{disable}", "", "", 0, 0), "");
    a->destroy();
}
