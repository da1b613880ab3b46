// WebChartViewer: the server side of an interactive chart viewer that runs
// in a web browser. Everything it knows lives in one map of named
// attributes: control attributes (":id", ":url", ":map", ":model",
// ":metrics", ":state") set by the server script for one request, numeric
// ones ("0" to "7" and the browser's own) and named ones (full ranges and
// other state). The numeric and named attributes travel to the browser as
// the state text and come back with the next request through ":state".
// Script hosts only; there are no C functions.
#pragma once

#include <cstdint>

#include "core/arrays/arrays.h"
#include "core/runtime/live_object.h"

class Axis;

class WebChartViewer : public ulm::LiveObject {
public:
    static WebChartViewer* create();

    virtual void destroy() = 0;

    // The number of the attribute, else its text read as a number, else
    // the default (also for a null key).
    virtual double getAttrF(const char* key, double defaultValue) = 0;
    // The text of the attribute, else its number as text (then kept as its
    // text), else the default pointer itself. The text stays owned by the
    // viewer until the attribute changes.
    virtual const char* getAttrS(const char* key, const char* defaultValue) = 0;
    // Both replace the attribute; NoValue or a null or empty text removes
    // it. A null or empty key does nothing. Storing ":metrics" sets "0" to
    // "3" from the plot area; storing ":state" replaces every non-control
    // attribute by the state it holds.
    virtual void putAttrF(const char* key, double value) = 0;
    virtual void putAttrS(const char* key, const char* value) = 0;

    // The response to a partial update, the page fragment and a gzip form
    // of an image map; each stays valid until the next call of the same
    // kind or destroy.
    virtual const char* partialUpdateChart(const char* message, int32_t messageTimeout) = 0;
    virtual const char* renderHTML(const char* scriptPath, const char* query, const char* extraImageAttributes) = 0;
    virtual MemBlock compressMap(const char* text, int32_t level) = 0;

    // Full ranges of axis ids (null as ""), stored as id + "_min" and
    // id + "_max", and the view-port arithmetic over them.
    virtual void setFullRange(const char* id, double min, double max) = 0;
    virtual double getValueAtViewPort(const char* id, double ratio, bool logScale) = 0;
    virtual double getViewPortAtValue(const char* id, double value, bool logScale) = 0;
    // Sets the axis to the part of its full range the view port shows
    // (scale type 4 logarithmic, 5 date, any other linear); an axis whose id
    // has no full range yet is queued, and renderHTML derives the full range
    // from its automatic scale.
    virtual void syncAxisWithViewPort(Axis* axis, const char* id, int32_t scaleType) = 0;
};
