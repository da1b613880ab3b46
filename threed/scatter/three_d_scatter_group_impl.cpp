/*
 * Keeps one scatter group's data and drawing settings and reports the size of its symbol. The
 * group holds the real fill and edge colours, while the symbol gets only the colour-by-z word or
 * -1. prepareSymbol has to run before the size is asked for, because it decides whether the symbol
 * is drawn from a picture or directly. An image given by the caller is copied, and the group owns
 * that copy.
 */
#include "threed/scatter/three_d_scatter_group_impl.h"

#include <cmath>

#include "graphics/draw_area.h"

namespace {

constexpr int kColorByZ = int(ThreeDScatterGroupImpl::kColorByZ);

// NaN becomes NoValue because NaN equals nothing, itself included, and a test against NoValue
// would let it through.
std::vector<double> copyValues(DoubleArray values) {
    std::vector<double> out(values.data, values.data + values.len);
    for (double& v : out)
        if (std::isnan(v)) v = NoValue;
    return out;
}

// The symbol keeps the colour-by-z word so that every point looks its
// colour up; other colours come from the group when the symbol is prepared.
int symbolColor(int color) { return color == kColorByZ ? kColorByZ : -1; }

}  // namespace

ThreeDScatterGroupImpl::ThreeDScatterGroupImpl(int index, DoubleArray xData, DoubleArray yData, DoubleArray zData,
                                               const char* name)
    : index(index),
      name(name ? name : ""),
      xValues(copyValues(xData)),
      yValues(copyValues(yData)),
      zValues(copyValues(zData)) {}

ThreeDScatterGroupImpl::~ThreeDScatterGroupImpl() {
    // The symbol lets go of its image before the copy behind it is destroyed.
    symbol.clear();
    dropPictureCopy();
}

void ThreeDScatterGroupImpl::setDataSymbol(int type, int size, int fillColor, int edgeColor, int lineWidth) {
    // A fill of -1 gives each group its own default: group 0 gets 0xffff0008 and group 2 gets
    // 0xffff000a, just past the colour-by-z word.
    symbolFillColor = fillColor == -1 ? 0xffff0008u + uint32_t(index) : uint32_t(fillColor);
    symbolEdgeColor = uint32_t(edgeColor);
    symbol.setSymbol(type, size, symbolColor(fillColor), symbolColor(edgeColor), lineWidth);
    dropPictureCopy();
}

void ThreeDScatterGroupImpl::setDataSymbol2(const char* imageFile) {
    symbolFillColor = kTransparent;
    symbolEdgeColor = 0xffff0001u;
    symbol.setImageFile(imageFile);
    dropPictureCopy();
}

// The symbol keeps a copy: a host may destroy its canvas before the chart
// is rendered.
void ThreeDScatterGroupImpl::setDataSymbol3(const DrawArea* image) {
    symbolFillColor = kTransparent;
    symbolEdgeColor = 0xffff0001u;
    DrawArea* copy = nullptr;
    if (image) {
        auto* source = const_cast<DrawArea*>(image);
        copy = createDrawArea();
        // The copy starts out transparent, so nothing but the source shows in it.
        copy->setSize(source->getWidth(), source->getHeight(), int(kTransparent));
        copy->merge(source, 0, 0, 7, 0);
    }
    symbol.setImage(copy);
    // The order matters: the symbol already has the new image when the old copy is destroyed, and
    // the new copy is stored last so that this call does not destroy it.
    dropPictureCopy();
    pictureCopy_ = copy;
}

void ThreeDScatterGroupImpl::setDataSymbol4(IntArray polygon, int size, int fillColor, int edgeColor) {
    symbolFillColor = uint32_t(fillColor);
    symbolEdgeColor = uint32_t(edgeColor);
    symbol.setPolygon(polygon, size, symbolColor(fillColor), symbolColor(edgeColor));
    dropPictureCopy();
}

void ThreeDScatterGroupImpl::setDropLine(int color, int width) {
    dropLineColor = uint32_t(color);
    dropLineWidth = width;
}

void ThreeDScatterGroupImpl::setLegendIcon(int width, int height, int color) {
    legendIconWidth = width;
    legendIconHeight = height;
    legendIconColor = color;
}

void ThreeDScatterGroupImpl::prepareSymbol(DrawArea* canvas) {
    const bool shape = symbol.type() != ulm::DataSymbol::kPicture && symbol.getImage() == nullptr;
    // One side larger than the canvas is enough: on a 400 x 300 canvas a shape 500 wide and 10
    // high is drawn directly.
    drawnDirect_ = shape && canvas &&
                   (int64_t(symbol.width()) > canvas->getWidth() || int64_t(symbol.height()) > canvas->getHeight());
    if (!drawnDirect_) symbol.createImage(canvas);
}

int ThreeDScatterGroupImpl::symbolWidth() const {
    if (drawnDirect_) return symbol.width();
    DrawArea* picture = symbol.getImage();
    return picture ? picture->getWidth() : 0;
}

int ThreeDScatterGroupImpl::symbolHeight() const {
    if (drawnDirect_) return symbol.height();
    DrawArea* picture = symbol.getImage();
    return picture ? picture->getHeight() : 0;
}

void ThreeDScatterGroupImpl::dropPictureCopy() {
    if (pictureCopy_) pictureCopy_->destroy();
    pictureCopy_ = nullptr;
}
