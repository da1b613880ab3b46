// Numbers as SVG writes them: %g at a fixed precision with '.' as the
// decimal point under any locale. Each writes into a buffer of at least
// kSvgNumberSize bytes and returns it.
#pragma once

#include <cstdint>

namespace ulm {

constexpr int kSvgNumberSize = 48;

// Coordinates are rounded to three decimals first, then 6 significant digits.
char* svgCoordinate(char* buffer, double v);
// The same through the C library's %g: the fast form's reference.
char* svgCoordinateReference(char* buffer, double v);
// Widths, heights, scale factors, angles: 6 significant digits, not rounded.
char* svgReal(char* buffer, double v);
// Opacities: 4 significant digits.
char* svgOpacity(char* buffer, double v);
// Any precision (stop offsets 6, stop opacities 3, matrix entries 4).
char* svgNumber(char* buffer, double v, int precision);
char* svgInt(char* buffer, int64_t v);

// floor(v * 1000 + 0.5): two coordinates are the same point when these agree.
double svgRounded(double v);

}  // namespace ulm
