// MarkImpl: a mark of an axis. The mark is its own label box (a text box
// whose settings fall back through the text style chain) and its own line
// for fills between lines. Its axis owns it.
#pragma once

#include <cstdint>
#include <string>

#include "axis/mark.h"
#include "chart/line_obj.h"
#include "chart/text_box_impl2.h"

class Axis;

class MarkImpl : public Mark, public TextBoxImpl2, public LineObj {
public:
    static constexpr int kDefaultLineColor = int(0xffff0001u);

    MarkImpl(Axis* axis, DrawArea* canvas, double value);

    // Mark.
    void setValue(double value) override { value_ = value; }
    double getValue() const override { return value_; }
    void setMarkColor(int lineColor, int textColor, int tickColor) override;
    int getMarkColor() const override { return lineColor_; }
    void setLineWidth(int width) override { lineWidth_ = width; }
    int getLineWidth() const override { return lineWidth_; }
    void setDrawOnTop(bool onTop) override { drawOnTop_ = onTop; }
    LineObj* getLine() override { return this; }
    bool isVisible() const override;
    bool isInAxisRange() const override;
    bool isDrawOnTop() const override { return drawOnTop_; }

    // Text box parts that know about the axis.
    void setAlignment(int alignment) override;
    const char* getImageCoor(int offsetX, int offsetY) override;

    // LineObj: the mark line's pixel along the axis, the same at every step;
    // on a vertical axis measured from its top, as plot areas count y.
    double getYAt(double position) override;

    // What the axis painter reads.
    int getTickColor() const { return tickColor_; }
    // The label sits at the axis beside the tick labels (automatic text
    // alignment).
    bool isOnAxis() const { return onAxis_; }

private:
    Axis* axis_;  // borrowed: the axis owns the mark
    double value_;
    int32_t tickColor_ = kDefaultLineColor;
    int32_t lineColor_ = kDefaultLineColor;
    int32_t lineWidth_ = 1;
    bool drawOnTop_ = true;
    bool onAxis_ = true;
    std::string imageCoor_;
};

// Whether the mark shows a label: a text in a colour that is not transparent.
inline bool markHasLabel(const MarkImpl& m) {
    return m.getText()[0] != 0 && m.getFontColor() != int32_t(0xff000000);
}
