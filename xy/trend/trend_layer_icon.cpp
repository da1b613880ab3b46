/*
 * Has the legend box paint the key; draws nothing when legend() returns null.
 */
#include "xy/trend/trend_layer_icon.h"

#include "chart/legend_box.h"
#include "xy/layer/data_set_impl.h"

void TrendLayerIcon::draw(DrawArea* canvas, int32_t x, int32_t y) {
    if (LegendBox* box = legend())
        box->paintKey(canvas, x, y, dataSet()->dataColor(), dataSet()->lineWidth(), nullptr, nullptr,
                      int(0xff000000u));
}
