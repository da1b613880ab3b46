#include "pyramid/labels/text_box_prototype.h"

#include <algorithm>

#include "pyramid/labels/text_box_template.h"

TextBoxPrototype::~TextBoxPrototype() {
    // The chart destroys its layers first; a label still listed here forgets
    // its prototype's laid-out text only, never the prototype itself.
    templates_.clear();
}

void TextBoxPrototype::setText(const char* text) {
    TextBoxImpl2::setText(text);
    for (TextBoxTemplate* t : templates_) t->markStale();
}

void TextBoxPrototype::resetLayout() {
    TextBoxImpl2::resetLayout();
    for (TextBoxTemplate* t : templates_) t->resetLayout();
}

int TextBoxPrototype::getWidth() const {
    int largest = 0;
    for (TextBoxTemplate* t : templates_) largest = std::max(largest, t->getWidth());
    return largest;
}

int TextBoxPrototype::getHeight() const {
    int largest = 0;
    for (TextBoxTemplate* t : templates_) largest = std::max(largest, t->getHeight());
    return largest;
}

void TextBoxPrototype::addTemplate(TextBoxTemplate* t) {
    if (t != nullptr) templates_.push_back(t);
}

void TextBoxPrototype::removeTemplate(TextBoxTemplate* t) { std::erase(templates_, t); }
