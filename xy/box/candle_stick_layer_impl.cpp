#include "xy/box/candle_stick_layer_impl.h"

#include "xy/layer/coordinate.h"

std::string CandleStickLayerImpl::getDefaultImageMapQuery() {
    return kPriceImageMapQuery;
}

std::string CandleStickLayerImpl::getDefaultLabelFormat() { return kPriceLabelFormat; }

void CandleStickLayerImpl::substituteField(ulm::LabelTemplate* t, const char* field, int dataSet, int i,
                                           double value) {
    if (!substituteRoleField(t, field, i, kPriceRoles, 4)) LayerImpl::substituteField(t, field, dataSet, i, value);
}

void CandleStickLayerImpl::drawItem(ItemCanvas& canvas, int i, int xPixel) {
    const double h = getValue(0, i), l = getValue(1, i);
    double o = getValue(2, i), c = getValue(3, i);
    // Open and close stand in for each other: one of them makes a flat body.
    if (isMissing(o)) o = c;
    if (isMissing(c)) c = o;
    setItemColor(o <= c ? dataColorOf(0) : dataColorOf(1));
    if (!isMissing(h) && !isMissing(l))
        canvas.line(xPixel, yPixel(h), xPixel, yPixel(l), edgeColorOf(1), lineWidth());
    if (isMissing(o)) return;
    // A body too narrow for a separate outline is all fill.
    const int edge = halfLeft() != 0 && halfRight() != 0 ? edgeColorOf(0) : kItemColor;
    canvas.box(offsetPixel(xPixel, -int64_t(halfLeft())), yPixel(o), offsetPixel(xPixel, halfRight()), yPixel(c),
               edge, kItemColor, borderEffect());
}
