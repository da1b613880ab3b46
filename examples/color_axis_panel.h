// The colour bar panel of the axis sample.
#pragma once

// Writes axis_color_sample.png, .svg and .html; false when a file fails.
bool paintColorAxes();
