// One layer of a pyramid chart: its value and label, its own settings (each
// left at a marker follows the chart's), its three label boxes and, after a
// paint, its part of the 3D model.
#pragma once

#include <memory>
#include <string>

#include "pyramid/labels/text_box_template.h"
#include "pyramid/pyramid_layer.h"
#include "pyramid/scene/pyramid_model.h"

class DrawArea;
class TextBoxPrototype;

// The chart-wide settings a layer falls back to.
struct PyramidLayerDefaults {
    double layerGap = 0;
    int borderColor = int(0xff000000u);
    int borderWidth = 1;
    int joinLineColor = int(0xffff0001u);
    int joinLineWidth = 1;
    int joinLineGap[3] = {3, 10, 3};
};

class PyramidLayerImpl : public PyramidLayer {
public:
    // Integer settings at this marker follow the chart's.
    static constexpr int kChartGap = int(0x80000001u);

    struct Prototypes {
        TextBoxPrototype* center;
        TextBoxPrototype* left;
        TextBoxPrototype* right;
    };

    PyramidLayerImpl(DrawArea* canvas, LayerLabelFormatter* formatter, const Prototypes& prototypes, int index,
                     double value, const char* label);
    ~PyramidLayerImpl() override;

    TextBox* setCenterLabel(const char* labelTemplate, const char* font, double fontSize, int fontColor) override;
    TextBox* setRightLabel(const char* labelTemplate, const char* font, double fontSize, int fontColor) override;
    TextBox* setLeftLabel(const char* labelTemplate, const char* font, double fontSize, int fontColor) override;
    void setColor(int color) override;
    void setJoinLine(int color, int width) override;
    void setJoinLineGap(int gap1, int gap2, int gap3) override;
    void setLayerGap(double gap) override;
    void setLayerBorder(int color, int width) override;

    int index() const { return index_; }
    double value() const { return value_; }
    const std::string& label() const { return label_; }
    int color() const { return color_; }
    bool isValid() const { return ulm::isValidLayerValue(value_); }

    // The settings resolved against the chart's.
    double layerGap(const PyramidLayerDefaults& chart) const;
    int borderColor(const PyramidLayerDefaults& chart) const;
    int borderWidth(const PyramidLayerDefaults& chart) const;
    int joinLineColor(const PyramidLayerDefaults& chart) const;
    int joinLineWidth(const PyramidLayerDefaults& chart) const;
    int joinLineGap(const PyramidLayerDefaults& chart, int which) const;

    TextBoxTemplate& centerLabel() { return *centerLabel_; }
    TextBoxTemplate& leftLabel() { return *leftLabel_; }
    TextBoxTemplate& rightLabel() { return *rightLabel_; }
    // Filled from the settings before each build of the model.
    ulm::PyramidLayerModel& model() { return model_; }
    void prepareModel(const PyramidLayerDefaults& chart);

private:
    int index_;
    double value_;
    std::string label_;
    ulm::PyramidLayerModel model_;
    double layerGap_ = NoValue;
    int color_;
    int borderColor_ = -1, borderWidth_ = -1;
    int joinLineColor_ = -1, joinLineWidth_ = -1;
    int joinLineGap_[3] = {kChartGap, kChartGap, kChartGap};
    std::unique_ptr<TextBoxTemplate> centerLabel_, leftLabel_, rightLabel_;
};
