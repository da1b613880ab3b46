#include "graphics/svg/svg_id.h"

#include "core/runtime/process_lock.h"
#include "core/runtime/startup_steps.h"

namespace ulm {

namespace {
ProcessLock* svgIdLock = nullptr;
int64_t svgIdCounter = 0;
}  // namespace

void makeSvgIdLock() {
    svgIdLock = new ProcessLock;
    svgIdCounter = 0;
}

void destroySvgIdLock() {
    delete svgIdLock;
    svgIdLock = nullptr;
}

int64_t nextSvgId() {
    // Static objects of other libraries may draw before the load step runs.
    static ProcessLock early;
    ScopedLock hold(svgIdLock ? svgIdLock : &early);
    return svgIdCounter++;
}

}  // namespace ulm
