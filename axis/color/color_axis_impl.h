// ColorAxisImpl: a colour axis holding a complete axis in colour-scale mode.
// Every Axis operation forwards to it (ForwardingAxis) but destroy, the
// width, length and alignment setters (they drop the cached rectangle),
// setDataRange (which also builds the colour scale) and paint (which adds
// the box and the bar).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "axis/color_axis.h"
#include "axis/color/color_scale.h"
#include "axis/color/color_scale_axis.h"
#include "axis/color/forwarding_axis.h"

class ColorAxisImpl final : public ColorAxis, public ForwardingAxis {
public:
    static constexpr int32_t kUnset = int32_t(0xff000001);
    // The dynamic colour that paints the bar.
    class ZColor;

    ColorAxisImpl(BaseChart* owner, DrawArea* canvas, ulm::ValueFormatter* formatter);
    ~ColorAxisImpl() override;
    void destroy() override;

    // ColorAxis.
    void setColorGradient(bool continuous, IntArray colors, int belowColor, int aboveColor) override;
    void setAxisPos(int x, int y, int alignment) override;
    void setLevels(int levels) override { this->levels = levels; }
    void setCompactAxis(bool compact) override { compactAxis = compact; }
    void setAxisBorder(int edgeColor, int raisedEffect) override;
    void setBoundingBox(int bgColor, int edgeColor, int raisedEffect) override;
    void setBoxMargin2(int left, int right, int top, int bottom) override;
    void setBoxMargin(int margin) override { setBoxMargin2(margin, margin, margin, margin); }
    void setRoundedCorners(int r1, int r2, int r3, int r4) override;
    int getBoxWidth() override;
    int getBoxHeight() override;
    int getColor(double value) const override;
    void getColors(IntArray out, DoubleArray values, int count, bool columnMajor) const override;
    DoubleArray getColorStops() const override;
    bool hasExtraLevels() const override;

    // The overridden Axis operations.
    void setWidth(int width) override;
    void setLength(int length) override;
    void setAlignment(int alignment) override;
    void setDataRange(double min, double max) override;
    void paint(DrawArea* d) override;

    // Read-only views for tests.
    const ColorScale* getColorScale() const { return colorScale.get(); }
    const ColorScaleAxis& getInnerAxis() const { return axis; }

private:
    struct Margins {
        int64_t left = 0, right = 0, top = 0, bottom = 0;
    };
    struct BoxGeometry {
        int64_t width = 0, height = 0;
        int64_t originX = 0, originY = 0;
    };
    // The axis rectangle around its origin; empty before any data.
    bool axisRect(AxisExtent& rect);
    void dropRect() { rectCached = false; }
    Margins margins(const AxisExtent* rect);
    BoxGeometry boxGeometry();
    bool horizontal() const { return !axis.isVertical(); }

    ColorScaleAxis axis;
    // The bar's brushes live with the canvas and may outlive this axis; they
    // reach it through this cell, which the destructor clears.
    std::shared_ptr<ColorAxisImpl*> self;
    std::unique_ptr<ColorScale> colorScale;
    std::vector<int32_t> gradientColors;
    int32_t aboveColor = -1, belowColor = -1;
    bool continuous = false;
    int32_t posX = kUnset, posY = kUnset, posAlignment = 7;
    int32_t marginLeft = kUnset, marginRight = kUnset, marginTop = kUnset, marginBottom = kUnset;
    int32_t cornerRadius[4] = {-1, -1, -1, -1};
    bool hasBox = false;
    int32_t boxEdgeColor = int32_t(0xffff0001), boxBgColor = int32_t(0xff000000), boxRaisedEffect = 0;
    int32_t barEdgeColor = int32_t(0xff000000), barRaisedEffect = 0;
    bool hasData = false;
    bool rectCached = false;
    AxisExtent cachedRect;
    int32_t levels = 16;
    bool compactAxis = false;
};
