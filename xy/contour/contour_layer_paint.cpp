// The contour layer's painting: the colour map as one pixel block, then the
// contour lines of the colour axis's ticks and marks, inside the plot box.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <new>
#include <vector>

#include "axis/mark.h"
#include "graphics/draw_area.h"
#include "xy/contour/contour_layer_impl.h"
#include "xy/contour/contour_tracer.h"
#include "xy/xy_chart.h"

namespace {

constexpr int32_t kTransparent = int32_t(0xff000000u);
constexpr double kSimplification = 0.33;

bool isVisibleStyle(int color, int width) { return color != kTransparent && width > 0; }

double traceTolerance(double level) { return std::max(std::fabs(level) / 1e15, 1e-300); }

// Puts the clip rectangle back however the drawing ends.
class ClipRestorer {
public:
    explicit ClipRestorer(DrawArea* canvas) : canvas_(canvas), saved_(canvas->getClipRect()) {}
    ~ClipRestorer() { canvas_->setClipRect(saved_.left, saved_.top, saved_.right, saved_.bottom); }
    const DrawArea::ClipRect& saved() const { return saved_; }

private:
    DrawArea* canvas_;
    DrawArea::ClipRect saved_;
};

struct MarkLevel {
    double value;
    int color, width;
    bool visible;
};

}  // namespace

void ContourLayerImpl::paint() {
    // An empty zGrid_ also stands for a layout that could not build its grid.
    if (getPointCount() < 1 || zData_.empty() || zGrid_.empty() || !drawArea_ || !colorAxis_) return;
    try {
        // The colour map goes first, as the contour lines have to lie on top of it.
        paintColorMap();
        paintContourLines();
    } catch (const std::bad_alloc&) {
        // Out of memory: the rest of the layer is not drawn.
    }
}

void ContourLayerImpl::paintColorMap() {
    const int64_t nodes = int64_t(zGrid_.size());
    std::vector<int32_t> colors(size_t(nodes), kTransparent);
    const IntArray out(colors.data(), int32_t(nodes));
    const int rowLength = int(window_.rowLength());
    // The colours come back in screen order, so the block's row length and corner below must be
    // exchanged together with the swap flag.
    colorAxis_->getColors(out, DoubleArray(zGrid_.data(), int32_t(nodes)), rowLength, swapXY_);
    // With swapped axes the columns of the grid are the rows on screen.
    if (swapXY_) drawArea_->putPixels(out, int(window_.height + 1), window_.top, window_.left);
    else drawArea_->putPixels(out, rowLength, window_.left, window_.top);
}

void ContourLayerImpl::paintContourLines() {
    std::vector<MarkLevel> marks;
    // The number of marks is not asked for: the list ends at the first null.
    for (int i = 0;; ++i) {
        const Mark* m = colorAxis_->getMark(i);
        if (!m) break;
        marks.push_back({m->getValue(), m->getMarkColor(), m->getLineWidth(), m->isVisible()});
    }
    // A level outside the grid's range has no contour, and an empty range rejects every level.
    auto onGrid = [this](double v) { return v >= gridMin_ && v <= gridMax_; };
    const bool anyMark = std::any_of(marks.begin(), marks.end(),
                                     [&](const MarkLevel& m) { return m.visible && onGrid(m.value); });
    // Leaves before the tracer is built, since its constructor reads the whole grid.
    if (!isVisibleStyle(contourColor_, contourWidth_) && !isVisibleStyle(minorContourColor_, minorContourWidth_) &&
        !anyMark)
        return;

    // One tracer serves all levels. It reads zGrid_ through a view, so the grid must not change
    // while it is in use.
    ulm::ContourTracer tracer(DoubleArray(zGrid_.data(), int32_t(zGrid_.size())), int(window_.rowLength()));
    const ClipRestorer clip(drawArea_);
    const DrawArea::ClipRect& saved = clip.saved();
    // The plot box on screen, inside the clip that was set.
    int64_t boxLeft = left_, boxTop = top_, boxRight = int64_t(left_) + width_ - 1,
            boxBottom = int64_t(top_) + height_ - 1;
    // The box was computed in the axis frame, while the clip rectangle is in screen coordinates.
    if (swapXY_) {
        std::swap(boxLeft, boxTop);
        std::swap(boxRight, boxBottom);
    }
    // Taking the intersection means the layer can narrow the clip that was set but not widen it.
    drawArea_->setClipRect(int(std::max<int64_t>(saved.left, boxLeft)), int(std::max<int64_t>(saved.top, boxTop)),
                           int(std::min<int64_t>(saved.right, boxRight)),
                           int(std::min<int64_t>(saved.bottom, boxBottom)));

    double* tickValues = nullptr;
    char* minorFlags = nullptr;
    const int tickCount = colorAxis_->getTickArrays(&tickValues, &minorFlags);
    // A negative tick count is taken as no ticks, which keeps the iterator range valid.
    const std::vector<double> levels(tickValues, tickValues + std::max(tickCount, 0));
    const std::vector<char> minor(minorFlags, minorFlags + std::max(tickCount, 0));

    auto drawLevel = [&](double level, int mode, int color, int width) {
        // Entry 7 is set again before each line, so a line colour that refers to it takes the
        // colour axis's colour at this level.
        getChart()->setColor(7, colorAxis_->getColor(level));
        // Each trace discards the segments of the level before, so it must be drawn before the
        // next one is traced.
        tracer.trace(level, traceTolerance(level), mode);
        tracer.draw(drawArea_, window_.left, window_.top, color, width, kSimplification, swapXY_, false);
    };
    for (size_t k = 0; k < levels.size(); ++k) {
        // The comparison is exact and disregards visibility: a hidden mark on a tick also
        // suppresses that tick's line.
        const double v = levels[k];
        // A mark at the level draws it in its own style.
        if (std::any_of(marks.begin(), marks.end(), [v](const MarkLevel& m) { return m.value == v; })) continue;
        const int color = minor[k] ? minorContourColor_ : contourColor_;
        const int width = minor[k] ? minorContourWidth_ : contourWidth_;
        if (!isVisibleStyle(color, width)) continue;
        // The mode decides how flat areas exactly on the level are outlined: 1 against lower
        // ground, -1 against higher ground, 0 against both. With ticks 0, 10 and 20, level 20 gets
        // -1, so a plateau clamped to 20 gets no line where it meets lower ground.
        const int mode = exactContour_ ? 0 : k + 1 == levels.size() ? -1 : 1;
        drawLevel(v, mode, color, width);
    }
    // Marks come after the ticks, so their lines lie over tick lines they cross.
    for (const MarkLevel& m : marks) {
        if (!m.visible || !onGrid(m.value)) continue;
        // A mark on the last tick takes that tick's mode. The empty test must come first, as
        // back() needs an element.
        const int mode = exactMarkContour_ ? 0 : !levels.empty() && m.value == levels.back() ? -1 : 1;
        drawLevel(m.value, mode, m.color, m.width);
    }
}
