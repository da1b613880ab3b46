/*
 * Builds one picture out of held charts by passing each phase of this chart's work on to them:
 * they are laid out with it, their finished pictures are merged onto its canvas, and its image map
 * and JSON model are joined from theirs. The pointers in charts_ and mainChart_ are borrowed, so
 * this chart registers as a holder with the charts and forgetChart drops one that dies. Offsets go
 * the other way, a held chart's position being added to that of this chart. Walks into held charts
 * set a busy flag, which ends a cycle.
 */
#include "chart/multi_chart_impl.h"

#include <algorithm>

#include "chart/saturate.h"
#include "core/text/json_writer.h"
#include "graphics/draw_area.h"

namespace {
// Sets a guard for the length of one walk.
class WalkGuard {
public:
    // The flag must be tested before a guard is built: a guard made on a flag already set would
    // clear it on leaving, while the outer walk still runs.
    explicit WalkGuard(bool& flag) : flag_(flag) { flag_ = true; }
    ~WalkGuard() { flag_ = false; }

private:
    bool& flag_;
};

// BaseChart is a virtual base, from which static_cast cannot go down, hence the dynamic_cast. It
// gives null for null or for another kind of chart, so callers test the result.
BaseChartImpl* implOf(const BaseChart* chart) {
    return dynamic_cast<BaseChartImpl*>(const_cast<BaseChart*>(chart));
}
}  // namespace

MultiChart* MultiChart::create(int width, int height, int bgColor, int edgeColor,
                               int raisedEffect) {
    MultiChartImpl* chart = new MultiChartImpl();
    chart->setSize(width, height);
    chart->setBackground(bgColor, edgeColor, raisedEffect);
    return chart;
}

MultiChartImpl::~MultiChartImpl() {
    const MultiChart* self = this;
    for (const Entry& e : charts_) {
        BaseChartImpl* held = implOf(e.chart);
        if (held == nullptr) continue;
        held->removeHolder(this);
        // A later addChart on another multi-chart replaces the parent, so it is cleared only while
        // it is still this one.
        if (held->getParentChart() == self) held->setParentChart(nullptr);
    }
    if (BaseChartImpl* main = implOf(mainChart_)) main->removeHolder(this);
}

// Compares addresses only, as the chart is dying; a chart added twice loses both entries.
void MultiChartImpl::forgetChart(const BaseChart* dying) {
    std::erase_if(charts_, [dying](const Entry& e) { return e.chart == dying; });
    if (mainChart_ == dying) mainChart_ = nullptr;
}

bool MultiChartImpl::containsChart(const BaseChart* chart) {
    if (chart == static_cast<const BaseChart*>(this)) return true;
    // Re-entry means this chart is already being searched further up, so false loses nothing and
    // ends the cycle.
    if (containsBusy_) return false;
    WalkGuard guard(containsBusy_);
    for (const Entry& e : charts_) {
        if (e.chart == chart) return true;
        if (auto* inner = dynamic_cast<MultiChartImpl*>(e.chart); inner && inner->containsChart(chart))
            return true;
    }
    return false;
}

void MultiChartImpl::addChart(int x, int y, BaseChart* chart) {
    if (chart == nullptr) return;
    // A chart that holds this one (or is this one) would paint itself onto
    // itself and walk in circles.
    if (auto* other = dynamic_cast<MultiChartImpl*>(chart); other && other->containsChart(this))
        return;
    if (chart == static_cast<BaseChart*>(this)) return;
    charts_.push_back({x, y, chart});
    if (BaseChartImpl* held = implOf(chart)) held->addHolder(this);
    chart->setParentChart(this);
}

BaseChart* MultiChartImpl::getChart(int i) {
    if (i == -1) return mainChart_;
    if (i >= 0 && i < int(charts_.size())) return charts_[i].chart;
    return nullptr;
}

void MultiChartImpl::setMainChart(const BaseChart* chart) {
    // The old main chart keeps its holder link while an entry still refers to it; without the link
    // its death would leave that entry dangling.
    if (BaseChartImpl* old = implOf(mainChart_)) {
        const bool stillHeld = std::any_of(charts_.begin(), charts_.end(),
                                           [this](const Entry& e) { return e.chart == mainChart_; });
        if (!stillHeld) old->removeHolder(this);
    }
    mainChart_ = const_cast<BaseChart*>(chart);
    if (BaseChartImpl* main = implOf(mainChart_); main && main != static_cast<BaseChartImpl*>(this))
        main->addHolder(this);
}

const MultiChartImpl::Entry* MultiChartImpl::findEntry(const BaseChart* chart) const {
    for (const Entry& e : charts_)
        if (e.chart == chart) return &e;
    return nullptr;
}

