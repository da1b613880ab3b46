// PyramidLayer: one layer of a pyramid chart, owned by the chart until its
// next setData. Settings left at their markers follow the chart's. The order
// of the operations is part of the interface; add nothing in the middle.
#pragma once

#include "core/runtime/live_object.h"

class TextBox;

class PyramidLayer : public ulm::LiveObject {
public:
    // The layer's own label at that place; its unset style and an empty text
    // come from the chart's label of the same place. The "{skip}" rule of the
    // chart's setters applies.
    virtual TextBox* setCenterLabel(const char* labelTemplate, const char* font, double fontSize,
                                    int fontColor) = 0;
    virtual TextBox* setRightLabel(const char* labelTemplate, const char* font, double fontSize,
                                   int fontColor) = 0;
    virtual TextBox* setLeftLabel(const char* labelTemplate, const char* font, double fontSize,
                                  int fontColor) = 0;
    // -1 keeps the colour.
    virtual void setColor(int color) = 0;
    // -1 keeps the colour, a negative width the width.
    virtual void setJoinLine(int color, int width) = 0;
    // 0x80000001 keeps a gap; any other value below -9998 returns it to the
    // chart's.
    virtual void setJoinLineGap(int gap1, int gap2, int gap3) = 0;
    // NoValue returns the layer to the chart's gap.
    virtual void setLayerGap(double gap) = 0;
    virtual void setLayerBorder(int color, int width) = 0;

protected:
    PyramidLayer() = default;
};
