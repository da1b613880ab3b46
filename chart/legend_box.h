// LegendBox: the chart's legend, a text box listing keys (a box, a line or an
// icon beside a text) in columns or in flowing rows. The order of the
// operations is part of the interface; add nothing in the middle.
#pragma once

#include "chart/text_box.h"

class LegendText;
class TTFText;
namespace ulm {
class Shape;
}

class LegendBox : public virtual TextBox {
public:
    // n > 0 columns, -2 as many columns as fit, 0 flowing rows.
    virtual void setCols(int n) = 0;
    virtual void setReverse(bool reverse) = 0;
    // The legend takes over the text and the icon. Position 0x7fffffff, or a
    // null text, makes a key that only counts for the automatic key size.
    virtual void addKey(int pos, LegendText* text, int color, int lineWidth, ulm::Shape* icon) = 0;
    // The icon canvas is copied at once; null for none.
    virtual void addKey2(int pos, const char* text, int color, int lineWidth,
                         const DrawArea* drawarea) = 0;
    virtual void addKey(int pos, LegendText* text, int color, int lineWidth,
                        const DrawArea* drawarea) = 0;
    // After the keys added so far.
    virtual void addKey(const char* text, int color, int lineWidth, const DrawArea* drawarea) = 0;
    virtual void setKeySize(int width, int height, int gap) = 0;
    virtual void setKeySpacing(int keySpacing, int lineSpacing) = 0;
    virtual void setKeyBorder(int edgeColor, int raisedEffect) = 0;
    // The image-map shape of one key; null outside the keys.
    virtual const char* getImageCoor(int dataItem, int offsetX, int offsetY) = 0;
    virtual const char* getHTMLImageMap(const char* url, const char* queryFormat,
                                        const char* extraAttr, int offsetX, int offsetY) = 0;
    virtual void setLineStyleKey(bool lineStyle) = 0;
    virtual int getKeyWidth() const = 0;
    virtual int getKeyHeight() const = 0;
    virtual void paintKey(DrawArea* d, int x, int y, int color, int lineWidth, ulm::Shape* icon,
                          TTFText* text, int fontColor) = 0;
    virtual void layout(DrawArea* d) = 0;

    using TextBox::getImageCoor;

protected:
    LegendBox() = default;
};
