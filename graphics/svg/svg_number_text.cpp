#include "graphics/svg/svg_number_text.h"

#include <cinttypes>
#include <cmath>
#include <cstdio>

#include "core/text/number_text.h"

namespace ulm {

char* svgNumber(char* buffer, double v, int precision) {
    if (precision > 20) precision = 20;
    // A NaN or infinity has no SVG form; 0 keeps the document readable.
    if (!std::isfinite(v)) v = 0;
    std::snprintf(buffer, kSvgNumberSize, "%.*g", precision, v);
    return normalizeDecimalPoint(buffer);
}

double svgRounded(double v) { return std::floor(v * 1000 + 0.5); }

char* svgCoordinateReference(char* buffer, double v) {
    const double factor = std::floor(1000.0 + 0.5);
    return svgNumber(buffer, std::floor(v * factor + 0.5) / factor, 6);
}

// Paths and polylines are mostly coordinates: below 1000 in magnitude the
// rounded value has at most six digits, which %g would print unchanged, so
// they are written from the integer of thousandths directly.
char* svgCoordinate(char* buffer, double v) {
    const double thousandths = std::floor(v * 1000 + 0.5);
    if (!(std::fabs(thousandths) < 1e6)) return svgCoordinateReference(buffer, v);
    int64_t n = int64_t(thousandths);
    char* p = buffer;
    if (n < 0) *p++ = '-', n = -n;
    const int64_t whole = n / 1000;
    int fraction = int(n % 1000);
    char digits[8];
    int k = 0;
    int64_t w = whole;
    do digits[k++] = char('0' + w % 10), w /= 10;
    while (w);
    while (k) *p++ = digits[--k];
    if (fraction) {
        *p++ = '.';
        int places = 3;
        while (fraction % 10 == 0) fraction /= 10, --places;
        for (int i = places - 1; i >= 0; --i) p[i] = char('0' + fraction % 10), fraction /= 10;
        p += places;
    }
    *p = 0;
    return buffer;
}

char* svgReal(char* buffer, double v) { return svgNumber(buffer, v, 6); }

char* svgOpacity(char* buffer, double v) { return svgNumber(buffer, v, 4); }

char* svgInt(char* buffer, int64_t v) {
    std::snprintf(buffer, kSvgNumberSize, "%" PRId64, v);
    return buffer;
}

}  // namespace ulm
