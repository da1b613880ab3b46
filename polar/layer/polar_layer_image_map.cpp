// PolarLayerImpl: the hot spot of each point and the layer's HTML image map.
#include <cstdint>

#include "core/text/area_text.h"
#include "core/text/label_template.h"
#include "polar/chart/polar_pixel.h"
#include "polar/layer/polar_layer_impl.h"
#include "polar/polar_chart.h"

namespace {

constexpr int kEscapeHtml = 1;
constexpr int kEscapeUrl = 2;

}  // namespace

void PolarLayerImpl::setHTMLImageMap(const char* url, const char* queryFormat, const char* extraAttr) {
    imageMapUrl_ = url ? url : "";
    imageMapQuery_ = queryFormat ? queryFormat : "";
    imageMapExtraAttr_ = extraAttr ? extraAttr : "";
}

// Fails for a point that has no pixel: a layer not yet attached, an index out of range, a missing
// angle or a missing value. The valueAt test also covers the upper bound, which the direct reads
// of values_ below rely on.
bool PolarLayerImpl::imageMapRect(int i, int32_t rect[4]) const {
    if (!chart_ || i < 0) return false;
    if (!angles_.empty() && (size_t(i) >= angles_.size() || angles_[size_t(i)] == NoValue)) return false;
    if (valueAt(i) == NoValue) return false;
    const int64_t cx = chart_->getXCoor(values_[size_t(i)], angleValue(i));
    const int64_t cy = chart_->getYCoor(values_[size_t(i)], angleValue(i));
    int w = 0, h = 0;
    symbolSize(i, &w, &h);
    // A side without a symbol size falls back to imageMapWidth_, so that a plain line point can
    // still be hit.
    const int64_t mw = w == 0 ? imageMapWidth_ : w, mh = h == 0 ? imageMapWidth_ : h;
    // The odd pixel goes to the right and bottom: around cx = 100 a width of 5 spans 98 to 103,
    // and a width of 4 spans 98 to 102.
    rect[0] = addSaturated(cx, -(mw / 2));
    rect[1] = addSaturated(cy, -(mh / 2));
    rect[2] = addSaturated(cx, (mw + 1) / 2);
    rect[3] = addSaturated(cy, (mh + 1) / 2);
    return true;
}

const char* PolarLayerImpl::getImageCoor(int dataItem, int offsetX, int offsetY) {
    int32_t rect[4];
    if (!imageMapRect(dataItem, rect)) return nullptr;
    // The text lives in output_, which getHTMLImageMap uses too, so a call of either one
    // overwrites the result of the other.
    output_.rewind();
    if (!ulm::writeAreaShape(output_, IntArray(rect, 4), offsetX, offsetY)) return nullptr;
    output_.nullTerminate();
    return output_.data();
}

const char* PolarLayerImpl::getHTMLImageMap(const char* url, const char* queryFormat, const char* extraAttr,
                                            int offsetX, int offsetY) {
    // The layer's own settings come first; the caller's arguments are only their defaults, and the
    // query has the layer type's default as a last resort.
    std::string link = ulm::substituteDefault(imageMapUrl_.c_str(), url);
    if (link == "{disable}") return nullptr;
    std::string query = ulm::substituteDefault(imageMapQuery_.c_str(), queryFormat);
    query = ulm::substituteDefault(query.c_str(), getDefaultImageMapQuery().c_str());
    std::string extra = ulm::substituteDefault(imageMapExtraAttr_.c_str(), extraAttr);
    // {none} is removed only after the defaults are settled. As a non-empty setting it keeps the
    // default out, and then it leaves nothing behind.
    link = ulm::replaceAll(link.c_str(), "{none}", "");
    query = ulm::replaceAll(query.c_str(), "{none}", "");
    extra = ulm::replaceAll(extra.c_str(), "{none}", "");
    const std::string href = ulm::mergeUrlQuery(link.c_str(), query.c_str());

    output_.rewind();
    for (int i = 0; i < valueCount(); ++i) {
        int32_t rect[4];
        if (!imageMapRect(i, rect)) continue;
        const std::string attributes = formatLabel(extra.c_str(), i, kEscapeHtml);
        const std::string target = formatLabel(href.c_str(), i, kEscapeUrl);
        ulm::writeCoordsAreaTag(output_, IntArray(rect, 4), offsetX, offsetY, target, attributes);
    }
    output_.nullTerminate();
    return output_.data();
}
