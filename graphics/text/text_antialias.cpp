/*
 * Turns an environment setting into a mode word, and a mode word into the render kind for glyphs.
 * The parsed default is cached in one atomic, so later requests read it without the lock until a
 * reset empties it. A mode word that asks for the default goes through that cache.
 */
#include "graphics/text/text_antialias.h"

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <strings.h>

#include "core/runtime/core.h"
#include "core/text/number_text.h"
#include "graphics/effect_codes.h"

namespace ulm {

namespace {

// Holds -1 until the setting is parsed, and again after a reset.
std::atomic<int32_t> defaultTextAntiAlias{-1};

std::string trimBlanks(std::string s) {
    size_t b = s.find_first_not_of(" \t");
    if (b == std::string::npos) return {};
    size_t e = s.find_last_not_of(" \t");
    return s.substr(b, e - b + 1);
}

}  // namespace

int32_t parseTextAntiAliasSetting(const char* setting) {
    std::string text = trimBlanks(setting ? setting : "");
    std::string word = text;
    double gamma = 0;
    size_t comma = text.find(',');
    if (comma != std::string::npos) {
        gamma = parseDouble(text.c_str() + comma + 1);
        word = text.substr(0, comma);
        // Cuts blanks before the comma, so "cleartypecolor , 1.8" still matches its name.
        word.erase(word.find_last_not_of(" \t") + 1);
    }
    struct Word {
        const char* name;
        int32_t mode;
    };
    static const Word kWords[] = {{"noantialias", kTextNoAntiAlias},     {"antialias", kTextAntiAlias},
                                  {"autoantialias", kTextAutoAntiAlias}, {"compatantialias", kTextAutoAntiAlias},
                                  {"cleartype", kTextClearType}};
    for (const Word& w : kWords)
        if (strcasecmp(word.c_str(), w.name) == 0) return w.mode;
    if (strcasecmp(word.c_str(), "cleartypemono") == 0) return ClearTypeMono(gamma);
    if (strcasecmp(word.c_str(), "cleartypecolor") == 0) return ClearTypeColor(gamma);
    return kTextClearTypeColor;
}

int32_t getDefaultTextAntiAlias() {
    int32_t value = defaultTextAntiAlias.load(std::memory_order_acquire);
    if (value != -1) return value;
    const char* setting = getenv(kTextAntiAliasVariable);
    ScopedLock hold(bootLogLock());
    // Another thread may have stored the value while this one waited for the lock.
    value = defaultTextAntiAlias.load(std::memory_order_acquire);
    if (value == -1) {
        value = parseTextAntiAliasSetting(setting);
        defaultTextAntiAlias.store(value, std::memory_order_release);
    }
    return value;
}

void resetDefaultTextAntiAlias() { defaultTextAntiAlias.store(-1); }

int32_t renderKindForMode(int32_t modeWord) {
    // Mode 6 becomes 2 without looking up the default, while 2 itself is replaced by the default.
    int32_t m = modeWord == kTextAutoBySize      ? kTextAutoAntiAlias
                : modeWord == kTextAutoAntiAlias ? getDefaultTextAntiAlias()
                                                 : modeWord;
    // The mask drops the gamma bits; plain ClearType (3) then ends as mono (4).
    int32_t kind = m & 63;
    return kind == kTextClearType ? kTextClearTypeMono : kind;
}

}  // namespace ulm
