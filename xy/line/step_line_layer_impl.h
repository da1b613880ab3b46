// The step-line layer: a line layer whose lines step between the points,
// with image-map areas over each point's step.
#pragma once

#include "xy/line/line_layer_impl.h"
#include "xy/step_line_layer.h"

class StepLineLayerImpl : public StepLineLayer, public LineLayerImpl {
public:
    void destroy() override { delete this; }
    void setAlignment(int alignment) override { alignment_ = alignment; }

    MultiLine* createLine() override;
    void finishLine(int dx, int dy, MultiLine* line) override;
    std::vector<int32_t> getLineHotSpot(double prevMidX, double prevMidY, double x, double y, double nextMidX,
                                        double nextMidY) override;

    int alignment() const { return alignment_; }

private:
    int alignment_ = 4;
};
