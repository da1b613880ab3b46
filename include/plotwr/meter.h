/* Meters: BaseMeter (CBaseMeter_*), the angular meter (CAngularMeter_*), the
 * linear meter (CLinearMeter_*) and their pointers (CMeterPointer_*), with
 * their casts.
 *
 * A meter is destroyed with CBaseChart_destroy after AngularMeter2BaseMeter
 * (or LinearMeter2BaseMeter) and BaseMeter2BaseChart. Zones of a linear
 * meter belong to it too. Pointers and the label style box belong to the
 * meter and die with it. Angles are degrees clockwise from 12 o'clock. */
#ifndef PLOTWR_METER_H
#define PLOTWR_METER_H

#include "plotwr/chart.h"
#include "plotwr/export.h"

/* As a minor or micro tick length: derived from the length before it. */
#define PLOTWR_DERIVED_TICK_LENGTH (-2147483647)

PLOTWR_OPAQUE(BaseMeter)
PLOTWR_OPAQUE(AngularMeter)
PLOTWR_OPAQUE(LinearMeter)
PLOTWR_OPAQUE(MeterPointer)

PLOTWR_EXTERN_C_BEGIN

/* The scale. setScale: a major increment of 0 or NoValue changes the limits
 * only; minor and micro increments of 0 or NoValue draw no such ticks.
 * setScale2: evenly spaced texts whose first character picks the tick ("-"
 * minor, ":" micro, "~" none, a backslash escapes them). setScale3: evenly
 * spaced numbers; -1.7e308 gives a minor tick, -1.6e308 a micro tick. */
PLOTWR_API void CBaseMeter_setScale(BaseMeter* m, double lowerLimit, double upperLimit, double majorTickInc,
                                    double minorTickInc, double microTickInc);
PLOTWR_API void CBaseMeter_setScale2(BaseMeter* m, double lowerLimit, double upperLimit,
                                     const char* const* labels, int count);
PLOTWR_API void CBaseMeter_setScale3(BaseMeter* m, double lowerLimit, double upperLimit, const double* labels,
                                     int count, const char* formatString);
/* A null or empty label removes the entry at pos. */
PLOTWR_API void CBaseMeter_addLabel(BaseMeter* m, double pos, const char* label);
/* NULL when no entry sits exactly at pos. */
PLOTWR_API const char* CBaseMeter_getLabel(BaseMeter* m, double pos);
/* The positions of the entries, ascending, valid until the next call. */
PLOTWR_API void CBaseMeter_getTicks(BaseMeter* m, const double** data, int* len);

/* Styles. A negative or NaN font size keeps the size; a minor or micro tick
 * length of PLOTWR_DERIVED_TICK_LENGTH is 60 % of the major, or 50 % of the
 * minor, rounded. */
PLOTWR_API TextBox* CBaseMeter_setLabelStyle(BaseMeter* m, const char* font, double fontSize, int fontColor,
                                             double fontAngle);
PLOTWR_API void CBaseMeter_setLabelPos(BaseMeter* m, bool labelInside, int labelOffset);
PLOTWR_API void CBaseMeter_setLabelFormat(BaseMeter* m, const char* mainLabelFormat);
PLOTWR_API void CBaseMeter_setTickLength(BaseMeter* m, int majorLen, int minorLen, int microLen);
PLOTWR_API void CBaseMeter_setLineWidth(BaseMeter* m, int axisWidth, int majorTickWidth, int minorTickWidth,
                                        int microTickWidth);
/* -1 for labelColor or tickColor keeps that colour. */
PLOTWR_API void CBaseMeter_setMeterColors(BaseMeter* m, int axisColor, int labelColor, int tickColor);
PLOTWR_API int CBaseMeter_getCoor(BaseMeter* m, double v);
/* NaN shows 0; edgeColor -1 is the fill colour. */
PLOTWR_API MeterPointer* CBaseMeter_addPointer(BaseMeter* m, double value, int fillColor, int edgeColor);
PLOTWR_API BaseChart* BaseMeter2BaseChart(BaseMeter* m);

PLOTWR_API AngularMeter* CAngularMeter_create(int width, int height, int bgColor, int edgeColor,
                                              int raisedEffect);
PLOTWR_API void CAngularMeter_setMeter(AngularMeter* m, int cx, int cy, int radius, double startAngle,
                                       double endAngle);
/* A negative radius or a Transparent colour shows no cap. */
PLOTWR_API void CAngularMeter_setCap(AngularMeter* m, int radius, int fillColor, int edgeColor);
PLOTWR_API void CAngularMeter_addRing(AngularMeter* m, int startRadius, int endRadius, int fillColor,
                                      int edgeColor);
PLOTWR_API void CAngularMeter_addRingSector(AngularMeter* m, int startRadius, int endRadius, double a1,
                                            double a2, int fillColor, int edgeColor);
PLOTWR_API void CAngularMeter_addZone(AngularMeter* m, double startValue, double endValue, int startRadius,
                                      int endRadius, int fillColor, int edgeColor);
/* From the radius to the radius plus the major tick length as they are now. */
PLOTWR_API void CAngularMeter_addZone2(AngularMeter* m, double startValue, double endValue, int fillColor,
                                       int edgeColor);
PLOTWR_API BaseMeter* AngularMeter2BaseMeter(AngularMeter* m);

/* The body and the edge the scale runs along (axisPos 2 bottom, 8 top,
 * 6 right, any other value left). Values grow rightwards and upwards unless
 * reversed. Tick lengths 0x7fff, 0x7ffe and 0x7ffd (the defaults) are the
 * body's thickness, 60 % and 30 % of it, from the scale edge inwards. */
PLOTWR_API LinearMeter* CLinearMeter_create(int width, int height, int bgColor, int edgeColor, int raisedEffect);
PLOTWR_API void CLinearMeter_setMeter(LinearMeter* m, int leftX, int topY, int width, int height, int axisPos,
                                      bool isReversed);
/* The rail lies railOffset pixels beyond the side opposite the scale. */
PLOTWR_API void CLinearMeter_setRail(LinearMeter* m, int railColor, int railWidth, int railOffset);
/* The zone's label box, which may be restyled. */
PLOTWR_API TextBox* CLinearMeter_addZone(LinearMeter* m, double startValue, double endValue, int color,
                                         const char* label);
PLOTWR_API BaseMeter* LinearMeter2BaseMeter(LinearMeter* m);

PLOTWR_API void CMeterPointer_setColor(MeterPointer* p, int fillColor, int edgeColor);
PLOTWR_API void CMeterPointer_setPos(MeterPointer* p, double value);
/* NoValue keeps a ratio. setShape2: x, y pairs in shape units, 1000 being the
 * pointer's length; an empty list returns to the shape code. */
PLOTWR_API void CMeterPointer_setShape(MeterPointer* p, int shapeCode, double lengthRatio, double widthRatio);
PLOTWR_API void CMeterPointer_setShape2(MeterPointer* p, const int* points, int count, double lengthRatio,
                                        double widthRatio);
PLOTWR_API DrawObj* MeterPointer2DrawObj(MeterPointer* p);

PLOTWR_EXTERN_C_END

#endif
