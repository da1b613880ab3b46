// The shared implementation of the box layers: the item width (a gap share
// of the x slot or a fixed width), the paint pass that draws one item per x
// position with one label against what it drew, and one clickable area per
// item. Each layer type supplies drawItem.
#pragma once

#include <string>
#include <vector>

#include "xy/base_box_layer.h"
#include "xy/layer/item_canvas.h"
#include "xy/layer/layer_impl.h"

class BaseBoxLayerImpl : public virtual BaseBoxLayer, public LayerImpl {
public:
    void setDataGap(double gap) override { dataGap_ = gap; }
    void setDataWidth(int width) override;
    void setMinImageMapSize(int size) override { minImageMapSize_ = size; }

    void paint() override;
    void paintLate() override {}
    bool hasPerDataSetHotSpots(const char*) override { return false; }
    std::vector<int32_t> getHotSpot(int dataSet, int i) override;

    // Draws the item of index i centred on xPixel (axis frame).
    virtual void drawItem(ItemCanvas& canvas, int i, int xPixel) = 0;

    // The item extent before and after its x pixel, as the last paint or
    // hot spot computed it.
    int halfLeft() const { return halfLeft_; }
    int halfRight() const { return halfRight_; }

protected:
    // Recomputes halfLeft and halfRight from the gap or the fixed width.
    void computeBoxHalfWidths();
    // An item value as a pixel on the y axis of data set 0, which maps
    // every value of an item.
    int yPixel(double v) const;
    // xPixel moved by d, kept to the pixel range.
    static int offsetPixel(int xPixel, int64_t d);
    // Writes the item colour into palette entry 7 of the canvas.
    void setItemColor(int color);
    int dataColorOf(int dataSet) const;
    int edgeColorOf(int dataSet) const;
    // Fills a field named in roles (roles[k] is data set k's value at i);
    // false when the field is not one of them.
    bool substituteRoleField(ulm::LabelTemplate* t, const char* field, int i,
                             const char* const* roles, int roleCount);
    // What the two price layers (HLOC and candlestick) share: data sets 0
    // to 3 are the high, low, open and close.
    static constexpr const char* kPriceRoles[] = {"high", "low", "open", "close"};
    static constexpr const char* kPriceImageMapQuery =
        "x={x}&xLabel={xLabel}&high={high}&low={low}&open={open}&close={close}";
    static constexpr const char* kPriceLabelFormat = "{open}\n{high}\n{low}\n{close}";

private:
    void paintItemLabel(const ItemCanvas& canvas, int i, int xPixel);

    double dataGap_ = 0.0;
    int dataWidth_ = 1;
    int minImageMapSize_ = 5;
    int halfLeft_ = 0, halfRight_ = 0;
};

// Palette entry 7 as a colour word: the colour of the item being drawn.
constexpr int kItemColor = int(0xffff0007u);
