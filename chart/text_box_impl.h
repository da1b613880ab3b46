// A text box whose settings are all its own and whose text is laid out
// once. The legend builds on it, and layers keep one by value as the style
// of their data labels.
#pragma once

#include <string>

#include "chart/text_box.h"

class TTFText;

class TextBoxImpl : public virtual TextBox {
public:
    TextBoxImpl() = default;
    // Copies the box part (chart and radii, not the z-order), geometry,
    // colours and every text setting; the copy starts without a layout.
    TextBoxImpl(const TextBoxImpl& other);
    TextBoxImpl& operator=(const TextBoxImpl& other);
    ~TextBoxImpl() override;

    void setPos(int x, int y) override;
    void setSize(int w, int h) override;
    void setBackground(int color, int edgeColor, int raisedEffect) override;
    int getLeftX() const override { return x_; }
    int getTopY() const override { return y_; }
    int getWidth() const override { return width_; }
    int getHeight() const override { return height_; }
    const char* getImageCoor(int offsetX, int offsetY) override;

    void setText(const char* text) override { text_ = text ? text : ""; }
    const char* getText() const override { return text_.c_str(); }
    void setAlignment(int alignment) override { alignment_ = alignment; }
    void setFontStyle(const char* font, int fontIndex) override;
    void setFontSize(double height, double width) override;
    void setFontAngle(double angle, bool vertical) override;
    void setFontColor(int color) override { fontColor_ = color; }
    void setMargin2(int left, int right, int top, int bottom) override;
    void setWidth(int w) override;
    void setHeight(int h) override { height_ = h; }
    void setTruncate(int maxWidth, int maxLines) override;
    void paintAt(DrawArea* d, int dx, int dy) override;
    IntArray getOutlineCoords() override;
    double getFontHeight() const override { return fontHeight_ > 0 ? fontHeight_ : fontWidth_; }
    double getFontWidth() const override { return fontWidth_ > 0 ? fontWidth_ : fontHeight_; }
    double getFontAngle() const override { return fontAngle_; }
    int getRaisedEffect() const override { return raisedEffect_; }
    int getAngledMargin(int) const override;
    int getBorderWidth(int n) const override { return n; }

    virtual void paintBox(DrawArea* d, int dx, int dy);
    // Resolves the margins, lays the text out and fits the box around it.
    virtual void layout(DrawArea* d);

    int getFontColor() const { return fontColor_; }
    int getAlignment() const { return alignment_; }
    int getBgColor() const { return bgColor_; }
    int getEdgeColor() const { return edgeColor_; }
    const std::string& getFontName() const { return fontName_; }
    int getFontIndex() const { return fontIndex_; }
    bool isVertical() const { return vertical_; }
    int getTruncateWidth() const { return truncateWidth_; }
    int getMaxLines() const { return maxLines_; }
    // The margins as set (negative: automatic), fixed by the layout.
    int getMarginLeft() const { return marginLeft_; }
    int getMarginRight() const { return marginRight_; }
    int getMarginTop() const { return marginTop_; }
    int getMarginBottom() const { return marginBottom_; }
    TTFText* getLayout() const { return laidOut_; }

private:
    void copySettings(const TextBoxImpl& other);

    int x_ = 0, y_ = 0;
    int width_ = 0, height_ = 0;
    int edgeColor_ = -1;
    int bgColor_ = int(0xff000000u);
    int raisedEffect_ = 0;
    std::string imageMapText_;
    std::string text_;
    std::string fontName_;
    int fontIndex_ = 0;
    double fontWidth_ = 0;
    double fontHeight_ = 8.0;
    double fontAngle_ = 0;
    bool vertical_ = false;
    int fontColor_ = int(0xffff0002u);
    int alignment_ = 5;
    int truncateWidth_ = 0;
    int maxLines_ = 0x7fffffff;
    int marginLeft_ = -1, marginRight_ = -1, marginTop_ = -1, marginBottom_ = -1;
    TTFText* laidOut_ = nullptr;  // owned
    int outline_[4] = {0, 0, 0, 0};
};
