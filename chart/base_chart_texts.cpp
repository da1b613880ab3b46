// BaseChartImpl: free texts, titles, the legend and tables.
#include "chart/base_chart_impl.h"
#include "chart/legend_box_impl.h"
#include "chart/pwml_table_impl.h"
#include "chart/saturate.h"
#include "chart/text_box_impl2.h"

// The chart owns the box once addDrawObj has it; the returned pointer is for further styling
// before the box is painted.
TextBox* BaseChartImpl::addText(int x, int y, const char* text, const char* font, double fontSize,
                                int fontColor, int alignment, double angle, bool vertical) {
    auto* box = new TextBoxImpl2(canvas_);
    box->setPos(x, y);
    box->setFontAngle(angle, vertical);
    box->setFontSize(fontSize, 0);
    box->setAlignment(alignment);
    box->setFontColor(fontColor);
    box->setText(text);
    box->setFontStyle(font, 0);
    addDrawObj(box);
    return box;
}

// Places the title from width_ and height_ as they are now, so the chart size should be set first.
// At 480 by 360, a bottom title is anchored at y 359 and a right title at x 479, turned by 90
// degrees. Edge titles are sized to span their edge; the centred one gets no size.
TextBox* BaseChartImpl::addTitle2(int alignment, const char* text, const char* font,
                                  double fontSize, int fontColor, int bgColor, int edgeColor) {
    if (font == nullptr || *font == 0) font = "bold";
    TextBox* title;
    switch (alignment) {
        case 1:
        case 2:
        case 3:
            title = addText(0, saturateToInt(int64_t(height_) - 1), text, font, fontSize, fontColor, alignment, 0, false);
            title->setSize(width_, 0);
            break;
        case 4:
            title = addText(0, 0, text, font, fontSize, fontColor, 4, 90, false);
            title->setSize(0, height_);
            break;
        case 5:
            title = addText(width_ / 2, height_ / 2, text, font, fontSize, fontColor, 5, 0, false);
            break;
        case 6:
            title = addText(saturateToInt(int64_t(width_) - 1), 0, text, font, fontSize, fontColor, 6, 90, false);
            title->setSize(0, height_);
            break;
        default:  // top titles; the code is still the box alignment
            title = addText(0, 0, text, font, fontSize, fontColor, alignment, 0, false);
            title->setSize(width_, 0);
            break;
    }
    title->setBackground(bgColor, edgeColor, 0);
    // Edge titles take the frame's corner radii where they touch them.
    if (alignment != 5) title->attachToChart(this);
    return title;
}

// Makes the legend on first use. It stays out of drawObjs_ because render paints it separately,
// and it keeps the kNotPlaced position until a caller places it.
LegendBox* BaseChartImpl::getLegend() {
    if (legend_ == nullptr) {
        auto* legend = new LegendBoxImpl();
        legend->setPos(LegendBoxImpl::kNotPlaced, LegendBoxImpl::kNotPlaced);
        legend_ = legend;
        legendObj_ = legend;
    }
    return legend_;
}

LegendBox* BaseChartImpl::addLegend(int x, int y, bool vertical, const char* font,
                                    double fontSize) {
    // One column stacks the entries vertically; 0 selects the horizontal arrangement.
    return addLegend2(x, y, vertical ? 1 : 0, font, fontSize);
}

// There is one legend per chart, so a second call moves and restyles the existing box, and earlier
// pointers to it stay valid.
LegendBox* BaseChartImpl::addLegend2(int x, int y, int noOfCols, const char* font,
                                     double fontSize) {
    // Accepts 0 to 1000 and the special value -2; anything else, such as -1 or 1001, becomes a
    // single column.
    if ((noOfCols < 0 || noOfCols > 1000) && noOfCols != -2) noOfCols = 1;
    LegendBox* legend = getLegend();
    legend->setPos(x, y);
    legend->setCols(noOfCols);
    legend->setFontStyle(font, 0);
    legend->setFontSize(fontSize, 0);
    // Transparent fill with an edge in palette entry 1, the line colour, so the edge follows
    // palette changes.
    legend->setBackground(int(0xff000000u), int(0xffff0001u), 0);
    return legend;
}

void BaseChartImpl::layoutLegendBox() {
    if (legend_ != nullptr) legend_->layout(canvas_);
}

PWMLTable* BaseChartImpl::addTable(int x, int y, int alignment, int col, int row) {
    // When the table cannot be made, nothing joins the drawing list and the caller gets null.
    PWMLTableImpl* table = PWMLTableImpl::create(canvas_, col, row);
    if (table == nullptr) return nullptr;
    table->setPos(x, y, alignment);
    addDrawObj(table);
    return table;
}
