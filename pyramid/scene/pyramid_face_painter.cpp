// Painting the pyramid model: layer by layer from the far end of the stack,
// the back faces first when a layer is translucent, each cap and section
// group followed by its outline.
#include <algorithm>
#include <vector>

#include "graphics/draw_area.h"
#include "graphics/polyline_joiner.h"
#include "graphics/scene3d.h"
#include "pyramid/scene/pyramid_model.h"

namespace ulm {

namespace {

constexpr int kTransparent = int(0xff000000u);
constexpr int kItemColorEntry = 7;

// Front runs on each paint; Back runs before it only when at least one valid layer is not opaque.
enum class Pass { Back, Front };

bool passes(Face3D* face, Pass pass) { return pass == Pass::Back ? face->isBackFacing() : face->isFrontFacing(); }

class FacePainter {
public:
    FacePainter(DrawArea* canvas, PyramidModel& model) : canvas_(canvas), model_(model) {}

    void paintLayer(PyramidLayerModel& layer, Pass pass, bool upward);

private:
    // Draws the faces that pass, then their outline.
    void paintGroup(const std::vector<Face3D*>& faces, Pass pass, int borderColor, int borderWidth);

    DrawArea* canvas_;
    PyramidModel& model_;
    PolylineJoiner joiner_;
    // The faces drawn by the current group, kept as a member so that its storage is reused.
    std::vector<Face3D*> drawn_;
};

// Works in two steps, all faces and then one joined outline, so that no face of the group covers
// its border. Only faces drawn in this pass add to the outline. Null entries are skipped, which
// lets paintLayer pass a missing cap.
void FacePainter::paintGroup(const std::vector<Face3D*>& faces, Pass pass, int borderColor, int borderWidth) {
    drawn_.clear();
    Scene3D* scene = model_.scene.get();
    for (Face3D* face : faces) {
        if (face == nullptr || !passes(face, pass)) continue;
        face->draw(scene, canvas_);
        drawn_.push_back(face);
    }
    if (borderWidth <= 0 || borderColor == kTransparent || drawn_.empty()) return;
    joiner_.clear();
    for (Face3D* face : drawn_) face->addOutline(&joiner_, scene);
    joiner_.draw(canvas_, 0, 0, borderColor, borderWidth, 0, false, borderWidth == 2);
}

void FacePainter::paintLayer(PyramidLayerModel& layer, Pass pass, bool upward) {
    // The layer's colour goes into the table entry before its faces are drawn and must be set
    // again for each layer, as all layers share that entry.
    canvas_->setColorTable(&layer.color, 1, kItemColorEntry);
    const int border = canvas_->getARGBColor(layer.borderColor);
    const int width = layer.borderWidth;
    // The far cap comes first and the near cap last, with the section groups between them in the
    // same direction.
    Face3D* firstCap = upward ? layer.bottomCap : layer.topCap;
    Face3D* lastCap = upward ? layer.topCap : layer.bottomCap;
    paintGroup({firstCap}, pass, border, width);
    const size_t sections = size_t(std::max(layer.sectionCount, 1));
    // Faces are stored section by section, in equal groups. With 12 faces and 3 sections each
    // group has 4: going up paints 0-3, 4-7, 8-11, going down starts at 8-11. The face count must
    // be a multiple of the sections, as a remainder would not be painted.
    const size_t perGroup = layer.faces.size() / sections;
    for (size_t g = 0; g < sections; ++g) {
        const size_t group = upward ? g : sections - 1 - g;
        const auto begin = layer.faces.begin() + std::ptrdiff_t(group * perGroup);
        paintGroup(std::vector<Face3D*>(begin, begin + std::ptrdiff_t(perGroup)), pass, border, width);
    }
    paintGroup({lastCap}, pass, border, width);
}

}  // namespace

void paintPyramidFaces(DrawArea* canvas, PyramidModel& model, const std::vector<PyramidLayerModel*>& layers) {
    // A negative firstValid must stop here, because firstValid and lastValid index the layers
    // below.
    if (!canvas || !model.scene || model.firstValid < 0) return;
    // Seen from above the stack's base is farthest away and is painted first.
    const bool upward = model.upDirection->z >= 0;
    std::vector<PyramidLayerModel*> order;
    for (PyramidLayerModel* layer : layers)
        if (layer->isValid()) order.push_back(layer);
    // For valid layers 0, 1 and 2 seen from below, the order becomes 2, 1, 0.
    if (!upward) std::reverse(order.begin(), order.end());

    FacePainter painter(canvas, model);
    bool translucent = false;
    // One translucent layer is enough to give all layers a back pass, since the back faces of its
    // neighbours may show through it.
    for (PyramidLayerModel* layer : order) translucent = translucent || !canvas->isOpaque(layer->color);
    if (translucent) {
        // The cap that lies against the background shows through unlit.
        PyramidLayerModel& first = *layers[size_t(model.firstValid)];
        PyramidLayerModel& last = *layers[size_t(model.lastValid)];
        // The lighting is set on the face itself and stays there after this call; it has to come
        // before the back pass that draws the cap.
        if (Face3D* hidden = upward ? first.bottomCap : last.topCap) hidden->setLighting(2 * model.ambient, 0, 0, 0);
        for (PyramidLayerModel* layer : order) painter.paintLayer(*layer, Pass::Back, upward);
    }
    // Starts only after the back faces of all layers are done, so no back face is painted over a
    // front face of another layer.
    for (PyramidLayerModel* layer : order) painter.paintLayer(*layer, Pass::Front, upward);
    canvas->flattenAntiAlias();
}

}  // namespace ulm
