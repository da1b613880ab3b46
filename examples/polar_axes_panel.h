// The polar and 3D axis panels of the axis sample.
#pragma once

// Writes axis_polar_sample.png, .svg and .html; false when a file fails.
bool paintPolarAndThreeDAxes();
