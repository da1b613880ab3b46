// A layer's part of the chart's JSON model.
#include "core/text/json_writer.h"
#include "graphics/draw_area.h"
#include "xy/layer/column_point_selection.h"
#include "xy/layer/layer_impl.h"
#include "xy/plot_area.h"
#include "xy/xy_chart.h"

// Writes x positions first and then one object per data set. When the plot area gives a selection
// of points, the x array and each data array are cut down by the same list of indices; otherwise
// everything is written in full.
void LayerImpl::writeJsChartModel(ulm::JsonWriter* writer) {
    PlotArea* plotArea = chart_ ? chart_->getPlotArea() : nullptr;
    // Explicit x values decide how many positions are tested; without them the point count does.
    const int32_t n = xValues_.empty() ? pointCount_ : int32_t(xValues_.size());
    std::vector<int32_t> selected;
    if (plotArea) {
        // A missing x stays NoValue and is not sent through the axis. Using chart_ here needs no
        // test, because a plot area can only have come from a chart.
        auto pixelOf = [this](int32_t i) {
            const double x = getXPosition(i);
            return x == NoValue ? NoValue : chart_->xToPixel(x);
        };
        selected = selectColumnPoints(n, pixelOf, plotArea->getLeftX(), plotArea->getWidth());
    }

    writer->beginObject();
    writer->intField("id", layerId_);
    if (!selected.empty()) {
        writer->key("xValues");
        writer->beginArray();
        for (int32_t i : selected) writer->doubleItem(getXPosition(i));
        writer->endArray();
    } else if (!xValues_.empty()) {
        writer->arrayField("xValues", ulm::makeDoubleArray(xValues_));
    } else if (xStart_ != NoValue && xEnd_ != NoValue) {
        // Evenly spaced positions need only their two ends and the point count: 0, 10 and 5 points
        // stand for 0, 2.5, 5, 7.5 and 10, as getXPosition spaces them.
        writer->doubleField("minX", xStart_);
        writer->doubleField("maxX", xEnd_);
        writer->intField("dss", pointCount_);
    }
    writer->key("dataSets");
    writer->beginArray();
    for (int k = 0; getDataSet(k) != nullptr; ++k) {
        const DataSetImpl& ds = *dataSets_[size_t(k)];
        writer->beginObject();
        writer->stringField("id", ds.getDataName());
        writer->intField("g", ds.getGroup());
        // Without a draw area there is nothing to resolve the colour with, so it goes out as
        // stored.
        writer->intField("color", drawArea_ ? drawArea_->getARGBColor(ds.dataColor()) : ds.dataColor());
        writer->intField("axis", plotArea ? plotArea->getAxisIndex(ds.getUseYAxis()) : 0);
        writer->key("data");
        writer->beginArray();
        if (!selected.empty() && ds.valueCount() > 0) {
            // A shorter data set writes null past its end, so "data" stays
            // aligned with "xValues".
            for (int32_t i : selected) writer->doubleItem(ds.getValue(i));
        } else {
            for (int32_t i = 0; i < ds.valueCount(); ++i) writer->doubleItem(ds.getValue(i));
        }
        writer->endArray();
        writer->endObject();
    }
    writer->endArray();
    writer->intField("dcm", combineMethod_);
    writer->endObject();
}
