// ThreeDScatterChartImpl: the groups of a 3D scatter chart on the shared 3D
// box. Before the legend it prepares each group's symbol and adds its key;
// its content layout gives the axes the data ranges; its content paint
// projects the points, sorts them far to near and draws drop lines and
// symbols; its image map has one area per drawn point, nearest first.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/io/ostream.h"
#include "graphics/scene3d.h"
#include "threed/box/three_d_chart_impl.h"
#include "threed/scatter/three_d_scatter_group_impl.h"
#include "threed/three_d_scatter_chart.h"

namespace ulm {
class LabelTemplate;
}
namespace threed {
class ScenePen;
struct ScatterPoint;
}

class ThreeDScatterChartImpl : public ThreeDScatterChart, public virtual ThreeDChartImpl {
public:
    ThreeDScatterChartImpl(int width, int height);
    ~ThreeDScatterChartImpl() override;

    ThreeDScatterGroup* addScatterGroup(DoubleArray xData, DoubleArray yData, DoubleArray zData, const char* name,
                                        int symbol, int symbolSize, int fillColor, int edgeColor) override;

    // One drawn point of the last paint.
    struct ProjectedPoint {
        ulm::Point3D position;  // projected
        int32_t groupIndex = 0;
        int32_t pointIndex = 0;
        double x = 0, y = 0, z = 0;
        ulm::Point3D floorPosition;  // projected when drop lines are drawn
    };
    // Far to near, as drawn.
    const std::vector<ProjectedPoint>& pointRecords() const { return records_; }

    // The colour a point of the group is drawn in: the colour axis's colour
    // of z for a group coloured by z, else the group's fill colour.
    int pointColor(const ThreeDScatterGroupImpl& group, double z);
    // Puts the group's representative colour (its legend icon colour, or
    // the point colour of the middle of the colour scale) in palette entry 7.
    void setRepresentativeColor(const ThreeDScatterGroupImpl& group);
    // A label template filled with the fields of a point of the group.
    std::string fillPointTemplate(const ulm::LabelTemplate& parsed, int groupIndex, int pointIndex, double x,
                                  double y, double z);

protected:
    void layoutBeforeLegend() override;
    void layoutContent() override;
    void paintContent(int backCorner) override;
    const char* getChartImageMap(const char* url, const char* queryFormat, const char* extraAttr, int offsetX,
                                 int offsetY) override;

private:
    // A strict order for the depth sorts: depth, then point index, then the
    // place in the list (records are made group by group), all ascending.
    struct OrderKey {
        double depth;
        int32_t pointIndex;
        size_t place;
        bool operator<(const OrderKey& o) const;
    };

    void collectPoints(const ThreeDScatterGroupImpl& group, const std::vector<threed::ScatterPoint>& points,
                       int floorMode);
    // Orders the records far to near.
    void sortFarToNear();
    // The places of the records ordered by the depth of their feet.
    std::vector<size_t> floorOrder() const;
    void setPaletteSeven(int color);
    void drawDropLine(const threed::ScenePen& pen, const ProjectedPoint& p, int color);
    void drawPoint(const ProjectedPoint& p, int color);
    void substituteField(ulm::LabelTemplate* t, const char* field, int groupIndex, int pointIndex, double x,
                         double y, double z);

    std::vector<std::unique_ptr<ThreeDScatterGroupImpl>> groups_;
    std::vector<ProjectedPoint> records_;
};
