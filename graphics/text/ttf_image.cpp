// Inline pictures of the mark-up: spacers, canvas shapes, data symbols and
// picture files, the files loaded once per canvas and size.
#include <algorithm>
#include <cmath>

#include "graphics/align_offset.h"
#include "graphics/data_symbol.h"
#include "graphics/draw_area.h"
#include "graphics/canvas/shape.h"
#include "graphics/text_layout.h"

namespace {

// Loads a picture into a new sub-canvas of the canvas, resized as asked.
DrawArea* loadPicture(DrawArea* canvas, const ulm::InlineImageSpec& spec) {
    DrawArea* picture = canvas->createSubArea(1, 1);
    if (!picture) return nullptr;
    // A few bytes of file may state a huge picture: text pictures decode to
    // at most what they may be resized to.
    picture->limitImageLoads(ulm::kMarkupMaxImageSide, ulm::kMarkupMaxImagePixels);
    picture->load(spec.fileName.c_str());
    int64_t w = picture->getWidth(), h = picture->getHeight();
    int64_t wantW = spec.fileWidth, wantH = spec.fileHeight;
    if ((wantW >= 0 && wantW != w) || (wantH >= 0 && wantH != h)) {
        if (wantW < 0) wantW = int64_t(std::floor(double(w) * double(wantH) / double(h) + 0.5));
        if (wantH < 0) wantH = int64_t(std::floor(double(h) * double(wantW) / double(w) + 0.5));
        wantW = std::clamp<int64_t>(wantW, 1, ulm::kMarkupMaxImageSide);
        wantH = std::clamp<int64_t>(wantH, 1, ulm::kMarkupMaxImageSide);
        picture->resize(int(wantW), int(wantH), 1, 1.0);
    }
    return picture;
}

}  // namespace

TTFImage::TTFImage(DrawArea* canvas, const ulm::BlockAttributes& attributes)
    : canvas_(canvas), spec_(ulm::parseInlineImage(attributes)) {
    using Spec = ulm::InlineImageSpec;
    if (spec_.kind == Spec::kFile && !canvas->textImageFilesAllowed()) {
        spec_.kind = Spec::kSpacer;  // a text from an untrusted writer names no files
        spec_.width = attributes.width < 2 ? 1 : attributes.width;
        spec_.height = attributes.height < 2 ? 1 : attributes.height;
    }
    switch (spec_.kind) {
        case Spec::kShape:
            shape_ = canvas->getShape(spec_.shape);
            if (shape_) {
                width_ = shape_->getWidth();
                height_ = shape_->getHeight();
            }
            break;
        case Spec::kFile:
            if (!spec_.shared) {
                picture_ = loadPicture(canvas, spec_);
                ownsPicture_ = true;
            } else {
                picture_ = canvas->getNamedObject(spec_.key.c_str());
                if (!picture_) {
                    picture_ = loadPicture(canvas, spec_);
                    if (picture_) canvas->setNamedObject(spec_.key.c_str(), picture_);
                }
            }
            if (picture_) {
                width_ = picture_->getWidth();
                height_ = picture_->getHeight();
            }
            break;
        case Spec::kSymbol:
            // Rendered once into its own picture, then merged like a file.
            symbol_ = std::make_unique<ulm::DataSymbol>();
            symbol_->setShape(spec_.symbolCode, spec_.width, spec_.height, int(spec_.fillColor),
                              int(spec_.edgeColor), 1);
            symbol_->createImage(canvas);
            symbol_->renderImage(canvas, int(spec_.fillColor), int(spec_.edgeColor));
            picture_ = symbol_->getImage();
            width_ = picture_ ? picture_->getWidth() : spec_.width;
            height_ = picture_ ? picture_->getHeight() : spec_.height;
            break;
        case Spec::kSpacer:
            width_ = spec_.width;
            height_ = spec_.height;
            break;
    }
}

TTFImage::~TTFImage() {
    if (ownsPicture_ && picture_) picture_->destroy();
}

void TTFImage::draw(DrawArea* canvas, int x, int y, int color, int alignment) {
    if (!canvas) return;
    if (picture_) {
        canvas->merge(picture_, x, y, alignment, 0);
    } else if (shape_) {
        shape_->draw(canvas, x - ulm::alignOffsetX(width_, alignment), y - ulm::alignOffsetY(height_, alignment));
    }
}
