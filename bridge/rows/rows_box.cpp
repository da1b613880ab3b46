// Script rows of Box, the rectangular decoration text boxes build on.
#include "bridge/method_registry.h"
#include "chart/box.h"

namespace ulm {

void registerBoxRows() {
    addMethod<Box>("Box.setPos", &Box::setPos);
    addMethod<Box>("Box.setSize", &Box::setSize);
    addMethod<Box>("Box.setBackground", &Box::setBackground);
    addMethod<Box>("Box.getWidth", &Box::getWidth);
    addMethod<Box>("Box.getHeight", &Box::getHeight);
    addMethod<Box>("Box.getImageCoor", &Box::getImageCoor);
    addMethod<Box>("Box.setRoundedCorners", &Box::setRoundedCorners);
    addMethod<Box>("Box.getLeftX", &Box::getLeftX);
    addMethod<Box>("Box.getTopY", &Box::getTopY);
}

}  // namespace ulm
