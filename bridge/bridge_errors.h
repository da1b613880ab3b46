// The proxies' four failure texts, written into the caller's 1024-byte error
// buffer. Each returns false, the proxy's result.
#pragma once

namespace ulm {

constexpr int kScriptErrorSize = 1024;

bool reportWrongArgumentCount(char* errorText, int expected, int received);
// which: 0 the object pointer, -1 the return value, else that argument.
// passedHandleType, when not empty, is the type of a live handle of another
// class that was passed: the text then says what was passed.
bool reportConversionError(char* errorText, int which, const char* typeText, const char* passedHandleType = "");

}  // namespace ulm
