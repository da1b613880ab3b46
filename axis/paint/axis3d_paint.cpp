// AxisImpl: the axes of 3D charts, drawn through the chart's scene: ticks
// as 3D segments, labels anchored by how the projected axis runs on the
// canvas, the reach of the labels for the chart's layout, and the title.
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "axis/axis_impl.h"
#include "axis/labels/axis_label_placement.h"
#include "axis/marks/mark_impl.h"
#include "chart/saturate.h"
#include "core/text/area_text.h"
#include "graphics/draw_area.h"
#include "graphics/scene3d.h"

namespace {

// Turns the painter's signed direction code and the scene into an Axis3DFrame, then puts ticks,
// labels, marks and the title where that frame projects them. paint3D does this in one pass: with
// a canvas it paints, without one it measures, and both find the labels' reach through the same
// placement code. The largest reach then decides how far out a title beside the axis sits. paint3D
// leaves the title's anchor in title3DAnchor, and paint3DAxisLine, which draws the line and the
// title, relies on it and so has to run afterwards.
constexpr int32_t kTransparent = int32_t(0xff000000);
constexpr double kSin80 = 0.984807753012208;
constexpr double kCos80 = 0.17364817766693;
constexpr double kSin30 = 0.5;

struct BoxDeleter {
    void operator()(TextBox* box) const { box->destroy(); }
};

struct Screen {
    double x, y;
};


}  // namespace

// Where a 3D axis lies in the scene and on the canvas.
struct Axis3DFrame {
    const ulm::Scene3D* scene;
    ulm::Point3D origin, direction, tick;
    int code;  // the absolute direction code
    // The sign does not reverse the direction; it picks the side on which labels and title are
    // anchored.
    bool negative;
    Screen start, end;
    Screen u;  // unit direction on the canvas

    // The point is taken by value because project overwrites it in place.
    Screen toScreen(ulm::Point3D p) const {
        scene->project(&p);
        return {scene->screenX(p.x), scene->screenY(p.y)};
    }
    ulm::Point3D along(double pixel, double across = 0) const {
        return {origin.x + pixel * direction.x + across * tick.x, origin.y + pixel * direction.y + across * tick.y,
                origin.z + pixel * direction.z + across * tick.z};
    }
    bool isVertical() const { return code == 2 || code == 3; }
};

// Codes 2 and 3 share the upright direction. An unknown code gives a zero vector, so every pixel
// position along such an axis falls on its origin.
static ulm::Point3D directionOf(int code) {
    switch (code) {
        case 1: return {1, 0, 0};
        case 2:
        case 3: return {0, 1, 0};
        case 4: return {0, 0, -1};
        default: return {0, 0, 0};
    }
}

static Axis3DFrame axis3DFrame(const AxisPainter& p, const ulm::Scene3D* scene, AxisImpl::Vector3 tick, double length) {
    Axis3DFrame f{};
    f.scene = scene;
    // Negated in 64 bits, since the lowest int32 value has no positive counterpart in 32.
    const int64_t code = p.alignment < 0 ? -int64_t(p.alignment) : int64_t(p.alignment);
    f.code = code <= 4 ? int(code) : 0;
    f.negative = p.alignment < 0;
    f.origin = {double(int64_t(p.x) + p.offsetX), double(int64_t(p.y) + p.offsetY), double(int64_t(p.z) + p.offsetZ)};
    f.direction = directionOf(f.code);
    f.tick = {tick.x, tick.y, tick.z};
    // toScreen and along read scene, origin, direction and tick, so those must be set by now.
    f.start = f.toScreen(f.origin);
    f.end = f.toScreen(f.along(length));
    const double dx = f.end.x - f.start.x, dy = f.end.y - f.start.y, n = std::hypot(dx, dy);
    // An axis seen end-on has no direction on the canvas: its labels sit
    // as on a horizontal axis.
    f.u = n > 1e-9 && std::isfinite(n) ? Screen{dx / n, dy / n} : Screen{1, 0};
    return f;
}

