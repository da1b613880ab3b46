// The script method table: what the bridge can call, by script name. Filled
// once at load (the start-up step that builds the method table) by the steps of method_registry.cpp, in a
// fixed order; each step adds a class edge (derived to base, or X to
// "const X"), its cast entry, and then the rows of the classes it lists.
//
// How a class lands here (one file per class, one line per row):
//   1. bridge/rows/rows_<class>.cpp defines register<Class>Rows(), moved out of
//      rows_pending.cpp, with one line per row in the class's row order:
//          addMethod<DrawArea>("DrawArea.getWidth", &DrawArea::getWidth);
//          addMethod<DrawArea, void(int, int, int)>("DrawArea.pixel", &DrawArea::pixel);  // overload
//          addFunction("DrawArea.create", createDrawArea);                                  // factory
//      (an overloaded or const member names its function type:
//      int() const for a const getter).
//   2. In method_registry.cpp the class's steps get their cast entries,
//      [] { addCast<Base, Derived>(); } or [] { addCast<const X, X>(); },
//      with the class's interface header included there.
//   3. The row probe test (tests/bridge/row_probe_test.cpp) gets a recipe
//      for a live receiver of the class; the fixture already lists its rows.
#pragma once

#include "bridge/method_proxy.h"
#include "bridge/script_tables.h"
#include "bridge/script_class_names.h"

namespace ulm {

// A row calling a member of X that X declares itself. F is the member's
// function type; name it for an overloaded member.
template <class X, class F>
void addMethod(const char* name, F X::*member) {
    scriptTables().methods.insert_or_assign(name, std::make_unique<MethodProxyImpl<X, F>>(member));
}

// A row calling a function on its receiver that adapts the arguments.
template <class X, class R, class... A>
void addMethod(const char* name, R (*adapter)(X*, A...)) {
    scriptTables().methods.insert_or_assign(name, std::make_unique<AdaptedMethodProxyImpl<X, R (*)(X*, A...)>>(adapter));
}

// A row calling a function: a factory or a free function.
template <class F>
void addFunction(const char* name, F* function) {
    scriptTables().methods.insert_or_assign(name, std::make_unique<FuncProxyImpl<F>>(function));
}

// Row blocks, one per script class (free functions are one block).
void registerTTFTextRows();
void registerDrawAreaRows();
void registerDrawObjRows();
void registerBoxRows();
void registerTextBoxRows();
void registerLineRows();
void registerPWMLTableRows();
void registerLegendBoxRows();
void registerBaseChartRows();
void registerMultiChartRows();
void registerSectorRows();
void registerPieChartRows();
void registerMarkRows();
void registerAxisRows();
void registerAngularAxisRows();
void registerColorAxisRows();
void registerDataSetRows();
void registerLayerRows();
void registerBarLayerRows();
void registerLineLayerRows();
void registerSplineLayerRows();
void registerStepLineLayerRows();
void registerInterLineLayerRows();
void registerAreaLayerRows();
void registerBaseBoxLayerRows();
void registerHLOCLayerRows();
void registerBoxWhiskerLayerRows();
void registerTrendLayerRows();
void registerVectorLayerRows();
void registerContourLayerRows();
void registerPlotAreaRows();
void registerXYChartRows();
void registerThreeDChartRows();
void registerSurfaceChartRows();
void registerThreeDScatterChartRows();
void registerThreeDScatterGroupRows();
void registerPolarLayerRows();
void registerPolarLineLayerRows();
void registerPolarSplineLineLayerRows();
void registerPolarSplineAreaLayerRows();
void registerPolarVectorLayerRows();
void registerPolarChartRows();
void registerPyramidLayerRows();
void registerPyramidChartRows();
void registerFreeFunctionRows();
void registerRanTableRows();
void registerFinanceSimulatorRows();
void registerRanSeriesRows();
void registerArrayMathRows();
void registerBaseMeterRows();
void registerAngularMeterRows();
void registerLinearMeterRows();
void registerMeterPointerRows();
void registerWebChartViewerRows();
void registerImageMapHandlerRows();

// One step of the fill.
struct RegistrationStep {
    const char* derived;
    const char* base;              // "const X" for the read-only view
    void (*addCastEntry)();        // null while the class has not landed
    void (*rows[5])();             // row blocks registered after the edge
};

// The steps in their fixed order.
const RegistrationStep* registrationSteps(size_t& count);

}  // namespace ulm
