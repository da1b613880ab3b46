// Script rows of BaseChart.
#include "bridge/method_registry.h"
#include "chart/base_chart.h"
#include "chart/legend_box.h"
#include "chart/line.h"
#include "chart/pwml_table.h"
#include "chart/text_box.h"
#include "graphics/draw_area.h"

namespace ulm {

// Opens the operations shared by charts to scripts: each row ties a "BaseChart." name to a
// BaseChart member, from page setup and colours through layout to output. No row here creates a
// chart, so every one of these names needs an existing object to act on, and destroy must be the
// last used on it. Where a row spells out a function type, that type settles which signature
// scripts get. The type must match the declaration in BaseChart exactly, return type included, or
// the row does not compile.
void registerBaseChartRows() {
    addMethod<BaseChart>("BaseChart.destroy", &BaseChart::destroy);
    addMethod<BaseChart>("BaseChart.setSize", &BaseChart::setSize);
    addMethod<BaseChart>("BaseChart.setBorder", &BaseChart::setBorder);
    addMethod<BaseChart>("BaseChart.setBackground", &BaseChart::setBackground);
    addMethod<BaseChart>("BaseChart.setWallpaper", &BaseChart::setWallpaper);
    addMethod<BaseChart>("BaseChart.setBgImage", &BaseChart::setBgImage);
    // addTitle and addTitle2 are different members with a row each. The digit is part of the name
    // on both the script side and the C++ side, so neither can stand in for the other.
    addMethod<BaseChart>("BaseChart.addTitle", &BaseChart::addTitle);
    addMethod<BaseChart>("BaseChart.addTitle2", &BaseChart::addTitle2);
    addMethod<BaseChart>("BaseChart.addLegend", &BaseChart::addLegend);
    addMethod<BaseChart>("BaseChart.getLegend", &BaseChart::getLegend);
    addMethod<BaseChart>("BaseChart.getDrawArea", &BaseChart::getDrawArea);
    addMethod<BaseChart>("BaseChart.addText", &BaseChart::addText);
    addMethod<BaseChart>("BaseChart.addLine", &BaseChart::addLine);
    addMethod<BaseChart>("BaseChart.addTable", &BaseChart::addTable);
    addMethod<BaseChart>("BaseChart.setColor", &BaseChart::setColor);
    // Selects the form that takes the whole list as a single IntArray, so the script passes one
    // array and no separate count.
    addMethod<BaseChart, void(IntArray)>("BaseChart.setColors", &BaseChart::setColors);
    // Here an int comes before the array. With setColors a script passes only the array, with
    // setColors2 the int and then the array; swapping the two types between these rows would fail
    // to compile unless such overloads existed.
    addMethod<BaseChart, void(int, IntArray)>("BaseChart.setColors2", &BaseChart::setColors2);
    addMethod<BaseChart>("BaseChart.getColor", &BaseChart::getColor);
    addMethod<BaseChart>("BaseChart.layout", &BaseChart::layout);
    addMethod<BaseChart>("BaseChart.makeChart", &BaseChart::makeChart);
    // Picks the makeChart2 that takes one int and returns its output as a MemBlock value.
    // makeChart and makeChart3 are separate members, so their types are deduced.
    addMethod<BaseChart, MemBlock(int)>("BaseChart.makeChart2", &BaseChart::makeChart2);
    addMethod<BaseChart>("BaseChart.makeChart3", &BaseChart::makeChart3);
    addMethod<BaseChart>("BaseChart.getHTMLImageMap", &BaseChart::getHTMLImageMap);
    addMethod<BaseChart>("BaseChart.setTransparentColor", &BaseChart::setTransparentColor);
    addMethod<BaseChart>("BaseChart.dashLineColor", &BaseChart::dashLineColor);
    // Fixes the form with an array followed by three ints and an int result: a script call has
    // four arguments, the first of them the array. patternColor2 is a member of its own and is
    // bound without a type.
    addMethod<BaseChart, int(IntArray, int, int, int)>("BaseChart.patternColor", &BaseChart::patternColor);
    addMethod<BaseChart>("BaseChart.patternColor2", &BaseChart::patternColor2);
    addMethod<BaseChart>("BaseChart.gradientColor", &BaseChart::gradientColor);
    addMethod<BaseChart>("BaseChart.gradientColor2", &BaseChart::gradientColor2);
    addMethod<BaseChart>("BaseChart.halfColor", &BaseChart::halfColor);
    addMethod<BaseChart>("BaseChart.autoColor", &BaseChart::autoColor);
    addMethod<BaseChart>("BaseChart.setSearchPath", &BaseChart::setSearchPath);
    addMethod<BaseChart>("BaseChart.setDefaultFonts", &BaseChart::setDefaultFonts);
    addMethod<BaseChart>("BaseChart.setFontTable", &BaseChart::setFontTable);
    addMethod<BaseChart>("BaseChart.setNumberFormat", &BaseChart::setNumberFormat);
    addMethod<BaseChart>("BaseChart.setMonthNames", &BaseChart::setMonthNames);
    addMethod<BaseChart>("BaseChart.setWeekDayNames", &BaseChart::setWeekDayNames);
    addMethod<BaseChart>("BaseChart.setAMPM", &BaseChart::setAMPM);
    addMethod<BaseChart>("BaseChart.setAntiAlias", &BaseChart::setAntiAlias);
    // Sits apart from addLegend, but the place of a row does not tie it to its neighbours; the
    // name text alone says what scripts call.
    addMethod<BaseChart>("BaseChart.addLegend2", &BaseChart::addLegend2);
    addMethod<BaseChart>("BaseChart.addExtraField", &BaseChart::addExtraField);
    addMethod<BaseChart>("BaseChart.addExtraField2", &BaseChart::addExtraField2);
    addMethod<BaseChart>("BaseChart.formatValue", &BaseChart::formatValue);
    addMethod<BaseChart>("BaseChart.layoutLegend", &BaseChart::layoutLegend);
    addMethod<BaseChart>("BaseChart.setRoundedFrame", &BaseChart::setRoundedFrame);
    addMethod<BaseChart>("BaseChart.linearGradientColor", &BaseChart::linearGradientColor);
    addMethod<BaseChart>("BaseChart.linearGradientColor2", &BaseChart::linearGradientColor2);
    addMethod<BaseChart>("BaseChart.radialGradientColor", &BaseChart::radialGradientColor);
    addMethod<BaseChart>("BaseChart.radialGradientColor2", &BaseChart::radialGradientColor2);
    addMethod<BaseChart>("BaseChart.getChartMetrics", &BaseChart::getChartMetrics);
    addMethod<BaseChart>("BaseChart.enableVectorOutput", &BaseChart::enableVectorOutput);
    addMethod<BaseChart>("BaseChart.getWidth", &BaseChart::getWidth);
    addMethod<BaseChart>("BaseChart.getHeight", &BaseChart::getHeight);
    addMethod<BaseChart>("BaseChart.setDropShadow", &BaseChart::setDropShadow);
    // DrawArea has a row for adjustBrightness as well. Each row binds its own class's member, so a
    // change to one signature does not carry over to the other.
    addMethod<BaseChart>("BaseChart.adjustBrightness", &BaseChart::adjustBrightness);
    addMethod<BaseChart>("BaseChart.getAbsOffsetX", &BaseChart::getAbsOffsetX);
    addMethod<BaseChart>("BaseChart.getAbsOffsetY", &BaseChart::getAbsOffsetY);
    addMethod<BaseChart>("BaseChart.initDynamicLayer", &BaseChart::initDynamicLayer);
    addMethod<BaseChart>("BaseChart.removeDynamicLayer", &BaseChart::removeDynamicLayer);
    addMethod<BaseChart>("BaseChart.getJsChartModel", &BaseChart::getJsChartModel);
}

}  // namespace ulm
