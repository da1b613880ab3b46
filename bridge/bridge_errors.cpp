#include "bridge/bridge_errors.h"

#include <cstdio>

namespace ulm {

bool reportWrongArgumentCount(char* errorText, int expected, int received) {
    std::snprintf(errorText, kScriptErrorSize, "Wrong number of arguments; expecting %d but received %d", expected,
                  received);
    return false;
}

bool reportConversionError(char* errorText, int which, const char* typeText) {
    if (which == 0)
        std::snprintf(errorText, kScriptErrorSize, "Error converting object pointer to type %s", typeText);
    else if (which == -1)
        std::snprintf(errorText, kScriptErrorSize, "Error converting return value to type %s", typeText);
    else
        std::snprintf(errorText, kScriptErrorSize, "Error converting argument %d to type %s", which, typeText);
    return false;
}

}  // namespace ulm
