// The candlestick layer: data sets 0 to 3 are high, low, open and close; an
// item is a wick from high to low and a body from open to close, filled in
// data set 0's colour when rising and data set 1's when falling.
#pragma once

#include "xy/box/base_box_layer_impl.h"
#include "xy/candle_stick_layer.h"

class CandleStickLayerImpl : public CandleStickLayer, public BaseBoxLayerImpl {
public:
    void destroy() override { delete this; }

    std::string getDefaultImageMapQuery() override;
    std::string getDefaultLabelFormat() override;
    void substituteField(ulm::LabelTemplate* t, const char* field, int dataSet, int i,
                         double value) override;
    void drawItem(ItemCanvas& canvas, int i, int xPixel) override;
};
