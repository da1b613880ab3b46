// AngularAxisImpl: the value range on the circle, the label table with its
// marker syntax, the labels around the circle, the zones and the image maps
// of a polar chart's angular axis.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "axis/angular_axis.h"
#include "chart/text_box_impl2.h"
#include "core/io/ostream.h"

class AngularAxisImpl : public AngularAxis {
public:
    AngularAxisImpl(PolarFrame* chart, DrawArea* canvas, ulm::ValueFormatter* formatter);
    ~AngularAxisImpl() override;
    void destroy() override;

    TextBox* setLabelStyle(const char* font, double fontSize, int fontColor, double fontAngle) override;
    void setLabelGap(int gap) override { labelGap = gap; }
    void setAngle(double startAngle) override;
    void setReverse(bool reverse) override { reversed = reverse; }
    TextBox* setLabels2(DoubleArray values, const char* format) override;
    TextBox* setLabels(StringArray labels) override;
    void setLinearScale(double minValue, double maxValue, double majorStep, double minorStep) override;
    void setLinearScale2(double minValue, double maxValue, StringArray labels) override;
    void addLabel(double value, const char* text) override;
    void addZone2(double startValue, double endValue, int fillColor, int edgeColor) override;
    void addZone(double startValue, double endValue, double innerRadius, double outerRadius, int fillColor,
                 int edgeColor) override;
    const char* getAxisImageMap(int noOfSegments, int mapWidth, const char* url, const char* queryFormat,
                                const char* extraAttr, int offsetX, int offsetY) const override;
    const char* getHTMLImageMap(const char* url, const char* queryFormat, const char* extraAttr, int offsetX,
                                int offsetY) const override;
    int getCoor(double value) const override;
    const char* getLabel(double value) const override;
    DoubleArray getTicks(bool includeMinor, bool includeNoTick) const override;
    DoubleArray getTicks() const override { return getTicks(true, true); }
    void layoutLabels(int cx, int cy, int radius) override;
    bool isReversed() const override;
    double valueToAngle(double value) const override;
    const char* getDisplayLabel(double value) override;
    void paintZones(int cx, int cy, int radius, bool polygonGrid) override;

    struct Zone {
        double startValue, endValue, innerRadius, outerRadius;
        int32_t fillColor, edgeColor;
    };

    // Read-only views for the chart and tests.
    double getMinValue() const override { return minValue; }
    double getMaxValue() const override { return maxValue; }
    double getStartAngle() const { return startAngle; }
    int getLabelGap() const { return labelGap; }
    const TextBoxImpl2& getLabelStyle() const { return labelStyle; }
    const std::vector<Zone>& getZones() const { return zones; }
    // The box of the label at the value from the last layoutLabels, or null.
    const TextBoxImpl2* getLabelBox(double value) const;

private:
    struct BoxDeleter {
        void operator()(TextBoxImpl2* box) const;
    };
    // The label's text as shown; hidden texts count as empty unless
    // withHidden.
    std::string shownText(double value, bool withHidden) const;
    // Signed sweep in degrees from one value to another (clockwise positive).
    double sweepBetween(double from, double to) const;
    void paintPolygonZone(const Zone& z, int cx, int cy, double r1, double r2, const std::vector<double>& spokes);
    // The text with its fields filled for the value: "value", "label" (when a
    // label is given) and the chart's extra fields.
    std::string fillTemplate(const char* text, int escape, double value, const std::string* label) const;

    PolarFrame* chart;
    DrawArea* canvas;
    ulm::ValueFormatter* formatter;
    double minValue = 0, maxValue = 360;
    double startAngle = 0;
    bool reversed = false;
    std::map<double, std::string> labels;
    std::map<double, std::unique_ptr<TextBoxImpl2, BoxDeleter>> labelBoxes;
    int32_t labelGap = 10;
    TextBoxImpl2 labelStyle;
    std::vector<Zone> zones;
    mutable std::vector<double> tickBuffer;
    mutable ulm::ostrstream mapStream;
    mutable std::string labelText;
};
