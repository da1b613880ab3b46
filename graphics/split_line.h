// The split of a two-colour zone, made by the XY chart and owned by the zone
// brush that paints it.
#pragma once

namespace ulm {

class SplitLine {
public:
    virtual ~SplitLine() = default;
    // Deletes the split line; the zone brush calls it instead of delete so
    // that the maker frees what it allocated.
    virtual void destroy() = 0;
    // True when a pixel's y is compared with the split, false for its x.
    virtual bool isVertical() = 0;
    // False makes the brush swap its two colours.
    virtual bool isFirstColorHigh() = 0;
    // The split's pixel coordinate.
    virtual double getPosition() = 0;
};

}  // namespace ulm
