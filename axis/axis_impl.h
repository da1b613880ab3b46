// AxisImpl: the shared implementation of Axis (scale model, mapping, tick
// lists, label entries and painter record). Concrete axes derive from it and
// share its one Axis part.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "axis/scale/auto_scale_settings.h"
#include "axis/axis.h"
#include "axis/labels/axis_label_entry.h"
#include "axis/labels/axis_label_placement.h"
#include "axis/paint/axis_painter.h"
#include "axis/scale/axis_scale.h"
#include "axis/paint/axis_zone.h"
#include "axis/labels/label_format_record.h"
#include "core/io/ostream.h"
#include "core/runtime/live_ref.h"

struct Axis3DFrame;

class AxisImpl : public virtual Axis {
public:
    // Scale type codes: how the current scale was set.
    enum ScaleType {
        NeverSet = 0,
        Automatic = 1,
        FixedRange = 2,
        FixedLinear = 3,
        FixedLog = 4,
        FixedDate = 5,
        Synced = 6,
        Copied = 7,
    };

    AxisImpl(BaseChart* chart, DrawArea* drawArea, ulm::ValueFormatter* formatter);
    ~AxisImpl() override;
    void destroy() override;

    TextBox* setLabelStyle(const char* font, double fontSize, int fontColor, double fontAngle) override;
    void setLabelFormat(const char* format) override;
    const char* getFormattedLabel(double value, const char* format) const override;
    void setLabelGap(int gap) override;
    void setMultiFormat2(int filter, const char* format, int labelSpan, bool promoteFirst) override;
    void setMultiFormat(int filter1, const char* format1, int filter2, const char* format2, int labelSpan,
                        bool promoteFirst) override;
    void setFormatCondition(const char* condition, double operand) override;
    TextBox* setTitle(const char* text, const char* font, double fontSize, int fontColor) override;
    void setTitlePos(int alignment, int titleGap) override;
    void setColors(int axisColor, int labelColor, int titleColor, int tickColor) override;
    void setTickLength2(int majorLength, int minorLength) override;
    void setTickLength(int majorLength) override;
    void setTickWidth(int majorWidth, int minorWidth) override;
    void setTickColor(int majorColor, int minorColor) override;
    void setWidth(int width) override;
    void setLength(int length) override;
    void setAngle(double angle) override;
    void setMargin(int farMargin) override;
    void setMargin(int farMargin, int nearMargin) override;
    void setIndent(bool indent) override;
    void setTickOffset(double offset) override;
    void setLabelOffset(double offset) override;
    int getX() const override;
    int getY() const override;
    int getAlignment() const override;
    void setAutoScale(double topExtension, double bottomExtension, double zeroAffinity) override;
    void setRounding(bool roundMin, bool roundMax) override;
    void setTickDensity(int majorSpacing, int minorSpacing) override;
    void setReverse(bool reverse) override;
    void setMinTickInc(double inc) override;
    TextBox* setLabels2(DoubleArray values, const char* format) override;
    TextBox* setLabels(StringArray texts) override;
    TextBox* setLabels(int count, const char* const* texts) override;
    PWMLTable* makeLabelTable() override;
    PWMLTable* getLabelTable() const override;
    PWMLTable* getLabelTable() override;
    void setLabelStep(int step, int minorStep, int offset, int minorOffset) override;
    void setLinearScale(double lower, double upper, double majorTickInc, double minorTickInc) override;
    void setLinearScale2(double lower, double upper, StringArray labels) override;
    void setLinearScale3(const char* format) override;
    void setLogScale(double lower, double upper, double majorTickInc, double minorTickInc) override;
    void setLogScale2(double lower, double upper, StringArray labels) override;
    void setLogScale3(const char* format) override;
    void setLogScale(bool logarithmic) override;
    void setDateScale(double lower, double upper, double majorTickInc, double minorTickInc) override;
    void setDateScale2(double lower, double upper, StringArray labels) override;
    void setDateScale3(const char* format) override;
    void syncAxis(const Axis* source, double slope, double intercept) override;
    void copyAxis(const Axis* source) override;
    void addLabel(double position, const char* text) override;
    Mark* addMark(double value, int lineColor, const char* text, const char* font, double fontSize) override;
    void addZone(double startValue, double endValue, int color) override;
    int getCoor(double value) const override;
    int getLength() const override;
    double getMinValue() const override;
    double getMaxValue() const override;
    DoubleArray getTicks() const override;
    const char* getLabel(double value) const override;
    const char* getAxisImageMap(int noOfSegments, int mapWidth, const char* url, const char* queryFormat,
                                const char* extraAttr, int offsetX, int offsetY) const override;
    const char* getHTMLImageMap(const char* url, const char* queryFormat, const char* extraAttr, int offsetX,
                                int offsetY) const override;
    BaseChart* getChart() override;
    void setPos(int x, int y, int z) override;
    void setAlignment(int alignment) override;
    void setOffset(int x, int y) override;
    bool containsValue(double value) const override;
    bool isUsed() override;
    int getWidth() override;
    double valueToPixel(double value) const override;
    bool isInverted() const override;
    bool isVertical() const override;
    int getPosition() const override;
    int getThickness() override;
    bool isLogScale() const override;
    double getEdgeTickValue() const override;
    double valueToRatio(double value) const override;
    double ratioToValue(double ratio) const override;
    int getScaleType() const override;
    int getScaleKind() const override;
    int getEffectiveScaleType() const override;
    void setUsed(bool used) override;
    void setAutoScaleDefaults(double topExtension, double bottomExtension, double zeroAffinity) override;
    void setScaleRange(double min, double max) override;
    void setPaintLimits(int crossing1, int crossing2) override;
    double getTickOffset() const override;
    double getLabelOffset() const override;
    int getIndent() const override;
    const char* getFirstLabel() override;
    const char* formatAxisLabel(const char* format, double value) override;
    double pixelToValue(double pixel) const override;
    DoubleArray getTicks(bool all) const override;
    IntArray getTickPixels(bool withMinor) override;
    const char* fillLabelFields(ulm::LabelTemplate* labelTemplate, double value) override;
    const AxisLabelEntry* getLabelAt(double value) const override;
    AxisLabelEntry* getLabelAt(double value) override;
    Mark* getMark(int index) override;
    int getTickArrays(double** values, char** minorFlags) override;
    void setDataRange(double min, double max) override;
    void updateFromSyncedAxis() override;
    void paint(DrawArea* d) override;
    void paintHorizontalMarks(int x, int y, int width, int depthX, int depthY, bool onTop, bool farSide) override;
    void paintVerticalMarks(int x, int y, int height, int depthX, int depthY, bool onTop, bool farSide) override;
    void paintCircularMarks(int cx, int cy, DoubleArray angles, bool onTop) override;
    void paintHorizontalZones(int x, int y, int width, int depthX, int depthY) override;
    void paintVerticalZones(int x, int y, int height, int depthX, int depthY) override;
    void paintCircularZones(int cx, int cy, DoubleArray angles) override;
    AxisExtent paint3D(ulm::Scene3D* scene, DrawArea* d, int extraTickLength) override;
    void paint3DAxisLine(ulm::Scene3D* scene, DrawArea* d) override;
    void writeJsModel(ulm::JsonWriter* json) override;

