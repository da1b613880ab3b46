// Liveness of objects handed to hosts. Every public interface class derives
// from LiveObject, so any object's death (including a child dying with its
// owner) is announced to whoever keeps handles to objects, such as the script
// bridge's registry of handed-out handles.
#pragma once

namespace ulm {

class LiveObject;
using DeathListener = void (*)(const LiveObject* dying);

class LiveObject {
public:
    // Process-wide; the last listener set wins. Pass null to stop listening.
    // Returns the listener that was set before.
    static DeathListener setDeathListener(DeathListener listener);

    LiveObject(const LiveObject&) = delete;
    LiveObject& operator=(const LiveObject&) = delete;

protected:
    LiveObject() = default;
    virtual ~LiveObject();
};

}  // namespace ulm
