// The inter-line layer: fills between two lines that other layers or axis
// marks own. It reads them at paint time only while they are alive: a line
// whose owner died first is dropped, never read.
#pragma once

#include "chart/line_obj.h"
#include "core/runtime/live_ref.h"
#include "xy/inter_line_layer.h"
#include "xy/layer/layer_impl.h"

class InterLineLayerImpl : public InterLineLayer, public LayerImpl {
public:
    InterLineLayerImpl(LineObj* line1, LineObj* line2, int color1, int color2);

    void destroy() override { delete this; }
    void setGapColor(int gapColor, int gapColor2) override;
    void paint() override;

    void addDataSetLegend2(int) override {}
    std::vector<int32_t> getHotSpot(int, int) override { return {}; }

private:
    ulm::LiveRef<LineObj> line1_, line2_;
    int colorAbove_, colorBelow_;
    int gapColorAbove_, gapColorBelow_;
};
