// The linear meter: the bar-gauge geometry behind the meter's type hooks,
// its rail and its zones.
#pragma once

#include <cstdint>

#include "meter/base/base_meter_impl.h"
#include "meter/linear_meter.h"

class LinearMeterImpl : public LinearMeter, public BaseMeterImpl {
public:
    // Tick lengths that follow the body: the whole thickness, 60 % and 30 %
    // of it, from the scale edge inwards.
    static constexpr int kAutoMajor = 0x7fff, kAutoMinor = 0x7ffe, kAutoMicro = 0x7ffd;

    LinearMeterImpl();

    void setMeter(int leftX, int topY, int width, int height, int axisPos, bool isReversed) override;
    void setRail(int railColor, int railWidth, int railOffset) override;
    TextBox* addZone(double startValue, double endValue, int color, const char* label) override;

    MeterPointerImpl* createPointer(double value, int fillColor, int edgeColor) override;
    // Pixels, unrounded and unclamped.
    double valueToCoor(double value) const override;
    void paintMeterAxis(DrawArea* d, int axisColor, int axisWidth) override;
    void paintMeterTick(DrawArea* d, double value, int length, int width, int color) override;
    void paintMeterLabel(DrawArea* d, TextBoxImpl* label, double value) override;

    // A tick length in pixels, the automatic codes worked out from the
    // body's thickness (64 bits: a thickness of hundreds of millions times
    // 6 does not fit an int).
    int64_t resolveTickLength(int length) const;

    // The scale side as drawn: 2, 8, 6, or 4 for every other code.
    int side() const;
    bool isHorizontal() const { return side() == 2 || side() == 8; }
    int leftX() const { return x_; }
    int topY() const { return y_; }
    int width() const { return w_; }
    int height() const { return h_; }
    int railOffset() const { return railOffset_; }

private:
    int x_ = 0, y_ = 0, w_ = 0, h_ = 0;
    int axisPos_ = 0;
    bool reversed_ = false;
    int railOffset_ = 6;
    int railColor_ = int(0xffff0001u);
    int railWidth_ = 2;
};
