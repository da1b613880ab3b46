// The pie chart: its settings with their defaults, the sectors it owns and
// the four chart hooks. The layout lives in pie/layout/, the painting in
// pie/paint/.
#pragma once

#include <memory>
#include <vector>

#include "chart/base_chart_impl.h"
#include "chart/text_box_impl.h"
#include "pie/pie_chart.h"
#include "pie/sector_impl.h"

// A block of sectors that moves out of the pie together.
struct ExplodeGroup {
    // First and last are both part of the block; -1 in both stands for every sector.
    int firstSector;
    int lastSector;
    // In pixels from the pie's centre outwards, or -1 for a quarter of the radius.
    int distance;
};

// The chart-wide settings, with -1 where the layout resolves a value.
struct PieSettings {
    std::vector<ExplodeGroup> explodeGroups;
    int centerX = 150, centerY = 100;
    // Stored through setDonutSize, which keeps it at 1 or more and never below innerRadius.
    int radius = 70;
    int innerRadius = 0;
    // Degrees: [0, 360) clockwise, [-360, 0) counter-clockwise.
    double startAngle = 0;
    double angle3D = 0;
    double depth = 0;
    // One depth per sector, in sector order; stays empty until set3D2 supplies some.
    std::vector<double> sectorDepths;
    bool oblique = false;
    // setLabelFormat writes the text and setLabelStyle the font of this same box, so the two can
    // be called in either order.
    TextBoxImpl labelStyle;  // its text is the label format
    int labelPos = -1;
    int labelLayout = 1;  // 1 ring, 0 column
    int labelTopBound = -1, labelBottomBound = -1;
    int joinLineColor = -1;
    int joinLineWidth = 1;
    int edgeColor = -1;
    int edgeWidth = 1;
    int shading = 0;

    PieSettings() { labelStyle.setBackground(-1, -1, 0); }
    // The sign of startAngle is the only record of the direction. A start of -360 clockwise is
    // stored as -0.0, which still passes this test.
    bool isClockwise() const { return startAngle >= 0; }
};

// PieChart is the interface that callers see; BaseChartImpl brings the canvas and calls for the
// layout and paint hooks overridden below.
class PieChartImpl : public PieChart, public BaseChartImpl {
public:
    PieChartImpl();
    ~PieChartImpl() override;

    // Goes through setDonutSize, so it also closes a hole set earlier.
    void setPieSize(int x, int y, int r) override { setDonutSize(x, y, r, 0); }
    void setDonutSize(int x, int y, int r, int r2) override;
    void set3D2(DoubleArray depths, double angle, bool oblique) override;
    void set3D(int depth, double angle, bool oblique) override;
    void setSectorStyle(int shadingMethod, int edgeColor, int edgeWidth) override;
    void setStartAngle(double startAngle, bool clockwise) override;
    void setExplode(int sectorNo, int distance) override;
    void setExplodeGroup(int startSector, int endSector, int distance) override;
    void setLabelFormat(const char* format) override { settings_.labelStyle.setText(format); }
    TextBox* setLabelStyle(const char* font, double fontSize, int fontColor) override;
    void setLabelPos(int pos, int joinLineColor) override;
    void setLabelLayout(int layoutMethod, int pos, int topBound, int bottomBound) override;
    void setJoinLine(int joinLineColor, int joinLineWidth) override;
    void setLineColor(int edgeColor, int joinLineColor) override;
    void setData(DoubleArray data, StringArray labels) override;
    void setData(int count, const double* data, const char* const* labels) override;
    Sector* sector(int sectorNo) override { return getSector(sectorNo); }
    Sector* getSector(int sectorNo) override;
    const char* fillLabelFields(ulm::LabelTemplate* labelTemplate, int sectorNo) override;

    const PieSettings& settings() const { return settings_; }
    // The const covers the list and its pointers but not the sectors behind them, which can still
    // be changed through it.
    const std::vector<std::unique_ptr<SectorImpl>>& sectors() const { return sectors_; }

protected:
    void layoutBeforeLegend() override;
    void layoutChart() override;
    void paintChart() override;
    const char* getChartImageMap(const char* url, const char* queryFormat, const char* extraAttr,
                                 int offsetX, int offsetY) override;

private:
    PieSettings settings_;
    // Held by pointer so that a sector keeps its address for as long as it lives, since getSector
    // hands that address to callers. The index in the list equals the sector's own number.
    std::vector<std::unique_ptr<SectorImpl>> sectors_;
};
