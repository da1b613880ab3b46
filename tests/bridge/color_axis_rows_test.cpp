// Colour axes through the script bridge: their own rows, and the Axis rows
// reached under the ColorAxis name and through the cast to Axis.
#include <gtest/gtest.h>

#include "bridge/object_handle.h"
#include "bridge/script_host.h"
#include "bridge/type_text.h"
#include "bridge/script_class_names.h"
#include "axis/color_axis.h"

using script_test::HostResult;
using script_test::HostValue;
using script_test::ScriptHost;

TEST(ColorAxisRows, OwnRowsAndAxisRowsServeAColourAxis) {
    ScriptHost host;
    ColorAxis* axis = createColorAxis(nullptr, nullptr, nullptr);
    axis->setAlignment(4);
    char text[ulm::kHandleTextSize];
    ulm::formatObjectHandle(text, ulm::typeText<ColorAxis*>(), axis, axis);
    const HostValue self = HostValue::ofText(text);

    HostValue colours;
    colours.ints = {0xff0000, 0x0000ff};
    ASSERT_TRUE(host.call("ColorAxis.setColorGradient",
                          {self, HostValue::ofNumber(0), colours, HostValue::ofNumber(-1), HostValue::ofNumber(-1)}))
        << host.error();
    // An Axis row under the colour axis' own name, and the Axis name with
    // the colour axis' handle.
    ASSERT_TRUE(host.call("ColorAxis.setLinearScale", {self, HostValue::ofNumber(0), HostValue::ofNumber(10),
                                                       HostValue::ofNumber(5), HostValue::ofNumber(0)}))
        << host.error();
    ASSERT_TRUE(host.call("Axis.setLength", {self, HostValue::ofNumber(300)})) << host.error();
    EXPECT_EQ(axis->getLength(), 300);
    EXPECT_EQ(axis->getMaxValue(), 10);

    HostResult colour;
    ASSERT_TRUE(host.call("ColorAxis.getColor", {self, HostValue::ofNumber(2)}, &colour)) << host.error();
    EXPECT_EQ(int(colour.number), int(0xff000000u));
    axis->setDataRange(0, 10);
    ASSERT_TRUE(host.call("ColorAxis.getColor", {self, HostValue::ofNumber(2)}, &colour));
    EXPECT_EQ(colour.number, 0xff0000);
    ASSERT_TRUE(host.call("ColorAxis.getColor", {self, HostValue::ofNumber(7)}, &colour));
    EXPECT_EQ(colour.number, 0x0000ff);

    HostResult height;
    ASSERT_TRUE(host.call("ColorAxis.getBoxHeight", {self}, &height));
    EXPECT_EQ(height.number, 300);
    ASSERT_TRUE(host.call("ColorAxis.setBoxMargin", {self, HostValue::ofNumber(4)}));
    ASSERT_TRUE(host.call("ColorAxis.getBoxWidth", {self}, &height));
    EXPECT_EQ(height.number, axis->getBoxWidth());

    // An Axis handle is not a colour axis.
    Axis* plain = createAxis(nullptr, nullptr, nullptr);
    char plainText[ulm::kHandleTextSize];
    ulm::formatObjectHandle(plainText, ulm::typeText<Axis*>(), plain, plain);
    EXPECT_FALSE(host.call("ColorAxis.getColor", {HostValue::ofText(plainText), HostValue::ofNumber(2)}));
    EXPECT_EQ(host.error(),
              "Error converting object pointer to type class ColorAxis * __ptr64: the object handle (the first "
              "argument after the method name) is a class Axis * __ptr64");

    plain->destroy();
    axis->destroy();
    // A dead colour axis' handle is refused.
    EXPECT_FALSE(host.call("ColorAxis.getColor", {self, HostValue::ofNumber(2)}));
}
