// HTML image-map areas: the "<area ...>" writer, the coordinate lists of
// lines and sectors, and the mirrors used by charts with swapped axes.
#pragma once

#include <cstdint>
#include <string>

#include "core/arrays/arrays.h"
#include "core/io/ostream.h"

namespace ulm {

// Largest coordinate lists: a line's band, and a ring sector with one vertex
// every 30 degrees over at most one turn.
constexpr int kLineAreaCoordsMax = 8;
constexpr int kSectorAreaCoordsMax = 4 * (12 + 1) + 4;

bool hasAreaCoords(IntArray c);
bool writeAreaShape(ostream& out, IntArray c, int32_t dx, int32_t dy);
std::string formatAreaShape(IntArray c, int32_t dx, int32_t dy);
void writeAreaLink(ostream& out, const std::string& href, const std::string& extraAttributes);
void writeAreaTag(ostream& out, const char* shapeText, const std::string& href,
                  const std::string& extraAttributes);
void writeCoordsAreaTag(ostream& out, IntArray c, int32_t dx, int32_t dy, const std::string& href,
                        const std::string& extraAttributes);

// The clickable band of a straight line, written into buffer.
IntArray lineAreaCoords(int32_t (&buffer)[kLineAreaCoordsMax], int x1, int y1, int x2, int y2,
                        int width);
// The polygon of a pie or ring sector around the origin; angles in radians,
// clockwise from 12 o'clock. Spans beyond one turn are cut to one turn.
IntArray sectorAreaCoords(int32_t (&buffer)[kSectorAreaCoordsMax], double rx, double ry,
                          double innerRx, double innerRy, double startAngle, double endAngle);

// Exchanges x and y of every pair in place (an odd last value stays).
IntArray swapCoordsXY(IntArray c);

int flipAlignmentH(int alignment);
int flipAlignmentV(int alignment);
int flipAlignmentHV(int alignment);
bool isRightAlignment(int alignment);

}  // namespace ulm
