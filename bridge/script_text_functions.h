// The two free functions whose script forms return a text built for the
// call, where their C forms fill a caller's buffer.
#pragma once

#include <string>

namespace ulm {

// The boot log without its final line feed.
std::string getBootLogString();
// The font test's report without its final line feed (and without the
// success flag).
std::string testFontString(const char* font, int faceIndex, double height, double width, double angle);

}  // namespace ulm
