// PieChart: one data series drawn as the sectors of a circle or a ring, flat
// or in 3D, with a label per sector, a legend key per sector and an image
// map. The order of the operations is part of the interface; add nothing in
// the middle.
#pragma once

#include "chart/base_chart.h"

class Sector;
class TextBox;

class PieChart : public virtual BaseChart {
public:
    // A new pie chart, sized and with its background set; the caller
    // destroys it through BaseChart::destroy.
    static PieChart* create(int width, int height, int bgColor, int edgeColor, int raisedEffect);

    virtual void setPieSize(int x, int y, int r) = 0;
    // The larger of r and r2 is the radius, the smaller the hole.
    virtual void setDonutSize(int x, int y, int r, int r2) = 0;
    // One extra depth per sector; angle -1 gives 45 degrees.
    virtual void set3D2(DoubleArray depths, double angle, bool oblique) = 0;
    // Depth -1 is a twentieth of the chart height; angle -1 gives 45 degrees
    // for a 3D pie and 0 for a flat one.
    virtual void set3D(int depth, double angle, bool oblique) = 0;
    virtual void setSectorStyle(int shadingMethod, int edgeColor, int edgeWidth) = 0;
    virtual void setStartAngle(double startAngle, bool clockwise) = 0;
    // Sector -1 explodes every sector; distance -1 is a quarter of the radius.
    virtual void setExplode(int sectorNo, int distance) = 0;
    // Moves the sectors from startSector to endSector as one block.
    virtual void setExplodeGroup(int startSector, int endSector, int distance) = 0;
    virtual void setLabelFormat(const char* format) = 0;
    virtual TextBox* setLabelStyle(const char* font, double fontSize, int fontColor) = 0;
    // A position above 0x7fff selects the column layout.
    virtual void setLabelPos(int pos, int joinLineColor) = 0;
    virtual void setLabelLayout(int layoutMethod, int pos, int topBound, int bottomBound) = 0;
    virtual void setJoinLine(int joinLineColor, int joinLineWidth) = 0;
    virtual void setLineColor(int edgeColor, int joinLineColor) = 0;
    // New sectors replace the old ones, whose pointers die.
    virtual void setData(DoubleArray data, StringArray labels) = 0;
    virtual void setData(int count, const double* data, const char* const* labels) = 0;
    // Null outside 0 to the sector count - 1.
    virtual Sector* sector(int sectorNo) = 0;
    virtual Sector* getSector(int sectorNo) = 0;
    // Fills the template's fields for one sector and returns the finished
    // text, which lives in the template.
    virtual const char* fillLabelFields(ulm::LabelTemplate* labelTemplate, int sectorNo) = 0;

protected:
    PieChart() = default;
};
