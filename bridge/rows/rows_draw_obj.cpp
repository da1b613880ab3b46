// Script rows of DrawObj, the base of every chart decoration.
#include "bridge/method_registry.h"
#include "chart/draw_obj.h"

namespace ulm {

void registerDrawObjRows() {
    addMethod<DrawObj>("DrawObj.setZOrder", &DrawObj::setZOrder);
}

}  // namespace ulm
