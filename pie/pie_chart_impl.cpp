/*
 * Keeps what the setters are given in one settings object and one list of sectors, and hands both
 * to the layout and paint functions when the chart is drawn. The setters clean up their input but
 * work out no geometry. layoutBeforeLegend computes the shares, layoutChart the geometry and
 * labels, and paintChart draws from the results left in the sectors, so the three must run in that
 * order. setData replaces the sectors and leaves the settings alone.
 */
#include "pie/pie_chart_impl.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/text/label_template.h"
#include "core/text/value_formatter.h"
#include "pie/layout/label_columns.h"
#include "pie/layout/pie_math.h"
#include "pie/layout/sector_geometry.h"
#include "pie/layout/sector_labels.h"
#include "pie/paint/join_lines.h"
#include "pie/paint/surface_list.h"
#include "pie/text/sector_legend.h"

namespace {
// Serves as both limit and mask: 0x7fff itself is still a plain position, and the low 15 bits of
// anything larger are the position in the column layout.
constexpr int kColumnFlag = 0x7fff;

// Missing values (NaN, and infinities, which have no share of a total)
// are stored as NoValue.
double storedValue(double v) { return std::isfinite(v) ? v : NoValue; }

// A view angle or start angle the geometry can use: NaN and infinities
// count as 0.
double finiteAngle(double a) { return std::isfinite(a) ? a : 0; }
}  // namespace

PieChart* PieChart::create(int width, int height, int bgColor, int edgeColor, int raisedEffect) {
    auto* chart = new PieChartImpl();
    chart->setSize(width, height);
    chart->setBackground(bgColor, edgeColor, raisedEffect);
    return chart;
}

PieChartImpl::PieChartImpl() { setDonutSize(150, 100, 70, 0); }

// The sectors and the label style hold text laid out on the canvas, which
// goes with the BaseChartImpl part after them.
PieChartImpl::~PieChartImpl() = default;

// Keeps 0 <= innerRadius <= radius and radius >= 1 for any input, in either order: (40, 70) gives
// radius 70 and hole 40, and (0, 0) gives radius 1 and no hole.
void PieChartImpl::setDonutSize(int x, int y, int r, int r2) {
    settings_.centerX = x;
    settings_.centerY = y;
    settings_.radius = std::max(std::max(r, r2), 1);
    settings_.innerRadius = std::max(std::min(r, r2), 0);
}

void PieChartImpl::set3D2(DoubleArray depths, double angle, bool oblique) {
    // The depths are copied, so the caller's array may go away afterwards. A null pointer or a
    // negative length leaves the list empty.
    settings_.sectorDepths.assign(depths.data, depths.data + (depths.data ? std::max(depths.len, 0) : 0));
    settings_.angle3D = angle == -1 ? 45 : finiteAngle(angle);
    settings_.oblique = oblique;
}

void PieChartImpl::set3D(int depth, double angle, bool oblique) {
    // The test looks at depth as it was passed, before -1 is resolved, so set3D(-1, -1, false)
    // counts as 3D and gets 45 degrees. A NaN angle differs from -1 and so ends up as 0.
    settings_.angle3D = angle != -1 ? finiteAngle(angle) : depth != 0 ? 45 : 0;
    settings_.oblique = oblique;
    // The height is read now, so a later change of the chart size does not alter the depth. A
    // height of 200 gives 10; heights below 20 would divide to 0 and are raised to 1.
    settings_.depth = depth != -1 ? depth : std::max(1, getHeight() / 20);
}

void PieChartImpl::setSectorStyle(int shadingMethod, int edgeColor, int edgeWidth) {
    if (shadingMethod != -1) settings_.shading = shadingMethod;
    if (edgeColor != -1) settings_.edgeColor = edgeColor;
    if (edgeWidth != -1) settings_.edgeWidth = edgeWidth;
}

void PieChartImpl::setStartAngle(double startAngle, bool clockwise) {
    // fmod keeps the sign of its argument, so negative angles need one more turn to reach the
    // positive range: -90 becomes 270, which is stored as 270 clockwise or -90 counter-clockwise.
    double a = std::fmod(finiteAngle(startAngle), 360.0);
    if (a < 0) a += 360;
    // The sign carries the direction, so counter-clockwise from 0 is -360.
    settings_.startAngle = clockwise ? a : a - 360;
}

void PieChartImpl::setExplode(int sectorNo, int distance) {
    // Both ends of a group are inclusive, so one sector is a group that starts and ends at itself.
    // A sectorNo of -1 is stored as it is, as the group (-1, -1).
    settings_.explodeGroups.push_back({sectorNo, sectorNo, distance});
}

void PieChartImpl::setExplodeGroup(int startSector, int endSector, int distance) {
    settings_.explodeGroups.push_back({startSector, endSector, distance});
}

TextBox* PieChartImpl::setLabelStyle(const char* font, double fontSize, int fontColor) {
    // The caller gets the chart's own style box, not a copy, so later changes through the pointer
    // take effect on the settings. It stays valid as long as the chart.
    TextBoxImpl& style = settings_.labelStyle;
    style.setFontStyle(font, 0);
    style.setFontSize(fontSize, 0);
    style.setFontColor(fontColor);
    return &style;
}

