// AngularAxisImpl: image maps of the labels around the circle and of equal
// sectors of a ring at the circle's edge.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "axis/polar/angular_axis_impl.h"
#include "chart/saturate.h"
#include "core/text/area_text.h"
#include "core/text/label_template.h"
#include "core/text/text_escape.h"

namespace {

constexpr const char* kDefaultQuery = "value={value}&label={label}";
constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180;
// Sectors are whole degrees wide: more than 360 would leave some empty.
constexpr int kMaxSectors = 360;

// A null url does not count as disabled.
bool isDisabled(const char* url) { return url != nullptr && std::strcmp(url, "{disable}") == 0; }

const char* finish(ulm::ostrstream& out) { return ulm::completeText(out); }

}  // namespace

// Needs an earlier layoutLabels: only ticks that got a label box there receive an area. Both map
// methods rewind and refill the one mapStream, so text returned earlier must not be relied on
// after the next call.
const char* AngularAxisImpl::getHTMLImageMap(const char* url, const char* queryFormat, const char* extraAttr,
                                             int offsetX, int offsetY) const {
    if (isDisabled(url)) return "";
    const std::string link = ulm::mergeUrlQuery(url, ulm::substituteDefault(queryFormat, kDefaultQuery).c_str());
    const std::string extra = ulm::replaceAll(extraAttr, "{none}", "");
    mapStream.rewind();
    const DoubleArray view = getTicks();
    // Copied because the view points into tickBuffer, which every getTicks call refills.
    const std::vector<double> ticks(view.data, view.data + view.len);
    for (double v : ticks) {
        auto it = labelBoxes.find(v);
        if (it == labelBoxes.end()) continue;
        const std::string label = shownText(v, true);
        // The link and the attributes are filled separately because each needs its own escaping.
        const std::string href = fillTemplate(link.c_str(), ulm::kEscapeUrl, v, &label);
        const std::string attributes = fillTemplate(extra.c_str(), ulm::kEscapeHtml, v, &label);
        ulm::writeCoordsAreaTag(mapStream, it->second->getOutlineCoords(), offsetX, offsetY, href, attributes);
    }
    return finish(mapStream);
}

const char* AngularAxisImpl::getAxisImageMap(int noOfSegments, int mapWidth, const char* url,
                                             const char* queryFormat, const char* extraAttr, int offsetX,
                                             int offsetY) const {
    if (isDisabled(url)) return "";
    const std::string link = ulm::mergeUrlQuery(url, ulm::substituteDefault(queryFormat, kDefaultQuery).c_str());
    const std::string extra = ulm::replaceAll(extraAttr, "{none}", "");
    mapStream.rewind();
    // Fewer than three segments become two, and 1000 become 360.
    const int n = noOfSegments < 3 ? 2 : std::min(noOfSegments, kMaxSectors);
    const int64_t radius = chart ? chart->getPolarRadius() : 0;
    const int64_t w = mapWidth;
    // The ring straddles the circle: a radius of 100 and a width of 25 give 112 outside and 87
    // inside. A width that would take the inner radius below zero is cut off at the centre further
    // down.
    const int64_t outer = radius + w / 2, inner = outer - w;
    const int64_t cx = (chart ? int64_t(chart->getPolarCenterX()) : 0) + offsetX;
    const int64_t cy = (chart ? int64_t(chart->getPolarCenterY()) : 0) + offsetY;
    const double range = maxValue - minValue;
    // Scales with the width of a sector: a range of 360 in 12 sectors gives 0.003.
    const double tolerance = std::fabs(range) / (n * 10000.0);
    const int span = 360 / n;
    for (int i = 0; i < n; ++i) {
        // Each start is computed from i rather than by adding spans, so the rounding does not
        // build up: 7 sectors have a span of 51 and start at 0, 51, 102, 154 and so on.
        const double a0 = (i * 360) / n + startAngle, a1 = a0 + span;
        // The value at the middle of the sector, back through the direction.
        double turn = (a0 + span / 2.0 - startAngle) / 360;
        // On a reversed axis a quarter turn clockwise is three quarters of the way through the
        // range.
        if (reversed) turn = turn == 0 ? 0 : 1 - turn;
        double v = minValue + turn * range;
        // Labels are found by their exact value, so a middle that rounding left just beside a
        // whole number is moved onto it; otherwise 14.9999999 would miss the label at 15 and show
        // as a fraction.
        if (std::isfinite(v)) {
            if (v - std::floor(v) <= tolerance) v = std::floor(v);
            else if (std::ceil(v) - v <= tolerance) v = std::ceil(v);
        }
        const std::string label = shownText(v, true);
        const std::string href = fillTemplate(link.c_str(), ulm::kEscapeUrl, v, &label);
        const std::string attributes = fillTemplate(extra.c_str(), ulm::kEscapeHtml, v, &label);
        int32_t buffer[ulm::kSectorAreaCoordsMax];
        // The outline is built around (0, 0); the centre and the caller's offsets are added when
        // the tag is written.
        const IntArray coords = ulm::sectorAreaCoords(buffer, double(outer), double(outer), double(std::max<int64_t>(inner, 0)),
                                                      double(std::max<int64_t>(inner, 0)), a0 * kRadiansPerDegree,
                                                      a1 * kRadiansPerDegree);
        ulm::writeCoordsAreaTag(mapStream, coords, saturateToInt(cx), saturateToInt(cy), href, attributes);
    }
    return finish(mapStream);
}
