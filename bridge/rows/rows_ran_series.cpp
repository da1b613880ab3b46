// Script rows of RanSeries. Each array result is kept by the series, so a
// call without a result handle still adds one.
#include "bridge/method_registry.h"
#include "viewer/ran_series.h"

namespace ulm {

void registerRanSeriesRows() {
    addFunction("RanSeries.create", RanSeries::create);
    addMethod<RanSeries>("RanSeries.destroy", &RanSeries::destroy);
    addMethod<RanSeries>("RanSeries.getSeries", &RanSeries::getSeries);
    addMethod<RanSeries>("RanSeries.getSeries2", &RanSeries::getSeries2);
    addMethod<RanSeries>("RanSeries.getDateSeries", &RanSeries::getDateSeries);
}

}  // namespace ulm
