#include "xy/line/line_layer_icon.h"

#include <memory>

#include "chart/draw_area_shape.h"
#include "chart/legend_box.h"
#include "xy/layer/data_set_impl.h"

void LineLayerIcon::draw(DrawArea* canvas, int32_t x, int32_t y) {
    LegendBox* box = legend();
    if (!box) return;
    // The symbol picture belongs to the data set: the key draws a copy.
    std::unique_ptr<DrawAreaShape> symbol(DrawAreaShape::copyOf(dataSet()->getSymbolImage()));
    box->paintKey(canvas, x, y, dataSet()->dataColor(), dataSet()->lineWidth(), symbol.get(), nullptr,
                  int(0xff000000u));
}
