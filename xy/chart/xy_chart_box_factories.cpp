// The XY chart's factories of high-low-open-close, candlestick and
// box-whisker layers.
#include "axis/axis.h"
#include "xy/box/box_whisker_layer_impl.h"
#include "xy/box/candle_stick_layer_impl.h"
#include "xy/data_set.h"
#include "xy/box/hloc_layer_impl.h"
#include "xy/chart/xy_chart_impl.h"

namespace {

// Box layers never stack, draw flat and keep their items off the axis ends.
template <typename LayerType>
LayerType* addBoxLayerOf(XYChartImpl* chart) {
    auto* layer = new LayerType();
    chart->addLayer(layer);
    layer->setDataCombineMethod(0);
    layer->set3D(0, 0);
    // An indent of -1 means unset, so an explicit choice by the caller is kept.
    if (chart->xAxis()->getIndent() == -1) chart->xAxis()->setIndent(true);
    return layer;
}

// High, low, open and close scale the y axis as price data.
constexpr int kPriceScaleKind = 3;

}  // namespace

// The layer comes back without data; the caller adds high, low, open and close in that order,
// since drawItem() reads them by index.
HLOCLayer* XYChartImpl::addHLOCLayer2() {
    auto* layer = addBoxLayerOf<HLOCLayerImpl>(this);
    // The scale kind belongs to the whole plot area, not to this layer alone.
    plotArea()->autoScaleKind = kPriceScaleKind;
    return layer;
}

HLOCLayer* XYChartImpl::addHLOCLayer3(DoubleArray highData, DoubleArray lowData, DoubleArray openData,
                                      DoubleArray closeData, int upColor, int downColor, int colorMode,
                                      double leadValue) {
    // Automatic mode: without a fall colour there is nothing to tell apart, so 0; with one, 2
    // compares each close with the previous one.
    if (colorMode == -1) colorMode = downColor == -1 ? 0 : 2;
    auto* layer = addBoxLayerOf<HLOCLayerImpl>(this);
    // All four sets get the rise colour, which mode 0 draws with; when it is -1, prepare() gives
    // them one shared automatic colour.
    for (DoubleArray data : {highData, lowData, openData, closeData}) layer->addDataSet(data, upColor, nullptr);
    // Mode 1 or 2 without a fall colour uses the rise colour for both.
    if (colorMode != 0) layer->setColorMethod(colorMode, upColor, downColor == -1 ? upColor : downColor, leadValue);
    plotArea()->autoScaleKind = kPriceScaleKind;
    return layer;
}

HLOCLayer* XYChartImpl::addHLOCLayer(DoubleArray highData, DoubleArray lowData, DoubleArray openData,
                                     DoubleArray closeData, int color) {
    // The two -1 arguments resolve to mode 0, so the lead value goes unused.
    return addHLOCLayer3(highData, lowData, openData, closeData, color, -1, -1, -1.7e308);
}

CandleStickLayer* XYChartImpl::addCandleStickLayer(DoubleArray highData, DoubleArray lowData,
                                                   DoubleArray openData, DoubleArray closeData, int riseColor,
                                                   int fallColor, int edgeColor) {
    auto* layer = addBoxLayerOf<CandleStickLayerImpl>(this);
    for (DoubleArray data : {highData, lowData, openData, closeData}) layer->addDataSet(data, -1, nullptr);
    layer->setDataGap(0.1);
    // drawItem() takes the body colour from set 0 when rising and set 1 when falling. Set 0's edge
    // outlines the body and set 1's draws the wick, so both need the edge colour.
    layer->getDataSet(0)->setDataColor(riseColor, edgeColor, -1, -1);
    layer->getDataSet(1)->setDataColor(fallColor, edgeColor, -1, -1);
    plotArea()->autoScaleKind = kPriceScaleKind;
    return layer;
}

namespace {

BoxWhiskerLayerImpl* addBoxWhiskerOf(XYChartImpl* chart, DoubleArray boxTop, DoubleArray boxBottom,
                                     DoubleArray maxData, DoubleArray minData, DoubleArray midData) {
    auto* layer = addBoxLayerOf<BoxWhiskerLayerImpl>(chart);
    // The position in this list fixes each set's role, so the order must not change.
    for (DoubleArray data : {boxTop, boxBottom, maxData, minData, midData}) layer->addDataSet(data, -1, nullptr);
    layer->setDataGap(0.2);
    return layer;
}

}  // namespace

BoxWhiskerLayer* XYChartImpl::addBoxWhiskerLayer(DoubleArray boxTop, DoubleArray boxBottom, DoubleArray maxData,
                                                 DoubleArray minData, DoubleArray midData, int fillColor,
                                                 int whiskerColor, int edgeColor) {
    BoxWhiskerLayerImpl* layer = addBoxWhiskerOf(this, boxTop, boxBottom, maxData, minData, midData);
    // Set 0 carries the box fill and outline, set 1 only the whisker colour.
    layer->getDataSet(0)->setDataColor(fillColor, edgeColor, -1, -1);
    layer->getDataSet(1)->setDataColor(whiskerColor, -1, -1, -1);
    return layer;
}

BoxWhiskerLayer* XYChartImpl::addBoxWhiskerLayer2(DoubleArray boxTop, DoubleArray boxBottom, DoubleArray maxData,
                                                  DoubleArray minData, DoubleArray midData, IntArray fillColors,
                                                  double whiskerBrightness, StringArray names) {
    BoxWhiskerLayerImpl* layer = addBoxWhiskerOf(this, boxTop, boxBottom, maxData, minData, midData);
    // Colours go by item here, so the data sets keep -1 as their own.
    layer->setBoxColors(fillColors, names);
    layer->setWhiskerBrightness(whiskerBrightness);
    return layer;
}

BoxWhiskerLayer* XYChartImpl::addBoxLayer(DoubleArray boxTop, DoubleArray boxBottom, int color, const char* name) {
    // Empty arrays keep all five sets in place, so a box-only layer has the same indexes as a full
    // one.
    BoxWhiskerLayer* layer = addBoxWhiskerLayer(boxTop, boxBottom, DoubleArray(), DoubleArray(), DoubleArray(),
                                                color, color, -1);
    layer->getDataSet(0)->setDataName(name);
    return layer;
}