    // Direction of the tick marks of a 3D axis, by its alignment code.
    struct Vector3 {
        double x, y, z;
    };
    Vector3 tickDirection3D() const;

    // Read-only views for the painter, the chart layout and tests.
    const AxisScale& getScale() const { return scale; }
    const AutoScaleSettings& getAutoScaleSettings() const { return autoScale; }
    const AxisPainter& getPainter() const { return painter; }
    const std::vector<AxisZone>& getZones() const { return zones; }
    bool isReversed() const { return reversed; }
    double getMajorTickStep() const { return majorTickStep; }
    const std::map<double, AxisLabelEntry>& getLabelEntries() const { return labels; }

protected:
    // For the axes built on this one (their defaults and measurements).
    AxisPainter& painterRecord() { return painter; }
    // Values map through valueToRatio / ratioToValue, also when following
    // another axis.
    void useCustomRatioMapping() { customRatioMapping = true; }
    int32_t majorSpacing() const { return majorTickSpacing; }
    int32_t minorSpacing() const { return minorTickSpacing; }
    double labelFontAngle() const;
    // The painting routine of horizontal and vertical axes: paints on d, or
    // only measures when d is null; the extent relative to the origin.
    AxisExtent layOutAxis(DrawArea* d, bool horizontal);

private:
    // Stores tick lists as label entries and takes the major step from
    // them; replaces the entries of an earlier tick list.
    void ticksToEntries(const std::vector<double>& major, const std::vector<double>& minor);
    // The tick and label offsets before the synchronised form is applied.
    double decodeOffset(double offset) const;
    // The pixels of the axis that the scale spans.
    int64_t usableLength() const { return int64_t(length) - farMargin - nearMargin; }
    // Major and minor interval counts for automatic scaling.
    void tickCounts(int* majorCount, int* minorCount) const;
    // Fills the label texts of entries that have none yet.
    void completeLabels();

