// The text box of every chart text styled piece by piece (titles, free
// texts, axis labels and titles, marks, table cells). Each style setting may
// be left unset and is then read from the prototype, whose own unset settings
// are read from its prototype, down to the root style made at load. The
// laid-out text is cached until a setting that changes the layout is made.
#pragma once

#include <string>

#include "chart/text_box.h"

class TTFText;

class TextBoxImpl2 : public virtual TextBox {
public:
    // The unset markers: a setter given one unsets that setting again.
    static constexpr int kUnset = int(0x80000001u);
    static constexpr int kUnsetColor = -3;
    static constexpr double kUnsetDouble = 1.7e308;

    explicit TextBoxImpl2(DrawArea* canvas);
    // Copies every setting, the canvas and the text; the copy has a new box
    // part (default z-order, no chart, no radii) and no layout yet.
    TextBoxImpl2(const TextBoxImpl2& other);
    TextBoxImpl2& operator=(const TextBoxImpl2&) = delete;
    ~TextBoxImpl2() override;
    static TextBox* create(DrawArea* canvas);

    // The process-wide style every chain ends at (null before the library
    // has started).
    static TextBoxImpl2* rootStyle();

    // Box.
    void setPos(int x, int y) override;
    void setSize(int w, int h) override;
    void setBackground(int color, int edgeColor, int raisedEffect) override;
    int getLeftX() const override;
    int getTopY() const override;
    int getWidth() const override;
    int getHeight() const override;
    const char* getImageCoor(int offsetX, int offsetY) override;

    // TextBox.
    void setText(const char* text) override;
    const char* getText() const override { return text_.c_str(); }
    void setAlignment(int alignment) override { alignment_ = alignment; }
    void setFontStyle(const char* font, int fontIndex) override;
    void setFontSize(double height, double width) override;
    void setFontAngle(double angle, bool vertical) override;
    void setFontColor(int color) override { fontColor_ = color; }
    void setMargin2(int left, int right, int top, int bottom) override;
    void setWidth(int w) override;
    void setHeight(int h) override { sizeHeight_ = h; }
    void setTruncate(int maxWidth, int maxLines) override;
    void paintAt(DrawArea* d, int dx, int dy) override;
    IntArray getOutlineCoords() override;
    double getFontHeight() const override;
    double getFontWidth() const override;
    double getFontAngle() const override;
    int getRaisedEffect() const override;
    int getAngledMargin(int quarterTurns) const override;
    int getBorderWidth(int n) const override { return n == 0 ? 0 : n + 1; }

    // Own operations.
    virtual int getTruncateWidth() const;
    // This box's own width limit, kUnset when it inherits one.
    int ownTruncateWidth() const { return truncateWidth_; }
    virtual const TextBoxImpl2* getPrototype() const;
    virtual void resetLayout();
    // Places the box by the given alignment point at its position plus
    // (dx, dy); -1 uses the text alignment.
    virtual void setAnchor(int dx, int dy, int anchorAlignment);
    virtual void paintWithAlignment(DrawArea* d, int alignment);

    // Settings through the chain.
    int getPosX() const;
    int getPosY() const;
    int getSizeWidth() const;
    int getSizeHeight() const;
    int getLeftMargin() const;
    int getRightMargin() const;
    int getTopMargin() const;
    int getBottomMargin() const;
    const char* getFontName() const;
    int getFontIndex() const;
    bool isVertical() const;
    int getFontColor() const;
    // The colour the text is painted in: the font colour, unless a kind of
    // box gives a colour of its own meaning.
    virtual int paintedFontColor() const { return getFontColor(); }
    int getAlignment() const;
    int getMaxLines() const;
    int getBgColor() const;
    int getEdgeColor() const;

    bool isEmpty() const { return text_.empty() || canvas_ == nullptr; }
    // The cached layout, made on first need; null without a canvas.
    TTFText* getTTFText() const;
    DrawArea* getCanvas() const { return canvas_; }

protected:
    // The box read after `link` when this box resolves a setting. Walking the
    // chain through the box that started the read lets a shared style sit at
    // a different depth in each chain that passes through it.
    virtual const TextBoxImpl2* chainAfter(const TextBoxImpl2* link) const;
    // The first box of this box's chain that sets a truncate width; null
    // when none does.
    const TextBoxImpl2* truncateSource() const;
    int ownSizeWidth() const { return sizeWidth_; }
    // The fixed width alone, leaving the wrapping width as it is.
    void storeSizeWidth(int w) { sizeWidth_ = w; }

private:
    friend void makeRootTextStyleObject();
    struct Margins {
        int left, right, top, bottom;
    };
    // Where the box lies, worked out once for a paint or a query: the
    // margins take chain walks, and a paint needs them all several times.
    struct Geometry {
        Margins m;
        TTFText* text;
        int64_t left, top, width, height;
    };
    Margins resolvedMargins() const;
    TTFText* layOut(const Margins& m) const;
    Geometry geometry() const;
    void paintBackground(DrawArea* d, int64_t x, int64_t y, int64_t w, int64_t h);
    int rawMargin(int TextBoxImpl2::*field) const;

    std::string text_;
    int posX_ = kUnset, posY_ = kUnset;
    int sizeWidth_ = kUnset, sizeHeight_ = kUnset;
    int anchorDx_ = 0, anchorDy_ = 0, anchorAlignment_ = -1;
    int marginLeft_ = kUnset, marginRight_ = kUnset, marginTop_ = kUnset, marginBottom_ = kUnset;
    std::string fontName_;
    int fontIndex_ = kUnset;  // its marker unsets the font name too
    double fontWidth_ = kUnsetDouble;  // its marker unsets the height too
    double fontHeight_ = 8.0;
    double fontAngle_ = kUnsetDouble;  // its marker unsets vertical too
    bool vertical_ = false;
    int fontColor_ = kUnsetColor;
    int alignment_ = kUnset;
    int maxLines_ = kUnset;
    int edgeColor_ = kUnsetColor;
    int bgColor_ = kUnsetColor;
    int raisedEffect_ = kUnset;
    DrawArea* canvas_ = nullptr;  // borrowed
    mutable TTFText* layoutCache_ = nullptr;  // owned
    std::string imageMapText_;
    int truncateWidth_ = kUnset;
    int outline_[8] = {};
};
