/*
 * Draws a whisker, a box and cross marks per item, and settles the colours they use. Unset colours
 * are filled in by prepare before the base class prepares, and drawItem then reads them back. In
 * the per-item mode the whisker takes the item's colour with its brightness adjusted, and marks
 * without a colour of their own follow it through a placeholder resolved only while drawing.
 */
#include "xy/box/box_whisker_layer_impl.h"

#include "graphics/draw_area.h"
#include "xy/layer/coordinate.h"
#include "xy/xy_chart.h"

namespace {

// The position in the list is the data set index whose value fills the field.
const char* const kRoles[] = {"top", "bottom", "max", "min", "med"};
// A mark colour that stands for the item's whisker colour.
constexpr int kWhiskerColor = -2;

}  // namespace

void BoxWhiskerLayerImpl::setBoxColors(IntArray colors, StringArray names) {
    itemColorMode_ = true;
    boxColors_.assign(colors.data, colors.data + (colors.data ? std::max(colors.len, 0) : 0));
    boxNames_.clear();
    for (int k = 0; names.data && k < names.len; ++k) boxNames_.emplace_back(names.data[k] ? names.data[k] : "");
}

// Entries added by the resize hold -1, meaning no colour of their own. This does not turn on the
// per-item mode, so the whisker keeps data set 1's colour.
void BoxWhiskerLayerImpl::setBoxColor(int item, int color) {
    if (item < 0 || item >= getPointCount()) return;
    boxColors_.resize(size_t(getPointCount()), -1);
    boxColors_[size_t(item)] = color;
}

int BoxWhiskerLayerImpl::itemColor(int i) const {
    if (i >= 0 && size_t(i) < boxColors_.size() && boxColors_[size_t(i)] != -1) return boxColors_[size_t(i)];
    return dataColorOf(0);
}

void BoxWhiskerLayerImpl::prepare() {
    XYChart* chart = getChart();
    const int n = getDataSetCount();
    if (chart && itemColorMode_) {
        // Each unset item takes its own automatic colour; once filled, an entry is no longer -1,
        // so a second prepare leaves it.
        boxColors_.resize(size_t(getPointCount()), -1);
        for (int& c : boxColors_)
            if (c == -1) c = chart->autoColor();
        if (n > 0 && dataSets_[0]->dataColor() == -1)
            dataSets_[0]->setDataColor(boxColors_.empty() ? int(0xff000000u) : boxColors_[0]);
        for (int k = 1; k < n; ++k)
            if (dataSets_[size_t(k)]->dataColor() == -1) dataSets_[size_t(k)]->setDataColor(kWhiskerColor);
    } else if (chart && n >= 2) {
        // The order matters: the bottom colour is derived from the top one, and the marks copy the
        // bottom one.
        DataSetImpl& top = *dataSets_[0];
        DataSetImpl& bottom = *dataSets_[1];
        if (top.dataColor() == -1) top.setDataColor(chart->autoColor());
        if (bottom.dataColor() == -1) bottom.setDataColor(chart->halfColor(top.dataColor()));
        for (int k = 2; k < n; ++k) {
            DataSetImpl& ds = *dataSets_[size_t(k)];
            if (ds.dataColor() == -1) ds.setDataColor(bottom.dataColor());
        }
    }
    LayerImpl::prepare();
}

std::string BoxWhiskerLayerImpl::getDefaultImageMapQuery() {
    return "x={x}&xLabel={xLabel}&top={top}&bottom={bottom}&max={max}&min={min}&med={med}";
}

void BoxWhiskerLayerImpl::substituteField(ulm::LabelTemplate* t, const char* field, int dataSet, int i,
                                          double value) {
    if (!substituteRoleField(t, field, i, kRoles, 5)) LayerImpl::substituteField(t, field, dataSet, i, value);
}

void BoxWhiskerLayerImpl::drawItem(ItemCanvas& canvas, int i, int xPixel) {
    const double top = getValue(0, i), bottom = getValue(1, i), mx = getValue(2, i), mn = getValue(3, i);
    const int box = itemColor(i);
    // Must precede the box, which is filled with kItemColor and so reads the palette entry written
    // here.
    setItemColor(box);
    const int whisker = itemColorMode_ ? drawArea_->adjustBrightness(box, whiskerBrightness_) : dataColorOf(1);
    const int left = offsetPixel(xPixel, -int64_t(halfLeft())), right = offsetPixel(xPixel, halfRight());
    // The whisker first: the box covers its middle.
    if (!isMissing(mx) && !isMissing(mn)) canvas.line(xPixel, yPixel(mx), xPixel, yPixel(mn), whisker, lineWidth());
    if (!isMissing(top) && !isMissing(bottom))
        canvas.box(left, yPixel(top), right, yPixel(bottom), edgeColorOf(0), kItemColor, borderEffect());
    // Maximum and minimum get the same full-width mark as the median, each skipped alone when its
    // value is missing.
    for (int k = 2; k < getDataSetCount(); ++k) {
        const double v = getValue(k, i);
        if (isMissing(v)) continue;
        const int color = dataColorOf(k) == kWhiskerColor ? whisker : dataColorOf(k);
        canvas.line(left, yPixel(v), right, yPixel(v), color, lineWidth());
    }
}
