/*
 * Keeps the viewer's state in one map from string keys to a number or a text, and works out axis
 * scales and compressed text on top of it. Plot area, view port and full ranges have no fields of
 * their own: they are attributes, so writing a key changes what the range methods read next. An
 * axis synced before its id has a full range waits in a queue until commitPendingSyncAxes derives
 * that range from the axis's own scale.
 */
#include "viewer/webviewer/web_chart_viewer_impl.h"

#include <cstring>
#include <new>

#include "axis/axis.h"
#include "core/io/gzip_writer.h"
#include "core/text/number_text.h"
#include "viewer/viewport/metrics_text.h"

using ulm::AttributeValue;

namespace {

// A null id becomes the empty one, so both share the keys "_min" and "_max".
std::string idText(const char* id) { return id ? id : ""; }

constexpr int32_t kLogScale = 4;
constexpr int32_t kDateScale = 5;

}  // namespace

WebChartViewer* WebChartViewer::create() { return new WebChartViewerImpl(); }

void WebChartViewerImpl::destroy() { delete this; }

double WebChartViewerImpl::getAttrF(const char* key, double defaultValue) {
    if (!key) return defaultValue;
    auto found = attributes_.find(key);
    if (found == attributes_.end()) return defaultValue;
    const AttributeValue& v = found->second;
    // A number wins over a text. A text is parsed again on each read, and the result is not
    // stored.
    if (v.number != NoValue) return v.number;
    if (!v.text.empty()) return ulm::parseDouble(v.text.c_str());
    return defaultValue;
}

const char* WebChartViewerImpl::getAttrS(const char* key, const char* defaultValue) {
    if (!key) return defaultValue;
    auto found = attributes_.find(key);
    if (found == attributes_.end()) return defaultValue;
    AttributeValue& v = found->second;
    // The printed number is kept in the map because the caller gets a pointer into it. The pointer
    // ends when a later put erases the key.
    if (v.text.empty() && v.number != NoValue) v.text = ulm::attributeNumberText(v.number);
    return v.text.empty() ? defaultValue : v.text.c_str();
}

void WebChartViewerImpl::putAttrF(const char* key, double value) {
    if (!key || !*key) return;
    // Erasing first keeps an old text from surviving beside the new number. NoValue therefore just
    // removes the key, and reads fall back to their defaults.
    attributes_.erase(key);
    if (value != NoValue) attributes_[key].number = value;
}

void WebChartViewerImpl::putAttrS(const char* key, const char* value) {
    if (!key || !*key) return;
    attributes_.erase(key);
    if (value && *value) attributes_[key].text = value;
    if (std::strcmp(key, ":metrics") == 0) storeMetrics(value);
    // A string_view cannot be built from a null pointer, so null is passed on as empty text.
    if (std::strcmp(key, ":state") == 0) ulm::decodeState(attributes_, value ? value : "");
}

// The plot area of "w=600&h=400&vl=50&vt=30&vw=500&vh=320" as "0" to "3";
// the chart size is not kept.
void WebChartViewerImpl::storeMetrics(const char* metrics) {
    static const char* const plotAreaKeys[] = {"0", "1", "2", "3"};
    if (!metrics || !*metrics) {
        // Stores real zeros instead of removing the keys, so a reader's own default does not
        // apply.
        for (const char* key : plotAreaKeys) putAttrF(key, 0);
        return;
    }
    std::string_view text = metrics;
    for (;;) {
        const size_t equals = text.find('=');
        // A pair without a value ends the parse; the pairs before it are already stored.
        if (equals == std::string_view::npos || equals + 1 == text.size()) return;
        const size_t end = text.find('&', equals);
        const std::string_view key = text.substr(0, equals);
        // Without a closing '&' the length is huge, and substr cuts it to the rest of the text.
        const int32_t value = ulm::metricValue(text.substr(equals + 1, end - equals - 1));
        static const std::string_view sides = "ltwh";
        // The letter's place in "ltwh" is the index of the key: "vw=500" gives 2, so attribute "2"
        // becomes 500. "w" and "h" are too short and are passed over.
        const size_t side = key.size() >= 2 && key[0] == 'v' ? sides.find(key[1]) : std::string_view::npos;
        if (side != std::string_view::npos) putAttrF(plotAreaKeys[side], value);
        if (end == std::string_view::npos) return;
        text.remove_prefix(end + 1);
    }
}

std::string WebChartViewerImpl::textOf(const char* key) { return getAttrS(key, ""); }

