// The pie chart's HTML image map: one area per sector with a value, over
// its top face from the centre, and one more over its label when the label
// is shown. Links and attributes are the sector's fields filled into the
// caller's templates.
#include <cstring>
#include <string>

#include "core/text/area_text.h"
#include "core/text/label_template.h"
#include "pie/pie_chart_impl.h"

namespace {

constexpr int kEscapeHtml = 1;
constexpr int kEscapeUrl = 2;
constexpr const char* kDefaultQuery = "sector={sector}&label={label}&value={value}&percent={percent}";

}  // namespace

const char* PieChartImpl::getChartImageMap(const char* url, const char* queryFormat, const char* extraAttr,
                                           int offsetX, int offsetY) {
    if (sectors_.empty() || (url && std::strcmp(url, "{disable}") == 0)) return nullptr;
    const std::string query = ulm::substituteDefault(queryFormat, kDefaultQuery);
    const std::string href = ulm::mergeUrlQuery(url, query.c_str());
    auto fill = [this](const std::string& text, int flags, int sectorNo) {
        ulm::LabelTemplate t(text.c_str(), flags);
        const char* filled = fillLabelFields(&t, sectorNo);
        return std::string(filled ? filled : "");
    };
    const std::string attributes = extraAttr ? extraAttr : "";

    ulm::ostrstream& map = imageMapBuffer();
    map.rewind();
    for (int i = 0; i < int(sectors_.size()); ++i) {
        SectorImpl& s = *sectors_[size_t(i)];
        const char* coor = s.getImageCoor(offsetX, offsetY);
        // A sliver too thin to enclose any pixel has nothing to click.
        if (coor == nullptr || coor[0] == '\0') continue;
        const std::string shape = coor;
        const std::string link = fill(href, kEscapeUrl, i);
        const std::string extra = fill(attributes, kEscapeHtml, i);
        ulm::writeAreaTag(map, shape.c_str(), link, extra);
        if (const char* label = s.getLabelCoor(offsetX, offsetY); label && label[0] != '\0')
            ulm::writeAreaTag(map, label, link, extra);
    }
    map.nullTerminate();
    return map.data() ? map.data() : "";
}
