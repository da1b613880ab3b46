// CTrendLayer_* functions and the TrendLayer2Layer cast.
#include "api/c_guard.h"
#include "chart/line_obj.h"
#include "plotwr.h"
#include "xy/trend_layer.h"

// A virtual base: the conversion moves the pointer; null stays null.
PLOTWR_API Layer* TrendLayer2Layer(TrendLayer* l) { return l; }
PLOTWR_API void CTrendLayer_setRegressionType(TrendLayer* l, int type) {
    if (!l) return;
    l->setRegressionType(type);
}
// Fill color, edge color and line width come first for the upper side, then again for the lower
// side. CTrendLayer_addPredictionBand uses the same order, and since the six are ints a swapped
// pair would still compile.
PLOTWR_API void CTrendLayer_addConfidenceBand(TrendLayer* l, double level, int upperFillColor, int upperEdgeColor,
                                              int upperLineWidth, int lowerFillColor, int lowerEdgeColor,
                                              int lowerLineWidth) {
    if (!l) return;
    PLOTWR_GUARD_VOID(l->addConfidenceBand(level, upperFillColor, upperEdgeColor, upperLineWidth, lowerFillColor,
                                           lowerEdgeColor, lowerLineWidth));
}
PLOTWR_API void CTrendLayer_addPredictionBand(TrendLayer* l, double level, int upperFillColor, int upperEdgeColor,
                                              int upperLineWidth, int lowerFillColor, int lowerEdgeColor,
                                              int lowerLineWidth) {
    if (!l) return;
    PLOTWR_GUARD_VOID(l->addPredictionBand(level, upperFillColor, upperEdgeColor, upperLineWidth, lowerFillColor,
                                           lowerEdgeColor, lowerLineWidth));
}
// Two failure values are possible: a null layer gives 0.0, because {} for a double is zero, while
// a caught exception gives NoValue. A result of 0 can also be a real coefficient, so it does not
// prove failure. The slope, intercept, correlation and error getters follow the same rule.
PLOTWR_API double CTrendLayer_getCoefficient(TrendLayer* l, int i) {
    if (!l) return {};
    // The index is not range checked here; if the method throws for a bad one, the caller gets
    // NoValue.
    return PLOTWR_GUARD(NoValue, l->getCoefficient(i));
}
PLOTWR_API double CTrendLayer_getSlope(TrendLayer* l) {
    if (!l) return {};
    return PLOTWR_GUARD(NoValue, l->getSlope());
}
PLOTWR_API double CTrendLayer_getIntercept(TrendLayer* l) {
    if (!l) return {};
    return PLOTWR_GUARD(NoValue, l->getIntercept());
}
PLOTWR_API double CTrendLayer_getCorrelation(TrendLayer* l) {
    if (!l) return {};
    return PLOTWR_GUARD(NoValue, l->getCorrelation());
}
PLOTWR_API double CTrendLayer_getStdError(TrendLayer* l) {
    if (!l) return {};
    return PLOTWR_GUARD(NoValue, l->getStdError());
}
PLOTWR_API void CTrendLayer_setImageMapWidth(TrendLayer* l, int width) {
    if (!l) return;
    l->setImageMapWidth(width);
}
// This runs without a guard, so the method must not throw. The line it returns has the type that
// CXYChart_addInterLineLayer takes.
PLOTWR_API LineObj* CTrendLayer_getLine(TrendLayer* l) {
    if (!l) return {};
    return l->getLine();
}
