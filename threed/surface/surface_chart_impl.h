// SurfaceChartImpl: the surface chart's settings and data, the lighting and
// colour services its drawing uses (surface_shading.cpp), the grid built at
// layout (surface_grid.cpp) and the paint (surface_paint.cpp,
// surface_lines.cpp).
#pragma once

#include <cstdint>
#include <vector>

#include "threed/box/three_d_chart_impl.h"
#include "threed/surface_chart.h"

class Axis;

namespace threed {
class SurfaceColor;
struct SurfacePaint;
}  // namespace threed

class SurfaceChartImpl : public virtual SurfaceChart, public virtual ThreeDChartImpl {
public:
    SurfaceChartImpl(int width, int height);
    ~SurfaceChartImpl() override;

    void setData(DoubleArray xData, DoubleArray yData, DoubleArray zData) override;
    void setInterpolation(int xSamples, int ySamples, bool isSmooth) override;
    void setLighting(double ambient, double diffuse, double specular, double shininess) override;
    void setShadingMode(int shadingMode, int wireWidth) override;
    void setSurfaceAxisGrid(int majorXGridColor, int majorYGridColor, int minorXGridColor,
                            int minorYGridColor) override;
    void setSurfaceDataGrid(int xDataGridColor, int yDataGridColor) override;
    void setContourColor(int contourColor, int minorContourColor) override;
    void setBackSideBrightness(double brightness) override;
    void setBackSideColor(int color) override;
    void setBackSideLighting(double ambient, double diffuse, double specular, double shininess) override;

    // Services of the drawing.
    // Phong brightness of a unit normal on one side; NoValue when the back
    // side is drawn in its own colour.
    double surfaceBrightness(const double normal[3], bool backSide) const;
    // The colour of a screen triangle whose corners carry the values z.
    int triangleColor(double x0, double y0, double z0, double x1, double y1, double z1, double x2, double y2,
                      double z2);
    // The colour of a screen segment whose ends carry the values z.
    int lineColor(double x0, double y0, double z0, double x1, double y1, double z1, double brightness);
    // One screen triangle with a brightness per corner; NoValue in b0 paints
    // it in the back colour, unlit.
    void drawShadedTriangle(double x0, double y0, double z0, double b0, double x1, double y1, double z1, double b1,
                            double x2, double y2, double z2, double b2);
    // The colour of a line where it lies on the back side.
    int lineBackColor(int color);
    // The back colour as a colour word (0 when it is not one).
    int backColorWord() const;

protected:
    void layoutContent() override;
    void paintContent(int backCorner) override;

    // Layout steps. buildSurface is the layout proper; layoutContent runs it
    // so that a failed allocation leaves no surface instead of throwing.
    void buildSurface();
    void normaliseGrid();
    void buildGrid(std::vector<double>& grid, int32_t columns, int32_t cellSize = 256);

    // Front lighting.
    double frontAmbient = 0.5;
    double frontDiffuse = 0.5;
    double frontSpecular = 1.0;
    double frontShininess = 8.0;
    int32_t shadingMode = 0;
    int32_t wireWidth = 1;
    // The back record: a brightness factor of the front lighting
    // (backDiffuse NoValue), a colour (backBrightness NoValue, backDiffuse
    // the colour word), or lighting coefficients of its own.
    double backBrightness = 0.5;
    double backDiffuse = NoValue;
    double backSpecular = 0.0;
    double backShininess = 8.0;

    std::vector<double> xData, yData, zData;
    std::vector<double> xCoords, yCoords;  // pixels of the columns along x, of the rows along the depth
    std::vector<std::vector<ulm::Point3D*>> vertices;  // [column][row]; null where z is missing
    int32_t xSamples = 0;
    int32_t ySamples = 0;
    bool smoothInterpolation = true;

    uint32_t majorXGridColor = 0xff000000u;
    uint32_t majorYGridColor = 0xff000000u;
    uint32_t contourColor = 0xff000000u;
    uint32_t minorXGridColor = 0xff000000u;
    uint32_t minorYGridColor = 0xff000000u;
    uint32_t minorContourColor = 0xff000000u;
    uint32_t xDataGridColor = 0xff000000u;
    uint32_t yDataGridColor = 0xff000000u;

private:
    friend struct threed::SurfacePaint;

    // The brush, made and registered with the canvas on first need; null
    // when the canvas has no dynamic colour left for it.
    threed::SurfaceColor* surfaceBrush();

    int32_t surfaceColorWord = 0xDDDDDD;
    threed::SurfaceColor* surfaceColorBrush = nullptr;  // owned by the canvas
    bool brushRefused_ = false;
};