void PieChartImpl::setLabelPos(int pos, int joinLineColor) {
    settings_.joinLineColor = joinLineColor;
    // A position of 0x8014 selects columns with position 0x14, which is 20. Anything up to 0x7fff,
    // including -1, switches back to the ring layout.
    if (pos > kColumnFlag) {
        settings_.labelLayout = 0;
        settings_.labelPos = pos & kColumnFlag;
    } else {
        settings_.labelLayout = 1;
        settings_.labelPos = pos;
    }
}

void PieChartImpl::setLabelLayout(int layoutMethod, int pos, int topBound, int bottomBound) {
    settings_.labelLayout = layoutMethod;
    settings_.labelPos = pos;
    settings_.labelTopBound = topBound;
    settings_.labelBottomBound = bottomBound;
}

void PieChartImpl::setJoinLine(int joinLineColor, int joinLineWidth) {
    settings_.joinLineColor = joinLineColor;
    settings_.joinLineWidth = joinLineWidth;
}

void PieChartImpl::setLineColor(int edgeColor, int joinLineColor) {
    if (edgeColor != -1) settings_.edgeColor = edgeColor;
    if (joinLineColor != -1) settings_.joinLineColor = joinLineColor;
}

void PieChartImpl::setData(DoubleArray data, StringArray labels) {
    // Destroys the old sectors, so pointers from an earlier getSector call must not be used after
    // this.
    sectors_.clear();
    const int n = data.data ? std::max(data.len, 0) : 0;
    sectors_.reserve(size_t(n));
    for (int i = 0; i < n; ++i) {
        // There may be fewer labels than values; the sectors left over get a null label, which
        // SectorImpl turns into an empty one.
        const char* label = i < labels.len && labels.data ? labels.data[i] : nullptr;
        sectors_.push_back(std::make_unique<SectorImpl>(i, storedValue(data.data[i]), label));
    }
}

void PieChartImpl::setData(int count, const double* data, const char* const* labels) {
    const int n = data ? std::max(count, 0) : 0;
    // The labels array has no length of its own, so it must hold as many entries as there are
    // values, unless it is null.
    setData(DoubleArray(data, n), StringArray(labels, labels ? n : 0));
}

Sector* PieChartImpl::getSector(int sectorNo) {
    if (sectorNo < 0 || size_t(sectorNo) >= sectors_.size()) return nullptr;
    return sectors_[size_t(sectorNo)].get();
}

const char* PieChartImpl::fillLabelFields(ulm::LabelTemplate* t, int sectorNo) {
    if (!t) return nullptr;
    const SectorImpl* s = sectorNo >= 0 && size_t(sectorNo) < sectors_.size() ? sectors_[size_t(sectorNo)].get()
                                                                              : nullptr;
    ulm::ValueFormatter* formatter = getValueFormatter();
    // Without a valid sector the loop still steps through the fields but replaces none, and the
    // template is evaluated all the same.
    while (const char* field = t->nextField()) {
        if (!s) continue;
        const std::string name = field;
        const std::string format = t->getFieldFormat();
        auto number = [&](double v, const std::string& spec) {
            t->replaceField(ulm::formatValueSpec(formatter, spec.c_str(), v));
        };
        if (name == "label" || name == "dataSetName") {
            t->replaceField(s->label.c_str());
        } else if (name == "value") {
            number(s->value, format);
        } else if (name == "percent") {
            // Two decimals unless the field says otherwise, also inside an
            // arithmetic field (whose formats start with the marker 0x01).
            std::string spec = format;
            // The precision is appended, not assigned, so that the marker survives: an empty
            // format becomes "2" and a lone marker becomes the marker followed by "2". A fraction
            // of 0.256 is then formatted as the number 25.6 with two decimals.
            if (spec.empty() || spec == "\x01") spec += "2";
            number(s->fraction * 100, spec);
        } else if (name == "sector" || name == "dataSet") {
            number(sectorNo, format);
        } else {
            resolveExtraField(t, formatter, -1, sectorNo, field);
        }
    }
    return t->evaluateTemplateExpressions(formatter);
}

void PieChartImpl::layoutBeforeLegend() {
    // Must come first, because the percent field in fillLabelFields reads the fraction of the
    // sector.
    pie::computeFractions(sectors_);
    pie::addLegendKeys(this, sectors_);
}

void PieChartImpl::layoutChart() {
    // The settings are resolved before the steps that read them, and the labels are laid out
    // before they are arranged in columns.
    pie::resolveAutomaticSettings(settings_);
    pie::layoutSectorGeometry(settings_, sectors_);
    pie::layoutSectorLabels(this, settings_, sectors_);
    pie::layoutLabelColumns(settings_, sectors_, getHeight());
}

void PieChartImpl::paintChart() {
    DrawArea* canvas = getRawDrawArea();
    // Labels are painted after all the surfaces, so no sector can cover them.
    pie::paintSectorSurfaces(sectors_, canvas);
    pie::paintSectorLabels(sectors_, canvas);
}
