// AngularAxis: the axis around a polar chart. A value range is mapped onto
// one full turn from a start angle; labels sit around the circle and zones
// fill sectors or polygon bands. The order of the operations is part of the
// interface (the script bridge registers them in this order); add nothing
// in the middle.
#pragma once

#include "core/arrays/arrays.h"
#include "core/runtime/live_object.h"

class Axis;
class BaseChart;
class DrawArea;
class TextBox;

namespace ulm {
class ValueFormatter;
}

class AngularAxis : public ulm::LiveObject {
public:
    virtual void destroy() = 0;
    ~AngularAxis() override = default;

    virtual TextBox* setLabelStyle(const char* font, double fontSize, int fontColor, double fontAngle) = 0;
    virtual void setLabelGap(int gap) = 0;
    virtual void setAngle(double startAngle) = 0;
    virtual void setReverse(bool reverse) = 0;
    virtual TextBox* setLabels2(DoubleArray values, const char* format) = 0;
    virtual TextBox* setLabels(StringArray labels) = 0;
    virtual void setLinearScale(double minValue, double maxValue, double majorStep, double minorStep) = 0;
    virtual void setLinearScale2(double minValue, double maxValue, StringArray labels) = 0;
    virtual void addLabel(double value, const char* text) = 0;
    virtual void addZone2(double startValue, double endValue, int fillColor, int edgeColor) = 0;
    virtual void addZone(double startValue, double endValue, double innerRadius, double outerRadius,
                         int fillColor, int edgeColor) = 0;
    virtual const char* getAxisImageMap(int noOfSegments, int mapWidth, const char* url, const char* queryFormat,
                                        const char* extraAttr, int offsetX, int offsetY) const = 0;
    virtual const char* getHTMLImageMap(const char* url, const char* queryFormat, const char* extraAttr,
                                        int offsetX, int offsetY) const = 0;
    virtual int getCoor(double value) const = 0;
    virtual const char* getLabel(double value) const = 0;
    // Values of the labelled positions, ascending; owned by the axis until
    // the next call.
    virtual DoubleArray getTicks(bool includeMinor, bool includeNoTick) const = 0;
    virtual DoubleArray getTicks() const = 0;

    // Run by the polar chart.
    virtual void layoutLabels(int cx, int cy, int radius) = 0;
    virtual bool isReversed() const = 0;
    // Degrees clockwise from straight up, in [0, 360).
    virtual double valueToAngle(double value) const = 0;
    virtual const char* getDisplayLabel(double value) = 0;
    virtual void paintZones(int cx, int cy, int radius, bool polygonGrid) = 0;
    // The values at the start and at the end of the turn.
    virtual double getMinValue() const = 0;
    virtual double getMaxValue() const = 0;
};

// What an angular axis reads of the polar chart that owns it: the plot
// circle, the radial axis, and the chart whose extra fields fill image-map
// templates.
class PolarFrame {
public:
    virtual BaseChart* getPolarBaseChart() = 0;
    virtual Axis* getRadialAxis() = 0;
    virtual int getPolarCenterX() const = 0;
    virtual int getPolarCenterY() const = 0;
    virtual int getPolarRadius() const = 0;

protected:
    ~PolarFrame() = default;
};

// The axes of a polar chart; the chart owns both.
AngularAxis* createAngularAxis(PolarFrame* chart, DrawArea* canvas, ulm::ValueFormatter* formatter);
Axis* createRadialAxis(BaseChart* chart, DrawArea* canvas, ulm::ValueFormatter* formatter);