ulm::ViewPortRect WebChartViewerImpl::viewPort() {
    return {getAttrF("4", 0), getAttrF("5", 0), getAttrF("6", 1), getAttrF("7", 1)};
}

void WebChartViewerImpl::setFullRange(const char* id, double min, double max) {
    const std::string key = idText(id);
    putAttrF((key + "_min").c_str(), min);
    putAttrF((key + "_max").c_str(), max);
}

bool WebChartViewerImpl::hasFullRange(const std::string& id) {
    // Missing ends both read as 0, so equal ends count as no range, and so does a stored range of
    // 5 to 5.
    return getAttrF((id + "_min").c_str(), 0) != getAttrF((id + "_max").c_str(), 0);
}

double WebChartViewerImpl::getValueAtViewPort(const char* id, double ratio, bool logScale) {
    const std::string key = idText(id);
    return ulm::valueAtViewPort(getAttrF((key + "_min").c_str(), 0), getAttrF((key + "_max").c_str(), 0), ratio,
                                logScale);
}

double WebChartViewerImpl::getViewPortAtValue(const char* id, double value, bool logScale) {
    const std::string key = idText(id);
    return ulm::viewPortAtValue(getAttrF((key + "_min").c_str(), 0), getAttrF((key + "_max").c_str(), 0), value,
                                logScale);
}

void WebChartViewerImpl::syncAxisWithViewPort(Axis* axis, const char* id, int32_t scaleType) {
    if (!axis) return;
    const std::string key = idText(id);
    if (!hasFullRange(key)) {
        pendingSyncAxes_.push_back(std::make_unique<PendingAxis>(axis, key));
        return;
    }
    const ulm::ViewPortSpan span = ulm::viewPortSpan(viewPort(), axis->isVertical());
    // Types other than 4 and 5 are linear. A date scale is interpolated like a linear one, as only
    // Log sets logScale.
    const ulm::AxisScale scale = scaleType == kLogScale    ? ulm::AxisScale::Log
                                 : scaleType == kDateScale ? ulm::AxisScale::Date
                                                           : ulm::AxisScale::Linear;
    const bool logScale = scale == ulm::AxisScale::Log;
    // Offset 0.25 and size 0.5 ask for the values at ratios 0.25 and 0.75 of the full range.
    ulm::setExactScale(axis, scale, getValueAtViewPort(key.c_str(), span.offset, logScale),
                       getValueAtViewPort(key.c_str(), span.offset + span.size, logScale));
}

void WebChartViewerImpl::commitPendingSyncAxes() {
    // A script may destroy the chart before rendering: its axes are gone.
    std::erase_if(pendingSyncAxes_, [](const std::unique_ptr<PendingAxis>& p) { return !p->axis.get(); });
    // Entries stay queued; later commits pass over ids that have a range.
    for (const auto& p : pendingSyncAxes_) {
        // This also holds within one pass: of two axes queued under one id, the first sets the
        // range and the second is skipped.
        if (hasFullRange(p->id)) continue;
        Axis* axis = p->axis.get();
        double min, max;
        const ulm::ViewPortSpan span = ulm::viewPortSpan(viewPort(), axis->isVertical());
        // min and max are unset until fullRangeOf succeeds, so they are read only then.
        if (ulm::fullRangeOf(axis->getMinValue(), axis->getMaxValue(), span, &min, &max))
            setFullRange(p->id.c_str(), min, max);
    }
}

MemBlock WebChartViewerImpl::compressMap(const char* text, int32_t level) {
    if (!text || !*text) return {};
    const size_t length = std::strlen(text);
    // A block counts its bytes in 32 bits: a longer text cannot be handed
    // back in any form.
    if (length > size_t(INT32_MAX)) return {};
    const int32_t n = int32_t(length);
    // 0 when the compressed size could pass the 32-bit count.
    const int64_t bound = ulm::gzipBound(n);
    // From here on each failure hands back the plain text, so the caller must accept both forms.
    if (bound <= 0) return MemBlock(text, n);
    if (compressCapacity_ < bound) {
        // Freeing first avoids holding two buffers at once. The capacity drops to 0 with it, so
        // after a failed allocation the next call tries again.
        compressBuffer_.reset();
        compressCapacity_ = 0;
        compressBuffer_.reset(new (std::nothrow) char[size_t(bound)]);
        if (!compressBuffer_) return MemBlock(text, n);
        compressCapacity_ = bound;
    }
    const int32_t size = ulm::gzipCompress(compressBuffer_.get(), int32_t(compressCapacity_), text, n, level);
    if (size <= 0) return MemBlock(text, n);
    return MemBlock(compressBuffer_.get(), size);
}
