// The bar's dynamic colour: the colour of the value at each pixel along the
// bar. The SVG output reads the scale back through the DynamicGradient
// operations to write one gradient.
#pragma once

#include <memory>
#include <vector>

#include "axis/color/color_axis_impl.h"
#include "graphics/dynamic_gradient.h"

class ColorAxisImpl::ZColor final : public ulm::DynamicGradient {
public:
    // origin: x of a horizontal bar's start, y of a vertical one's.
    ZColor(std::shared_ptr<ColorAxisImpl*> axis, bool horizontal, int32_t origin)
        : axis_(std::move(axis)), horizontal_(horizontal), origin_(origin) {}

    int32_t getColor(int x, int y) override;
    DoubleArray getLevels() override;
    double getOffset(double value) override;
    double getValue(double offset) override;
    int32_t getValueColor(double value) override;
    bool isHorizontal() override { return horizontal_; }
    bool isContinuous() override;
    int32_t getOrigin() override { return origin_; }

private:
    // Null once the axis is gone: the brush then paints nothing.
    ColorAxisImpl* axis() const { return *axis_; }

    std::shared_ptr<ColorAxisImpl*> axis_;
    bool horizontal_;
    int32_t origin_;
    std::vector<double> levels_;
};
