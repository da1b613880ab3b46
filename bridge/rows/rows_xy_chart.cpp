// Script rows of XYChart. The layer factories join as their layer types
// land.
#include "bridge/method_registry.h"
#include "axis/axis.h"
#include "xy/area_layer.h"
#include "chart/line_obj.h"
#include "xy/bar_layer.h"
#include "xy/box_whisker_layer.h"
#include "xy/candle_stick_layer.h"
#include "xy/contour_layer.h"
#include "xy/hloc_layer.h"
#include "xy/inter_line_layer.h"
#include "xy/layer.h"
#include "xy/line_layer.h"
#include "xy/plot_area.h"
#include "xy/trend_layer.h"
#include "xy/spline_layer.h"
#include "xy/step_line_layer.h"
#include "xy/vector_layer.h"
#include "xy/xy_chart.h"

namespace ulm {

// Each row ties one script name to one member of XYChart. The quoted text is the whole key: lookUp
// compares it byte for byte with the method name in argv[0], so a slip in spelling or case
// compiles here and shows up only as "unknown method" at run time. A name with no row of its own,
// such as "XYChart.setSize", is cut at its first dot into "XYChart" and "setSize", and the second
// part is then looked for under the class's bases. Operations inherited from BaseChart therefore
// need no row here.
void registerXYChartRows() {
    // A static function has no object to be called on, so it goes in through addFunction; the
    // other rows use addMethod with XYChart as the class of the object.
    addFunction("XYChart.create", XYChart::create);
    // With only the class given, the signature is deduced from the member pointer. That works as
    // long as the member has a single overload; adding a second one stops this row from compiling
    // until its signature is written out.
    addMethod<XYChart>("XYChart.yAxis", &XYChart::yAxis);
    addMethod<XYChart>("XYChart.yAxis2", &XYChart::yAxis2);
    addMethod<XYChart>("XYChart.syncYAxis", &XYChart::syncYAxis);
    addMethod<XYChart>("XYChart.setYAxisOnRight", &XYChart::setYAxisOnRight);
    addMethod<XYChart>("XYChart.xAxis", &XYChart::xAxis);
    addMethod<XYChart>("XYChart.xAxis2", &XYChart::xAxis2);
    addMethod<XYChart>("XYChart.setPlotArea", &XYChart::setPlotArea);
    addMethod<XYChart>("XYChart.setClipping", &XYChart::setClipping);
    // The written signature selects the member with exactly these parameters, so the address stays
    // unambiguous even when the name is overloaded. It must follow the declaration in XYChart when
    // that changes.
    addMethod<XYChart, BarLayer*(DoubleArray, int, const char*, int)>("XYChart.addBarLayer", &XYChart::addBarLayer);
    addMethod<XYChart>("XYChart.addBarLayer2", &XYChart::addBarLayer2);
    // This form takes its three arrays as bridge array types, DoubleArray, IntArray and
    // StringArray, each of which has its own type text for error messages.
    addMethod<XYChart, BarLayer*(DoubleArray, IntArray, StringArray, int)>("XYChart.addBarLayer3",
                                                                          &XYChart::addBarLayer3);
    addMethod<XYChart, LineLayer*(DoubleArray, int, const char*, int)>("XYChart.addLineLayer",
                                                                       &XYChart::addLineLayer);
    addMethod<XYChart>("XYChart.addLineLayer2", &XYChart::addLineLayer2);
    // Four DoubleArray parameters of the same type follow each other, so a script that swaps two
    // of them gets no type error.
    addMethod<XYChart, HLOCLayer*(DoubleArray, DoubleArray, DoubleArray, DoubleArray, int)>(
        "XYChart.addHLOCLayer", &XYChart::addHLOCLayer);
    addMethod<XYChart>("XYChart.addHLOCLayer2", &XYChart::addHLOCLayer2);
    addMethod<XYChart>("XYChart.addHLOCLayer3", &XYChart::addHLOCLayer3);
    addMethod<XYChart>("XYChart.swapXY", &XYChart::swapXY);
    addMethod<XYChart>("XYChart.addScatterLayer", &XYChart::addScatterLayer);
    addMethod<XYChart>("XYChart.addCandleStickLayer", &XYChart::addCandleStickLayer);
    addMethod<XYChart>("XYChart.addInterLineLayer", &XYChart::addInterLineLayer);
    addMethod<XYChart>("XYChart.addTrendLayer", &XYChart::addTrendLayer);
    addMethod<XYChart>("XYChart.addTrendLayer2", &XYChart::addTrendLayer2);
    addMethod<XYChart>("XYChart.addSplineLayer", &XYChart::addSplineLayer);
    addMethod<XYChart>("XYChart.addStepLineLayer", &XYChart::addStepLineLayer);
    addMethod<XYChart>("XYChart.addBoxWhiskerLayer", &XYChart::addBoxWhiskerLayer);
    addMethod<XYChart>("XYChart.setXAxisOnTop", &XYChart::setXAxisOnTop);
    addMethod<XYChart>("XYChart.addAxis", &XYChart::addAxis);
    addMethod<XYChart>("XYChart.setAxisAtOrigin", &XYChart::setAxisAtOrigin);
    addMethod<XYChart>("XYChart.setTrimData", &XYChart::setTrimData);
    addMethod<XYChart>("XYChart.addBoxWhiskerLayer2", &XYChart::addBoxWhiskerLayer2);
    addMethod<XYChart>("XYChart.addBoxLayer", &XYChart::addBoxLayer);
    addMethod<XYChart>("XYChart.addVectorLayer", &XYChart::addVectorLayer);
    addMethod<XYChart>("XYChart.getXCoor", &XYChart::getXCoor);
    addMethod<XYChart>("XYChart.getYCoor", &XYChart::getYCoor);
    addMethod<XYChart>("XYChart.xZoneColor", &XYChart::xZoneColor);
    addMethod<XYChart>("XYChart.yZoneColor", &XYChart::yZoneColor);
    addMethod<XYChart>("XYChart.getPlotArea", &XYChart::getPlotArea);
    addMethod<XYChart>("XYChart.addContourLayer", &XYChart::addContourLayer);
    addMethod<XYChart>("XYChart.layoutAxes", &XYChart::layoutAxes);
    addMethod<XYChart>("XYChart.packPlotArea", &XYChart::packPlotArea);
    addMethod<XYChart>("XYChart.getXValue", &XYChart::getXValue);
    addMethod<XYChart>("XYChart.getYValue", &XYChart::getYValue);
    addMethod<XYChart>("XYChart.getLayer", &XYChart::getLayer);
    addMethod<XYChart>("XYChart.getLayerByZ", &XYChart::getLayerByZ);
    addMethod<XYChart>("XYChart.getLayerCount", &XYChart::getLayerCount);
    addMethod<XYChart>("XYChart.getNearestXValue", &XYChart::getNearestXValue);
    // The position of a row does not affect lookup, since the method table is a map ordered by
    // name.
    addMethod<XYChart, AreaLayer*(DoubleArray, int, const char*, int)>("XYChart.addAreaLayer",
                                                                       &XYChart::addAreaLayer);
    addMethod<XYChart>("XYChart.addAreaLayer2", &XYChart::addAreaLayer2);
}

}  // namespace ulm
