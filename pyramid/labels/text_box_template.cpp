/*
 * Fills a layer's label text on demand and keeps the underlying box in step with it. Changing a
 * template only sets stale_; the next getText fills the text and clears synced_, and syncText then
 * hands it to the box part. Geometry, outline and painting calls go through syncText first, since
 * the box part would otherwise measure or draw the previous text.
 */
#include "pyramid/labels/text_box_template.h"

#include <cstring>

#include "pyramid/labels/text_box_prototype.h"

namespace {
constexpr int kTransparent = int(0xff000000u);
}  // namespace

TextBoxTemplate::TextBoxTemplate(DrawArea* canvas, TextBoxPrototype* prototype,
                                 LayerLabelFormatter* formatter, int layerIndex)
    : TextBoxImpl2(canvas), prototype_(prototype), formatter_(formatter), layerIndex_(layerIndex) {
    if (prototype_) prototype_->addTemplate(this);
}

TextBoxTemplate::~TextBoxTemplate() {
    if (prototype_) prototype_->removeTemplate(this);
}

void TextBoxTemplate::setText(const char* text) {
    ownText_ = text ? text : "";
    stale_ = true;
}

const TextBoxImpl2* TextBoxTemplate::getPrototype() const {
    return prototype_ ? prototype_ : TextBoxImpl2::getPrototype();
}

const char* TextBoxTemplate::getText() const {
    if (!stale_) return filled_.c_str();
    stale_ = false;
    const char* source = ownText_.c_str();
    // An empty own text uses the prototype's: with "{label}" there, a layer labelled East shows
    // East.
    if (*source == 0 && prototype_) source = prototype_->TextBoxImpl2::getText();
    if (source == nullptr || *source == 0 || std::strcmp(source, "{none}") == 0 || !formatter_)
        filled_.clear();
    else
        filled_ = formatter_->formatLayerLabel(layerIndex_, source, 0);
    // Set even if the new text equals the old one; syncText compares the two before touching the
    // box.
    synced_ = false;
    return filled_.c_str();
}

void TextBoxTemplate::syncText() const {
    getText();
    if (synced_) return;
    // The flag is set before the box part's setText, so a geometry call made from within it would
    // not start another sync. That call names the base class because this class's own setText
    // would store the filled text as the template.
    synced_ = true;
    // The box keeps its layout while the text stays the same. This box is
    // never made const: the chart owns it.
    if (filled_ != TextBoxImpl2::getText())
        const_cast<TextBoxTemplate*>(this)->TextBoxImpl2::setText(filled_.c_str());
}

// Also drops the placed mark, so setPlaced must be called again after each refresh.
void TextBoxTemplate::refreshText() {
    stale_ = true;
    placed_ = false;
    syncText();
}

int TextBoxTemplate::getLeftX() const {
    syncText();
    return TextBoxImpl2::getLeftX();
}

int TextBoxTemplate::getTopY() const {
    syncText();
    return TextBoxImpl2::getTopY();
}

int TextBoxTemplate::getWidth() const {
    syncText();
    return TextBoxImpl2::getWidth();
}

int TextBoxTemplate::getHeight() const {
    syncText();
    return TextBoxImpl2::getHeight();
}

void TextBoxTemplate::paintAt(DrawArea* d, int dx, int dy) {
    syncText();
    TextBoxImpl2::paintAt(d, dx, dy);
}

IntArray TextBoxTemplate::getOutlineCoords() {
    syncText();
    return TextBoxImpl2::getOutlineCoords();
}

// Reads the text without handing it to the box, so asking does not cause a layout.
bool TextBoxTemplate::isShown() const {
    return *getText() != 0 && getFontColor() != kTransparent;
}
