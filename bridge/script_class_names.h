// The script name of every public interface class, the name its handles and
// messages carry ("class DrawArea * __ptr64"). Forward declarations suffice:
// a name costs nothing until a row or cast entry of its class is compiled.
#pragma once

#include "bridge/type_text.h"

#define PLOTWR_SCRIPT_CLASSES(X)                                                                                 \
    X(TTFText) X(DrawArea) X(DrawObj) X(Box) X(TextBox) X(Line) X(PWMLTable) X(LegendBox) X(BaseChart)           \
    X(MultiChart) X(Sector) X(PieChart) X(Mark) X(Axis) X(AngularAxis) X(ColorAxis) X(DataSet) X(Layer)            \
    X(BarLayer) X(LineLayer) X(SplineLayer) X(StepLineLayer) X(InterLineLayer) X(AreaLayer) X(BaseBoxLayer)        \
    X(HLOCLayer) X(CandleStickLayer) X(BoxWhiskerLayer) X(TrendLayer) X(VectorLayer) X(ContourLayer) X(PlotArea)   \
    X(XYChart) X(ThreeDChart) X(SurfaceChart) X(ThreeDScatterChart) X(ThreeDScatterGroup) X(PolarLayer)            \
    X(PolarAreaLayer) X(PolarLineLayer) X(PolarSplineLineLayer) X(PolarSplineAreaLayer) X(PolarVectorLayer)        \
    X(PolarChart) X(PyramidLayer) X(PyramidChart) X(RanTable) X(FinanceSimulator) X(RanSeries) X(ArrayMath)        \
    X(BaseMeter) X(AngularMeter) X(LinearMeter) X(MeterPointer) X(WebChartViewer) X(ImageMapHandler) X(LineObj)

#define PLOTWR_DECLARE_SCRIPT_CLASS(Name) class Name;
PLOTWR_SCRIPT_CLASSES(PLOTWR_DECLARE_SCRIPT_CLASS)
#undef PLOTWR_DECLARE_SCRIPT_CLASS

PLOTWR_SCRIPT_CLASSES(PLOTWR_SCRIPT_CLASS)

// Enumerations that travel as their number.
enum ScaleType : int;
enum SymbolType : int;
PLOTWR_SCRIPT_CLASS(ScaleType)
PLOTWR_SCRIPT_CLASS(SymbolType)
