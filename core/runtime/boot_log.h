// The boot log: a small in-memory text of timestamped lines.
#pragma once

namespace ulm {

constexpr int kBootLogBufferSize = 2048;

// Appends one line "YYYY-MM-DD hh:mm:ss> text\n" in local time. A null or
// empty text adds nothing; a text that does not fit is cut.
void putBootLog(const char* text);

// Copies the whole log with its NUL into buffer, which holds kBootLogBufferSize bytes.
void getBootLog(char* buffer);

// Empties the log (tests start from a known state with it).
void clearBootLog();

class ProcessLock;
// Also guards the once-computed process default for text antialiasing.
ProcessLock& bootLogLock();

}  // namespace ulm
