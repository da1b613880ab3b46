/*
 * Turns coordinate lists into image-map area tags, and computes such lists for thick lines and
 * elliptical sectors. Four values are taken as a rectangle and other lengths as a polygon of x,y
 * pairs. The line and sector functions fill the caller's buffer and return a view of it, so the
 * buffer must outlive the view. Both tag writers finish with writeAreaLink, which closes the tag.
 */
#include "core/text/area_text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "core/text/utf8.h"

namespace ulm {

namespace {
constexpr double kTwoPi = 6.28318530717958;
constexpr double kStep = 0.5235987755982984;  // 30 degrees
constexpr double kAreaOversize = 1.035;       // areas reach slightly past the drawn sector
// Pixel coordinates of a vertex, kept inside int whatever the radius.
int32_t toCoord(double v) { return static_cast<int32_t>(std::clamp(std::floor(v + 0.5), -1e9, 1e9)); }
// A coordinate moved by a caller's offset, saturated to the int range.
int32_t shifted(int32_t v, int32_t d) {
    return static_cast<int32_t>(std::clamp<int64_t>(int64_t(v) + d, INT32_MIN, INT32_MAX));
}
// The same for the wide offsets of a line's band.
int32_t offsetCoord(int64_t v, int64_t d) {
    return static_cast<int32_t>(std::clamp<int64_t>(v + d, INT32_MIN, INT32_MAX));
}

}  // namespace

// A list of fewer than three values, or of zeros alone, counts as no area.
bool hasAreaCoords(IntArray c) {
    if (c.len < 3) return false;
    for (int32_t i = 0; i < c.len; ++i)
        if (c[i] != 0) return true;
    return false;
}

bool writeAreaShape(ostream& out, IntArray c, int32_t dx, int32_t dy) {
    if (!hasAreaCoords(c)) return false;
    char buffer[96];
    // Two opposite corners in either order: 30,40,10,20 with no offset is written as 10,20,30,40.
    if (c.len == 4) {
        snprintf(buffer, sizeof buffer, "shape=\"rect\" coords=\"%d,%d,%d,%d\"", shifted(std::min(c[0], c[2]), dx),
                 shifted(std::min(c[1], c[3]), dy), shifted(std::max(c[0], c[2]), dx),
                 shifted(std::max(c[1], c[3]), dy));
        out.writeString(buffer);
        return true;
    }
    out.writeString("shape=\"poly\" coords=\"");
    // Whole pairs only: an odd last value has no partner.
    for (int32_t i = 0; i + 1 < c.len; i += 2) {
        snprintf(buffer, sizeof buffer, i == 0 ? "%d,%d" : ",%d,%d", shifted(c[i], dx), shifted(c[i + 1], dy));
        out.writeString(buffer);
    }
    out.put('"');
    return true;
}

std::string formatAreaShape(IntArray c, int32_t dx, int32_t dy) {
    ostrstream text(256);
    if (!writeAreaShape(text, c, dx, dy)) return std::string();
    return std::string(text.data(), text.length());
}

void writeAreaLink(ostream& out, const std::string& hrefText, const std::string& extraText) {
    // Data may hold any bytes; a page gets well-formed UTF-8.
    const std::string href = cleanUtf8(hrefText), extraAttributes = cleanUtf8(extraText);
    if (!extraAttributes.empty()) {
        out.put(' ');
        out.write(extraAttributes.data(), static_cast<int32_t>(extraAttributes.size()));
    }
    // An empty link leaves the attribute out altogether instead of writing an empty one.
    if (!href.empty()) {
        out.writeString(" href=\"");
        out.write(href.data(), static_cast<int32_t>(href.size()));
        out.put('"');
    }
    out.writeString(">\n");
}

void writeAreaTag(ostream& out, const char* shapeText, const std::string& href,
                  const std::string& extraAttributes) {
    out.writeString("<area ");
    out.writeString(shapeText);
    writeAreaLink(out, href, extraAttributes);
}

void writeCoordsAreaTag(ostream& out, IntArray c, int32_t dx, int32_t dy, const std::string& href,
                        const std::string& extraAttributes) {
    // Checked before the first write, so a list without an area leaves no half-written tag behind.
    if (!hasAreaCoords(c)) return;
    out.writeString("<area ");
    writeAreaShape(out, c, dx, dy);
    writeAreaLink(out, href, extraAttributes);
}

IntArray lineAreaCoords(int32_t (&buffer)[kLineAreaCoordsMax], int x1, int y1, int x2, int y2,
                        int width) {
    if (width <= 0) return IntArray();
    // An upright or level line becomes a rectangle, with the odd pixel going right or down: width
    // 5 at x = 10 spans 8 to 13. A single point widens both ways. Corners may come out in reverse
    // order, which writeAreaShape sorts.
    if (x1 == x2 || y1 == y2) {
        int h = width / 2, k = width - h;
        int32_t left = x1, top = y1, right = x2, bottom = y2;
        if (x1 == x2) {
            left = offsetCoord(x1, -h);
            right = offsetCoord(x2, k);
        }
        if (y1 == y2) {
            top = offsetCoord(y1, -h);
            bottom = offsetCoord(y2, k);
        }
        buffer[0] = left, buffer[1] = top, buffer[2] = right, buffer[3] = bottom;
        return IntArray(buffer, 4);
    }
    double ddx = static_cast<double>(x2) - x1, ddy = static_cast<double>(y2) - y1;
    // Scales the direction to the width; turning it a quarter gives the offset across the line.
    // From 0,0 to 30,40 with width 10, g is 0.2 and the offset is -8,6. Neither difference is zero
    // here, so the root is not zero.
    double g = width / std::sqrt(ddx * ddx + ddy * ddy);
    // The band's half-widths stay within the width, so only the sums can overflow.
    int64_t ox = static_cast<int64_t>(std::floor(0.5 - g * ddy));
    int64_t oy = static_cast<int64_t>(std::floor(g * ddx + 0.5));
    // Each side takes half the offset and the other side the remainder, so rounding does not
    // change the total width.
    int64_t hx = ox / 2, hy = oy / 2;
    // The corners run round the band so its edges do not cross; the example gives -4,3, 4,-3,
    // 34,37 and 26,43.
    const int32_t band[kLineAreaCoordsMax] = {offsetCoord(x1, hx), offsetCoord(y1, hy), offsetCoord(x1, -(ox - hx)),
                                              offsetCoord(y1, -(oy - hy)), offsetCoord(x2, -(ox - hx)),
                                              offsetCoord(y2, -(oy - hy)), offsetCoord(x2, hx), offsetCoord(y2, hy)};
    std::copy(band, band + kLineAreaCoordsMax, buffer);
    return IntArray(buffer, kLineAreaCoordsMax);
}

IntArray sectorAreaCoords(int32_t (&buffer)[kSectorAreaCoordsMax], double rx, double ry,
                          double innerRx, double innerRy, double start, double end) {
    // NaN would pass through the clamp in toCoord, and converting it to an integer is undefined.
    if (!std::isfinite(rx) || !std::isfinite(ry) || !std::isfinite(innerRx) || !std::isfinite(innerRy) ||
        !std::isfinite(start) || !std::isfinite(end))
        return IntArray();
    rx *= kAreaOversize, ry *= kAreaOversize, innerRx *= kAreaOversize, innerRy *= kAreaOversize;
    // A sector that passes the zero angle has its end moved on by one turn. Equal angles give no
    // area, so a full circle must be passed as a whole turn apart.
    if (start > end) end += kTwoPi;
    if (start == end) return IntArray();
    // More than a whole turn would need more vertices than a circle has.
    end = std::min(end, start + kTwoPi);
    // A leftover under 0.05 of a step gets no vertex of its own: 91 degrees takes 3 steps and ends
    // at 90, while 100 degrees takes 4.
    int n = std::max(1, static_cast<int>(std::ceil((end - start) / kStep - 0.05)));
    // Twelve steps make a full turn, which bounds a ring at 4 * 12 + 4 = 52 values.
    n = std::min(n, 12);
    auto vertex = [&](int k, double radiusX, double radiusY, int pair) {
        // Angles start at the top and run clockwise, with y growing downwards. Points are relative
        // to the sector's centre, and the last one is held at end.
        double a = std::min(start + k * kStep, end);
        buffer[2 * pair] = toCoord(std::sin(a) * radiusX);
        buffer[2 * pair + 1] = -toCoord(std::cos(a) * radiusY);
    };
    for (int k = 0; k <= n; ++k) vertex(k, rx, ry, k);
    if (innerRx > 0 && innerRy > 0) {
        // The inner arc is stored backwards so the outline returns along it without crossing: with
        // n = 3 the outer arc fills pairs 0 to 3 and the inner one 7 down to 4.
        for (int k = 0; k <= n; ++k) vertex(k, innerRx, innerRy, 2 * n + 1 - k);
        return IntArray(buffer, 4 * n + 4);
    }
    // Without a hole the outline closes through the centre. The list has at least six values, so
    // it is not mistaken for a rectangle.
    buffer[2 * n + 2] = 0;
    buffer[2 * n + 3] = 0;
    return IntArray(buffer, 2 * n + 4);
}

IntArray swapCoordsXY(IntArray c) {
    // Swaps in place through the view, so the storage must be writable and its owner sees the
    // change; a second call restores it.
    int32_t* values = const_cast<int32_t*>(c.data);
    for (int32_t i = 0; i + 1 < c.len; i += 2) std::swap(values[i], values[i + 1]);
    return c;
}

// Exchanges 1, 4, 7 with 3, 6, 9 in the same row; other values pass through unchanged.
int flipAlignmentH(int alignment) {
    switch (alignment) {
        case 1: return 3;
        case 3: return 1;
        case 4: return 6;
        case 6: return 4;
        case 7: return 9;
        case 9: return 7;
        default: return alignment;
    }
}

// Exchanges 1, 2, 3 with 7, 8, 9 in the same column; other values pass through unchanged.
int flipAlignmentV(int alignment) {
    switch (alignment) {
        case 1: return 7;
        case 7: return 1;
        case 2: return 8;
        case 8: return 2;
        case 3: return 9;
        case 9: return 3;
        default: return alignment;
    }
}

// The flips act on separate axes, so their order does not matter: 1 becomes 7, then 9.
int flipAlignmentHV(int alignment) { return flipAlignmentH(flipAlignmentV(alignment)); }

bool isRightAlignment(int alignment) { return alignment == 3 || alignment == 6 || alignment == 9; }

}  // namespace ulm
