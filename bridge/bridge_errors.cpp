/*
 * Formats the failure texts of a script call into the caller's buffer. The buffer must hold
 * kScriptErrorSize bytes: snprintf cuts a longer text, such as one with a long type name, to that
 * size including its terminator.
 */
#include "bridge/bridge_errors.h"

#include <cstdio>

namespace ulm {

bool reportWrongArgumentCount(char* errorText, int expected, int received) {
    std::snprintf(errorText, kScriptErrorSize, "Wrong number of arguments; expecting %d but received %d", expected,
                  received);
    return false;
}

bool reportConversionError(char* errorText, int which, const char* typeText, const char* passedHandleType) {
    // Null and empty both mean there is no other class to name; the last two inserts are then
    // empty and the text ends after typeText.
    bool wrongClass = passedHandleType && *passedHandleType;
    if (which == 0)
        std::snprintf(errorText, kScriptErrorSize, "Error converting object pointer to type %s%s%s", typeText,
                      wrongClass ? ": the object handle (the first argument after the method name) is a " : "",
                      wrongClass ? passedHandleType : "");
    else if (which == -1)
        std::snprintf(errorText, kScriptErrorSize, "Error converting return value to type %s", typeText);
    else
        std::snprintf(errorText, kScriptErrorSize, "Error converting argument %d to type %s%s%s", which, typeText,
                      wrongClass ? ": the handle passed is a " : "", wrongClass ? passedHandleType : "");
    return false;
}

}  // namespace ulm
