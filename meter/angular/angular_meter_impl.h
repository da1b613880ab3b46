// The angular meter: the dial geometry behind the meter's type hooks, the
// decorations it adds behind the scale, and the cap over the needles' pivot.
#pragma once

#include "meter/angular_meter.h"
#include "meter/base/base_meter_impl.h"

class AngularMeterImpl : public AngularMeter, public BaseMeterImpl {
public:
    AngularMeterImpl();

    void addRing(int startRadius, int endRadius, int fillColor, int edgeColor) override;
    void addRingSector(int startRadius, int endRadius, double a1, double a2, int fillColor,
                       int edgeColor) override;
    void setCap(int radius, int fillColor, int edgeColor) override;
    void setMeter(int cx, int cy, int radius, double startAngle, double endAngle) override;
    void addZone2(double startValue, double endValue, int fillColor, int edgeColor) override;
    void addZone(double startValue, double endValue, int startRadius, int endRadius, int fillColor,
                 int edgeColor) override;

    bool isFullCircle() const override;
    MeterPointerImpl* createPointer(double value, int fillColor, int edgeColor) override;
    // Degrees, unclamped: values outside the scale lie beyond the arc.
    double valueToCoor(double value) const override;
    void paintMeterAxis(DrawArea* d, int axisColor, int axisWidth) override;
    void paintMeterTick(DrawArea* d, double value, int length, int width, int color) override;
    void paintMeterLabel(DrawArea* d, TextBoxImpl* label, double value) override;

    int centerX() const { return cx_; }
    int centerY() const { return cy_; }
    int radius() const { return radius_; }
    double startAngle() const { return startAngle_; }
    double endAngle() const { return endAngle_; }

protected:
    // Appends the cap, then the shared paint sequence.
    void paintChart() override;

private:
    // Rings, ring sectors and zones paint in the first band, behind the
    // scale.
    void addBehindScale(DrawObj* obj);

    int cx_ = 0, cy_ = 0;
    int radius_ = 0;
    double startAngle_ = -90.0;
    double endAngle_ = 90.0;
    int capRadius_ = 3;
    int capFillColor_ = 0xdddddd;
    int capEdgeColor_ = 0x000000;
};
