// The high-low-open-close layer: data sets 0 to 3 are high, low, open and
// close; an item is the high-low line with the open and close ticks.
#pragma once

#include "xy/box/base_box_layer_impl.h"
#include "xy/hloc_layer.h"

class HLOCLayerImpl : public HLOCLayer, public BaseBoxLayerImpl {
public:
    void destroy() override { delete this; }
    void setColorMethod(int colorMethod, int riseColor, int fallColor, double leadValue) override;

    void prepare() override;
    std::string getDefaultImageMapQuery() override;
    std::string getDefaultLabelFormat() override;
    void substituteField(ulm::LabelTemplate* t, const char* field, int dataSet, int i,
                         double value) override;
    void drawItem(ItemCanvas& canvas, int i, int xPixel) override;

private:
    // The close before index i: the last one present, else the lead value.
    double previousClose(int i);

    int colorMethod_ = 0;
    double leadValue_ = -1.7e308;
    int riseColor_ = 0, fallColor_ = 0;
    // Carried forward as items are drawn in order, so a long series is
    // scanned once.
    int scannedUpTo_ = 0;
    double carriedClose_ = -1.7e308;
};
