/*
 * Announces each LiveObject's death: references watching it turn null first, then the process-wide
 * listener, if one is set, is called.
 */
#include "core/runtime/live_object.h"

#include <atomic>

#include "core/runtime/live_ref.h"

namespace ulm {

namespace {
std::atomic<DeathListener> deathListener{nullptr};
}

DeathListener LiveObject::setDeathListener(DeathListener listener) {
    return deathListener.exchange(listener);
}

LiveObject::~LiveObject() {
    notifyLiveRefs(this);
    if (DeathListener listener = deathListener.load()) listener(this);
}

}  // namespace ulm
