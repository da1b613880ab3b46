// The chart-wide style of one label place (centre, left or right): a text box
// whose settings every layer's label of that place inherits, and whose text
// is the default label template. It knows the layers' labels, so that a style
// change drops their laid-out texts and its size is the largest of theirs.
#pragma once

#include <vector>

#include "chart/text_box_impl2.h"

class TextBoxTemplate;

class TextBoxPrototype : public TextBoxImpl2 {
public:
    explicit TextBoxPrototype(DrawArea* canvas) : TextBoxImpl2(canvas) {}
    ~TextBoxPrototype() override;

    void setText(const char* text) override;
    void resetLayout() override;
    // The largest width and height among the layers' labels.
    int getWidth() const override;
    int getHeight() const override;

    void addTemplate(TextBoxTemplate* t);
    void removeTemplate(TextBoxTemplate* t);

private:
    std::vector<TextBoxTemplate*> templates_;  // borrowed; each removes itself
};
