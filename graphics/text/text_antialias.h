// The text antialias mode word and the render kind it selects, and the
// process default mode taken from the environment.
#pragma once

#include <cstdint>

namespace ulm {

// Mode words (low 6 bits); bits 6 to 15 hold gamma x 100 for ClearType.
enum : int32_t {
    kTextNoAntiAlias = 0,
    kTextAntiAlias = 1,
    kTextAutoAntiAlias = 2,  // the process default
    kTextClearType = 3,
    kTextClearTypeMono = 4,
    kTextClearTypeColor = 5,
    kTextAutoBySize = 6,
};

// The environment variable that sets the process default, read once:
// "noantialias", "antialias", "autoantialias", "cleartype",
// "cleartypemono" or "cleartypecolor", optionally followed by a comma and
// a gamma ("cleartypecolor, 1.8").
constexpr const char* kTextAntiAliasVariable = "PLOTWR_TEXT_ANTIALIAS";

// The mode word a setting text stands for; an unknown word gives ClearType
// colour with the default gamma.
int32_t parseTextAntiAliasSetting(const char* setting);

// The process default mode word, computed on first use under bootLogLock().
// Never call it while holding fontLock().
int32_t getDefaultTextAntiAlias();
// Forgets the computed default so tests can read the variable again.
void resetDefaultTextAntiAlias();

// The glyph render kind a canvas with this mode word asks for.
int32_t renderKindForMode(int32_t modeWord);

}  // namespace ulm
