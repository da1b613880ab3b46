// Automatic margins between a text and its box edges, from the font size,
// the angle and the box's raised effect. Both text box kinds use them.
#pragma once

class TextBox;

// Sides of the box: 0 top, 1 right, 2 bottom, 3 left.
int defaultTextMargin(const TextBox& box, int side);
int boxedTextMargin(const TextBox& box, int side);
// The mean of the four default margins.
int meanTextMargin(const TextBox& box);
// A set margin (>= 0) as it is, else the automatic one for that side.
int resolveMargin(const TextBox& box, int value, int side);
