/* Axis: the scale of one side of a chart (CAxis_*). Axes belong to their
 * chart, which makes and destroys them. Values are data values (chart times
 * for date scales); pixels are measured from the axis start. Missing bounds
 * are NoValue (1.7e308). */
#ifndef PLOTWR_AXIS_H
#define PLOTWR_AXIS_H

#include "plotwr/chart.h"
#include "plotwr/export.h"

PLOTWR_OPAQUE(Axis)
PLOTWR_OPAQUE(Mark)
PLOTWR_OPAQUE(AngularAxis)
PLOTWR_OPAQUE(ColorAxis)
PLOTWR_OPAQUE(LineObj)

PLOTWR_EXTERN_C_BEGIN

/* Scales. A tick step of 0 (or a NoValue bound) lets the axis choose the
 * rest from the data; a fixed scale with lower above upper runs downward and
 * needs a negative step. Log steps are factors; 1.6e308 stands for the ticks
 * 1, 2 and 5 of each decade and 1.5e308 for 1 to 9. Date steps are seconds;
 * 29 days or more step through the calendar. */
PLOTWR_API void CAxis_setLinearScale(Axis* a, double lower, double upper, double majorTickInc, double minorTickInc);
PLOTWR_API void CAxis_setLogScale(Axis* a, double lower, double upper, double majorTickInc, double minorTickInc);
PLOTWR_API void CAxis_setDateScale(Axis* a, double lower, double upper, double majorTickInc, double minorTickInc);
/* Fractions of the range added above and below the data (their sum below
 * 1), and how readily a range near zero is extended to zero (0 to 1). */
PLOTWR_API void CAxis_setAutoScale(Axis* a, double topExtension, double bottomExtension, double zeroAffinity);
PLOTWR_API void CAxis_setRounding(Axis* a, bool roundMin, bool roundMax);
/* Wanted pixels between major and between minor ticks. */
PLOTWR_API void CAxis_setTickDensity(Axis* a, int majorTickSpacing, int minorTickSpacing);
PLOTWR_API void CAxis_setMinTickInc(Axis* a, double inc);
PLOTWR_API void CAxis_setReverse(Axis* a, bool reverse);
/* This axis shows source values times slope plus intercept. */
PLOTWR_API void CAxis_syncAxis(Axis* a, const Axis* source, double slope, double intercept);
PLOTWR_API void CAxis_copyAxis(Axis* a, const Axis* source);

/* Length, margins at the far and near end, indent and offsets (offsets of
 * about 1e200 count in major tick steps: 0.5e200 is half a step). */
PLOTWR_API void CAxis_setLength(Axis* a, int length);
PLOTWR_API void CAxis_setMargin(Axis* a, int farMargin, int nearMargin);
PLOTWR_API void CAxis_setIndent(Axis* a, bool indent);
PLOTWR_API void CAxis_setTickOffset(Axis* a, double offset);
PLOTWR_API void CAxis_setLabelOffset(Axis* a, double offset);
PLOTWR_API void CAxis_setOffset(Axis* a, int x, int y);
/* Degrees clockwise from straight up, for an axis drawn at a free angle. */
PLOTWR_API void CAxis_setAngle(Axis* a, double angle);

/* Line and ticks. Tick lengths: positive outside the plot area, negative
 * inside; setTickLength also sets the minor length to half of it. */
PLOTWR_API void CAxis_setWidth(Axis* a, int width);
PLOTWR_API void CAxis_setLabelGap(Axis* a, int gap);
PLOTWR_API void CAxis_setTickLength(Axis* a, int majorTickLength);
PLOTWR_API void CAxis_setTickLength2(Axis* a, int majorTickLength, int minorTickLength);
PLOTWR_API void CAxis_setTickWidth(Axis* a, int majorTickWidth, int minorTickWidth);
PLOTWR_API void CAxis_setTickColor(Axis* a, int majorTickColor, int minorTickColor);

/* Label style and title: the boxes returned belong to the axis and take
 * further text settings (CTextBox_*). An empty title font is "bold"; a
 * title colour of -1 follows the labels, a tick colour of -1 the line. */
PLOTWR_API TextBox* CAxis_setLabelStyle(Axis* a, const char* font, double fontSize, int fontColor, double fontAngle);
PLOTWR_API TextBox* CAxis_setTitle(Axis* a, const char* text, const char* font, double fontSize, int fontColor);
PLOTWR_API void CAxis_setTitlePos(Axis* a, int alignment, int titleGap);
PLOTWR_API void CAxis_setColors(Axis* a, int axisColor, int labelColor, int titleColor, int tickColor);

/* Marks and zones, painted by the chart: a mark is a line at a value with a
 * label (its text box, Mark2TextBox) and a tick on the axis; a zone fills
 * the band between two values behind the layers. Marks belong to the axis.
 * Mark colours: -1 as text or tick colour takes the line colour. */
PLOTWR_API Mark* CAxis_addMark(Axis* a, double value, int lineColor, const char* text, const char* font,
                               double fontSize);
