// ThreeDScatterGroupImpl: one group's data, symbol, drop line and legend
// icon settings. The chart lays the group out and draws it; the group only
// stores what its setters are given.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "graphics/data_symbol.h"
#include "threed/scatter/symbol_stamps.h"
#include "threed/three_d_scatter_chart.h"

class ThreeDScatterGroupImpl : public ThreeDScatterGroup {
public:
    static constexpr uint32_t kColorByZ = 0xffff0007u;
    static constexpr uint32_t kTransparent = 0xff000000u;

    // NaN in the data is kept as NoValue; a null name is "".
    ThreeDScatterGroupImpl(int index, DoubleArray xData, DoubleArray yData, DoubleArray zData, const char* name);
    ~ThreeDScatterGroupImpl() override;

    void setDataSymbol4(IntArray polygon, int size, int fillColor, int edgeColor) override;
    void setDataSymbol3(const DrawArea* image) override;
    void setDataSymbol2(const char* imageFile) override;
    void setDataSymbol(int symbol, int size, int fillColor, int edgeColor, int lineWidth) override;
    void setDropLine(int color, int width) override;
    void setLegendIcon(int width, int height, int color) override;

    bool colorsByZ() const { return symbolFillColor == kColorByZ; }
    bool hasDropLine() const { return dropLineColor != kTransparent && dropLineWidth > 0; }
    // Makes the symbol's picture on the chart's canvas. A shape larger than
    // the canvas gets none: it is drawn straight onto the canvas at each
    // point, clipped there, so its size costs neither memory nor time.
    void prepareSymbol(DrawArea* canvas);
    // The box a point's symbol fills: its picture's size, or 0 x 0 when
    // there is no picture (nothing is drawn then).
    int symbolWidth() const;
    int symbolHeight() const;

    const int32_t index;
    const std::string name;
    std::vector<double> xValues, yValues, zValues;
    ulm::DataSymbol symbol;
    uint32_t symbolFillColor = 0;
    uint32_t symbolEdgeColor = 0;  // 0xffffffff: palette entry 1
    uint32_t dropLineColor = kTransparent;
    int32_t dropLineWidth = 0;
    int32_t legendIconWidth = -1, legendIconHeight = -1;
    int32_t legendIconColor = -1;
    // Pictures of the symbol by point colour, for a group coloured by z;
    // made during a paint, kept until the next one.
    threed::SymbolStamps stamps;

private:
    void dropPictureCopy();

    DrawArea* pictureCopy_ = nullptr;  // owned copy behind setDataSymbol3
    bool drawnDirect_ = false;          // a shape too large for a picture
};
