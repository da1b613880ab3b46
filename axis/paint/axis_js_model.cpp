// AxisImpl: the axis's part of the JSON chart model (where it lies, its
// scale and its labels), for scripts in the page that shows the chart.
#include <cmath>

#include "axis/axis_impl.h"
#include "chart/saturate.h"
#include "core/text/json_writer.h"

// Writes the axis as one JSON object: origin, length, direction, thickness, scale range in values
// and in canvas pixels, then a labels object that maps each position to a pair of text and value.
// Keys and begin and end calls must stay paired in this order.
void AxisImpl::writeJsModel(ulm::JsonWriter* json) {
    if (json == nullptr) return;
    const int64_t ox = int64_t(painter.x) + painter.offsetX, oy = int64_t(painter.y) + painter.offsetY;
    const bool horizontal = painter.alignment == 2 || painter.alignment == 8;
    // Canvas y grows downwards, so pixels count up from the origin: origin 300 and pixel 50 give
    // 250. Alignments other than 2 and 8 take this branch.
    auto canvasCoor = [&](double value) {
        const double p = valueToPixel(value);
        return saturateToInt(std::floor((horizontal ? double(ox) + p : double(oy) - p) + 0.5));
    };
    json->beginObject();
    json->intField("x", saturateToInt(ox));
    json->intField("y", saturateToInt(oy));
    json->intField("l", getLength());
    json->intField("dir", painter.alignment);
    // Runs a whole layout without a canvas.
    json->intField("th", getThickness());
    json->intField("st", getEffectiveScaleType());
    json->doubleField("minV", getMinValue());
    json->doubleField("maxV", getMaxValue());
    json->intField("minC", canvasCoor(getMinValue()));
    json->intField("maxC", canvasCoor(getMaxValue()));
    json->key("labels");
    json->beginObject();
    for (const auto& [position, entry] : labels) {
        json->numberKey(position);
        json->beginArray();
        json->stringItem(entry.text.c_str());
        json->doubleItem(entry.value);
        json->endArray();
    }
    json->endObject();
    json->endObject();
}
