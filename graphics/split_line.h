// The line that splits a zone colour into its two colours. Implemented by the
// XY chart's zone code; the zone brush that receives it owns it and calls
// destroy() when it dies.
#pragma once

namespace ulm {

class SplitLine {
public:
    virtual ~SplitLine() = default;
    virtual void destroy() = 0;
    // True: the pixel's y is compared with the split; false: its x.
    virtual bool isVertical() = 0;
    // False: the brush swaps its two colours.
    virtual bool firstColorOnHighSide() = 0;
    // The split's pixel coordinate.
    virtual double getPosition() = 0;
};

}  // namespace ulm
