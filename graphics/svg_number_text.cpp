/*
 * Writes numbers as SVG text into the caller's buffer, which must hold kSvgNumberSize bytes.
 * Coordinates, reals and opacities go through svgNumber, which normalizes the decimal point
 * because snprintf takes it from the locale.
 */
#include "graphics/svg_number_text.h"

#include <cinttypes>
#include <cmath>
#include <cstdio>

#include "core/number_text.h"

namespace ulm {

char* svgNumber(char* buffer, double v, int precision) {
    if (precision > 20) precision = 20;
    // A NaN or infinity has no SVG form; 0 keeps the document readable.
    if (!std::isfinite(v)) v = 0;
    std::snprintf(buffer, kSvgNumberSize, "%.*g", precision, v);
    return normalizeDecimalPoint(buffer);
}

double svgRounded(double v) { return std::floor(v * 1000 + 0.5); }

// Rounds to thousandths, then keeps six significant digits: 1.23456 gives 1.235, 12345.678 gives
// 12345.7.
char* svgCoordinate(char* buffer, double v) {
    const double factor = std::floor(1000.0 + 0.5);
    return svgNumber(buffer, std::floor(v * factor + 0.5) / factor, 6);
}

char* svgReal(char* buffer, double v) { return svgNumber(buffer, v, 6); }

char* svgOpacity(char* buffer, double v) { return svgNumber(buffer, v, 4); }

char* svgInt(char* buffer, int64_t v) {
    std::snprintf(buffer, kSvgNumberSize, "%" PRId64, v);
    return buffer;
}

}  // namespace ulm
