// CXYChart_* factories of high-low-open-close, candlestick and box-whisker
// layers.
#include "api/c_guard.h"
#include "plotwr.h"
#include "xy/box_whisker_layer.h"
#include "xy/candle_stick_layer.h"
#include "xy/hloc_layer.h"
#include "xy/xy_chart.h"

// Each entry point turns a flat C argument list into one call on the chart. A pointer and its
// count become a DoubleArray, IntArray or StringArray, and the other arguments pass through
// unchanged. A null chart is answered with a null layer before any array is built, and the chart
// call itself runs inside PLOTWR_GUARD, which is handed a null pointer of the layer type. Nothing
// is stored here: the layer pointer comes straight from the chart.
PLOTWR_API HLOCLayer* CXYChart_addHLOCLayer3(XYChart* c, const double* highData, int highCount,
                                             const double* lowData, int lowCount, const double* openData,
                                             int openCount, const double* closeData, int closeCount, int upColor,
                                             int downColor, int colorMode, double leadValue) {
    // The empty braces value-initialise the returned pointer, so the answer is null. The test has
    // to come first, because the guarded expression calls a member through c.
    if (!c) return {};
    // A bare nullptr has the type std::nullptr_t; the cast gives the first macro argument the same
    // pointer type as the chart call. The commas of the call lie within its parentheses, so the
    // preprocessor sees just two arguments.
    return PLOTWR_GUARD(static_cast<HLOCLayer*>(nullptr),
                        c->addHLOCLayer3(DoubleArray(highData, highCount), DoubleArray(lowData, lowCount),
                                         DoubleArray(openData, openCount), DoubleArray(closeData, closeCount),
                                         upColor, downColor, colorMode, leadValue));
}
// Takes a single color where the longer form takes separate up and down colours, a colour mode and
// a lead value. The array order is the same: high, low, open, close.
PLOTWR_API HLOCLayer* CXYChart_addHLOCLayer(XYChart* c, const double* highData, int highCount,
                                            const double* lowData, int lowCount, const double* openData,
                                            int openCount, const double* closeData, int closeCount, int color) {
    if (!c) return {};
    return PLOTWR_GUARD(static_cast<HLOCLayer*>(nullptr),
                        c->addHLOCLayer(DoubleArray(highData, highCount), DoubleArray(lowData, lowCount),
                                        DoubleArray(openData, openCount), DoubleArray(closeData, closeCount),
                                        color));
}
// Passes no data at all, so the caller works on through the returned layer, after testing it for
// null.
PLOTWR_API HLOCLayer* CXYChart_addHLOCLayer2(XYChart* c) {
    if (!c) return {};
    return PLOTWR_GUARD(static_cast<HLOCLayer*>(nullptr), c->addHLOCLayer2());
}
// Each array travels with its own count and the counts are not compared here: 5 highs with 4
// closes reach the chart as arrays of 5 and 4.
PLOTWR_API CandleStickLayer* CXYChart_addCandleStickLayer(XYChart* c, const double* highData, int highCount,
                                                          const double* lowData, int lowCount,
                                                          const double* openData, int openCount,
                                                          const double* closeData, int closeCount, int riseColor,
                                                          int fallColor, int edgeColor) {
    if (!c) return {};
    return PLOTWR_GUARD(static_cast<CandleStickLayer*>(nullptr),
                        c->addCandleStickLayer(DoubleArray(highData, highCount), DoubleArray(lowData, lowCount),
                                               DoubleArray(openData, openCount),
                                               DoubleArray(closeData, closeCount), riseColor, fallColor,
                                               edgeColor));
}
// The box ends come first, then maximum, minimum and middle values. All five pairs have the same
// types, so swapping two of them still compiles and only shows in the drawn chart.
PLOTWR_API BoxWhiskerLayer* CXYChart_addBoxWhiskerLayer(XYChart* c, const double* boxTop, int topCount,
                                                        const double* boxBottom, int bottomCount,
                                                        const double* maxData, int maxCount,
                                                        const double* minData, int minCount,
                                                        const double* midData, int midCount, int fillColor,
                                                        int whiskerColor, int edgeColor) {
    if (!c) return {};
    return PLOTWR_GUARD(static_cast<BoxWhiskerLayer*>(nullptr),
                        c->addBoxWhiskerLayer(DoubleArray(boxTop, topCount), DoubleArray(boxBottom, bottomCount),
                                              DoubleArray(maxData, maxCount), DoubleArray(minData, minCount),
                                              DoubleArray(midData, midCount), fillColor, whiskerColor,
                                              edgeColor));
}
// Here the fill colours and names are arrays with counts of their own, and a brightness stands in
// place of the whisker and edge colours.
PLOTWR_API BoxWhiskerLayer* CXYChart_addBoxWhiskerLayer2(XYChart* c, const double* boxTop, int topCount,
                                                         const double* boxBottom, int bottomCount,
                                                         const double* maxData, int maxCount,
                                                         const double* minData, int minCount,
                                                         const double* midData, int midCount,
                                                         const int* fillColors, int colorCount,
                                                         double whiskerBrightness, const char* const* names,
                                                         int nameCount) {
    if (!c) return {};
    return PLOTWR_GUARD(static_cast<BoxWhiskerLayer*>(nullptr),
                        c->addBoxWhiskerLayer2(DoubleArray(boxTop, topCount), DoubleArray(boxBottom, bottomCount),
                                               DoubleArray(maxData, maxCount), DoubleArray(minData, minCount),
                                               DoubleArray(midData, midCount), IntArray(fillColors, colorCount),
                                               whiskerBrightness, StringArray(names, nameCount)));
}
// Takes only the two box ends. The name goes on as the bare pointer, without a StringArray around
// it.
PLOTWR_API BoxWhiskerLayer* CXYChart_addBoxLayer(XYChart* c, const double* boxTop, int topCount,
                                                 const double* boxBottom, int bottomCount, int color,
                                                 const char* name) {
    if (!c) return {};
    return PLOTWR_GUARD(static_cast<BoxWhiskerLayer*>(nullptr),
                        c->addBoxLayer(DoubleArray(boxTop, topCount), DoubleArray(boxBottom, bottomCount), color,
                                       name));
}
