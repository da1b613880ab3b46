// Thinning of a dense series for the browser-side model: at most three
// points per pixel column (the one nearest the column's centre and the
// outermost on each side), so a million points over a 600-pixel plot area
// stay about 1800.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

// The indexes kept of count points, ascending; empty when there is no
// thinning to do (width <= 0, or at most 1.5 points per column). pixelOf
// gives the x pixel of a point, NoValue for a point off the axis.
std::vector<int32_t> selectColumnPoints(int32_t count, const std::function<double(int32_t)>& pixelOf,
                                        int32_t left, int32_t width);
