// Script rows of TrendLayer.
#include "bridge/method_registry.h"
#include "chart/line_obj.h"
#include "xy/trend_layer.h"

namespace ulm {

// Binds the trend layer's settings, its bands and the getters for its regression results. The
// getters are registered beside setRegressionType, but registration computes nothing: values are
// asked for only when a script calls a row. setImageMapWidth and getLine also exist under
// "LineLayer.", as separate rows bound to that class.
void registerTrendLayerRows() {
    addMethod<TrendLayer>("TrendLayer.setImageMapWidth", &TrendLayer::setImageMapWidth);
    addMethod<TrendLayer>("TrendLayer.addConfidenceBand", &TrendLayer::addConfidenceBand);
    addMethod<TrendLayer>("TrendLayer.addPredictionBand", &TrendLayer::addPredictionBand);
    addMethod<TrendLayer>("TrendLayer.getSlope", &TrendLayer::getSlope);
    addMethod<TrendLayer>("TrendLayer.getIntercept", &TrendLayer::getIntercept);
    addMethod<TrendLayer>("TrendLayer.getCorrelation", &TrendLayer::getCorrelation);
    addMethod<TrendLayer>("TrendLayer.getStdError", &TrendLayer::getStdError);
    addMethod<TrendLayer>("TrendLayer.getLine", &TrendLayer::getLine);
    addMethod<TrendLayer>("TrendLayer.setRegressionType", &TrendLayer::setRegressionType);
    addMethod<TrendLayer>("TrendLayer.getCoefficient", &TrendLayer::getCoefficient);
}

}  // namespace ulm
