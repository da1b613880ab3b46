// ColorAxisImpl: construction, the colour settings, the colour scale built
// from the ticks, and the colour queries.
#include "axis/color/color_axis_impl.h"

#include <algorithm>

#include "chart/saturate.h"

namespace {
// Keeps the colour settings and turns the inner axis's ticks into a colour scale that answers the
// colour queries. Setters for gradient, spacing and length come first; setDataRange then fixes the
// ticks and builds the scale from the settings of that moment. Until then getColor gives this
// transparent value and getColors writes nothing.
constexpr int32_t kTransparent = int32_t(0xff000000);
}

ColorAxis* createColorAxis(BaseChart* owner, DrawArea* canvas, ulm::ValueFormatter* formatter) {
    return new ColorAxisImpl(owner, canvas, formatter);
}

// The base is constructed before the member axis, so it may only keep the reference here, not use
// the object. The shared cell self outlives this object for its other holders; the destructor
// nulls it so they can tell.
ColorAxisImpl::ColorAxisImpl(BaseChart* owner, DrawArea* canvas, ulm::ValueFormatter* formatter)
    : ForwardingAxis(axis), axis(owner, canvas, formatter), self(std::make_shared<ColorAxisImpl*>(this)) {}

ColorAxisImpl::~ColorAxisImpl() { *self = nullptr; }

// Requires an object made with new, as createColorAxis does; nothing may touch it afterwards.
void ColorAxisImpl::destroy() { delete this; }

void ColorAxisImpl::setColorGradient(bool continuous, IntArray colors, int belowColor, int aboveColor) {
    this->continuous = continuous;
    // Copied, so the caller's array may go away. Below, -2 becomes 0xfffe, while -1 lies outside
    // the range and stays.
    gradientColors.assign(colors.data, colors.data + colors.len);
    // Small negative numbers are taken as plain colours.
    for (int32_t& c : gradientColors)
        if (uint32_t(c) >= 0xffff8000u && uint32_t(c) <= 0xfffffffeu) c &= 0xffff;
    this->belowColor = belowColor;
    this->aboveColor = aboveColor;
}

void ColorAxisImpl::setAxisPos(int x, int y, int alignment) {
    posX = x;
    posY = y;
    posAlignment = alignment;
}

void ColorAxisImpl::setAxisBorder(int edgeColor, int raisedEffect) {
    barEdgeColor = edgeColor;
    barRaisedEffect = raisedEffect;
}

void ColorAxisImpl::setBoundingBox(int bgColor, int edgeColor, int raisedEffect) {
    boxBgColor = bgColor;
    boxEdgeColor = edgeColor;
    boxRaisedEffect = raisedEffect;
    hasBox = true;
}

void ColorAxisImpl::setBoxMargin2(int left, int right, int top, int bottom) {
    marginLeft = left;
    marginRight = right;
    marginTop = top;
    marginBottom = bottom;
    hasBox = true;
}

// A radius of -1 repeats the first: 10, -1, 0, -1 gives 10, 10, 0, 10.
void ColorAxisImpl::setRoundedCorners(int r1, int r2, int r3, int r4) {
    cornerRadius[0] = r1;
    cornerRadius[1] = r2 == -1 ? r1 : r2;
    cornerRadius[2] = r3 == -1 ? r1 : r3;
    cornerRadius[3] = r4 == -1 ? r1 : r4;
    hasBox = true;
}

void ColorAxisImpl::setWidth(int width) {
    if (width != axis.getWidth()) dropRect();
    axis.setWidth(width);
    // Ticks as long as the bar is wide span it completely.
    axis.setTickLength2(width, width);
}

void ColorAxisImpl::setLength(int length) {
    if (length != axis.getLength()) dropRect();
    axis.setLength(length);
}

void ColorAxisImpl::setAlignment(int alignment) {
    if (alignment != axis.getAlignment()) dropRect();
    axis.setAlignment(alignment);
}

void ColorAxisImpl::setDataRange(double min, double max) {
    // Ticks no closer than one colour level.
    const int64_t c = axis.majorSpacing() >= 1 ? axis.majorSpacing() : axis.defaultSpacing();
    const int64_t d = axis.minorSpacing();
    const int64_t e = int64_t(axis.getLength()) / (levels < 1 ? 16 : levels);
    int64_t spacing = c;
    if (c < e || (d > 0 && d < e)) {
        spacing = std::max(c, e);
        axis.setTickDensity(saturateToInt(spacing), d < 1 ? -1 : saturateToInt(std::max(d, e)));
    }

    // The spacing has to be settled before this call, as the ticks read below depend on it.
    axis.setDataRange(min, max);
    if (compactAxis) {
        const int64_t m = axis.majorTickCount();
        // Six ticks at spacing 20 give a length of 100; a single tick or none still gets one
        // spacing.
        const int64_t compact = std::clamp<int64_t>(spacing * std::max<int64_t>(m - 1, 1), 0, INT32_MAX);
        axis.setLength(int(compact));
    }

    const DoubleArray ticks = axis.getTicks();
    colorScale = std::make_unique<ColorScale>(buildColorScale(ulm::copyDoubleArray(ticks), continuous,
                                                              gradientColors, belowColor, aboveColor));
    hasData = true;
    dropRect();
}

int ColorAxisImpl::getColor(double value) const {
    return colorScale ? colorScale->colorOf(value) : kTransparent;
}

void ColorAxisImpl::getColors(IntArray out, DoubleArray values, int count, bool columnMajor) const {
    if (!colorScale || count < 1 || out.data == nullptr) return;
    // The caller hands its own buffer through the view: the one place the
    // colours are written back.
    int32_t* target = const_cast<int32_t*>(out.data);
    // Rows are rounded up. Ten values with a count of 4 make 3 rows, and in column order value 5
    // goes to 1 * 3 + 1 = 4. The buffer then needs 12 entries, not 10.
    const int64_t n = values.len, rows = (n + count - 1) / count;
    ColorScale::Hint hint;
    for (int64_t i = 0; i < n; ++i) {
        const double v = values[int32_t(i)];
        // Missing values and NaN are skipped, leaving the caller's entry as it was.
        if (v == NoValue || v != v) continue;
        const int64_t at = columnMajor ? (i % count) * rows + i / count : i;
        if (at < out.len) target[at] = colorScale->colorNear(v, hint);
    }
}

DoubleArray ColorAxisImpl::getColorStops() const {
    return colorScale ? ulm::makeDoubleArray(colorScale->boundaries) : DoubleArray();
}

bool ColorAxisImpl::hasExtraLevels() const {
    return colorScale && colorScale->levels.size() != colorScale->boundaries.size();
}
