// One layer's label at one place. Its text is its own template, or the
// prototype's when its own is empty, filled with the layer's fields; the
// filled text is kept until either template changes or a paint asks again.
#pragma once

#include <string>

#include "chart/text_box_impl2.h"

class TextBoxPrototype;

// Fills a label template for one layer (the pyramid chart).
class LayerLabelFormatter {
public:
    virtual std::string formatLayerLabel(int layerIndex, const char* templateText, int escapeFlags) = 0;

protected:
    ~LayerLabelFormatter() = default;
};

class TextBoxTemplate : public TextBoxImpl2 {
public:
    TextBoxTemplate(DrawArea* canvas, TextBoxPrototype* prototype, LayerLabelFormatter* formatter,
                    int layerIndex);
    ~TextBoxTemplate() override;

    // The layer's own template.
    void setText(const char* text) override;
    // The filled text; empty when the template is empty or "{none}".
    const char* getText() const override;
    const TextBoxImpl2* getPrototype() const override;
    // The box's geometry and picture are those of the filled text.
    int getLeftX() const override;
    int getTopY() const override;
    int getWidth() const override;
    int getHeight() const override;
    void paintAt(DrawArea* d, int dx, int dy) override;
    IntArray getOutlineCoords() override;

    // The template as given to setText.
    const std::string& ownText() const { return ownText_; }
    // Fills the template again (number formats may have changed); the box
    // lays out the new text only when it differs.
    void refreshText();
    // Forgets the filled text, so that the next read fills it again.
    void markStale() { stale_ = true; }
    // Shown: a text to show in a font colour that is not Transparent.
    bool isShown() const;
    // Whether the last paint anchored the box (the image map's label areas).
    void setPlaced(bool placed) { placed_ = placed; }
    bool isPlaced() const { return placed_; }

private:
    // Hands the filled text to the box part, which lays out what it holds.
    void syncText() const;

    TextBoxPrototype* prototype_;  // owned by the chart, outlives this box
    LayerLabelFormatter* formatter_;
    int layerIndex_;
    std::string ownText_;
    mutable std::string filled_;
    mutable bool stale_ = true;
    mutable bool synced_ = false;  // the box part holds filled_
    bool placed_ = false;
};
