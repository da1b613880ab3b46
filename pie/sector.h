// Sector: one sector of a pie chart, made by PieChart::setData and owned by
// the chart until its next setData or its destruction. A colour or style
// argument of -1 leaves that setting as it is. The order of the operations
// is part of the interface; add nothing in the middle.
#pragma once

#include "core/runtime/live_object.h"

class TextBox;

class Sector : public ulm::LiveObject {
public:
    // -1 is a quarter of the radius.
    virtual void setExplode(int distance) = 0;
    virtual void setLabelFormat(const char* format) = 0;
    // A font size of 0 or more gives the sector a label style of its own.
    virtual TextBox* setLabelStyle(const char* font, double fontSize, int fontColor) = 0;
    // A position above 0x7fff also selects the column layout.
    virtual void setLabelPos(int pos, int joinLineColor) = 0;
    virtual void setLabelLayout(int layoutMethod, int pos) = 0;
    virtual void setJoinLine(int joinLineColor, int joinLineWidth) = 0;
    virtual void setColor(int color, int edgeColor, int joinLineColor) = 0;
    virtual void setStyle(int shadingMethod, int edgeColor, int edgeWidth) = 0;
    // The image-map shapes of the sector and of its label; null for a
    // missing value or a hidden label. The text lives until the next call.
    virtual const char* getImageCoor(int offsetX, int offsetY) = 0;
    virtual const char* getLabelCoor(int offsetX, int offsetY) = 0;
    // 0 before the chart is laid out.
    virtual double getPercent() const = 0;

protected:
    Sector() = default;
};
