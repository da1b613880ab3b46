// A layer's HTML image map: one area per point (or per x position) from the
// layer type's hot spots, with links and attributes filled from templates.
#include <algorithm>
#include <array>
#include <cstdint>

#include "axis/axis.h"
#include "core/text/area_text.h"
#include "core/text/label_template.h"
#include "xy/layer/layer_impl.h"
#include "xy/xy_chart.h"

namespace {

constexpr int kEscapeHtml = 1;
constexpr int kEscapeUrl = 2;

// A polygon narrower than this (or at most kThinHeight high) is too thin to
// click; it is widened to its bounding rectangle.
constexpr int64_t kThinWidth = 3;
constexpr int64_t kThinHeight = 2;

}  // namespace

std::string LayerImpl::getDefaultImageMapQuery() {
    std::string query = "x={x}&xLabel={xLabel}&dataSet={dataSet}&dataSetName={dataSetName}&value={value}";
    if (combineMethod() == 4) query += "&percent={percent}";
    return query;
}

bool LayerImpl::labelsOverlap(IntArray a, IntArray b) {
    if (a.len != 4 || b.len != 4) return false;
    return std::min(a[0], a[2]) >= std::min(b[0], b[2]) && std::max(a[0], a[2]) <= std::max(b[0], b[2]) &&
           std::min(a[1], a[3]) >= std::min(b[1], b[3]) && std::max(a[1], a[3]) <= std::max(b[1], b[3]);
}

std::vector<int32_t> LayerImpl::pointHotSpot(int dataSet, int i) {
    // Negative indexes, the "no index" marker 0x80000001 among them, have no hot spot.
    if (i < 0) return {};
    if (dataSet >= 0) {
        if (dataSet >= getDataSetCount() || i >= dataSets_[size_t(dataSet)]->valueCount()) return {};
    } else if (i >= pointCount_) {
        return {};
    }
    std::vector<int32_t> coords = getHotSpot(dataSet, i);
    if (coords.size() <= 4) return coords;
    int32_t minX = INT32_MAX, minY = INT32_MAX, maxX = INT32_MIN, maxY = INT32_MIN;
    for (size_t k = 0; k + 1 < coords.size(); k += 2) {
        minX = std::min(minX, coords[k]);
        maxX = std::max(maxX, coords[k]);
        minY = std::min(minY, coords[k + 1]);
        maxY = std::max(maxY, coords[k + 1]);
    }
    if (maxX == 0 && maxY == 0) return {};
    minX = std::max(minX, 0);
    minY = std::max(minY, 0);
    if (int64_t(maxX) - minX < kThinWidth || int64_t(maxY) - minY <= kThinHeight) return {minX, minY, maxX, maxY};
    return coords;
}

std::string LayerImpl::fillAreaTemplate(const ulm::LabelTemplate& parsed, int dataSet, int i, double value) {
    if (parsed.text().empty()) return std::string();
    ulm::LabelTemplate labelTemplate = parsed;
    while (const char* field = labelTemplate.nextField()) substituteField(&labelTemplate, field, dataSet, i, value);
    return labelTemplate.evaluateTemplateExpressions(formatter_);
}

const char* LayerImpl::getImageCoor(int dataSet, int i, int offsetX, int offsetY) {
    const std::vector<int32_t> region = pointHotSpot(dataSet, i);
    outputText_.rewind();
    if (!ulm::writeAreaShape(outputText_, ulm::makeIntArray(region), offsetX, offsetY)) return nullptr;
    return ulm::completeText(outputText_);
}

const char* LayerImpl::getHTMLImageMap(const char* url, const char* queryFormat, const char* extraAttr,
                                       int offsetX, int offsetY) {
    std::string link = ulm::substituteDefault(imageMapUrl_.c_str(), url);
    if (link == "{disable}") return nullptr;
    // Without a query from the caller, "{default}" in the stored one stands
    // for the built-in query, so "{default}&k=v" extends it.
    const std::string builtIn = getDefaultImageMapQuery();
    const bool given = queryFormat != nullptr && queryFormat[0] != '\0';
    std::string query = ulm::substituteDefault(imageMapQuery_.c_str(), given ? queryFormat : builtIn.c_str());
    query = ulm::substituteDefault(query.c_str(), builtIn.c_str());
    std::string extra = ulm::substituteDefault(imageMapExtra_.c_str(), extraAttr);
    link = ulm::replaceAll(link.c_str(), "{none}", "");
    query = ulm::replaceAll(query.c_str(), "{none}", "");
    extra = ulm::replaceAll(extra.c_str(), "{none}", "");
    const std::string href = ulm::mergeUrlQuery(link.c_str(), query.c_str());
    const bool perDataSet = hasPerDataSetHotSpots(href.c_str()) || hasPerDataSetHotSpots(extra.c_str());

    outputText_.rewind();
    const int count = getDataSetCount();
    int n = 0;
    for (const auto& ds : dataSets_) n = std::max(n, ds->valueCount());
    // The rectangle last written per data set: a point whose rectangle lies
    // inside it (a zero-height bar on top of another) adds nothing clickable.
    std::vector<std::array<int32_t, 4>> lastRect(size_t(std::max(count, 1)), {0, 0, 0, 0});
    const ulm::LabelTemplate hrefTemplate(href.c_str(), kEscapeUrl);
    const ulm::LabelTemplate extraTemplate(extra.c_str(), kEscapeHtml);
    const bool inverted = chart_ && chart_->xAxis()->isInverted();
    const bool reversed = reverseHotSpotOrder();

    auto writeArea = [&](int d, int c) {
        const std::vector<int32_t> region = pointHotSpot(d, c);
        if (region.empty()) return;
        std::array<int32_t, 4>& last = lastRect[size_t(std::max(d, 0))];
        if (region.size() == 4) {
            if (labelsOverlap(ulm::makeIntArray(region), IntArray(last.data(), 4))) return;
            std::copy(region.begin(), region.end(), last.begin());
        }
        const double value = getValue(d, c);
        ulm::writeCoordsAreaTag(outputText_, ulm::makeIntArray(region), offsetX, offsetY,
                                fillAreaTemplate(hrefTemplate, d, c, value),
                                fillAreaTemplate(extraTemplate, d, c, value));
    };
    // The areas run from the last x position to the first; an image map
    // takes the first area that holds a point, so later points win where
    // they overlap the ones before.
    for (int j = 0; j < n; ++j) {
        const int c = inverted ? j : n - 1 - j;
        if (!perDataSet) {
            writeArea(-1, c);
            continue;
        }
        for (int s = 0; s < count; ++s) writeArea(reversed ? count - 1 - s : s, c);
    }
    return ulm::completeText(outputText_);
}
