// The legend of a box-whisker layer that colours by item: one entry and
// one icon per named item, each in its item's colour.
#include <cstdio>

#include "chart/legend_box.h"
#include "chart/legend_text.h"
#include "core/text/label_template.h"
#include "graphics/draw_area.h"
#include "xy/box/box_whisker_layer_impl.h"
#include "xy/layer/layer_icon.h"
#include "xy/xy_chart.h"

namespace {

// The text of one item's legend entry, built by the layer on each request from the values held at
// that moment.
class ItemLegend : public LegendText {
public:
    ItemLegend(BoxWhiskerLayerImpl* layer, int item) : layer_(layer), item_(item) {}
    const char* getText(const char* format, int escapeFlags) override {
        // Kept in a member because the caller gets a bare pointer, which holds until the next
        // getText or the end of this object.
        text_ = layer_->itemLegendText(item_, format, escapeFlags);
        return text_.c_str();
    }

private:
    BoxWhiskerLayerImpl* layer_;  // borrowed: the legend dies with the chart that owns the layer
    int item_;
    std::string text_;
};

class ColorBoxIcon : public LayerIcon {
public:
    ColorBoxIcon(BoxWhiskerLayerImpl* layer, DataSetImpl* dataSet, int item)
        : LayerIcon(layer, dataSet), boxLayer_(layer), item_(item) {}
    // The colour is looked up at each draw, and without a legend nothing is painted.
    void draw(DrawArea* canvas, int32_t x, int32_t y) override {
        if (LegendBox* box = legend())
            box->paintKey(canvas, x, y, boxLayer_->itemColor(item_), 0, nullptr, nullptr, int(0xff000000u));
    }

private:
    BoxWhiskerLayerImpl* boxLayer_;  // borrowed, as the base's layer
    int item_;
};

}  // namespace

std::string BoxWhiskerLayerImpl::itemLegendText(int i, const char* format, int escapeFlags) {
    ulm::LabelTemplate t(format ? format : "", escapeFlags);
    const char* name = i >= 0 && size_t(i) < boxNames_.size() ? boxNames_[size_t(i)].c_str() : "";
    const double value = getValue(0, i);
    while (const char* field = t.nextField()) {
        const std::string f = field;
        // Both fields give the item's name, since here an entry stands for an item; other fields
        // go through substituteField with data set 0.
        if (f == "label" || f == "dataSetName") t.replaceField(name);
        else substituteField(&t, field, 0, i, value);
    }
    const char* text = t.evaluateTemplateExpressions(formatter_);
    // A std::string cannot be built from a null pointer, so a null result becomes empty text.
    return text ? text : "";
}

void BoxWhiskerLayerImpl::addLegendEntries() {
    if (!itemColorMode_) {
        LayerImpl::addLegendEntries();
        return;
    }
    LegendBox* legend = getChart() ? getChart()->getLegend() : nullptr;
    if (!legend) return;
    for (size_t j = 0; j < boxColors_.size(); ++j) {
        // Items without a name get no entry: three colours with the names A and an empty one add a
        // single key.
        if (j >= boxNames_.size() || boxNames_[j].empty()) continue;
        legend->addKey(getDataSetZ(int(j)), new ItemLegend(this, int(j)), itemColor(int(j)), 0,
                       static_cast<ulm::Shape*>(nullptr));
    }
}

// In the per-item mode i is an item index, and the markup is cached so that each item registers
// its shape once.
const char* BoxWhiskerLayerImpl::getLegendIcon(int i) {
    if (!itemColorMode_) return LayerImpl::getLegendIcon(i);
    if (i < 0 || i >= getPointCount() || dataSets_.empty()) return nullptr;
    if (size_t(i) < iconMarkups_.size() && !iconMarkups_[size_t(i)].empty()) return iconMarkups_[size_t(i)].c_str();
    if (!getChart()) return nullptr;
    DrawArea* canvas = getChart()->getRawDrawArea();
    if (!canvas) return nullptr;
    // Sized for all points at once, so filling another item does not move strings whose pointers
    // were already returned, as long as the point count does not grow.
    if (iconMarkups_.size() < size_t(getPointCount())) iconMarkups_.resize(size_t(getPointCount()));
    const int n = canvas->addShape(new ColorBoxIcon(this, dataSets_[0].get(), i));
    char text[32];
    std::snprintf(text, sizeof text, "<*img=@@%d*>", n);
    iconMarkups_[size_t(i)] = text;
    return iconMarkups_[size_t(i)].c_str();
}
