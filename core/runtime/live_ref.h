// A borrowed pointer to a LiveObject that turns null when the object dies,
// for objects that read something another owner may destroy first (an
// inter-line fill reading the lines of other layers or charts). Watching
// costs a lock only while some reference is alive.
#pragma once

#include "core/runtime/live_object.h"

namespace ulm {

class LiveRefBase {
public:
    LiveRefBase(const LiveRefBase&) = delete;
    LiveRefBase& operator=(const LiveRefBase&) = delete;

protected:
    explicit LiveRefBase(const LiveObject* object);
    ~LiveRefBase();
    // Null once the object has died.
    const LiveObject* watched() const;

private:
    friend void notifyLiveRefs(const LiveObject* dying);
    const LiveObject* object_;
};

template <class T>
class LiveRef : public LiveRefBase {
public:
    explicit LiveRef(T* object) : LiveRefBase(object), typed_(object) {}
    T* get() const { return watched() ? typed_ : nullptr; }

private:
    T* typed_;
};

// Run by every dying LiveObject.
void notifyLiveRefs(const LiveObject* dying);

}  // namespace ulm
