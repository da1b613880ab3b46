// The CandleStickLayer2BaseBoxLayer cast: a candlestick layer has no
// functions of its own, so hosts reach it through its base.
#include "plotwr.h"
#include "xy/candle_stick_layer.h"

// A virtual base: the conversion moves the pointer; null stays null.
PLOTWR_API BaseBoxLayer* CandleStickLayer2BaseBoxLayer(CandleStickLayer* l) { return l; }
