// The shared part of both meter types: scale limits, the label table, tick,
// line and label styles, the pointer factory entry and the paint sequence
// in the drawing-object bands. The geometry sits behind six type hooks.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "chart/base_chart_impl.h"
#include "chart/text_box_impl.h"
#include "meter/base_meter.h"

class DrawArea;
class MeterPointerImpl;

class BaseMeterImpl : public virtual BaseMeter, public BaseChartImpl {
public:
    static constexpr int kTransparent = int(0xff000000u);
    // Asks setTickLength for a length derived from the one before.
    static constexpr int kDerivedLength = -2147483647;

    ~BaseMeterImpl() override;

    MeterPointer* addPointer(double value, int fillColor, int edgeColor) override;
    void setScale3(double lowerLimit, double upperLimit, DoubleArray labels,
                   const char* formatString) override;
    void setScale2(double lowerLimit, double upperLimit, StringArray labels) override;
    void setScale(double lowerLimit, double upperLimit, double majorTickInc, double minorTickInc,
                  double microTickInc) override;
    void addLabel(double pos, const char* label) override;
    const char* getLabel(double pos) const override;
    DoubleArray getTicks() const override;
    TextBox* setLabelStyle(const char* font, double fontSize, int fontColor,
                           double fontAngle) override;
    void setLabelPos(bool labelInside, int labelOffset) override;
    void setLabelFormat(const char* mainLabelFormat) override;
    void setTickLength(int majorLen, int minorLen, int microLen) override;
    void setLineWidth(int axisWidth, int majorTickWidth, int minorTickWidth,
                      int microTickWidth) override;
    void setMeterColors(int axisColor, int labelColor, int tickColor) override;
    int getCoor(double v) const override;

    // The type hooks.
    virtual bool isFullCircle() const { return false; }
    virtual MeterPointerImpl* createPointer(double value, int fillColor, int edgeColor) = 0;
    virtual double valueToCoor(double value) const = 0;
    virtual void paintMeterAxis(DrawArea* d, int axisColor, int axisWidth) = 0;
    virtual void paintMeterTick(DrawArea* d, double value, int length, int width, int color) = 0;
    virtual void paintMeterLabel(DrawArea* d, TextBoxImpl* label, double value) = 0;

    // The label text of an entry: its fields named value show value, then
    // the arithmetic fields are worked out. "^" is the main label format.
    std::string formatMeterLabel(const std::string& text, double value);

    double lowerLimit() const { return lowerLimit_; }
    double upperLimit() const { return upperLimit_; }
    int majorTickLength() const { return tickLength_[0]; }
    int tickLength(int kind) const { return tickLength_[kind]; }
    int tickWidth(int kind) const { return tickWidth_[kind]; }
    int tickColor(int kind) const { return tickColor_[kind]; }
    int axisColor() const { return axisColor_; }
    int axisWidth() const { return axisWidth_; }
    bool labelsInside() const { return labelsInside_; }
    int labelOffset() const { return labelOffset_; }
    const TextBoxImpl& labelStyle() const { return labelStyle_; }

    // Tick kinds, the index of the three tick settings.
    enum TickKind { kMajor = 0, kMinor = 1, kMicro = 2 };

protected:
    BaseMeterImpl();

    void layoutBeforeLegend() override {}
    void layoutChart() override {}
    // Objects up to 8191, the axis line, the scale, then objects up to 0xfffe.
    void paintChart() override;
    // Ticks and labels of every label table entry.
    void paintMeterScale(DrawArea* d);

    TextBoxImpl& mutableLabelStyle() { return labelStyle_; }
    void setAxisLine(int color, int width) {
        axisColor_ = color;
        axisWidth_ = width;
    }
    void setTickLengthsAsGiven(int major, int minor, int micro) {
        tickLength_[0] = major, tickLength_[1] = minor, tickLength_[2] = micro;
    }
    void setLabelSide(bool inside, int offset) {
        labelsInside_ = inside;
        labelOffset_ = offset;
    }
    void setTickWidth(int kind, int width) { tickWidth_[kind] = width; }

private:
    // Limits as given, and the label table cleared, for the three setters.
    void resetScale(double lowerLimit, double upperLimit);

    int axisColor_ = int(0xffff0001u);
    int axisWidth_ = 1;
    double lowerLimit_ = 0;
    double upperLimit_ = 100;
    std::map<double, std::string> labels_;
    int labelOffset_ = 0;
    bool labelsInside_ = true;
    TextBoxImpl labelStyle_;
    int tickLength_[3] = {-10, -6, -3};
    int tickWidth_[3] = {1, 1, 1};
    int tickColor_[3] = {int(0xffff0001u), int(0xffff0001u), int(0xffff0001u)};
    mutable std::vector<double> tickBuffer_;
};
