// The contour layer: the z data turned into one value per pixel node of the
// plot box (resampled when they form a complete monotonic grid, else
// triangulated), coloured through the layer's own colour axis, with contour
// lines at the axis's ticks and marks. The colour axis is painted after every
// layer and dies with the layer.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "xy/contour_layer.h"
#include "xy/layer/layer_impl.h"

class ContourLayerImpl : public ContourLayer, public LayerImpl {
public:
    // As a z bound: the z data's own minimum or maximum.
    static constexpr double kDataExtreme = -1.7e-100;
    // Grid positions are kept in sixteenths of a pixel within this range, so
    // that differences of two stay inside int32.
    static constexpr double kPositionLimit16 = double(int64_t(1) << 27);

    ContourLayerImpl() = default;
    ~ContourLayerImpl() override;
    void destroy() override { delete this; }

    using ContourLayer::setExactContour;
    void setZData(DoubleArray zData) override;
    void setZBounds(double zMin, double zMax) override;
    void setSmoothInterpolation(bool smooth) override { smoothInterpolation_ = smooth; }
    void setContourColor(int contourColor, int minorContourColor) override;
    void setContourWidth(int contourWidth, int minorContourWidth) override;
    void setExactContour(bool contour, bool markContour) override;
    ColorAxis* setColorAxis(int x, int y, int alignment, int length, int orientation) override;
    ColorAxis* colorAxis() override { return colorAxis_.get(); }

    void attach(int layerId, XYChart* chart, DrawArea* drawArea,
                ulm::ValueFormatter* formatter) override;
    void layout() override;
    void paint() override;
    void paintLate() override;

    // The part of the plot box that lies on the canvas, in the axis frame
    // (x along the x axis, transposed on screen when the axes are swapped):
    // the grid has (height + 1) rows of (width + 1) nodes, node (i, j) at
    // pixel (left + i, top + j).
    struct GridWindow {
        int left = 0, top = 0;
        int64_t width = -1, height = -1;  // negative: no grid
        int64_t rowLength() const { return width + 1; }
        int64_t nodeCount() const { return width < 0 || height < 0 ? 0 : (width + 1) * (height + 1); }
    };

    // Read-only views for tests.
    const std::vector<double>& zGrid() const { return zGrid_; }
    const GridWindow& gridWindow() const { return window_; }
    double gridMin() const { return gridMin_; }
    double gridMax() const { return gridMax_; }
    double zLowerBound() const { return zLowerBound_; }
    double zUpperBound() const { return zUpperBound_; }
    const std::vector<double>& zData() const { return zData_; }
    int contourColor() const { return contourColor_; }
    int minorContourColor() const { return minorContourColor_; }
    int contourWidth() const { return contourWidth_; }
    int minorContourWidth() const { return minorContourWidth_; }
    bool smoothInterpolation() const { return smoothInterpolation_; }
    bool exactContour() const { return exactContour_; }
    bool exactMarkContour() const { return exactMarkContour_; }

    std::vector<int32_t> getHotSpot(int, int) override { return {}; }

private:
    struct ColorAxisDeleter {
        void operator()(ColorAxis* axis) const { axis->destroy(); }
    };

    GridWindow computeGridWindow() const;
    // Fills zGrid_ from the data; false when nothing could be built.
    bool buildGrid();
    void applyBounds();
    void paintColorMap();
    void paintContourLines();

    std::vector<double> zData_;
    double gridMax_ = -1.5e308, gridMin_ = 1.5e308;
    double zUpperBound_ = NoValue, zLowerBound_ = NoValue;
    bool smoothInterpolation_ = true;
    int contourColor_ = int(0x80000000u);
    int contourWidth_ = 1;
    int minorContourColor_ = int(0x80000000u);
    int minorContourWidth_ = 1;
    std::unique_ptr<ColorAxis, ColorAxisDeleter> colorAxis_;
    std::vector<double> zGrid_;
    GridWindow window_;
    bool exactContour_ = false, exactMarkContour_ = false;
};