// Anchors a label for the axis point at pixel p; returns the anchor.
static int place3DLabel(const AxisPainter& painter, const Axis3DFrame& f, TextBoxImpl2* box, double p, int extra) {
    const ulm::Point3D a = f.along(p);
    const Screen sa = f.toScreen(a);
    // The gap is measured from the end of the lengthened major tick, for minor ticks too, so all
    // labels keep one distance from the axis.
    const int64_t tickLength = int64_t(extra) + painter.majorTickLength;
    const Screen tickEnd = f.toScreen(f.along(p, double(tickLength)));
    const double gap = painter.labelGap;
    if (f.isVertical()) {
        const Screen q = f.toScreen(f.along(p, gap + double(tickLength)));
        const int anchor = tickEnd.x < sa.x ? 6 : 4;
        box->setAnchor(roundToInt(q.x), roundToInt(q.y), anchor);
        return anchor;
    }
    const bool tickUp = tickEnd.y < sa.y;
    // b is the size of the vertical part of the unit direction; max keeps rounding from putting a
    // negative number under the root.
    const double ax = std::fabs(f.u.x), b = std::sqrt(std::max(0.0, 1 - ax * ax));
    const double side = f.negative ? -1 : 1;
    double x = tickEnd.x, y = tickEnd.y;
    int anchor;
    // Within 10 degrees of horizontal the label is centred above or below its tick; within 10
    // degrees of vertical it stands beside it; between the two it hangs by a corner.
    if (ax >= kSin80) {
        anchor = tickUp ? 2 : 8;
        y += tickUp ? -gap : gap;
    } else if (b >= kSin80) {
        anchor = f.negative ? 3 : 1;
        if (tickUp) anchor = ulm::flipAlignmentV(anchor);
        x += side * gap;
    } else {
        anchor = f.negative ? 9 : 7;
        if (tickUp) anchor = ulm::flipAlignmentV(anchor);
        // With ax 0.6, b 0.8, gap 1 and font height 10, x moves floor(2.88 + 0.8 + 0.5) = 4 pixels
        // sideways and rise is floor(5.4 - 0.6 + 0.5) = 5, which draws the label back towards the
        // slanted line.
        x += side * std::floor(6 * ax * b + gap * b + 0.5);
        const double rise = std::floor(box->getFontHeight() * (1 - ax) * 1.35 - gap * ax + 0.5);
        y += tickUp ? rise : -rise;
    }
    box->setAnchor(roundToInt(x), roundToInt(y), anchor);
    return anchor;
}

// The farthest corner of the box from the projected axis line; for upright
// axes measured across the canvas.
static double reachOf(const Axis3DFrame& f, const TextBoxImpl2* box) {
    const double l = box->getLeftX(), t = box->getTopY(), r = l + box->getWidth(), btm = t + box->getHeight();
    const Screen corners[4] = {{l, t}, {r, t}, {l, btm}, {r, btm}};
    double reach = 0;
    for (const Screen& c : corners) {
        const double px = c.x - f.start.x, py = c.y - f.start.y;
        double d = std::fabs(px * f.u.y - py * f.u.x);
        // Takes the horizontal distance to the line at the corner's own height. With u = (0.6,
        // 0.8), a corner 10 pixels right of the start is 10 away, not the perpendicular 8. A
        // nearly level projection keeps the perpendicular, as the division would blow up.
        if (f.isVertical() && std::fabs(f.u.y) > 1e-9) d = std::fabs(px - py * f.u.x / f.u.y);
        reach = std::max(reach, d);
    }
    return std::ceil(reach);
}