int MultiChartImpl::childOffset(const BaseChart* chart, bool alongX) {
    if (offsetBusy_ || chart == static_cast<const BaseChart*>(this)) return 0;
    WalkGuard guard(offsetBusy_);
    // An entry at x = 40 in a multi-chart whose own absolute x is 100 gives 140. A chart that is
    // not held counts as 0, and one held twice uses its first entry.
    const Entry* e = findEntry(chart);
    int64_t offset = e ? (alongX ? e->x : e->y) : 0;
    if (getParentChart() != nullptr) offset += alongX ? getAbsOffsetX() : getAbsOffsetY();
    return saturateToInt(offset);
}

int MultiChartImpl::getChildOffsetX(const BaseChart* chart) { return childOffset(chart, true); }
int MultiChartImpl::getChildOffsetY(const BaseChart* chart) { return childOffset(chart, false); }

void MultiChartImpl::layoutBeforeLegend() {
    if (layoutBusy_) return;
    WalkGuard guard(layoutBusy_);
    // A merge carries vectors only from a canvas that recorded them, so held
    // charts record too; before they are laid out, while their canvases are
    // still to be sized.
    if (getRawDrawArea()->hasVectorOutput())
        for (const Entry& e : charts_) e.chart->enableVectorOutput();
    // Loops over a copy, since a change to charts_ from within a held chart's layout would
    // invalidate the iterators.
    for (const Entry& e : std::vector<Entry>(charts_)) e.chart->layoutLegend();
}

void MultiChartImpl::layoutChart() {
    if (layoutBusy_) return;
    WalkGuard guard(layoutBusy_);
    for (const Entry& e : std::vector<Entry>(charts_)) e.chart->layout();
}

void MultiChartImpl::paintChart() {
    if (paintBusy_) return;
    WalkGuard guard(paintBusy_);
    DrawArea* canvas = getRawDrawArea();
    for (const Entry& e : std::vector<Entry>(charts_)) {
        DrawArea* picture = e.chart->makeChart3();
        if (picture != nullptr && picture != canvas) canvas->merge(picture, e.x, e.y, 7, 0);
    }
}

const char* MultiChartImpl::getChartImageMap(const char* url, const char* queryFormat,
                                             const char* extraAttr, int offsetX, int offsetY) {
    ulm::ostrstream& map = imageMapBuffer();
    if (mapBusy_) return nullptr;
    WalkGuard guard(mapBusy_);
    // The held charts' texts are copied out before the buffer is terminated.
    std::string text;
    // Offsets add up level by level: 10 passed in and an entry at x = 30 hand the held chart 40.
    for (const Entry& e : std::vector<Entry>(charts_)) {
        const char* part = e.chart->getHTMLImageMap(
            url, queryFormat, extraAttr, saturateToInt(int64_t(offsetX) + e.x),
            saturateToInt(int64_t(offsetY) + e.y));
        if (part) text += part;
    }
    map.rewind();
    map.writeString(text.c_str());
    return ulm::completeText(map);
}

double MultiChartImpl::getLayoutMetric(int code) {
    // A re-entered call falls back to this chart's own metric, which ends a cycle of main charts.
    if ((code & 0xff00) != 0x200 || mainChart_ == nullptr || metricBusy_)
        return BaseChartImpl::getLayoutMetric(code);
    WalkGuard guard(metricBusy_);
    const bool alongX = code == 0x204 || code == 0x206;
    if (mainChart_ != static_cast<BaseChart*>(this)) {
        const double metric = mainChart_->getLayoutMetric(code);
        const Entry* e = findEntry(mainChart_);
        return e ? metric + (alongX ? e->x : e->y) : metric;
    }
    if (charts_.empty()) return BaseChartImpl::getLayoutMetric(code);
    // As its own main chart, this one answers for the extent of its held charts. For 0x204,
    // metrics of 50 at x = 10 and 20 at x = 200 become 60 and 220, and the smaller, 60, is
    // returned.
    const bool smallest = code == 0x204 || code == 0x208;
    double best = smallest ? 1e308 : -1e308;
    for (const Entry& e : charts_) {
        const double v = e.chart->getLayoutMetric(code) + (alongX ? e.x : e.y);
        best = smallest ? std::min(best, v) : std::max(best, v);
    }
    return best;
}

void MultiChartImpl::writeJsChartModel(ulm::JsonWriter* writer) {
    writer->beginObject();
    writer->key("charts");
    writer->beginArray();
    // On re-entry the array stays empty, but the object is still closed properly.
    if (!jsonBusy_) {
        WalkGuard guard(jsonBusy_);
        for (const Entry& e : std::vector<Entry>(charts_)) {
            writer->beginObject();
            writer->intField("x", getChildOffsetX(e.chart));
            writer->intField("y", getChildOffsetY(e.chart));
            writer->key("c");
            e.chart->writeJsChartModel(writer);
            // A chart type without a model of its own still needs a value.
            if (writer->atFirstItem()) {
                writer->writeRaw(nullptr);
                writer->clearFirst();
            }
            writer->endObject();
        }
    }
    writer->endArray();
    writer->endObject();
}
