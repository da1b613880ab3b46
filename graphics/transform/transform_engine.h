// The inverse pixel map behind the canvas's geometric transforms: for each
// output pixel, the point of the old picture to sample and the local scale
// of that sampling. Maps are private to the canvas and built on the stack
// for one call (graphics/transform/image_transforms.cpp).
#pragma once

namespace ulm {

class XYTransform {
public:
    virtual ~XYTransform() = default;
    // Called row by row, left to right. A source coordinate below 0 (or
    // NaN) means the pixel has no source and takes the background.
    virtual void map(int x, int y, double& sx, double& sy, double& kx, double& ky) = 0;
};

}  // namespace ulm
