// The pyramid chart: the layers of one data series stacked into a pyramid,
// cone or funnel. The first paint builds the 3D model and keeps it for the
// labels and the image map.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "chart/base_chart_impl.h"
#include "pyramid/chart/pyramid_layer_impl.h"
#include "pyramid/labels/text_box_prototype.h"
#include "pyramid/labels/text_box_template.h"
#include "pyramid/pyramid_chart.h"
#include "pyramid/scene/pyramid_model.h"

class PyramidChartImpl : public PyramidChart, public BaseChartImpl, public LayerLabelFormatter {
public:
    PyramidChartImpl();
    ~PyramidChartImpl() override;

    void setPyramidSize(int centerX, int centerY, int radius, int height) override;
    void setConeSize(int centerX, int centerY, int radius, int height) override;
    void setFunnelSize(int centerX, int centerY, int radius, int height, double tubeRadius,
                       double tubeHeight) override;
    void setData(DoubleArray values, StringArray labels) override;
    TextBox* setCenterLabel(const char* labelTemplate, const char* font, double fontSize, int fontColor) override;
    TextBox* setRightLabel(const char* labelTemplate, const char* font, double fontSize, int fontColor) override;
    TextBox* setLeftLabel(const char* labelTemplate, const char* font, double fontSize, int fontColor) override;
    void setJoinLineGap(int gap1, int gap2, int gap3) override;
    void setPyramidSides(int sides) override { shape_.sides = sides; }
    void setViewAngle(double elevation, double rotation, double twist) override;
    void setGradientShading(double end, double start) override;
    void setLighting(double ambient, double diffuse, double specular, double shininess) override;
    void setJoinLine(int color, int width) override;
    void setLayerGap(double gap) override;
    void setLayerBorder(int color, int width) override;
    PyramidLayer* getLayer(int index) override;

    // The label template filled with the fields of one layer: "label" and
    // "dataSetName", "value", "percent" (signed), "index" and "dataSet", the
    // chart's extra fields, then the arithmetic fields.
    std::string formatLayerLabel(int layerIndex, const char* templateText, int escapeFlags) override;

    // Read by the tests and the painters.
    double total() const { return total_; }
    const ulm::PyramidShape& shape() const { return shape_; }
    const PyramidLayerDefaults& layerDefaults() const { return defaults_; }
    const ulm::PyramidModel& model() const { return model_; }
    int layerCount() const { return int(layers_.size()); }
    PyramidLayerImpl* layerAt(int index);

protected:
    void layoutBeforeLegend() override;
    void layoutChart() override {}
    void paintChart() override;
    const char* getChartImageMap(const char* url, const char* queryFormat, const char* extraAttr, int offsetX,
                                 int offsetY) override;

private:
    // value * 100 / total, the sign kept.
    double percentOf(double value) const;
    std::vector<ulm::PyramidLayerModel*> layerModels();
    // Places and paints the centre and side labels of the layers just painted.
    void paintLabels(const std::vector<ulm::PyramidLayerModel*>& models);

    std::vector<std::unique_ptr<PyramidLayerImpl>> layers_;
    double total_ = 0;
    // The total again, of the values scaled by a power of two so that it
    // cannot overflow: the shares of a total beyond the double range.
    double scaledTotal_ = 0, valueScale_ = 1;
    ulm::PyramidShape shape_;
    PyramidLayerDefaults defaults_;
    std::unique_ptr<TextBoxPrototype> centerLabel_, leftLabel_, rightLabel_;
    ulm::PyramidModel model_;  // the scene, kept from the first paint
};
