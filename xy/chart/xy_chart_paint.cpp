// What an XY chart paints between the framework's drawing-object bands,
// its HTML image map and its part of the JSON chart model.
#include "axis/axis.h"
#include "core/text/json_writer.h"
#include "graphics/draw_area.h"
#include "xy/layer.h"
#include "xy/chart/xy_chart_impl.h"
#include "xy/chart/xy_paint.h"

namespace {

// Clipping of the layer passes: the plot area widened by the clip margin
// and the 3D depth, while clipping is on.
class LayerClip {
public:
    explicit LayerClip(PlotAreaImpl& p) : p_(p) {
        int r[4];
        if (p.getOuterRect(r)) p.drawArea->setClipRect(r[0], r[1], r[2], r[3]);
    }
    ~LayerClip() {
        if (p_.clipMargin < 0x3FFFFFFF) p_.drawArea->setClipRect(0, 0, 0x7FFFFFFF, 0x7FFFFFFF);
    }
    LayerClip(const LayerClip&) = delete;
    LayerClip& operator=(const LayerClip&) = delete;

private:
    PlotAreaImpl& p_;
};

// Layers are painted from the end of the paint list, so element 0 is on
// top; the last k of them go behind the grid.
void paintLayers(PlotAreaImpl& p, bool behindGrid) {
    LayerClip clip(p);
    const int64_t n = int64_t(p.paintList.size());
    for (int64_t i = n - 1; i >= 0; --i)
        if ((i + p.layersBehindGrid >= n) == behindGrid) p.paintList[size_t(i)]->paint();
}

}  // namespace

void XYChartImpl::paintChart() {
    PlotAreaImpl& p = *plotArea_;
    xypaint::paintBackgrounds(p);
    paintDrawObjs(0x1FFF);
    paintLayers(p, true);
    xypaint::paintGrid(p);
    xypaint::paintWallOutline(p);
    xypaint::paintMarks(p, false);
    paintDrawObjs(0xFFFE);
    paintLayers(p, false);
    for (auto it = p.paintList.rbegin(); it != p.paintList.rend(); ++it) (*it)->paintLate();
    xypaint::paintBorder(p);
    for (auto it = p.axes.rbegin(); it != p.axes.rend(); ++it) (*it)->paint(p.drawArea);
    xypaint::paintMarks(p, true);
}

const char* XYChartImpl::getChartImageMap(const char* url, const char* queryFormat,
                                          const char* extraAttr, int offsetX, int offsetY) {
    const auto& layers = plotArea_->paintList;
    // A chart without layers has an empty map, not a missing one.
    if (layers.empty()) return "";
    if (layers.size() == 1)
        return layers[0]->getHTMLImageMap(url, queryFormat, extraAttr, offsetX, offsetY);
    // Each layer's text lives in the layer's own buffer until its next call.
    std::string text;
    for (Layer* layer : layers)
        if (const char* part = layer->getHTMLImageMap(url, queryFormat, extraAttr, offsetX, offsetY))
            text += part;
    ulm::ostrstream& map = imageMapBuffer();
    map.rewind();
    map.writeString(text.c_str());
    return ulm::completeText(map);
}

void XYChartImpl::writeJsChartModel(ulm::JsonWriter* writer) {
    const PlotAreaImpl& p = *plotArea_;
    writer->beginObject();
    writer->key("axes");
    writer->beginArray();
    for (Axis* axis : p.axes) axis->writeJsModel(writer);
    writer->endArray();
    writer->key("layers");
    writer->beginArray();
    for (auto it = p.paintList.rbegin(); it != p.paintList.rend(); ++it) (*it)->writeJsChartModel(writer);
    writer->endArray();
    writer->key("plotarea");
    writer->beginObject();
    writer->intField("x", p.getLeftX());
    writer->intField("y", p.getTopY());
    writer->intField("w", p.getWidth());
    writer->intField("h", p.getHeight());
    writer->endObject();
    writer->endObject();
}
