// The fill of the script tables, in its fixed order, and their teardown.
#include "bridge/method_registry.h"

#include <iterator>

#include "axis/angular_axis.h"
#include "axis/axis.h"
#include "axis/color_axis.h"
#include "axis/mark.h"
#include "chart/box.h"
#include "chart/legend_box.h"
#include "chart/line.h"
#include "chart/pwml_table.h"
#include "chart/multi_chart.h"
#include "core/arrays/array_math.h"
#include "core/runtime/startup_steps.h"
#include "graphics/draw_area.h"
#include "graphics/ttf_text.h"
#include "pie/pie_chart.h"
#include "pie/sector.h"
#include "meter/angular_meter.h"
#include "meter/base_meter.h"
#include "meter/linear_meter.h"
#include "meter/meter_pointer.h"
#include "polar/polar_area_layer.h"
#include "polar/polar_chart.h"
#include "polar/polar_line_layer.h"
#include "polar/polar_spline_area_layer.h"
#include "polar/polar_spline_line_layer.h"
#include "polar/polar_vector_layer.h"
#include "pyramid/pyramid_chart.h"
#include "xy/area_layer.h"
#include "xy/bar_layer.h"
#include "xy/box_whisker_layer.h"
#include "xy/candle_stick_layer.h"
#include "xy/contour_layer.h"
#include "xy/data_set.h"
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
#include "threed/surface_chart.h"
#include "threed/three_d_chart.h"
#include "threed/three_d_scatter_chart.h"

