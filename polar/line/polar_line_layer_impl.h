// PolarLineLayerImpl: straight segments between consecutive valid points,
// and the segment closing the loop; segments that bridge missing values take
// the gap style.
#pragma once

#include "polar/layer/polar_layer_impl.h"
#include "polar/polar_line_layer.h"

class PolarLineLayerImpl : public virtual PolarLineLayer, public virtual PolarLayerImpl {
public:
    void setCloseLoop(bool closeLoop) override { closeLoop_ = closeLoop; }
    void setGapColor(int lineColor, int lineWidth) override {
        gapColor_ = lineColor;
        gapWidth_ = lineWidth;
    }

    bool getCloseLoop() const { return closeLoop_; }
    int getGapColor() const { return gapColor_; }
    int getGapWidth() const { return gapWidth_; }

protected:
    void paintData() override;
    // Whether the segment from valid point k to k + 1 skips a data index.
    bool bridgesGap(int k) const { return pointIndex(k + 1) != pointIndex(k) + 1; }
    // Whether the loop from the last valid point back to the first skips
    // none: the first is index 0 and the last the last of all values.
    bool closesWithoutGap() const;

    bool closeLoop_ = true;
    int gapColor_ = int(0xff000000u);
    int gapWidth_ = -1;
};
