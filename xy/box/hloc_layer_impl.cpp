/*
 * Draws price items as a high-low line with an open tick on one side and a close tick on the
 * other, all in one colour under colour method 1 or 2. prepare() evens out the data set colours
 * and rewinds the close scan. drawItem() then picks the item's colour, for method 2 by asking
 * previousClose(), which carries its position from item to item.
 */
#include "xy/box/hloc_layer_impl.h"

#include "axis/axis.h"
#include "xy/layer/coordinate.h"
#include "xy/xy_chart.h"

void HLOCLayerImpl::setColorMethod(int colorMethod, int riseColor, int fallColor, double leadValue) {
    colorMethod_ = colorMethod;
    riseColor_ = riseColor;
    fallColor_ = fallColor;
    leadValue_ = leadValue;
}

// The four roles share one colour unless the caller set them apart.
void HLOCLayerImpl::prepare() {
    if (getChart() && !dataSets_.empty()) {
        int c = dataSets_[0]->dataColor();
        if (c == -1) c = getChart()->autoColor();
        for (auto& ds : dataSets_)
            if (ds->dataColor() == -1) ds->setDataColor(c);
    }
    // Rewinds the scan so that previousClose() starts again from the current lead value and data.
    scannedUpTo_ = 0;
    LayerImpl::prepare();
}

std::string HLOCLayerImpl::getDefaultImageMapQuery() {
    return kPriceImageMapQuery;
}

std::string HLOCLayerImpl::getDefaultLabelFormat() { return kPriceLabelFormat; }

void HLOCLayerImpl::substituteField(ulm::LabelTemplate* t, const char* field, int dataSet, int i,
                                    double value) {
    if (!substituteRoleField(t, field, i, kPriceRoles, 4)) LayerImpl::substituteField(t, field, dataSet, i, value);
}

double HLOCLayerImpl::previousClose(int i) {
    // Going back to an earlier index restarts from the lead value; otherwise carriedClose_ already
    // covers the indexes below scannedUpTo_. With closes 10, missing, 12, index 2 gets 10 and
    // index 3 gets 12.
    if (i < scannedUpTo_ || scannedUpTo_ == 0) {
        scannedUpTo_ = 0;
        carriedClose_ = leadValue_;
    }
    for (; scannedUpTo_ < i; ++scannedUpTo_) {
        const double c = getValue(3, scannedUpTo_);
        if (!isMissing(c)) carriedClose_ = c;
    }
    return carriedClose_;
}

void HLOCLayerImpl::drawItem(ItemCanvas& canvas, int i, int xPixel) {
    const double h = getValue(0, i), l = getValue(1, i), o = getValue(2, i), c = getValue(3, i);
    int color = dataColorOf(0);
    if (colorMethod_ == 1) color = isMissing(o) || isMissing(c) || o <= c ? riseColor_ : fallColor_;
    // A missing close counts as rising. The default lead value lies below ordinary prices, so the
    // first item rises too.
    if (colorMethod_ == 2) color = isMissing(c) || previousClose(i) <= c ? riseColor_ : fallColor_;
    setItemColor(color);
    const bool byMethod = colorMethod_ == 1 || colorMethod_ == 2;
    if (!isMissing(h) && !isMissing(l))
        canvas.line(xPixel, yPixel(h), xPixel, yPixel(l), kItemColor, lineWidth());
    // The open tick points towards smaller x values, the close tick away.
    const bool towardsLeft = swapXY_ == getChart()->xAxis()->isInverted();
    const int before = offsetPixel(xPixel, towardsLeft ? -int64_t(halfLeft()) : halfRight());
    const int after = offsetPixel(xPixel, towardsLeft ? int64_t(halfRight()) : -int64_t(halfLeft()));
    if (!isMissing(o))
        canvas.line(xPixel, yPixel(o), before, yPixel(o), byMethod ? kItemColor : dataColorOf(2), lineWidth());
    if (!isMissing(c))
        canvas.line(xPixel, yPixel(c), after, yPixel(c), byMethod ? kItemColor : dataColorOf(3), lineWidth());
}