PLOTWR_API void CAxis_addZone(Axis* a, double startValue, double endValue, int color);
PLOTWR_API void CMark_setValue(Mark* m, double value);
PLOTWR_API void CMark_setMarkColor(Mark* m, int lineColor, int textColor, int tickColor);
PLOTWR_API void CMark_setLineWidth(Mark* m, int width);
/* On top: painted after the layers; else with the grid, behind them. */
PLOTWR_API void CMark_setDrawOnTop(Mark* m, bool onTop);
/* The mark as a line for a fill between two lines; it belongs to the mark. */
PLOTWR_API LineObj* CMark_getLine(Mark* m);
PLOTWR_API TextBox* Mark2TextBox(Mark* m);

/* Queries. getCoor: the pixel of a value, clamped to +-1073741823. */
PLOTWR_API int CAxis_getCoor(Axis* a, double value);
PLOTWR_API double CAxis_getMinValue(Axis* a);
PLOTWR_API double CAxis_getMaxValue(Axis* a);
/* The tick positions, owned by the axis until its next tick query. */
PLOTWR_API void CAxis_getTicks(Axis* a, const double** data, int* len);
PLOTWR_API int CAxis_getX(Axis* a);
PLOTWR_API int CAxis_getY(Axis* a);
PLOTWR_API int CAxis_getAlignment(Axis* a);
/* How far the axis with its ticks, labels and title reaches out from its
 * line, in pixels (0 for an axis drawn at a free angle). */
PLOTWR_API int CAxis_getThickness(Axis* a);

/* Image maps, read after the chart was drawn; the text belongs to the axis
 * until its next image-map call. getHTMLImageMap: one area per drawn label
 * (or label-table cell); getAxisImageMap: the axis cut into noOfSegments
 * stretches (at most 10000), each mapWidth pixels wide. An empty query
 * format stands for "value={value}&label={label}", as does "{default}"
 * inside one; a url of "{disable}" gives an empty map. */
PLOTWR_API const char* CAxis_getHTMLImageMap(Axis* a, const char* url, const char* queryFormat,
                                             const char* extraAttr, int offsetX, int offsetY);
PLOTWR_API const char* CAxis_getAxisImageMap(Axis* a, int noOfSegments, int mapWidth, const char* url,
                                             const char* queryFormat, const char* extraAttr, int offsetX,
                                             int offsetY);

/* Labels. Texts may start with "-" (minor tick), "~" (no tick mark), "-~"
 * or "~~" (no label either); a backslash keeps a leading "-" or "~" as
 * text. setLabels puts text i at value i of the range 0..count-1;
 * setLabels2 formats values the same way with a label template ("{value}"
 * fields, or empty for the axis's own formats). Null or empty text in
 * addLabel removes the label at that position. */
PLOTWR_API TextBox* CAxis_setLabels(Axis* a, const char* const* texts, int count);
PLOTWR_API TextBox* CAxis_setLabels2(Axis* a, const double* values, int count, const char* format);
PLOTWR_API void CAxis_addLabel(Axis* a, double position, const char* text);
/* Fixed scales with the texts spread evenly from lower to upper. */
PLOTWR_API void CAxis_setLinearScale2(Axis* a, double lower, double upper, const char* const* labels, int count);
PLOTWR_API void CAxis_setLogScale2(Axis* a, double lower, double upper, const char* const* labels, int count);
PLOTWR_API void CAxis_setDateScale2(Axis* a, double lower, double upper, const char* const* labels, int count);
/* Automatic scales of that kind, with a label format when not empty. */
PLOTWR_API void CAxis_setLinearScale3(Axis* a, const char* format);
PLOTWR_API void CAxis_setLogScale3(Axis* a, const char* format);
PLOTWR_API void CAxis_setDateScale3(Axis* a, const char* format);

/* Label formats. setMultiFormat2 adds a format for the positions a filter
 * (ZOzava_encodeFilter) selects, keeping other formats labelSpan - 1
 * positions away; setFormatCondition (">", "<", ">=", "<=", "=", "!=" on
 * the largest |value|, "align", "else", "true", "false") switches the
 * following formats on or off. */
PLOTWR_API void CAxis_setLabelFormat(Axis* a, const char* format);
PLOTWR_API void CAxis_setMultiFormat(Axis* a, int filter1, const char* format1, int filter2, const char* format2,
                                     int labelSpan, bool promoteFirst);
PLOTWR_API void CAxis_setMultiFormat2(Axis* a, int filter, const char* format, int labelSpan, bool promoteFirst);
PLOTWR_API void CAxis_setFormatCondition(Axis* a, const char* condition, double operand);
/* Keeps every step-th label (from offset); the others become minor ticks
 * every minorStep-th (from minorOffset, 0x80000001 for offset) or lose
 * their tick. */
