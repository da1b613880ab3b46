/*
 * Lets functions that write into a caller's buffer return a std::string instead, by way of a
 * zero-filled temporary buffer.
 */
#include "bridge/script_text_functions.h"

#include <vector>

#include "core/runtime/boot_log.h"
#include "plotwr.h"

namespace ulm {

namespace {

std::string withoutFinalLineFeed(const char* text) {
    std::string s = text;
    // Only one line feed goes: "a\n\n" becomes "a\n", and an empty text stays empty.
    if (!s.empty() && s.back() == '\n') s.pop_back();
    return s;
}

}  // namespace

std::string getBootLogString() {
    // Twice what the log can hold.
    std::vector<char> buffer(2 * kBootLogBufferSize, 0);
    getBootLog(buffer.data());
    return withoutFinalLineFeed(buffer.data());
}

std::string testFontString(const char* font, int faceIndex, double height, double width, double angle) {
    std::vector<char> buffer(2048, 0);
    ZOzava_testFont(font, faceIndex, height, width, angle, buffer.data());
    return withoutFinalLineFeed(buffer.data());
}

}  // namespace ulm
