/*
 * Holds the value, label, colours and style of one sector, together with the geometry that the
 * chart's layout fills in. The setters only store overrides. The image-map calls read the laid-out
 * geometry and label box, so they are of use only after the layout has run.
 */
#include "pie/sector_impl.h"

#include "core/arrays/arrays.h"
#include "core/text/area_text.h"
#include "pie/layout/pie_math.h"

namespace {
constexpr int kTransparent = int(0xff000000u);
constexpr int kColumnFlag = 0x7fff;
}  // namespace

// Default colours follow the palette from entry 8 on, one per sector: sector 0 gets 0xffff0008 and
// sector 3 gets 0xffff000b.
SectorImpl::SectorImpl(int number, double v, const char* text)
    : value(v), label(text ? text : ""), color(int(0xffff0008u) + number), sectorNo(number) {
    // A negative size marks a sector without a label style of its own (the
    // box reads a size from its width when its height is not positive).
    labelBox.setFontSize(-1.0, -1.0);
}

TextBox* SectorImpl::setLabelStyle(const char* font, double fontSize, int fontColor) {
    labelBox.setFontStyle(font, 0);
    // A negative size is passed twice to keep the mark set by the constructor: with 0 as the
    // second value the box would report 0, and hasOwnLabelStyle would return true.
    labelBox.setFontSize(fontSize, fontSize < 0 ? fontSize : 0);
    labelBox.setFontColor(fontColor);
    return &labelBox;
}

void SectorImpl::setLabelPos(int pos, int joinColor) {
    labelPos = pos;
    if (pos > kColumnFlag) {
        labelLayout = 0;
        labelPos = pos & kColumnFlag;
    }
    if (joinColor != -1) joinLineColor = joinColor;
}

void SectorImpl::setLabelLayout(int layoutMethod, int pos) {
    labelLayout = layoutMethod;
    labelPos = pos;
}

void SectorImpl::setJoinLine(int joinColor, int joinWidth) {
    joinLineColor = joinColor;
    joinLineWidth = joinWidth;
}

void SectorImpl::setColor(int fill, int edge, int joinColor) {
    if (fill != -1) color = fill;
    if (edge != -1) edgeColor = edge;
    if (joinColor != -1) joinLineColor = joinColor;
}

void SectorImpl::setStyle(int shadingMethod, int edge, int width) {
    if (shadingMethod != -1) shading = shadingMethod;
    if (edge != -1) edgeColor = edge;
    if (width != -1) edgeWidth = width;
}

// An exact comparison is enough because setData stores NaN and infinities as NoValue; a NaN kept
// as it is would never compare equal.
bool SectorImpl::isMissing() const { return value == NoValue; }

bool SectorImpl::hasOwnLabelStyle() const { return labelBox.getFontHeight() >= 0; }

bool SectorImpl::isLabelHidden() const {
    const std::string text = labelBox.getText();
    return isMissing() || text.empty() || text == " " || labelBox.getFontColor() == kTransparent;
}

const char* SectorImpl::getImageCoor(int dx, int dy) {
    if (isMissing()) return nullptr;
    int32_t buffer[ulm::kSectorAreaCoordsMax];
    const IntArray coords =
        ulm::sectorAreaCoords(buffer, radiusX, radiusY, 0, 0, startAngle, endAngle);
    // The sums stop at the limits of int instead of overflowing when a caller passes a huge
    // offset.
    coorText_ = ulm::formatAreaShape(coords, addSaturated(centerX, dx), addSaturated(centerY, dy));
    return coorText_.c_str();
}

const char* SectorImpl::getLabelCoor(int dx, int dy) {
    if (isLabelHidden()) return nullptr;
    return labelBox.getImageCoor(dx, dy);
}
