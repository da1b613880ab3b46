// ViewPortManager: the zoom and scroll state of an interactive chart, for C
// hosts. The view port is the visible part of each axis's full range, as a
// rectangle in the unit square (top measured downwards). Mouse gestures in
// chart pixels move it within zoom limits, and before a chart is drawn the
// manager sets each axis's scale to the part of its full range that the
// view port shows. It draws nothing and knows the chart only through its
// metrics text and the axes it is handed.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "viewer/viewport/view_port_math.h"

class Axis;
class BaseChart;

class ViewPortManager {
public:
    // Directions of the gestures and zoom queries: 0 horizontal only,
    // 1 vertical only, any other value both.
    static constexpr int kHorizontal = 0;
    static constexpr int kVertical = 1;

    // Reads "w=..&h=..&vl=..&vt=..&vw=..&vh=.." as the chart metrics write
    // it; null zeroes the plot area and keeps the chart size.
    void setChartMetrics(const char* metrics);

    int32_t plotAreaLeft() const { return plotAreaLeft_; }
    int32_t plotAreaTop() const { return plotAreaTop_; }
    int32_t plotAreaWidth() const { return plotAreaWidth_; }
    int32_t plotAreaHeight() const { return plotAreaHeight_; }

    // The view port and the zoom limits, stored unchecked.
    double viewPortLeft = 0, viewPortTop = 0, viewPortWidth = 1, viewPortHeight = 1;
    double zoomInWidthLimit = 0.01, zoomInHeightLimit = 0.01;
    double zoomOutWidthLimit = 1, zoomOutHeightLimit = 1;

    // Clamps the view port into the unit square; NaN sizes and corners
    // become 0.
    void validateViewPort();

    bool inPlotArea(int32_t x, int32_t y) const;
    // The plot area widened by the mouse margins, within the chart.
    bool inExtendedPlotArea(int32_t x, int32_t y) const;
    void setPlotAreaMouseMargin(int32_t left, int32_t right, int32_t top, int32_t bottom);

    bool canZoomIn(int direction) const;
    bool canZoomOut(int direction) const;

    // The gestures return whether the view port changed. A drag moves
    // against the mouse displacement since startDrag; a zoom ratio above 1
    // zooms in around (x, y); zoomTo takes two corners in any order. A side
    // whose plot-area size is 0 stays as it is.
    void startDrag();
    bool dragTo(int direction, int32_t deltaX, int32_t deltaY);
    bool zoomAt(int direction, int32_t x, int32_t y, double ratio);
    bool zoomTo(int direction, int32_t x1, int32_t y1, int32_t x2, int32_t y2);

    // Full ranges by axis id (null as ""); a missing one reads as 0 to 0.
    void setFullRange(const char* id, double min, double max);
    void clearAllRanges();
    double getValueAtViewPort(const char* id, double ratio, bool logScale) const;
    double getViewPortAtValue(const char* id, double value, bool logScale) const;

    // Sets the axis to the part of its full range that the view port shows,
    // with exact bounds; an axis without a full range waits for
    // commitPendingSyncAxis.
    void syncLinearAxisWithViewPort(const char* id, Axis* axis);
    void syncLogAxisWithViewPort(const char* id, Axis* axis);
    void syncDateAxisWithViewPort(const char* id, Axis* axis);
    // Gives each waiting axis the full range its automatic scale implies
    // for the current view port; lays the chart out first when given one.
    void commitPendingSyncAxis(BaseChart* chart);

private:
    struct PendingAxis {
        Axis* axis;
        std::string id;
    };
    // A requested move of the view port, offsets relative to the drag start.
    struct Request {
        double dx, width, dy, height;
    };

    bool setViewPortWithinLimits(int direction, Request request, bool horizontal, bool vertical);
    double range(const std::string& key) const;
    bool hasFullRange(const std::string& id) const;
    void syncAxis(const char* id, Axis* axis, ulm::AxisScale scale);
    ulm::ViewPortRect viewPort() const { return {viewPortLeft, viewPortTop, viewPortWidth, viewPortHeight}; }

    int32_t chartWidth_ = 0, chartHeight_ = 0;
    int32_t plotAreaLeft_ = 0, plotAreaTop_ = 0, plotAreaWidth_ = 0, plotAreaHeight_ = 0;
    int32_t mouseMarginLeft_ = 5, mouseMarginRight_ = 5, mouseMarginTop_ = 5, mouseMarginBottom_ = 5;
    // A drag before any startDrag or zoom starts from the initial corner.
    double dragStartLeft_ = 0, dragStartTop_ = 0;
    std::vector<PendingAxis> pendingSyncAxes_;
    std::map<std::string, double> fullRanges_;
};
