// A 3D chart with no content of its own, for the tests of the shared box: it
// records the calls of its two content hooks and exposes the settings and
// what the paint step found. layoutContent may give the axes data ranges.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "threed/box/three_d_chart_impl.h"

namespace threedtest {

class RecordingThreeDChart : public ThreeDChartImpl {
public:
    RecordingThreeDChart(int width, int height) : ThreeDChartImpl(width, height) {
        setSize(width, height);
        setBackground(0xffffff, -1, 0);
    }

    // Settings and results, read as the content hooks read them.
    using ThreeDChartImpl::centerX;
    using ThreeDChartImpl::centerY;
    using ThreeDChartImpl::depthEndRimBrightness;
    using ThreeDChartImpl::elevationAngle;
    using ThreeDChartImpl::majorGridColor;
    using ThreeDChartImpl::minorGridColor;
    using ThreeDChartImpl::perspective;
    using ThreeDChartImpl::rotationAngle;
    using ThreeDChartImpl::scaleColorAxis;
    using ThreeDChartImpl::topRimBrightness;
    using ThreeDChartImpl::twistAngle;
    using ThreeDChartImpl::wallColor;
    using ThreeDChartImpl::wallEdgeColor;
    using ThreeDChartImpl::wallThickness;
    using ThreeDChartImpl::wallVisible;
    using ThreeDChartImpl::xEndRimBrightness;
    using ThreeDChartImpl::xWidth;
    using ThreeDChartImpl::yDepth;
    using ThreeDChartImpl::zAxisPos;
    using ThreeDChartImpl::zHeight;

    std::vector<std::string> calls;
    int paintedBackCorner = -1;
    // Run inside layoutContent, after the call is recorded.
    std::function<void(RecordingThreeDChart&)> onLayout;
    // Run inside paintContent.
    std::function<void(RecordingThreeDChart&)> onPaint;

protected:
    void layoutContent() override {
        calls.push_back("layoutContent");
        if (onLayout) onLayout(*this);
    }
    void paintContent(int backCorner) override {
        calls.push_back("paintContent");
        paintedBackCorner = backCorner;
        if (onPaint) onPaint(*this);
    }
};

}  // namespace threedtest
