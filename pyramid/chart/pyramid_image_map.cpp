// The pyramid's image map, read from the model the last paint kept: one area
// per layer (two for the layer split at a funnel's neck) from the outline of
// its faces seen from the front, then its shown side labels.
#include <cstring>
#include <string>
#include <vector>

#include "chart/saturate.h"
#include "core/text/area_text.h"
#include "core/text/label_template.h"
#include "graphics/scene3d.h"
#include "pyramid/chart/pyramid_chart_impl.h"

namespace {

constexpr int kEscapeHtml = 1;
constexpr int kEscapeUrl = 2;
constexpr const char* kDefaultQuery = "index={index}&label={label}&value={value}&percent={percent}";

// The screen corners of the outline of the faces seen from the front, in
// walk order, rounded to pixels and each once in a row; empty when none
// faces the viewer.
std::vector<int32_t> outlineCoords(const ulm::Scene3D& scene, const std::vector<ulm::Face3D*>& faces) {
    const std::vector<ulm::Edge3D*> outline = scene.getOutline(faces);
    std::vector<int32_t> coords;
    const size_t n = outline.size();
    for (size_t i = 0; i < n; ++i) {
        // Each edge's start: the end it shares with the edge before it.
        const ulm::Edge3D* e = outline[i];
        const ulm::Edge3D* before = outline[(i + n - 1) % n];
        const ulm::Point3D* v =
            e->vertexA == before->vertexA || e->vertexA == before->vertexB ? e->vertexA : e->vertexB;
        const int32_t x = roundToInt(scene.screenX(v->x)), y = roundToInt(scene.screenY(v->y));
        // Many segments of a cone meet in one pixel: a corner once is enough.
        const size_t size = coords.size();
        if (size >= 2 && coords[size - 2] == x && coords[size - 1] == y) continue;
        coords.push_back(x);
        coords.push_back(y);
    }
    while (coords.size() >= 4 && coords[0] == coords[coords.size() - 2] && coords[1] == coords.back())
        coords.resize(coords.size() - 2);
    return coords;
}

}  // namespace

const char* PyramidChartImpl::getChartImageMap(const char* url, const char* queryFormat, const char* extraAttr,
                                               int offsetX, int offsetY) {
    if (layers_.empty() || !model_.scene || total_ == 0) return nullptr;
    if (url != nullptr && std::strcmp(url, "{disable}") == 0) return nullptr;
    const std::string query = ulm::substituteDefault(queryFormat, kDefaultQuery);
    const std::string href = ulm::mergeUrlQuery(url, query.c_str());
    const char* attributes = extraAttr ? extraAttr : "";
    ulm::ostrstream& map = imageMapBuffer();
    map.rewind();

    const ulm::Scene3D& scene = *model_.scene;
    const int count = int(layers_.size());
    // An image map takes the first area that holds a point: while the top of
    // the stack leans towards the viewer (or stands upright), the layers
    // from the top down.
    const bool topFirst = model_.upDirection->z >= 0;
    for (int k = 0; k < count; ++k) {
        PyramidLayerImpl& layer = *layers_[size_t(topFirst ? count - 1 - k : k)];
        if (!layer.isValid()) continue;
        const std::string link = formatLayerLabel(layer.index(), href.c_str(), kEscapeUrl);
        const std::string attrs = formatLayerLabel(layer.index(), attributes, kEscapeHtml);
        auto writeArea = [&](const std::vector<int32_t>& coords) {
            if (!coords.empty())
                ulm::writeCoordsAreaTag(map, IntArray(coords.data(), int32_t(coords.size())), offsetX, offsetY,
                                        link, attrs);
        };

        const ulm::PyramidLayerModel& part = layer.model();
        ulm::Face3D* bottom = layer.index() == model_.firstValid ? part.bottomCap : nullptr;
        ulm::Face3D* top = layer.index() == model_.lastValid ? part.topCap : nullptr;
        const size_t sections = part.sectionCount == 2 ? 2 : 1;
        const size_t perSection = part.faces.size() / sections;
        for (size_t s = 0; s < sections; ++s) {
            const auto begin = part.faces.begin() + std::ptrdiff_t(s * perSection);
            const auto end = s + 1 == sections ? part.faces.end() : begin + std::ptrdiff_t(perSection);
            std::vector<ulm::Face3D*> faces(begin, end);
            if (s == 0 && bottom) faces.push_back(bottom);
            if (s + 1 == sections && top) faces.push_back(top);
            writeArea(outlineCoords(scene, faces));
        }
        for (TextBoxTemplate* box : {&layer.leftLabel(), &layer.rightLabel()}) {
            if (!box->isPlaced() || !box->isShown()) continue;
            const IntArray outline = box->getOutlineCoords();
            ulm::writeCoordsAreaTag(map, outline, offsetX, offsetY, link, attrs);
        }
    }
    map.nullTerminate();
    return map.data() ? map.data() : "";
}
