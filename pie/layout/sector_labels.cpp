#include "pie/layout/sector_labels.h"

#include <cmath>

#include "core/text/label_template.h"
#include "pie/layout/pie_math.h"

namespace pie {

namespace {

constexpr int kTransparent = int(0xff000000u);
constexpr int kSectorColor = int(0xffff0007u);  // palette entry 7: the current sector's colour
constexpr int kLineColor = int(0xffff0001u);
// Label fields may be written in braces or between two ampersands.
constexpr int kAmpersandFields = 4;

void takeChartStyles(SectorImpl& s, const PieSettings& p) {
    if (s.joinLineColor == -1) s.joinLineColor = p.joinLineColor;
    if (s.joinLineWidth == -1) s.joinLineWidth = p.joinLineWidth;
    if (s.edgeColor == -1) s.edgeColor = p.edgeColor;
    if (s.edgeWidth == -1) s.edgeWidth = p.edgeWidth;
    if (s.shading == -1) s.shading = p.shading;
    if (s.labelPos == -1) s.labelPos = p.labelPos;
    if (s.labelLayout == -1) s.labelLayout = p.labelLayout;
    // Without a style of its own the sector wears the chart's, with its
    // own label text.
    if (!s.hasOwnLabelStyle()) {
        const std::string text = s.labelBox.getText();
        s.labelBox = p.labelStyle;
        s.labelBox.setText(text.c_str());
    }
    if (*s.labelBox.getText() == '\0') s.labelBox.setText(p.labelStyle.getText());
}

void formatLabel(PieChartImpl* chart, SectorImpl& s) {
    ulm::LabelTemplate labelTemplate(s.labelBox.getText(), kAmpersandFields);
    const char* text = chart->fillLabelFields(&labelTemplate, s.sectorNo);
    s.labelBox.setText(text);
}

// Sets the label's anchor, its alignment and the join line's start, then
// lets the text box measure itself around the anchor.
void placeLabel(SectorImpl& s, DrawArea* canvas) {
    const auto [ax, ay] = labelAnchor(s);
    const bool column = s.labelLayout == kColumnLayout;
    const int64_t r = column ? s.labelPos / 10 : s.labelPos;
    const double sinMid = std::sin(s.midAngle), cosMid = std::cos(s.midAngle);
    const int64_t x = ax + nearest(double(s.radiusX + r) * sinMid);
    // The distance shrinks with the ellipse in whole pixels.
    const int64_t ry = s.radiusX > 0 ? int64_t(s.radiusY) * r / s.radiusX : 0;
    const int64_t y = ay - nearest(double(s.radiusY + ry) * cosMid);
    int alignment = 5;
    if (s.labelPos >= 0) {
        s.joinX = saturateToInt(ax + nearest(s.radiusX * sinMid));
        s.joinY = saturateToInt(ay - nearest(s.radiusY * cosMid));
        alignment = column ? (s.midAngle > kPi ? 6 : 4) : ringLabelAlignment(s.midAngle);
    }
    s.labelBox.setPos(saturateToInt(x), saturateToInt(y));
    s.labelBox.setAlignment(alignment);
    s.labelBox.layout(canvas);
}

}  // namespace

Point64 labelAnchor(const SectorImpl& s) {
    Point64 p{s.centerX, s.centerY};
    // Labels of the front half hang from the bottom face.
    if (s.labelPos >= 0 && norm(s.midAngle - norm(s.angle3D - kHalfPi)) < kPi) {
        p.x += s.offsetX;
        p.y -= s.offsetY;
    }
    return p;
}

int ringLabelAlignment(double a) {
    if (a < 0.7853981633974475) return 1;
    if (a <= 2.3561944901923426) return 4;
    if (a <= kPi) return 7;
    if (a < 3.9269908169872374) return 9;
    if (a <= 5.497787143782133) return 6;
    return 3;
}

void resolveAutomaticSettings(PieSettings& p) {
    const bool ring = p.labelLayout == kRingLayout;
    if (p.edgeColor == -1) p.edgeColor = kSectorColor;
    if (*p.labelStyle.getText() == '\0')
        p.labelStyle.setText(ring ? "&label&\n&percent&%" : "{label} ({percent}%)");
    if (p.labelPos == -1) p.labelPos = ring ? p.radius / 10 : saturateToInt(p.radius * 0.35);
    if (p.joinLineColor == -1) p.joinLineColor = ring ? kTransparent : kLineColor;
    if (p.labelStyle.getBgColor() == -1)
        p.labelStyle.setBackground(ring ? kTransparent : kSectorColor, p.labelStyle.getEdgeColor(),
                                   p.labelStyle.getRaisedEffect());
}

void layoutSectorLabels(PieChartImpl* chart, const PieSettings& p, SectorList& sectors) {
    DrawArea* canvas = chart->getRawDrawArea();
    for (auto& sector : sectors) {
        SectorImpl& s = *sector;
        if (s.isMissing()) continue;
        // Colours given as palette entry 7 mean this sector's colour.
        chart->setColor(7, s.color);
        takeChartStyles(s, p);
        formatLabel(chart, s);
        if (!s.isLabelHidden()) placeLabel(s, canvas);
    }
}

}  // namespace pie
