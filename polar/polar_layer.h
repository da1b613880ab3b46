// PolarLayer: the common interface of the layers of a polar chart: radius
// values with optional angles, a data colour, symbols, data labels, a legend
// key and an image map. It is a virtual base: each layer type's interface
// derives from it virtually, so every layer has one PolarLayer part. The
// order of the operations is part of the interface (the script bridge
// registers them in this order); add nothing in the middle. attach,
// formatLabelTemplate, prepare, layout and paint are internal: the chart
// runs them.
#pragma once

#include "core/arrays/arrays.h"
#include "core/runtime/live_object.h"

class DrawArea;
class PolarChart;
class TextBox;

namespace ulm {
class LabelTemplate;
class ValueFormatter;
}  // namespace ulm

// The symbol-size scales the XY layers share, passed as their number.
enum ScaleType : int;

class PolarLayer : public ulm::LiveObject {
public:
    virtual void attach(int layerIndex, PolarChart* chart, DrawArea* canvas, ulm::ValueFormatter* formatter) = 0;
    ~PolarLayer() override = default;

    // NaN values and angles are kept as NoValue; a null name is empty.
    virtual void setData(DoubleArray data, int color, const char* name) = 0;
    // Without angles, data index i lies at angle value i.
    virtual void setAngles(DoubleArray angles) = 0;
    virtual void setBorderColor(int color) = 0;
    virtual void setLineWidth(int width) = 0;
    virtual void setDataSymbol4(IntArray polygon, int size, int fillColor, int edgeColor) = 0;
    virtual void setDataSymbol(int symbol, int size, int fillColor, int edgeColor, int lineWidth) = 0;
    // The picture is copied; the caller may destroy its canvas at once.
    virtual void setDataSymbol3(const DrawArea* image) = 0;
    virtual void setDataSymbol2(const char* imageFile) = 0;
    // Per-point symbol sizes: scale 1 in angular-axis units, 2 in
    // radial-axis units, anything else pixels.
    virtual void setSymbolScale(DoubleArray sizes, ScaleType scaleType) = 0;
    // The largest and smallest magnitude of the values present; 0 and 1e304
    // when there are none.
    virtual double getMaxR() const = 0;
    virtual double getMinR() const = 0;
    // The hot spot of a point without a symbol size.
    virtual void setImageMapWidth(int width) = 0;
    // Texts owned by the layer until its next image-map call; null for none.
    virtual const char* getImageCoor(int dataItem, int offsetX, int offsetY) = 0;
    virtual const char* getHTMLImageMap(const char* url, const char* queryFormat, const char* extraAttr,
                                        int offsetX, int offsetY) = 0;
    virtual void setHTMLImageMap(const char* url, const char* queryFormat, const char* extraAttr) = 0;
    // Labels are shown once their colour is not Transparent; a format alone
    // turns them on in the default text colour.
    virtual void setDataLabelFormat(const char* format) = 0;
    virtual TextBox* setDataLabelStyle(const char* font, double fontSize, int fontColor, double fontAngle) = 0;
    virtual TextBox* addCustomDataLabel(int dataItem, const char* label, const char* font, double fontSize,
                                        int fontColor, double fontAngle) = 0;

    // Fills every field of the template for a data item (-1 for the legend).
    virtual void formatLabelTemplate(ulm::LabelTemplate* labelTemplate, int dataItem) = 0;
    // Before the legend is laid out: automatic colours, symbol, legend key.
    virtual void prepare() = 0;
    // Once the radial axis has its scale: the pixels of the points.
    virtual void layout() = 0;
    virtual void paint() = 0;

protected:
    PolarLayer() = default;
};
