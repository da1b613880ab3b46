// AxisImpl: the routine of an axis drawn from its origin at a free angle
// (the radial axis of polar charts): line, ticks across it, labels beside
// it, mark ticks and mark labels. Tick labels are not thinned: the axis is
// short and its labels sit on boxes.
#include <cmath>
#include <memory>
#include <vector>

#include "axis/axis_impl.h"
#include "axis/labels/axis_label_placement.h"
#include "axis/marks/mark_impl.h"
#include "chart/saturate.h"
#include "graphics/draw_area.h"

namespace {

constexpr int32_t kTransparent = int32_t(0xff000000);
constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180;

struct BoxDeleter {
    void operator()(TextBox* box) const { box->destroy(); }
};


}  // namespace

// The frame of an angled axis: its direction, the offset of its labels and
// which way the labels face.
struct AngledFrame {
    double ox, oy, s, c;
    int64_t distance;  // label distance from the line
    bool upright, down, left;

    double alongX(double p) const { return ox + p * s; }
    double alongY(double p) const { return oy - p * c; }
};

static AngledFrame angledFrame(const AxisPainter& p) {
    AngledFrame f{};
    const double t = p.angle;
    const double r = t * kRadiansPerDegree;
    f.s = std::sin(r);
    f.c = std::cos(r);
    f.ox = double(int64_t(p.x) + p.offsetX);
    f.oy = double(int64_t(p.y) + p.offsetY);
    const int64_t gap = p.labelGap, major = p.majorTickLength;
    // Ticks on the labels' side push them out; a gap of 0 keeps them on the line.
    const bool addTick = (gap > 0 && major >= 0) || (gap < 0 && major < 0);
    f.distance = gap + (addTick ? major : 0);
    f.down = t >= 135 && t <= 225;
    f.upright = t >= 315 || t <= 45 || f.down;
    f.left = t > 225 && t < 315;
    return f;
}

// Anchors a label beside the value's point; returns the anchor used.
static int placeAngledLabel(const AxisPainter& painter, int32_t length, const AngledFrame& f, TextBoxImpl2* box,
                            double p) {
    const double x = f.alongX(p) + double(f.distance) * f.c, y = f.alongY(p) + double(f.distance) * f.s;
    if (f.distance == 0) {
        box->setAnchor(roundToInt(x), roundToInt(y), 5);
        return 5;
    }
    // Offsets from the origin, which the placement helpers add back.
    const int64_t dx = int64_t(roundToInt(x)) - int64_t(f.ox), dy = int64_t(roundToInt(y)) - int64_t(f.oy);
    if (f.upright) return placeLabelVertical(painter, length, box, dx, dy, (f.distance > 0) != f.down);
    return placeLabelHorizontal(painter, length, box, dx, dy, (f.distance > 0) != f.left);
}

static int angledTextAlignment(const AxisPainter& p, const AngledFrame& f, const TextBoxImpl2& box, int own) {
    if (own != -1) return own;
    if (p.labelGap == 0) return 5;
    const bool facing = (p.labelGap > 0) != (f.upright ? f.down : f.left);
    return autoLabelAnchor(box.getFontAngle(), !f.upright, facing);
}

void AxisImpl::paintAngled(DrawArea* d) {
    const std::vector<double> ticks = ulm::copyDoubleArray(getTicks());
    if (ticks.empty() && !hasMarks()) return;
    for (double v : ticks)
        if (AxisLabelEntry* e = getLabelAt(v)) e->box.reset();

    const AngledFrame f = angledFrame(painter);
    const double len = length;
    d->line(f.ox, f.oy, f.alongX(len), f.alongY(len), painter.axisColor, painter.axisWidth);
    auto tick = [&](double p, int32_t tickLength, int32_t color, int32_t width) {
        if (color == kTransparent || tickLength == 0 || width == 0) return;
        const double x = f.alongX(p), y = f.alongY(p);
        d->line(x, y, x + tickLength * f.c, y + tickLength * f.s, color, width);
    };
    auto span = [&](const TextBoxImpl2* box, int anchor) {
        return f.upright ? labelSpanVertical(box, anchor) : labelSpanHorizontal(box, anchor);
    };

    markLabelSpans.clear();
    for (const auto& owned : painter.marks) {
        MarkImpl& m = *owned;
        if (!m.isInAxisRange() || !m.isOnAxis() || !markHasLabel(m)) continue;
        markLabelSpans.push_back(span(&m, placeAngledLabel(painter, length, f, &m, valueToPixel(m.getValue()))));
    }

    // Minor ticks without their own colour or width take the major ones, as
    // on horizontal and vertical axes.
    const int32_t minorColor = painter.minorTickColor == -1 ? painter.majorTickColor : painter.minorTickColor;
    const int32_t minorWidth = painter.minorTickWidth == -1 ? painter.majorTickWidth : painter.minorTickWidth;
    const bool labelled = painter.labelStyle.getFontColor() != kTransparent;
    const int textAlignment = angledTextAlignment(painter, f, painter.labelStyle, painter.labelStyle.getAlignment());
    const double to = getTickOffset(), lo = getLabelOffset(), edge = getEdgeTickValue();
    auto majorTick = [&](double p) { tick(p, painter.majorTickLength, painter.majorTickColor, painter.majorTickWidth); };
    for (double v : ticks) {
        AxisLabelEntry* entry = getLabelAt(v);
        if (entry == nullptr) continue;
        if (!entry->has(AxisLabelEntry::NoTick)) {
            // An indented axis shifted by half a step gets a tick at its bare end too.
            if (v == edge) majorTick(valueToPixel(v - to));
            if (containsValue(v + to)) {
                const double p = valueToPixel(v + to);
                if (entry->has(AxisLabelEntry::MinorTick)) tick(p, painter.minorTickLength, minorColor, minorWidth);
                else majorTick(p);
            }
        }
        if (!labelled || entry->has(AxisLabelEntry::NoLabel) || entry->text.empty() || !containsValue(v + lo)) continue;
        const double p = valueToPixel(v + lo);
        std::unique_ptr<AxisLabelPrototype, BoxDeleter> box(new AxisLabelPrototype(painter.labelStyle));
        box->setText(entry->text.c_str());
        box->setAlignment(textAlignment);
        const LabelSpan s = span(box.get(), placeAngledLabel(painter, length, f, box.get(), p));
        if (overlapsMarkLabel(s.low, s.high)) continue;
        box->paintAt(d, 0, 0);
        entry->box.reset(box.release());
    }

    for (const auto& owned : painter.marks) {
        MarkImpl& m = *owned;
        if (!m.isInAxisRange()) continue;
        const double p = valueToPixel(m.getValue());
        tick(p, painter.majorTickLength, m.getTickColor(), m.getLineWidth());
        if (!markHasLabel(m)) continue;
        placeAngledLabel(painter, length, f, &m, p);
        m.paintWithAlignment(d, angledTextAlignment(painter, f, m, m.isOnAxis() ? -1 : m.getAlignment()));
    }
}
