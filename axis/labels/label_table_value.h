// The tick value a label-table column or row style carries as "*!number".
#pragma once

class TextBox;

// The number after "*!" in the style's text, or false when it has none.
bool labelTableValue(TextBox* style, double* value);
// Whether the style's text starts with "*!", with or without a number.
bool labelTableMarked(TextBox* style);
