// What an angular meter lays behind its scale (rings, ring sectors, value
// zones) and over its needles (the cap, a ring from the centre). Each reads
// the meter's centre, radius, angles and scale when it paints, so it follows
// later changes of the meter.
#pragma once

#include "chart/draw_obj.h"

class AngularMeterImpl;

class MeterRing : public DrawObj {
public:
    MeterRing(const AngularMeterImpl* meter, int startRadius, int endRadius, int fillColor, int edgeColor);
    void paint(DrawArea* d) override;

private:
    const AngularMeterImpl* meter_;
    int startRadius_, endRadius_;
    int fillColor_, edgeColor_;
};

class MeterRingSector : public DrawObj {
public:
    MeterRingSector(const AngularMeterImpl* meter, int startRadius, int endRadius, double a1, double a2,
                    int fillColor, int edgeColor);
    void paint(DrawArea* d) override;

private:
    const AngularMeterImpl* meter_;
    int startRadius_, endRadius_;
    double a1_, a2_;
    int fillColor_, edgeColor_;
};

class AngularMeterZone : public DrawObj {
public:
    AngularMeterZone(const AngularMeterImpl* meter, double startValue, double endValue, int startRadius,
                     int endRadius, int fillColor, int edgeColor);
    void paint(DrawArea* d) override;

private:
    const AngularMeterImpl* meter_;
    double startValue_, endValue_;
    int startRadius_, endRadius_;
    int fillColor_, edgeColor_;
};
