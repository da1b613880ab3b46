// Opening files named by callers for reading: only regular files, so a
// device (/dev/zero), a FIFO or a folder is refused before anything is read.
#pragma once

#include <cstdio>

namespace ulm {

// The file opened for binary reading, or null when it cannot be opened or is
// not a regular file. Never blocks on a FIFO.
std::FILE* openRegularFile(const char* path);

// Whether path names a regular file (after following links).
bool isRegularFile(const char* path);

}  // namespace ulm
