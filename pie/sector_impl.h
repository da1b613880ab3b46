// One sector: its value and label, the styles set on it (-1 until the
// layout fills in the chart's), and the geometry the layout gives it. The
// pie's layout and painting read and write the fields directly.
#pragma once

#include <string>

#include "chart/text_box_impl.h"
#include "pie/sector.h"

class SectorImpl : public Sector {
public:
    SectorImpl(int sectorNo, double value, const char* label);
    ~SectorImpl() override = default;

    void setExplode(int distance) override { explode = distance; }
    void setLabelFormat(const char* format) override { labelBox.setText(format); }
    TextBox* setLabelStyle(const char* font, double fontSize, int fontColor) override;
    void setLabelPos(int pos, int joinLineColor) override;
    void setLabelLayout(int layoutMethod, int pos) override;
    void setJoinLine(int joinLineColor, int joinLineWidth) override;
    void setColor(int color, int edgeColor, int joinLineColor) override;
    void setStyle(int shadingMethod, int edgeColor, int edgeWidth) override;
    const char* getImageCoor(int offsetX, int offsetY) override;
    const char* getLabelCoor(int offsetX, int offsetY) override;
    double getPercent() const override { return fraction * 100; }

    bool isMissing() const;
    // Set by setLabelStyle with a size of 0 or more.
    bool hasOwnLabelStyle() const;
    // The label is not drawn: missing value, empty or " " text, or a
    // transparent font.
    bool isLabelHidden() const;
    // A wall of some height: the top and bottom faces differ.
    bool is3D() const { return offsetX != 0 || offsetY != 0; }

    double value;
    double fraction = 0;
    std::string label;
    double startAngle = 0, endAngle = 0;  // radians, clockwise from 12 o'clock
    int centerX = 0, centerY = 0;
    int radiusX = 0, radiusY = 0, innerRadiusX = 0, innerRadiusY = 0;
    int offsetX = 0, offsetY = 0;  // from the top face to the bottom face, y up
    double angle3D = 3.14159265358979;
    int explode = 0;
    int color;
    int edgeColor = -1, edgeWidth = -1, shading = -1;
    TextBoxImpl labelBox;
    int labelPos = -1, labelLayout = -1, joinLineColor = -1, joinLineWidth = -1;
    int joinX = -1, joinY = -1;
    double midAngle = 0;
    int columnSlack = 0;
    bool hasSectorDepths = false;
    int sectorNo;

private:
    std::string coorText_;
};
