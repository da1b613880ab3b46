#include "axis/labels/axis_label_prototype.h"

int AxisLabelPrototype::getTruncateWidth() const {
    // The first box of the chain that sets a width limit; the root style's
    // limit means none was asked for.
    for (const TextBoxImpl2* b = this;; b = b->getPrototype()) {
        bool isRoot = b->getPrototype() == b;
        int own = b->ownTruncateWidth();
        if (own != kUnset || isRoot) {
            if (!isRoot && own > 0) return own;
            break;
        }
    }
    int w = getSizeWidth();
    return w > 0 ? w : 0x7fffffff;
}
