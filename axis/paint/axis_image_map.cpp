// AxisImpl: HTML image maps of an axis, one area per painted label (or per
// label-table cell) or one per stretch of the axis.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "axis/axis_impl.h"
#include "axis/labels/label_table_value.h"
#include "chart/pwml_table.h"
#include "chart/saturate.h"
#include "chart/text_box.h"
#include "core/text/area_text.h"
#include "core/text/label_template.h"
#include "core/text/text_escape.h"

namespace {

constexpr const char* kDefaultQuery = "value={value}&label={label}";
// Beyond this many segments the map would only be slower, not finer.
constexpr int kMaxAxisSegments = 10000;

bool isDisabled(const char* url) { return url != nullptr && std::strcmp(url, "{disable}") == 0; }

}  // namespace

// The link and attribute texts of one axis value.
struct AxisAreaTexts {
    std::string href, attributes;
};

static AxisAreaTexts fillAreaTexts(AxisImpl& axis, const std::string& linkTemplate, const char* extraAttr,
                                   double value) {
    AxisAreaTexts t;
    ulm::LabelTemplate link(linkTemplate.c_str(), ulm::kEscapeUrl);
    if (const char* s = axis.fillLabelFields(&link, value)) t.href = s;
    ulm::LabelTemplate attributes(ulm::replaceAll(extraAttr, "{none}", "").c_str(), ulm::kEscapeHtml);
    if (const char* s = axis.fillLabelFields(&attributes, value)) t.attributes = s;
    return t;
}

static std::string linkTemplateOf(const char* url, const char* queryFormat) {
    const std::string query = ulm::substituteDefault(queryFormat, kDefaultQuery);
    return ulm::mergeUrlQuery(url, query.c_str());
}

static const char* finish(ulm::ostrstream& out) { return ulm::completeText(out); }

// One area per value column (row) of the label table: the cell where the
// columns (rows) meet the first marked row (column), whose mark needs no
// number.
static void writeLabelTableAreas(ulm::ostrstream& out, AxisImpl& self, PWMLTable& table, bool horizontal,
                                 const std::string& link, const char* extraAttr, int offsetX, int offsetY) {
    const int lines = horizontal ? table.getColCount() : table.getRowCount();
    const int across = horizontal ? table.getRowCount() : table.getColCount();
    int r = 0;
    while (r < across && !labelTableMarked(horizontal ? table.getRowStyle(r) : table.getColStyle(r))) ++r;
    if (r == across) return;
    double value = 0;
    for (int i = 0; i < lines; ++i) {
        if (!labelTableValue(horizontal ? table.getColStyle(i) : table.getRowStyle(i), &value)) continue;
        TextBox* cell = horizontal ? table.getCell(i, r) : table.getCell(r, i);
        if (cell == nullptr) continue;
        const AxisAreaTexts t = fillAreaTexts(self, link, extraAttr, value);
        ulm::writeCoordsAreaTag(out, cell->getOutlineCoords(), offsetX, offsetY, t.href, t.attributes);
    }
}

const char* AxisImpl::getHTMLImageMap(const char* url, const char* queryFormat, const char* extraAttr, int offsetX,
                                      int offsetY) const {
    // A disabled map is empty; the text of an earlier call stays valid.
    if (isDisabled(url)) return "";
    // Filling templates formats through the axis, which is not const.
    AxisImpl& self = const_cast<AxisImpl&>(*this);
    const std::string link = linkTemplateOf(url, queryFormat);
    imageMap.rewind();
    if (PWMLTable* table = self.getLabelTable()) {
        writeLabelTableAreas(imageMap, self, *table, !painter.isVertical(), link, extraAttr, offsetX, offsetY);
        return finish(imageMap);
    }
    DoubleArray view = getTicks();
    const std::vector<double> ticks(view.data, view.data + view.len);
    for (double v : ticks) {
        AxisLabelEntry* e = self.getLabelAt(v);
        if (e == nullptr || !e->box) continue;
        const AxisAreaTexts t = fillAreaTexts(self, link, extraAttr, v);
        ulm::writeCoordsAreaTag(imageMap, e->box->getOutlineCoords(), offsetX, offsetY, t.href, t.attributes);
    }
    return finish(imageMap);
}

const char* AxisImpl::getAxisImageMap(int noOfSegments, int mapWidth, const char* url, const char* queryFormat,
                                      const char* extraAttr, int offsetX, int offsetY) const {
    // A disabled map is empty; the text of an earlier call stays valid.
    if (isDisabled(url)) return "";
    AxisImpl& self = const_cast<AxisImpl&>(*this);
    const std::string link = linkTemplateOf(url, queryFormat);
    const int n = std::clamp(noOfSegments, 1, kMaxAxisSegments);
    const double len = getLength();
    imageMap.rewind();
    // On a fixed range (categories) a segment snaps to a nearby whole value.
    const double snap = scaleType == FixedRange ? std::fabs(getMaxValue() - getMinValue()) / (100.0 * n) : 0;
    const int64_t ox = int64_t(painter.x) + painter.offsetX + offsetX;
    const int64_t oy = int64_t(painter.y) + painter.offsetY + offsetY;
    for (int i = 0; i < n; ++i) {
        const double a = i * len / n, b = (i + 1) * len / n;
        double v = pixelToValue((a + b) / 2);
        if (std::isfinite(v)) {
            if (v - std::floor(v) <= snap) v = std::floor(v);
            else if (std::ceil(v) - v <= snap) v = std::ceil(v);
        }
        double x1 = a, y1 = 0, x2 = b, y2 = 0;
        const int alignment = painter.alignment;
        const double angle = painter.angle;
        if (alignment == 4 || alignment == 6 || (alignment == 5 && angle == 0)) {
            x1 = 0, y1 = -a, x2 = 0, y2 = -b;
        } else if (alignment == 5 && angle == 180) {
            x1 = 0, y1 = a, x2 = 0, y2 = b;
        } else if (alignment == 5 && angle == 270) {
            x1 = -a, x2 = -b;
        } else if (alignment == 5 && angle != 90) {
            const double r = angle * 3.14159265358979323846 / 180, s = std::sin(r), c = std::cos(r);
            x1 = std::floor(a * s + 0.5), y1 = std::floor(0.5 - a * c);
            x2 = std::floor(b * s + 0.5), y2 = std::floor(0.5 - b * c);
        }
        int32_t buffer[ulm::kLineAreaCoordsMax];
        const IntArray coords = ulm::lineAreaCoords(buffer, saturateToInt(x1), saturateToInt(y1), saturateToInt(x2),
                                                    saturateToInt(y2), mapWidth);
        if (coords.len == 4) {
            // Rectangles read left-top to right-bottom whichever way the axis runs.
            if (buffer[0] > buffer[2]) std::swap(buffer[0], buffer[2]);
            if (buffer[1] > buffer[3]) std::swap(buffer[1], buffer[3]);
        }
        const AxisAreaTexts t = fillAreaTexts(self, link, extraAttr, v);
        ulm::writeCoordsAreaTag(imageMap, coords, saturateToInt(ox), saturateToInt(oy), t.href, t.attributes);
    }
    return finish(imageMap);
}
