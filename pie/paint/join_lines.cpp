#include "pie/paint/join_lines.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "chart/saturate.h"
#include "graphics/align_offset.h"
#include "graphics/draw_area.h"
#include "pie/layout/pie_math.h"
#include "pie/layout/sector_labels.h"
#include "pie/paint/sector_surface.h"

namespace pie {

namespace {

std::vector<JoinSegment> columnPath(const SectorImpl& s, int64_t endX, int64_t endY) {
    const TextBoxImpl& box = s.labelBox;
    const Point64 anchor = labelAnchor(s);
    const int64_t d = s.labelPos / 10;
    const bool right = s.midAngle <= kPi;
    // The end of the stub, a little outside the rim.
    const int64_t ry = s.radiusX > 0 ? int64_t(s.radiusY) * d / s.radiusX : 0;
    const int64_t px = anchor.x + nearest(double(s.radiusX + d) * std::sin(s.midAngle));
    const int64_t py = anchor.y - nearest(double(s.radiusY + ry) * std::cos(s.midAngle));
    // Where the run into the label starts: d short of the label, but never
    // back past the stub.
    int64_t e = right ? endX - d : endX + d;
    if (!right && e > px) e = std::max(endX, px);
    if (right && e < px) e = std::min(endX, px);
    // A label nearly level with the stub gets a straight run.
    int64_t k = std::llabs(endY - py);
    if (k <= box.getHeight() / 4) {
        endY = py;
        k = 0;
    }
    // The slope rises or falls at 45 degrees, taking what room the run has.
    int64_t slopeX = px;
    if (!right && px - e > k) slopeX = e + k;
    if (right && e - px > k) slopeX = e - k;

    std::vector<JoinSegment> path{{s.joinX, s.joinY, px, py}};
    if (slopeX != px) path.push_back({px, py, slopeX, py});
    if (slopeX != e) path.push_back({slopeX, py, e, endY});
    if (e != endX) path.push_back({e, endY, endX, endY});
    return path;
}

}  // namespace

std::vector<JoinSegment> joinPath(const SectorImpl& s) {
    if (s.isLabelHidden() || s.labelPos < 0 || s.joinLineColor == kTransparent) return {};
    const TextBoxImpl& box = s.labelBox;
    // The point of the label box its alignment anchors.
    const int64_t endX = int64_t(box.getLeftX()) + ulm::alignOffsetX(box.getWidth(), box.getAlignment());
    const int64_t endY = int64_t(box.getTopY()) + ulm::alignOffsetY(box.getHeight(), box.getAlignment());
    if (s.labelLayout != kColumnLayout) return {{endX, endY, s.joinX, s.joinY}};
    return columnPath(s, endX, endY);
}

void paintSectorLabels(const SectorList& sectors, DrawArea* d) {
    for (const auto& sector : sectors) {
        SectorImpl& s = *sector;
        if (s.isLabelHidden()) continue;
        // Label colours given as palette entry 7 take this sector's colour.
        d->setColorTable(&s.color, 1, 7);
        for (const JoinSegment& j : joinPath(s))
            d->line(double(j.x1), double(j.y1), double(j.x2), double(j.y2), s.joinLineColor, s.joinLineWidth);
        s.labelBox.paint(d);
    }
}

}  // namespace pie
