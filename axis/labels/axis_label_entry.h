// One position on an axis at which a tick mark, a label, or both may be
// drawn. The axis keeps them in a map keyed by position.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/arrays/arrays.h"

class TextBox;

struct AxisLabelEntry {
    enum Flag : int32_t {
        MinorTick = 1,   // draw the tick as a minor tick
        NoTick = 2,      // no tick mark
        NoLabel = 4,     // no label
        FromTicks = 8,   // made from a tick list; the painter uses the level
        TextFinal = 16,  // the text is given or already formatted
    };

    double value = NoValue;  // what the label is formatted from; NoValue for a text label
    std::string text;
    int32_t flags = 0;
    int32_t level = 0;  // priority when overlapping labels are removed

    struct BoxDeleter {
        void operator()(TextBox* box) const;
    };
    // The label box the last paint left, for the image map; an entry's
    // copy starts without one.
    std::unique_ptr<TextBox, BoxDeleter> box;

    AxisLabelEntry() = default;
    AxisLabelEntry(const AxisLabelEntry& o) : value(o.value), text(o.text), flags(o.flags), level(o.level) {}
    AxisLabelEntry& operator=(const AxisLabelEntry& o) {
        value = o.value;
        text = o.text;
        flags = o.flags;
        level = o.level;
        box.reset();
        return *this;
    }

    bool has(int32_t flag) const { return (flags & flag) != 0; }
};
