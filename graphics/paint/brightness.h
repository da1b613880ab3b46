// Brightness arithmetic on colour words, shared by the brushes, the shaded
// primitives and the 3D scene. Brightness and specular weights are in 1/1024.
#pragma once

#include <cstdint>

namespace ulm {

// Darker towards black below 1024, lighter towards white above; a fully
// transparent word (alpha byte 0xff, every special word included) is
// returned as it came.
uint32_t scaleBrightness(uint32_t colour, int32_t brightness);

// Brightness b plus a specular weight k towards white; fully transparent
// words pass unchanged.
uint32_t lightColor(uint32_t colour, int32_t brightness, int32_t specular);

}  // namespace ulm