    void drawTick(DrawArea* d, int64_t position, int32_t tickLength, int32_t color, int32_t width) const;
    // Builds, thins and (with a canvas) paints the tick labels and ticks.
    void layOutTickLabels(DrawArea* d, bool horizontal, int64_t labelDistance, bool side,
                          const std::vector<double>& ticks, AxisExtent& extent);
    void placeTitleHorizontal(DrawArea* d, AxisExtent& extent);
    void placeTitleVertical(DrawArea* d, AxisExtent& extent);
    // Whether the title of an axis placed at the origin goes at its start.
    bool titleAtStart() const;
    AxisExtent paintLabelTable(DrawArea* d, bool horizontal);
    // The routines of axes at a free angle and of 3D axes.
    void paintAngled(DrawArea* d);
    // Places (does not paint) the title of a 3D axis beyond its labels.
    void placeTitle3D(const Axis3DFrame& f, int32_t reach);
    // The anchor the 3D layout gave the title; 0 while it has none.
    int title3DAnchor = 0;

    // The mark steps of the painting routine; the axis marks fill them in.
    bool hasMarks() const;
    void placeMarkLabels(DrawArea* d, bool horizontal, int64_t labelDistance, bool side, AxisExtent& extent);
    bool overlapsMarkLabel(int32_t low, int32_t high) const;
    void paintMarksOnAxis(DrawArea* d, bool horizontal, int64_t labelDistance, bool side);
    // A mark takes part at the axis: in range, and on-axis or on a colour scale.
    bool markAtAxis(const MarkImpl& m) const;
    // Anchors the mark's label at the axis; returns the anchor used.
    int placeMarkLabel(MarkImpl& m, bool horizontal, int64_t labelDistance, bool side);

    DrawArea* drawArea;
    BaseChart* chart;
    ulm::ValueFormatter* formatter;
    int scaleType = NeverSet;
    bool customRatioMapping = false;
    AxisScale scale;
    AutoScaleSettings autoScale;
    double forcedUpper = NoValue, forcedLower = NoValue;
    bool reversed = false;
    int32_t majorTickSpacing = -1, minorTickSpacing = -1;
    double majorTickStep = 0;
    // The axis this one follows. It may belong to another chart and die
    // first: the reference then turns null and this axis is detached.
    std::optional<ulm::LiveRef<Axis>> syncSource;
    double syncSlope = 0, syncIntercept = 0;
    // Set while a call is forwarded to the sync source, so a cycle of
    // synchronised axes answers instead of recursing.
    mutable bool inSyncCall = false;
    std::map<double, AxisLabelEntry> labels;
    double tickOffset = 0, labelOffset = 0;
    int32_t length = 100;
    int32_t farMargin = 0, nearMargin = 0;
    int32_t indent = -1;  // 1 on, 0 off, -1 automatic (off here)
    AxisPainter painter;
    std::vector<AxisZone> zones;  // in insertion order
    // Spans of the on-axis mark labels of the current pass; tick labels
    // give way to them.
    std::vector<LabelSpan> markLabelSpans;
    // The text of the last image-map call, valid until the next one.
    mutable ulm::ostrstream imageMap;
    bool syncUpdated = false;
    // Storage of the tick query results, reused from call to call.
    mutable std::vector<double> tickValueScratch;
    std::vector<int32_t> tickPixelScratch;
    std::vector<char> tickFlagScratch;

    // Label entries, formats and queries.
    // Stores an entry (replacing one at the key), or erases the key when
    // the entry would have no text, no value and no tick mark.
    void storeLabel(double key, double value, const std::string& text, int32_t flags);
    // Stores a given text with its prefix read.
    void storeLabelText(double key, double value, const char* text);
    const char* axisLabelText(const char* format, double value) const;
    std::vector<LabelFormatRecord> labelFormats;
    bool multiFormatMode = false;
    // The text handed out by the label queries, valid until the next one.
    mutable std::string labelQueryText;
    struct LabelTableDeleter {
        void operator()(PWMLTable* table) const;
    };
    std::unique_ptr<PWMLTable, LabelTableDeleter> labelTable;

    // The axis this one follows while it lives; null when there is none.
    Axis* liveSyncSource() const { return syncSource ? syncSource->get() : nullptr; }
    // Forgets a source that has died, and with it the synchronised scale.
    void detachFromDeadSource();
    // Runs call on source unless this axis is already inside a forwarded
    // call; then answers busy.
    template <typename Result, typename Call>
    Result forwardToSource(Axis* source, Result busy, Call&& call) const;
    void setLinearFixed(double lower, double upper, double majorTickInc, double minorTickInc);
    void setAutoForm(double lower, double upper, int kind);
    void applyAutoScaleRule(double top, double bottom, double zeroAffinity);
    void autoScaleFromData(double min, double max);
    template <typename Walk>
    void walkTickMarks(Walk&& visit);
};

template <typename Result, typename Call>
Result AxisImpl::forwardToSource(Axis* source, Result busy, Call&& call) const {
    if (inSyncCall) return busy;
    inSyncCall = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{inSyncCall};
    return call(source);
}