AxisExtent AxisImpl::paint3D(ulm::Scene3D* scene, DrawArea* d, int extraTickLength) {
    const AxisExtent nothing{0x7fffffff, 0x7fffffff, int32_t(0x80000001), int32_t(0x80000001)};
    // Cleared before the early return, so that paint3DAxisLine draws no title left from an earlier
    // layout.
    title3DAnchor = 0;
    const std::vector<double> ticks = ulm::copyDoubleArray(getTicks());
    const bool untitled = painter.title.getText()[0] == 0;
    if (scene == nullptr || (!painter.used && !hasMarks() && untitled && ticks.empty())) return nothing;
    // Drops the boxes of the previous pass, so a label skipped now keeps none. A measuring call
    // clears them too and stores no new ones.
    for (double v : ticks)
        if (AxisLabelEntry* e = getLabelAt(v)) e->box.reset();

    const Axis3DFrame f = axis3DFrame(painter, scene, tickDirection3D(), length);
    AxisExtent extent;
    // A minor colour or width of -1 means the major one applies.
    const int32_t minorColor = painter.minorTickColor == -1 ? painter.majorTickColor : painter.minorTickColor;
    const int32_t minorWidth = painter.minorTickWidth == -1 ? painter.majorTickWidth : painter.minorTickWidth;
    auto tick = [&](double p, int64_t tickLength, int32_t color, int32_t width) {
        if (d == nullptr || color == kTransparent || tickLength == 0 || width == 0) return;
        const Screen a = f.toScreen(f.along(p)), b = f.toScreen(f.along(p, double(tickLength)));
        d->line(a.x, a.y, b.x, b.y, color, width);
    };
    const int styleAlignment = painter.labelStyle.getAlignment();
    const int textAlignment =
        styleAlignment == -1 ? autoLabelAnchor(painter.labelStyle.getFontAngle(), true, true) : styleAlignment;
    const bool labelled = painter.labelStyle.getFontColor() != kTransparent;
    const int64_t majorLength = int64_t(extraTickLength) + painter.majorTickLength;
    const double to = getTickOffset(), lo = getLabelOffset(), edge = getEdgeTickValue();
    for (double v : ticks) {
        AxisLabelEntry* entry = getLabelAt(v);
        if (entry == nullptr) continue;
        if (!entry->has(AxisLabelEntry::NoTick)) {
            // An indented axis shifted by half a step gets a tick at its bare end too.
            if (v == edge) tick(valueToPixel(v - to), majorLength, painter.majorTickColor, painter.majorTickWidth);
            // With a tick offset of 0.5 the tick of value 3 stands at 3.5, and is left out if 3.5
            // is off the axis.
            if (containsValue(v + to)) {
                const double p = valueToPixel(v + to);
                if (entry->has(AxisLabelEntry::MinorTick))
                    tick(p, int64_t(extraTickLength) / 2 + painter.minorTickLength, minorColor, minorWidth);
                else
                    tick(p, majorLength, painter.majorTickColor, painter.majorTickWidth);
            }
        }
        // A label skipped here adds nothing to the reach either.
        if (!labelled || entry->has(AxisLabelEntry::NoLabel) || entry->text.empty() || !containsValue(v + lo)) continue;
        const double p = valueToPixel(v + lo);
        std::unique_ptr<AxisLabelPrototype, BoxDeleter> box(new AxisLabelPrototype(painter.labelStyle));
        box->setText(entry->text.c_str());
        box->setAlignment(textAlignment);
        place3DLabel(painter, f, box.get(), p, extraTickLength);
        extendBy(extent, int64_t(reachOf(f, box.get())), 0);
        // When measuring, the box is destroyed here; once painted, it passes to the entry, which
        // keeps its outline for the image map.
        if (d == nullptr) continue;
        box->paintAt(d, 0, 0);
        entry->box.reset(box.release());
    }
    for (const auto& owned : painter.marks) {
        MarkImpl& m = *owned;
        if (!m.isInAxisRange()) continue;
        const double p = valueToPixel(m.getValue());
        tick(p, majorLength, m.getTickColor(), m.getLineWidth());
        if (!markHasLabel(m)) continue;
        // The mark is its own text box, so this moves the mark itself. One that is not on the axis
        // is measured at this place too, but painted with its own alignment.
        const int anchor = place3DLabel(painter, f, &m, p, extraTickLength);
        extendBy(extent, int64_t(reachOf(f, &m)), 0);
        if (d != nullptr) m.paintWithAlignment(d, m.isOnAxis() ? anchor : m.getAlignment());
    }
    // Comes last because the title must clear the widest label or mark, held in extent.right.
    if (!untitled) placeTitle3D(f, extent.right);
    return extent;
}