PLOTWR_API void CAxis_setLabelStep(Axis* a, int step, int minorStep, int offset, int minorOffset);
/* Label texts, owned by the axis until its next label query (null when
 * getLabel finds no label at the value). */
PLOTWR_API const char* CAxis_getLabel(Axis* a, double value);
PLOTWR_API const char* CAxis_getFormattedLabel(Axis* a, double value, const char* format);
/* A table of the shown labels (one column on vertical axes, one row on
 * others) that is painted in their place; it belongs to the axis, and a new
 * one replaces it. The axis is indented with ticks between the labels. */
PLOTWR_API PWMLTable* CAxis_makeLabelTable(Axis* a);
PLOTWR_API PWMLTable* CAxis_getLabelTable(Axis* a);

/* AngularAxis: the axis around a polar chart, a value range on one full
 * turn from the start angle (degrees clockwise from 12 o'clock). Label
 * texts carry markers: "^" a major tick labelled by the label style's
 * template, a leading '-' a minor tick, '~' no tick, "-~" or "~~" hidden
 * text, a backslash before '-' or '~' a major tick showing that character.
 * setLinearScale puts no label at the end of the range (the start again on
 * a full turn). Zones are sectors or, on a polygon grid, polygon bands;
 * NoValue radii mean the centre and the full radius, an edge colour of -1
 * the fill colour. The image-map texts belong to the axis until its next
 * image-map call; getHTMLImageMap reads the labels of the last paint. */
PLOTWR_API TextBox* CAngularAxis_setLabelStyle(AngularAxis* a, const char* font, double fontSize, int fontColor,
                                               double fontAngle);
PLOTWR_API void CAngularAxis_setLabelGap(AngularAxis* a, int gap);
PLOTWR_API TextBox* CAngularAxis_setLabels(AngularAxis* a, const char* const* labels, int count);
PLOTWR_API TextBox* CAngularAxis_setLabels2(AngularAxis* a, const double* values, int count, const char* format);
PLOTWR_API void CAngularAxis_setLinearScale(AngularAxis* a, double minValue, double maxValue, double majorStep,
                                            double minorStep);
PLOTWR_API void CAngularAxis_setLinearScale2(AngularAxis* a, double minValue, double maxValue,
                                             const char* const* labels, int count);
PLOTWR_API void CAngularAxis_addLabel(AngularAxis* a, double value, const char* text);
PLOTWR_API void CAngularAxis_addZone(AngularAxis* a, double startValue, double endValue, double innerRadius,
                                     double outerRadius, int fillColor, int edgeColor);
PLOTWR_API void CAngularAxis_addZone2(AngularAxis* a, double startValue, double endValue, int fillColor,
                                      int edgeColor);
PLOTWR_API const char* CAngularAxis_getAxisImageMap(AngularAxis* a, int noOfSegments, int mapWidth, const char* url,
                                                    const char* queryFormat, const char* extraAttr, int offsetX,
                                                    int offsetY);
PLOTWR_API const char* CAngularAxis_getHTMLImageMap(AngularAxis* a, const char* url, const char* queryFormat,
                                                    const char* extraAttr, int offsetX, int offsetY);

/* ColorAxis: maps values to colours and shows the mapping as a colour bar
 * with ticks and labels, optionally inside a box; contour layers and 3D
 * charts own one. Axis functions take it through ColorAxis2Axis. Gradient,
 * levels and compact mode take effect when the owner next scales it;
 * -1 as below/above colour takes the first/last gradient colour; a margin
 * of 0xff000001 is automatic; getColor answers 0xff000000 before the
 * owner has scaled the axis. */
PLOTWR_API void CColorAxis_setColorGradient(ColorAxis* a, bool continuous, const int* colors, int count,
                                            int belowColor, int aboveColor);
PLOTWR_API void CColorAxis_setAxisPos(ColorAxis* a, int x, int y, int alignment);
PLOTWR_API void CColorAxis_setLevels(ColorAxis* a, int levels);
PLOTWR_API void CColorAxis_setCompactAxis(ColorAxis* a, bool compact);
PLOTWR_API void CColorAxis_setAxisBorder(ColorAxis* a, int edgeColor, int raisedEffect);
PLOTWR_API void CColorAxis_setBoundingBox(ColorAxis* a, int bgColor, int edgeColor, int raisedEffect);
PLOTWR_API void CColorAxis_setBoxMargin2(ColorAxis* a, int left, int right, int top, int bottom);
PLOTWR_API void CColorAxis_setBoxMargin(ColorAxis* a, int margin);
PLOTWR_API void CColorAxis_setRoundedCorners(ColorAxis* a, int r1, int r2, int r3, int r4);
PLOTWR_API int CColorAxis_getBoxWidth(ColorAxis* a);
PLOTWR_API int CColorAxis_getBoxHeight(ColorAxis* a);
PLOTWR_API int CColorAxis_getColor(ColorAxis* a, double value);
PLOTWR_API Axis* ColorAxis2Axis(ColorAxis* a);

PLOTWR_EXTERN_C_END

#endif
