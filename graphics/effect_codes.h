// Packed 32-bit codes that stand in for a colour or a shading option:
// metal colours, cylinder and Phong lighting, bar lighting, glass and soft
// lighting, and the ClearType text antialiasing modes.
#pragma once

#include <cstdint>

#include "core/arrays/arrays.h"

namespace ulm {

// One byte per lighting coefficient: 0..100 for 0.00..1.00, 101..228 for
// 128 / (228 - code), up to 1280.
int encodeLightingCoefficient(double x);
double decodeLightingCoefficient(int code);

int cylinderEffect(int orientation, double ambient, double diffuse, double specular, int shininess);
int phongLighting(double ambient, double diffuse, double specular, int shininess);
bool isCylinderEffect(int code);
// 4, 8 or 5: one alignment code for each orientation family.
int effectOrientation(int code);
// Ambient, diffuse, specular and shininess of a cylinder or Phong code,
// written into the caller's buffer.
DoubleArray decodeLighting(int code, double buffer[4]);
// (position, brightness in 1/1024) pairs across a cylinder-shaded shape
// whose cross vector is (dx, dy); empty for a zero vector.
IntArray cylinderShadingProfile(int code, int dx, int dy, int buffer[256]);

int barLighting(double first, double second);
int glassEffect(int level, int direction, int amount);
int softLighting(int direction, int amount);

// A colour and a light angle packed into a metal colour word.
int metalColor(int colour, int angle);
// Texture strength of a metal word: 0, 24, 36 or 48.
int metalTextureStrength(uint32_t metalWord);
// The base colour word of a metal word: a plain colour, or a palette or
// dynamic colour word still to be resolved.
uint32_t metalBaseColor(uint32_t metalWord);
// Light angle of a metal word in degrees (0, 45, 90 or 135).
int metalAngle(uint32_t metalWord);
inline bool isMetalColor(uint32_t word) { return word >= 0xff800000u && word <= 0xff8fffffu; }

int ClearTypeMono(double gamma);
int ClearTypeColor(double gamma);

}  // namespace ulm