void AxisImpl::placeTitle3D(const Axis3DFrame& f, int32_t reach) {
    AxisTitle& title = painter.title;
    const double r = double(reach) + painter.titleGap;
    const Screen mid{(f.start.x + f.end.x) / 2, (f.start.y + f.end.y) / 2};
    // One unit along the tick vector gives the outward direction on the canvas; ticks seen end-on
    // count as pointing down.
    const Screen tickEnd = f.toScreen(f.along(0, 1)), tickStart = f.start;
    double tx = tickEnd.x - tickStart.x, ty = tickEnd.y - tickStart.y;
    const double tn = std::hypot(tx, ty);
    if (tn > 1e-9) tx /= tn, ty /= tn;
    else tx = 0, ty = 1;
    const bool tickLeft = tx < 0;
    double x = mid.x, y = mid.y;
    int anchor;
    const int p = title.getAlignment();
    if (f.isVertical() && (p == 4 || p == 6)) {
        title.setAutoAngle(90);
        anchor = tickLeft ? 6 : 4;
        x += tickLeft ? -r : r;
    } else if (f.isVertical()) {
        // An upright axis with any other title alignment carries its title level at one end
        // instead of beside the middle.
        title.setAutoAngle(0);
        ulm::Point3D rotated = f.direction;
        f.scene->rotate(&rotated);
        const bool fromFar = rotated.z >= 0;
        const Screen at = fromFar ? f.end : f.start;
        x = at.x;
        y = at.y;
        anchor = tickLeft ? 3 : 1;
        double shift = -2 * painter.labelStyle.getFontHeight();
        // Moves the title outward past the chosen end. With rotated.y 0.9 and rotated.z 0.1 it
        // goes to f.end and up by two label font heights; with rotated.z -0.1 it goes to f.start
        // and down.
        if ((rotated.y <= 0) != (rotated.z < 0)) {
            anchor = ulm::flipAlignmentV(anchor);
            shift = -shift;
        }
        y += shift;
    } else {
        title.setAutoAngle(0);
        x += r * tx;
        y += r * ty;
        // Up to 10 degrees from horizontal the title is centred, up to 60 it hangs by a corner,
        // and on steeper axes it moves straight sideways from the middle, replacing the shift
        // along the tick.
        if (std::fabs(f.u.y) <= kCos80) anchor = 8;
        else if (std::fabs(f.u.x) > kSin30) anchor = f.negative ? 9 : 7;
        else {
            anchor = f.negative ? 6 : 4;
            x = mid.x + (f.negative ? -r : r);
            y = mid.y;
        }
        if (ty < 0) anchor = ulm::flipAlignmentV(anchor);
    }
    title.setAnchor(roundToInt(x), roundToInt(y), anchor);
    title3DAnchor = anchor;
}

void AxisImpl::paint3DAxisLine(ulm::Scene3D* scene, DrawArea* d) {
    if (scene == nullptr || d == nullptr) return;
    const Axis3DFrame f = axis3DFrame(painter, scene, tickDirection3D(), length);
    // Code 0 stands for a direction outside 1 to 4 and gets no line.
    if (f.code >= 1 && f.code <= 4) d->line(f.start.x, f.start.y, f.end.x, f.end.y, painter.axisColor, painter.axisWidth);
    if (painter.title.getText()[0] != 0 && title3DAnchor != 0) painter.title.paintWithAlignment(d, title3DAnchor);
}