namespace ulm {

namespace {

// A dash in the rows column of a step: nothing registered until the next.
constexpr RegistrationStep kSteps[] = {
    {"TTFText", "const TTFText", [] { addCast<const TTFText, TTFText>(); }, {registerTTFTextRows}},
    {"DrawArea", "const DrawArea", [] { addCast<const DrawArea, DrawArea>(); },
     {registerDrawAreaRows, registerDrawObjRows}},
    {"Box", "DrawObj", [] { addCast<DrawObj, Box>(); }, {}},
    {"Box", "const Box", [] { addCast<const Box, Box>(); }, {registerBoxRows}},
    {"TextBox", "Box", [] { addCast<Box, TextBox>(); }, {registerTextBoxRows}},
    {"Line", "DrawObj", [] { addCast<DrawObj, Line>(); }, {registerLineRows}},
    {"PWMLTable", "DrawObj", [] { addCast<DrawObj, PWMLTable>(); }, {}},
    {"PWMLTable", "const PWMLTable", [] { addCast<const PWMLTable, PWMLTable>(); }, {registerPWMLTableRows}},
    {"LegendBox", "TextBox", [] { addCast<TextBox, LegendBox>(); }, {registerLegendBoxRows}},
    {"BaseChart", "const BaseChart", [] { addCast<const BaseChart, BaseChart>(); }, {registerBaseChartRows}},
    {"MultiChart", "BaseChart", [] { addCast<BaseChart, MultiChart>(); }, {registerMultiChartRows, registerSectorRows}},
    {"PieChart", "BaseChart", [] { addCast<BaseChart, PieChart>(); }, {registerPieChartRows}},
    {"Mark", "TextBox", [] { addCast<TextBox, Mark>(); }, {registerMarkRows}},
    {"Axis", "const Axis", [] { addCast<const Axis, Axis>(); }, {registerAxisRows}},
    {"AngularAxis", "const AngularAxis", [] { addCast<const AngularAxis, AngularAxis>(); }, {registerAngularAxisRows}},
    {"ColorAxis", "Axis", [] { addCast<Axis, ColorAxis>(); }, {}},
    {"ColorAxis", "const ColorAxis", [] { addCast<const ColorAxis, ColorAxis>(); }, {registerColorAxisRows}},
    {"DataSet", "const DataSet", [] { addCast<const DataSet, DataSet>(); }, {registerDataSetRows}},
    {"Layer", "const Layer", [] { addCast<const Layer, Layer>(); }, {registerLayerRows}},
    {"BarLayer", "Layer", [] { addCast<Layer, BarLayer>(); }, {registerBarLayerRows}},
    {"LineLayer", "Layer", [] { addCast<Layer, LineLayer>(); }, {registerLineLayerRows}},
    {"SplineLayer", "LineLayer", [] { addCast<LineLayer, SplineLayer>(); }, {registerSplineLayerRows}},
    {"StepLineLayer", "LineLayer", [] { addCast<LineLayer, StepLineLayer>(); }, {registerStepLineLayerRows}},
    // A second script name of LineLayer: an edge, no cast entry.
    {"ScatterLayer", "LineLayer", nullptr, {}},
    {"InterLineLayer", "Layer", [] { addCast<Layer, InterLineLayer>(); }, {registerInterLineLayerRows}},
    {"AreaLayer", "Layer", [] { addCast<Layer, AreaLayer>(); }, {registerAreaLayerRows}},
    {"BaseBoxLayer", "Layer", [] { addCast<Layer, BaseBoxLayer>(); }, {registerBaseBoxLayerRows}},
    {"HLOCLayer", "BaseBoxLayer", [] { addCast<BaseBoxLayer, HLOCLayer>(); }, {registerHLOCLayerRows}},
    {"CandleStickLayer", "BaseBoxLayer", [] { addCast<BaseBoxLayer, CandleStickLayer>(); }, {}},
    {"BoxWhiskerLayer", "BaseBoxLayer", [] { addCast<BaseBoxLayer, BoxWhiskerLayer>(); },
     {registerBoxWhiskerLayerRows}},
    {"TrendLayer", "Layer", [] { addCast<Layer, TrendLayer>(); }, {registerTrendLayerRows}},
    {"VectorLayer", "Layer", [] { addCast<Layer, VectorLayer>(); }, {registerVectorLayerRows}},
    {"ContourLayer", "Layer", [] { addCast<Layer, ContourLayer>(); }, {registerContourLayerRows}},
    {"PlotArea", "const PlotArea", [] { addCast<const PlotArea, PlotArea>(); }, {registerPlotAreaRows}},
    {"XYChart", "BaseChart", [] { addCast<BaseChart, XYChart>(); }, {}},
    {"XYChart", "const XYChart", [] { addCast<const XYChart, XYChart>(); }, {registerXYChartRows}},
    {"ThreeDChart", "BaseChart", [] { addCast<BaseChart, ThreeDChart>(); }, {registerThreeDChartRows}},
    {"SurfaceChart", "ThreeDChart", [] { addCast<ThreeDChart, SurfaceChart>(); }, {registerSurfaceChartRows}},
    {"ThreeDScatterChart", "ThreeDChart", [] { addCast<ThreeDChart, ThreeDScatterChart>(); },
     {registerThreeDScatterChartRows, registerThreeDScatterGroupRows, registerPolarLayerRows}},
    {"PolarAreaLayer", "PolarLayer", [] { addCast<PolarLayer, PolarAreaLayer>(); }, {}},
    {"PolarLineLayer", "PolarLayer", [] { addCast<PolarLayer, PolarLineLayer>(); }, {registerPolarLineLayerRows}},
    {"PolarSplineLineLayer", "PolarLineLayer", [] { addCast<PolarLineLayer, PolarSplineLineLayer>(); },
     {registerPolarSplineLineLayerRows}},
    {"PolarSplineAreaLayer", "PolarAreaLayer", [] { addCast<PolarAreaLayer, PolarSplineAreaLayer>(); },
     {registerPolarSplineAreaLayerRows}},
    {"PolarVectorLayer", "PolarLayer", [] { addCast<PolarLayer, PolarVectorLayer>(); },
     {registerPolarVectorLayerRows}},
    {"PolarChart", "BaseChart", [] { addCast<BaseChart, PolarChart>(); }, {}},
    {"PolarChart", "const PolarChart", [] { addCast<const PolarChart, PolarChart>(); },
     {registerPolarChartRows, registerPyramidLayerRows}},
    {"PyramidChart", "BaseChart", [] { addCast<BaseChart, PyramidChart>(); },
     {registerPyramidChartRows, registerFreeFunctionRows, registerRanTableRows, registerFinanceSimulatorRows,
      registerRanSeriesRows}},
    {"ArrayMath", "const ArrayMath", [] { addCast<const ArrayMath, ArrayMath>(); }, {registerArrayMathRows}},
    {"BaseMeter", "BaseChart", [] { addCast<BaseChart, BaseMeter>(); }, {}},
    {"BaseMeter", "const BaseMeter", [] { addCast<const BaseMeter, BaseMeter>(); }, {registerBaseMeterRows}},
    {"AngularMeter", "BaseMeter", [] { addCast<BaseMeter, AngularMeter>(); }, {}},
    {"AngularMeter", "const AngularMeter", [] { addCast<const AngularMeter, AngularMeter>(); },
     {registerAngularMeterRows}},
    {"LinearMeter", "BaseMeter", [] { addCast<BaseMeter, LinearMeter>(); }, {}},
    {"LinearMeter", "const LinearMeter", [] { addCast<const LinearMeter, LinearMeter>(); },
     {registerLinearMeterRows}},
    {"MeterPointer", "DrawObj", [] { addCast<DrawObj, MeterPointer>(); },
     {registerMeterPointerRows, registerWebChartViewerRows, registerImageMapHandlerRows}},
};

// Changing the number of steps fails to compile until this number is changed too, so a step cannot
// be dropped or added unnoticed; a changed order is not caught. The number counts edges, not
// classes: Box takes two steps, one to DrawObj and one to its read-only view, while ScatterLayer
// takes a step without bringing any rows.
static_assert(std::size(kSteps) == 55);

}  // namespace

// Hands out the static array itself, so the pointer stays valid for the whole run and nothing is
// to be freed. The array has no end mark: valid indexes run from 0 to count - 1.
const RegistrationStep* registrationSteps(size_t& count) {
    count = std::size(kSteps);
    return kSteps;
}

// Meant to run on empty tables. A second run without a teardown would replace each method row,
// because rows go in by insert_or_assign, but would add each cast entry again, because the cast
// table is a multimap. The tables are fetched inside the try block, so a failure there is
// swallowed like one in a step. Whatever is thrown ends the whole loop: later steps are not tried,
// and the step that failed may have its cast entry but lack its edge or some of its rows.
void buildScriptMethodTable() {
    // Loading never fails: a fill cut short by lack of memory leaves the rows
    // made so far, and runMethod answers the rest as unknown.
    try {
        ScriptTables& tables = scriptTables();
        // Array order matters in two ways. Cast entries with the same source type keep the order
        // they were added in, so Box leads to DrawObj before it leads to const Box. And if two row
        // blocks register the same name, the later one wins. A class with two steps gets its rows
        // in the second: the first Box step adds a cast entry and an edge only, the next adds
        // another of each and then calls registerBoxRows.
        for (const RegistrationStep& step : kSteps) {
            // Null for ScatterLayer, which is a script name without a C++ class of its own. Edges
            // are keyed by script names but cast entries by C++ type texts, so there is nothing to
            // convert for it, while its edge is still added below.
            if (step.addCastEntry) step.addCastEntry();
            tables.classes.emplace(step.derived, step.base);
            // A step has five slots, and those its initializer leaves out are null, so an empty
            // list calls nothing and a list of two skips the last three. The PyramidChart step
            // fills all five; a sixth block there needs a wider array in RegistrationStep or a
            // step of its own.
            for (void (*rows)() : step.rows)
                if (rows) rows();
        }
    } catch (...) {
    }
}

// Destroys the cast entries and the method proxies first, while their keys are still in place, and
// then empties the three tables. Between the two halves a name can still be found but holds a null
// pointer, so no script call may run during the teardown. Afterwards the tables are empty and
// could be filled again by buildScriptMethodTable.
void teardownScriptMethodTable() {
    ScriptTables& tables = scriptTables();
    for (auto& entry : tables.casts) entry.second.reset();
    for (auto& entry : tables.methods) entry.second.reset();
    tables.casts.clear();
    tables.methods.clear();
    tables.classes.clear();
}

}  // namespace ulm
