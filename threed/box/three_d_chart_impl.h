// ThreeDChartImpl: the part every 3D chart shares. It owns the box settings,
// the view, the three axes, the colour axis, the walls and the 3D scene, and
// fills the framework's layout and paint hooks with the box's own steps. A
// chart type derives from its interface and from this class (virtually) and
// supplies the two content hooks:
//
//   layoutContent()          once per layout, after the scene was made anew
//                            and the axes got their lengths: give the axes
//                            their data ranges and build the content.
//   paintContent(back)       during the paint, after the walls, grids, box
//                            edges and axis lines and before the colour
//                            axis: draw the content through the scene, whose
//                            rotation, perspective and screen mapping are
//                            set. back is the corner (0-7) farthest from the
//                            viewer.
//
// Box coordinates are (X along x, H up along z, D along y, the depth), each
// from 0 to xWidth, zHeight and yDepth; scene points are made in that order.
// Corner i = 4x + 2d + h, where x, d and h are 1 at the far end of their
// extent: corner 0 is the origin, corner 7 is (xWidth, zHeight, yDepth).
#pragma once

#include <cstdint>
#include <memory>

#include "chart/base_chart_impl.h"
#include "graphics/scene3d.h"
#include "threed/three_d_chart.h"

namespace threed {
class ScenePen;
}

class ThreeDChartImpl : public virtual ThreeDChart, public virtual BaseChartImpl {
public:
    // Walls and grid axes by number.
    enum Wall { kXyWall = 0, kYzWall = 1, kZxWall = 2 };
    enum GridAxis { kXGrid = 0, kYGrid = 1, kZGrid = 2 };

    ~ThreeDChartImpl() override;

    void setPlotRegion(int cx, int cy, int xWidth, int yDepth, int zHeight) override;
    void setViewAngle(double elevation, double rotation, double twist) override;
    void setPerspective(double perspective) override;
    Axis* xAxis() override { return xAxis_; }
    Axis* yAxis() override { return yAxis_; }
    Axis* zAxis() override { return zAxis_; }
    void setZAxisPos(int pos) override { zAxisPos = pos; }
    ColorAxis* setColorAxis(int x, int y, int alignment, int length, int orientation) override;
    ColorAxis* colorAxis() override { return colorAxis_; }
    void setWallVisibility(bool xyVisible, bool yzVisible, bool zxVisible) override;
    void setWallColor(int xyColor, int yzColor, int zxColor, int borderColor) override;
    void setWallThickness(int xyThickness, int yzThickness, int zxThickness) override;
    void setWallGrid(int majorXGridColor, int majorYGridColor, int majorZGridColor, int minorXGridColor,
                     int minorYGridColor, int minorZGridColor) override;

    // The viewer distance of the perspective: 0 for none.
    double perspectiveDistance() const;

    // What the last paint step found.
    struct BoxFrame {
        ulm::Point3D corner[8];     // box coordinates
        ulm::Point3D projected[8];  // after transformAll, third coordinate towards the viewer
        int backCorner = 0;
        bool zAxisOnZxWall = false;  // else on the yz wall
    };
    const BoxFrame& boxFrame() const { return frame_; }
    // The scene of the last layout; null before the first.
    ulm::Scene3D* scene() const { return scene_.get(); }

protected:
    // Fields take their defaults from the canvas size the chart is made for.
    ThreeDChartImpl(int width, int height);

    virtual void layoutContent() = 0;
    virtual void paintContent(int backCorner) = 0;

    // For layoutContent, once the z axis has its scale: gives the colour
    // axis the z data range. The colour axis follows the z axis, so it
    // takes the z axis's scale first and then spreads its colours over that
    // scale's ticks.
    void scaleColorAxis(double zMin, double zMax);

    void layoutBeforeLegend() override {}
    void layoutChart() override;
    void paintChart() override;

    // Settings (defaults for a w x h canvas in brackets).
    int32_t centerX, centerY;  // (w/2, h/2)
    int32_t xWidth;            // (w/2)
    int32_t zHeight;           // (h/2)
    int32_t yDepth;            // (w/2)
    double elevationAngle = 30;
    double rotationAngle = -45;  // kept negated
    double twistAngle = 0;
    double perspective = 12;
    int32_t zAxisPos = 8;
    uint32_t majorGridColor[3] = {0xcccccc, 0xcccccc, 0xcccccc};
    uint32_t minorGridColor[3] = {0xdddddd, 0xdddddd, 0xdddddd};
    bool wallVisible[3] = {true, true, true};
    int32_t wallThickness[3] = {10, 10, 10};
    uint32_t wallColor[3] = {0xeeeeee, 0xeeeeee, 0xeeeeee};
    uint32_t wallEdgeColor = 0x888888;
    double topRimBrightness = 0.75;
    double xEndRimBrightness = 0.55;
    double depthEndRimBrightness = 0.45;

private:
    struct RimPainter;
    // Wall grid lines of one axis (kXGrid ...) at its ticks, at its marks,
    // and at one value.
    void drawTickGrid(const threed::ScenePen& pen, Axis* axis, int which, int back);
    void drawMarkGrid(const threed::ScenePen& pen, Axis* axis, int which, int back);
    void drawGridLine(const threed::ScenePen& pen, int which, double value, int back, int color, int width);

    Axis* xAxis_ = nullptr;          // owned
    Axis* yAxis_ = nullptr;          // owned
    Axis* zAxis_ = nullptr;          // owned
    ColorAxis* colorAxis_ = nullptr;  // owned
    std::unique_ptr<ulm::Scene3D> scene_;
    BoxFrame frame_;
};
