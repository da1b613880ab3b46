// The text of a key that a caller added: the key text is its label and its
// data-set name; it belongs to no data set.
#pragma once

#include <string>

#include "chart/legend_text.h"

class UserLegendText : public LegendText {
public:
    explicit UserLegendText(const char* text) : text_(text ? text : "") {}
    const char* getText(const char* format, int escapeFlags) override;

private:
    std::string text_;
    std::string result_;
};
