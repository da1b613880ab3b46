// The label setters of the pyramid chart and its layers: "{skip}" as the
// text or the font, a negative size or NoValue, and -1 as the colour keep
// that setting of the box.
#pragma once

class TextBox;

TextBox* applyPyramidLabelStyle(TextBox* box, const char* labelTemplate, const char* font, double fontSize,
                                int fontColor);
