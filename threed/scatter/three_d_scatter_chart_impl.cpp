/*
 * Draws groups of scatter points inside a 3D box and describes the drawn points in an image map.
 * Before the legend is laid out each group's symbol is made and measured; content layout then
 * gives the axes the combined data ranges and renders the symbols. A paint projects the usable
 * points into records_, sorts them far to near and draws in that order, so that near symbols cover
 * far ones. The image map walks the same records_ backwards, so it describes the last paint. Point
 * colours travel through palette entry 7, which has to be set before the drawing that reads it.
 */
#include "threed/scatter/three_d_scatter_chart_impl.h"

#include <algorithm>
#include <cmath>

#include "axis/axis.h"
#include "axis/color_axis.h"
#include "chart/legend_box.h"
#include "chart/saturate.h"
#include "core/text/area_text.h"
#include "core/text/label_template.h"
#include "core/text/value_formatter.h"
#include "graphics/draw_area.h"
#include "threed/box/scene_pen.h"
#include "threed/scatter/scatter_legend.h"
#include "threed/scatter/scatter_points.h"

namespace {

constexpr int kEscapeHtml = 1;
constexpr int kEscapeUrl = 2;
constexpr int kPaletteSeven = 7;
constexpr int kCentred = 5;
// Resolved colour words up to and including this one are treated as plain colours; drawPoint takes
// a greater one as a colour that depends on the pixel.
constexpr uint32_t kTransparentWord = 0xff000000u;
constexpr const char* kDefaultQuery = "x={x}&y={y}&z={z}&dataSet={dataSet}&dataSetName={name}";

bool finite(const ulm::Point3D& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

// An axis's scale ends, read once per group rather than per point.
struct AxisEnds {
    double a, b;
    explicit AxisEnds(const Axis* axis) : a(axis->getMinValue()), b(axis->getMaxValue()) {}
    bool holds(double v) const { return threed::withinWidenedRange(v, a, b); }
};

}  // namespace

// The place is unique, so no two keys are equal and std::sort, which is not stable, still gives
// one fixed order. Two points at depth 5 with indices 3 and 1 come out as 1, 3; with equal indices
// the record made first, from the earlier group, comes first. The depth must not be NaN, or this
// would be no strict order.
bool ThreeDScatterChartImpl::OrderKey::operator<(const OrderKey& o) const {
    if (depth != o.depth) return depth < o.depth;
    if (pointIndex != o.pointIndex) return pointIndex < o.pointIndex;
    return place < o.place;
}

ThreeDScatterChart* ThreeDScatterChart::create(int width, int height, int bgColor, int edgeColor, int raisedEffect) {
    auto* chart = new ThreeDScatterChartImpl(width, height);
    chart->setSize(width, height);
    chart->setBackground(bgColor, edgeColor, raisedEffect);
    return chart;
}

ThreeDScatterChartImpl::ThreeDScatterChartImpl(int width, int height) : ThreeDChartImpl(width, height) {}

// The groups go before the axes and canvas their symbols were drawn on.
ThreeDScatterChartImpl::~ThreeDScatterChartImpl() { groups_.clear(); }

// The group's index is its place in groups_, taken before it is added; records find their group by
// it, so groups must not be reordered or removed. The chart owns the group, and the returned
// pointer stays valid when more are added because the vector moves only the unique_ptrs.
ThreeDScatterGroup* ThreeDScatterChartImpl::addScatterGroup(DoubleArray xData, DoubleArray yData, DoubleArray zData,
                                                            const char* name, int symbol, int symbolSize,
                                                            int fillColor, int edgeColor) {
    auto group =
        std::make_unique<ThreeDScatterGroupImpl>(int(groups_.size()), xData, yData, zData, name);
    group->setDataSymbol(symbol, symbolSize, fillColor, edgeColor, 1);
    groups_.push_back(std::move(group));
    return groups_.back().get();
}

int ThreeDScatterChartImpl::pointColor(const ThreeDScatterGroupImpl& group, double z) {
    return group.colorsByZ() ? colorAxis()->getColor(z) : int(group.symbolFillColor);
}

void ThreeDScatterChartImpl::setRepresentativeColor(const ThreeDScatterGroupImpl& group) {
    DrawArea* canvas = getRawDrawArea();
    int color;
    if (group.legendIconColor != -1) {
        color = group.legendIconColor;
    } else {
        // The middle of the colour scale: geometric on a log scale.
        const double a = colorAxis()->getMinValue(), b = colorAxis()->getMaxValue();
        double v;
        // A log scale from 1 to 100 gives 10 and one from -100 to -1 gives -10, as copysign
        // restores the sign the root loses. Ends of opposite sign have no real root and give 1; a
        // zero lower end gives 0. A linear scale from 0 to 50 gives 25.
        if (colorAxis()->isLogScale())
            v = a * b < 0 ? 1 : (a == 0 ? 0 : std::copysign(std::sqrt(a * b), a));
        else
            v = (a + b) / 2;
        color = pointColor(group, v);
    }
    canvas->setColorTable(&color, 1, kPaletteSeven);
}

// Symbols are made here so that the legend can size its keys; the keys
// draw the symbol when the legend paints, once the colour scale is known.
void ThreeDScatterChartImpl::layoutBeforeLegend() {
    DrawArea* canvas = getRawDrawArea();
    for (auto& g : groups_) {
        // This comes before the test below because a group without a legend key still needs its
        // symbol for the paint.
        g->prepareSymbol(canvas);
        LegendBox* legend = getLegend();
        if (g->name.empty() || g->legendIconHeight == 0 || g->legendIconWidth == 0) continue;
        int32_t w = g->symbolWidth(), h = g->symbolHeight();
        // A negative icon width means the symbol's own size, whatever the height. A width of 30
        // with a negative height gives a 30 x 30 icon, with height 10 a 30 x 10 one.
        if (g->legendIconWidth >= 0) {
            w = g->legendIconWidth;
            h = g->legendIconHeight < 0 ? g->legendIconWidth : g->legendIconHeight;
        }
        legend->addKey(10000 * (g->index + 1), new ThreeDScatterGroupLegend(this, g.get()), int(0xff000000u), 0,
                       new ResizedSymbol(this, g.get(), w, h));
    }
}

void ThreeDScatterChartImpl::layoutContent() {
    threed::ValueRange x, y, z;
    // The ranges grow over all groups before any axis sees them, so that the groups share one
    // scale.
    for (const auto& g : groups_) threed::widenScatterRanges(g->xValues, g->yValues, g->zValues, x, y, z);
    xAxis()->setDataRange(x.min, x.max);
    yAxis()->setDataRange(y.min, y.max);
    zAxis()->setDataRange(z.min, z.max);
    // The colour axis takes the z range too, and needs it before setRepresentativeColor below
    // reads the ends of its scale.
    scaleColorAxis(z.min, z.max);
    xAxis()->updateFromSyncedAxis();
    yAxis()->updateFromSyncedAxis();
    zAxis()->updateFromSyncedAxis();
    DrawArea* canvas = getRawDrawArea();
    for (const auto& g : groups_) {
        // Palette entry 7 has to hold this group's colour before the symbol is rendered, since a
        // symbol coloured by z is drawn with that entry. The next group overwrites it.
        setRepresentativeColor(*g);
        g->symbol.renderImage(canvas, int(g->symbolFillColor),
                              g->symbolEdgeColor == 0xffffffffu ? int(0xffff0001u) : int(g->symbolEdgeColor));
    }
}

// Appends a record for each point that can be drawn. A negative floorMode means no drop lines;
// otherwise it is the back corner, whose lowest bit chooses the height of the drop lines' feet.
void ThreeDScatterChartImpl::collectPoints(const ThreeDScatterGroupImpl& group,
                                           const std::vector<threed::ScatterPoint>& points, int floorMode) {
    const ulm::Scene3D* scene = this->scene();
    Axis* xa = xAxis();
    Axis* ya = yAxis();
    Axis* za = zAxis();
    const AxisEnds xEnds(xa), yEnds(ya), zEnds(za);
    for (const threed::ScatterPoint& p : points) {
        // The group has turned NaN into NoValue, so this one test covers both kinds of missing
        // data.
        if (p.x == NoValue || p.y == NoValue || p.z == NoValue) continue;
        if (!xEnds.holds(p.x) || !yEnds.holds(p.y) || !zEnds.holds(p.z)) continue;
        ProjectedPoint r;
        // In the box the height comes from the data's z and the depth from its y. The depth is
        // counted from the opposite end to the axis's pixels: with yDepth 200, a y at pixel 50
        // lies at depth 150.
        const double bx = xa->valueToPixel(p.x), bh = za->valueToPixel(p.z);
        const double bd = double(yDepth) - ya->valueToPixel(p.y);
        r.position = {bx, bh, bd};
        // Projection overwrites the position, so the foot below is built from bx and bd, which are
        // still box coordinates.
        scene->project(&r.position);
        r.groupIndex = group.index;
        r.pointIndex = p.index;
        r.x = p.x;
        r.y = p.y;
        r.z = p.z;
        // The foot lies straight above or below the point: corner 3 is odd and puts it at zHeight,
        // corner 2 puts it at 0.
        r.floorPosition = {bx, (floorMode & 1) ? double(zHeight) : 0.0, bd};
        // Without drop lines the foot is left unprojected; floorOrder and drawDropLine, which read
        // it, are not called then.
        if (floorMode < 0) r.floorPosition.y = double(zHeight);
        else scene->project(&r.floorPosition);
        // A view that sends a point to infinity leaves it out; the depth
        // order then only ever compares numbers.
        if (!finite(r.position) || (floorMode >= 0 && !finite(r.floorPosition))) continue;
        records_.push_back(r);
    }
}

// Small keys are sorted instead of the records, and each record is then copied once into its final
// place. Smaller depths are farther away, so the ascending order puts the farthest point at index
// 0.
void ThreeDScatterChartImpl::sortFarToNear() {
    std::vector<OrderKey> keys(records_.size());
    for (size_t i = 0; i < records_.size(); ++i) keys[i] = {records_[i].position.z, records_[i].pointIndex, i};
    std::sort(keys.begin(), keys.end());
    std::vector<ProjectedPoint> sorted;
    sorted.reserve(records_.size());
    for (const OrderKey& k : keys) sorted.push_back(records_[k.place]);
    records_.swap(sorted);
}

// Returns places and leaves records_ as it is, because points and feet can differ in order. Feet
// at depths 9, 2 and 5 give 1, 2, 0. The places are good only until records_ is next sorted or
// refilled, so this runs after sortFarToNear.
std::vector<size_t> ThreeDScatterChartImpl::floorOrder() const {
    std::vector<OrderKey> keys(records_.size());
    for (size_t i = 0; i < records_.size(); ++i)
        keys[i] = {records_[i].floorPosition.z, records_[i].pointIndex, i};
    std::sort(keys.begin(), keys.end());
    std::vector<size_t> order(keys.size());
    for (size_t i = 0; i < keys.size(); ++i) order[i] = keys[i].place;
    return order;
}

void ThreeDScatterChartImpl::setPaletteSeven(int color) { getRawDrawArea()->setColorTable(&color, 1, kPaletteSeven); }

void ThreeDScatterChartImpl::drawDropLine(const threed::ScenePen& pen, const ProjectedPoint& p, int color) {
    const ThreeDScatterGroupImpl& g = *groups_[size_t(p.groupIndex)];
    if (!g.hasDropLine()) return;
    // A drop line whose colour refers to palette entry 7 takes the colour of its point.
    setPaletteSeven(color);
    pen.screenLine(pen.screenOf(p.position), pen.screenOf(p.floorPosition), int(g.dropLineColor), g.dropLineWidth);
}

void ThreeDScatterChartImpl::drawPoint(const ProjectedPoint& p, int color) {
    ThreeDScatterGroupImpl& g = *groups_[size_t(p.groupIndex)];
    DrawArea* canvas = getRawDrawArea();
    const int w = g.symbolWidth(), h = g.symbolHeight();
    if (w < 1 || h < 1) return;
    // Rounds to the nearest pixel, halves upwards: 2.5 becomes 3 and -2.5 becomes -2. The result
    // stays a double until the canvas test is done, since a projected point may lie beyond the
    // range of int.
    const double sx = std::floor(scene()->screenX(p.position.x) + 0.5);
    const double sy = std::floor(scene()->screenY(p.position.y) + 0.5);
    // A symbol wholly off the canvas has nothing to draw.
    if (sx + w < 0 || sy + h < 0 || sx - w > canvas->getWidth() || sy - h > canvas->getHeight()) return;
    setPaletteSeven(color);
    const int x = saturateToInt(sx), y = saturateToInt(sy);
    // A group coloured by z stamps the picture made for the point's colour;
    // a colour that depends on the pixel (a brush) is drawn where it lands.
    if (g.colorsByZ() && uint32_t(canvas->getARGBColor(color)) <= kTransparentWord) {
        // When no stamp is to be had, control falls through and the symbol is painted directly.
        if (DrawArea* stamp = g.stamps.pictureFor(g.symbol, canvas, w, h, uint32_t(canvas->getARGBColor(color)))) {
            stamp->clone(canvas, x, y, kCentred, -1, -1, 1, 1.0);
            return;
        }
    }
    g.symbol.paint(canvas, x, y, w, h);
}

void ThreeDScatterChartImpl::paintContent(int backCorner) {
    bool dropLines = false;
    // One group with drop lines is enough to have all feet projected and sorted; drawDropLine then
    // leaves out the groups that have none.
    for (const auto& g : groups_) dropLines = dropLines || g->hasDropLine();
    const int floorMode = dropLines ? backCorner : -1;

    // All the points first: the records are then made in one block.
    std::vector<std::vector<threed::ScatterPoint>> points;
    points.reserve(groups_.size());
    size_t total = 0;
    for (const auto& g : groups_) {
        points.push_back(threed::scatterPoints(g->xValues, g->yValues, g->zValues));
        total += points.back().size();
    }
    records_.clear();
    records_.reserve(total);
    // Going through the groups in index order makes the place in records_ break ties in favour of
    // the earlier group.
    for (size_t i = 0; i < groups_.size(); ++i) collectPoints(*groups_[i], points[i], floorMode);
    points.clear();
    sortFarToNear();
    // The feet are ordered after the points, as the places must refer to the sorted records.
    const std::vector<size_t> floors = dropLines ? floorOrder() : std::vector<size_t>();

    // Colours are looked up after the sort so that one index serves both lists, for points by j
    // and for drop lines by floors[j].
    std::vector<int> colors(records_.size());
    for (size_t j = 0; j < records_.size(); ++j)
        colors[j] = pointColor(*groups_[size_t(records_[j].groupIndex)], records_[j].z);
    // Stamps of the last paint may show an older symbol or size, so each paint starts with none.
    for (const auto& g : groups_) g->stamps.clear();
    const threed::ScenePen pen(*scene(), getRawDrawArea());
    for (size_t j = 0; j < records_.size(); ++j) {
        // Lines and symbols alternate, each in its own depth order. If the feet's order is 1, 0,
        // the first step draws the line of record 1 and then the symbol of record 0.
        if (dropLines) drawDropLine(pen, records_[floors[j]], colors[floors[j]]);
        drawPoint(records_[j], colors[j]);
    }
}

void ThreeDScatterChartImpl::substituteField(ulm::LabelTemplate* t, const char* field, int groupIndex,
                                             int pointIndex, double x, double y, double z) {
    const std::string name = field;
    const std::string format = t->getFieldFormat();
    ulm::ValueFormatter* formatter = getValueFormatter();
    auto number = [&](double v) { t->replaceField(ulm::formatValueSpec(formatter, format.c_str(), v)); };
    auto axisLabel = [&](Axis* axis, double v) { t->replaceField(axis->formatAxisLabel(format.c_str(), v)); };
    const bool inGroups = groupIndex >= 0 && size_t(groupIndex) < groups_.size();
    if (name == "x") return number(x);
    if (name == "y") return number(y);
    if (name == "z") return number(z);
    if (name == "xLabel") return axisLabel(xAxis(), x);
    if (name == "yLabel") return axisLabel(yAxis(), y);
    if (name == "zLabel") return axisLabel(zAxis(), z);
    if (name == "dataSetName" || name == "name") {
        t->replaceField(inGroups ? groups_[size_t(groupIndex)]->name.c_str() : "");
        return;
    }
    if (name == "dataItem") return number(pointIndex);
    if (name == "dataSet" || name == "dataSetNo") return number(groupIndex);
    resolveExtraField(t, formatter, groupIndex, pointIndex, field);
}

std::string ThreeDScatterChartImpl::fillPointTemplate(const ulm::LabelTemplate& parsed, int groupIndex,
                                                      int pointIndex, double x, double y, double z) {
    if (parsed.text().empty()) return std::string();
    // Filling changes the template, so each call works on a copy and one parsed template serves
    // all points.
    ulm::LabelTemplate t = parsed;
    while (const char* field = t.nextField()) substituteField(&t, field, groupIndex, pointIndex, x, y, z);
    const char* text = t.evaluateTemplateExpressions(getValueFormatter());
    return text ? text : "";
}

const char* ThreeDScatterChartImpl::getChartImageMap(const char* url, const char* queryFormat,
                                                     const char* extraAttr, int offsetX, int offsetY) {
    const std::string link = url ? url : "";
    if (link == "{disable}") return nullptr;
    std::string query = ulm::substituteDefault(queryFormat, kDefaultQuery);
    const std::string cleanLink = ulm::replaceAll(link.c_str(), "{none}", "");
    // The word {none} is taken out after the default query has been put in, so a part emptied this
    // way is not filled again.
    query = ulm::replaceAll(query.c_str(), "{none}", "");
    const std::string extra = ulm::replaceAll(extraAttr ? extraAttr : "", "{none}", "");
    const std::string href = ulm::mergeUrlQuery(cleanLink.c_str(), query.c_str());
    const ulm::LabelTemplate hrefTemplate(href.c_str(), kEscapeUrl);
    const ulm::LabelTemplate extraTemplate(extra.c_str(), kEscapeHtml);

    ulm::ostrstream& out = imageMapBuffer();
    // The buffer is reused: the text returned by an earlier call is overwritten here.
    out.rewind();
    // Nearest first: a browser takes the first area that holds the mouse.
    for (size_t j = records_.size(); j-- > 0;) {
        const ProjectedPoint& p = records_[j];
        const ThreeDScatterGroupImpl& g = *groups_[size_t(p.groupIndex)];
        const int64_t w = g.symbolWidth(), h = g.symbolHeight();
        if (w < 1 || h < 1) continue;
        const int64_t sx = saturateToInt(std::floor(scene()->screenX(p.position.x) + 0.5));
        const int64_t sy = saturateToInt(std::floor(scene()->screenY(p.position.y) + 0.5));
        // The odd pixel goes to the right and bottom: a symbol 7 wide at 100 spans 97 to 104, one
        // 8 wide spans 96 to 104. The sums are made in 64 bits, so a position already held at the
        // limit of int cannot overflow.
        const int32_t coords[4] = {saturateToInt(sx - w / 2), saturateToInt(sy - h / 2),
                                   saturateToInt(sx + (w + 1) / 2), saturateToInt(sy + (h + 1) / 2)};
        ulm::writeCoordsAreaTag(out, IntArray(coords, 4), offsetX, offsetY,
                                fillPointTemplate(hrefTemplate, p.groupIndex, p.pointIndex, p.x, p.y, p.z),
                                fillPointTemplate(extraTemplate, p.groupIndex, p.pointIndex, p.x, p.y, p.z));
    }
    out.nullTerminate();
    return out.data() ? out.data() : "";
}
