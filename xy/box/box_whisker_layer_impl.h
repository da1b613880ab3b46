// The box-whisker layer: data sets 0 to 4 are box top, box bottom, maximum,
// minimum and median; every data set from 2 on is drawn as a mark across
// the box. Colours come from the data sets or, once setBoxColors is called,
// from one colour per item with one legend entry per named item.
#pragma once

#include <string>
#include <vector>

#include "xy/box/base_box_layer_impl.h"
#include "xy/box_whisker_layer.h"

class BoxWhiskerLayerImpl : public BoxWhiskerLayer, public BaseBoxLayerImpl {
public:
    void destroy() override { delete this; }
    void setBoxColors(IntArray colors, StringArray names) override;
    void setBoxColor(int item, int color) override;
    void setWhiskerBrightness(double brightness) override { whiskerBrightness_ = brightness; }

    const char* getLegendIcon(int i) override;
    void prepare() override;
    std::string getDefaultImageMapQuery() override;
    std::string getDefaultLabelFormat() override { return "{value}"; }
    void substituteField(ulm::LabelTemplate* t, const char* field, int dataSet, int i,
                         double value) override;
    void drawItem(ItemCanvas& canvas, int i, int xPixel) override;

    // The box colour of item i: its own, else data set 0's.
    int itemColor(int i) const;
    // A legend key text of item i: the format filled with its name and
    // values.
    std::string itemLegendText(int i, const char* format, int escapeFlags);

protected:
    void addLegendEntries() override;

private:
    bool itemColorMode_ = false;
    std::vector<int> boxColors_;
    std::vector<std::string> boxNames_;
    double whiskerBrightness_ = 0.5;
    std::vector<std::string> iconMarkups_;
};
