// PolarLayerImpl: what every polar layer type shares: the data, the pixel
// positions of the valid points, symbols and their sizes, data labels and
// their fields, the legend key and the image map. A layer type adds its own
// drawing between the points (paintData) and may change its default label,
// query and fields.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "chart/text_box_impl.h"
#include "core/io/ostream.h"
#include "graphics/data_symbol.h"
#include "polar/polar_layer.h"

namespace ulm {
class Shape;
}

class PolarLayerImpl : public virtual PolarLayer {
public:
    PolarLayerImpl();
    ~PolarLayerImpl() override;

    void attach(int layerIndex, PolarChart* chart, DrawArea* canvas, ulm::ValueFormatter* formatter) override;
    void setData(DoubleArray data, int color, const char* name) override;
    void setAngles(DoubleArray angles) override;
    void setBorderColor(int color) override { borderColor_ = color; }
    void setLineWidth(int width) override { lineWidth_ = width; }
    void setDataSymbol4(IntArray polygon, int size, int fillColor, int edgeColor) override;
    void setDataSymbol(int symbol, int size, int fillColor, int edgeColor, int lineWidth) override;
    void setDataSymbol3(const DrawArea* image) override;
    void setDataSymbol2(const char* imageFile) override;
    void setSymbolScale(DoubleArray sizes, ScaleType scaleType) override;
    double getMaxR() const override;
    double getMinR() const override;
    void setImageMapWidth(int width) override { imageMapWidth_ = width; }
    const char* getImageCoor(int dataItem, int offsetX, int offsetY) override;
    const char* getHTMLImageMap(const char* url, const char* queryFormat, const char* extraAttr, int offsetX,
                                int offsetY) override;
    void setHTMLImageMap(const char* url, const char* queryFormat, const char* extraAttr) override;
    void setDataLabelFormat(const char* format) override;
    TextBox* setDataLabelStyle(const char* font, double fontSize, int fontColor, double fontAngle) override;
    TextBox* addCustomDataLabel(int dataItem, const char* label, const char* font, double fontSize, int fontColor,
                                double fontAngle) override;
    void formatLabelTemplate(ulm::LabelTemplate* labelTemplate, int dataItem) override;
    void prepare() override;
    void layout() override;
    void paint() override;

    // Read by the chart, the legend and tests.
    const std::string& getName() const { return name_; }
    int getDataColor() const { return dataColor_; }
    int getBorderColor() const { return borderColor_; }
    int getLineWidth() const { return lineWidth_; }
    int getLayerIndex() const { return layerIndex_; }
    int valueCount() const { return int(values_.size()); }
    // Data indexes that can hold a point: the values, cut to the angles
    // when there are angles.
    int pointLimit() const;
    int pointCount() const { return int(pointIndex_.size()); }
    double pointX(int k) const { return pointX_[size_t(k)]; }
    double pointY(int k) const { return pointY_[size_t(k)]; }
    int pointIndex(int k) const { return pointIndex_[size_t(k)]; }
    // The symbol's width and height at a data index; 0 for none. Scaled
    // sizes are bounded by the canvas, so a huge size costs no more than a
    // canvas-sized one.
    void symbolSize(int dataItem, int* width, int* height) const;
    // The hot spot of a data index as left, top, right, bottom; false when
    // it has none.
    bool imageMapRect(int dataItem, int32_t rect[4]) const;
    // The legend order of the layer's key.
    int getLayerId() const { return (layerIndex_ + 1) * 10000; }
    // A label template filled for a data item.
    std::string formatLabel(const char* text, int dataItem, int escapeFlags);

protected:
    // The label fields of a data item; data item -1 is the legend's.
    virtual void substituteField(ulm::LabelTemplate* labelTemplate, int dataItem, const char* field);
    // The type's own drawing between the points.
    virtual void paintData() = 0;
    virtual std::string getDefaultImageMapQuery() const;
    virtual std::string getDefaultLabelFormat() const;

    // angles[i] with angles given (NoValue past their end), else i.
    double angleValue(int dataItem) const;
    // values[i], NoValue outside the values.
    double valueAt(int dataItem) const;
    bool isValidPoint(int dataItem) const;
    // Prepares the symbol's picture and adds the layer's key, with the icon
    // when given (the legend takes it) or the symbol's picture.
    void addLegendKey(int lineWidth, ulm::Shape* icon);
    void renderSymbol();
    void paintSymbolsAndLabels();

    PolarChart* chart_ = nullptr;
    DrawArea* drawArea_ = nullptr;
    ulm::ValueFormatter* formatter_ = nullptr;
    std::string name_;
    int layerIndex_ = 0;
    std::vector<double> values_;
    std::vector<double> angles_;
    std::vector<double> pointX_, pointY_;
    std::vector<int> pointIndex_;
    int dataColor_ = int(0xff000000u);
    int borderColor_ = -1;
    int lineWidth_ = 1;
    struct CanvasDeleter {
        void operator()(DrawArea* canvas) const;
    };
    // Declared before the symbol, which may point to it.
    std::unique_ptr<DrawArea, CanvasDeleter> symbolCopy_;
    ulm::DataSymbol symbol_;
    bool symbolRendered_ = false;
    int symbolScaleType_ = 0;
    std::vector<double> symbolScale_;
    TextBoxImpl labelStyle_;
    std::map<int, std::unique_ptr<TextBoxImpl>> customLabels_;
    std::string imageMapUrl_, imageMapQuery_, imageMapExtraAttr_;
    int imageMapWidth_ = 10;
    ulm::ostrstream output_;
};
