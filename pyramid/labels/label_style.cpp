/*
 * Applies only the label settings that are really given, so one call can change a single property
 * of a box.
 */
#include "pyramid/labels/label_style.h"

#include <cstring>

#include "chart/text_box.h"
#include "core/arrays/arrays.h"

namespace {
bool isSkip(const char* text) { return text != nullptr && std::strcmp(text, "{skip}") == 0; }
}  // namespace

TextBox* applyPyramidLabelStyle(TextBox* box, const char* labelTemplate, const char* font, double fontSize,
                                int fontColor) {
    if (box == nullptr) return nullptr;
    // A null template is no skip: it reaches setText, and a layer's box then falls back to its
    // prototype's text.
    if (!isSkip(labelTemplate)) box->setText(labelTemplate);
    if (font != nullptr && !isSkip(font)) box->setFontStyle(font, 0);
    // Size 0 is still passed on.
    if (fontSize >= 0 && fontSize != NoValue) box->setFontSize(fontSize, 0);
    if (fontColor != -1) box->setFontColor(fontColor);
    return box;
}
