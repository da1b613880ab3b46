/*
 * Keeps timestamped lines in one fixed static buffer, which is appended to, copied out and emptied
 * under the same lock. bootLogLength is the offset of the closing NUL, where the next line starts.
 * Text that does not fit is cut or dropped; older lines are not pushed out to make room.
 */
#include "core/runtime/boot_log.h"

#include <cstdio>
#include <cstring>
#include <ctime>

#include "core/runtime/process_lock.h"
#include "core/runtime/startup_steps.h"

namespace ulm {

namespace {
constexpr int kPrefixLength = 21;    // "YYYY-MM-DD hh:mm:ss> "
constexpr int kLineReserve = 32;     // prefix, newline and NUL, with room to spare
constexpr int kCutLimit = kBootLogBufferSize - kLineReserve;

char bootLogText[kBootLogBufferSize];
int bootLogLength = 0;
ProcessLock* bootLogLockObject = nullptr;
}  // namespace

// Dereferences the pointer unchecked, so it may be called only between makeBootLogLock() and
// destroyBootLogLock().
ProcessLock& bootLogLock() { return *bootLogLockObject; }

void makeBootLogLock() { bootLogLockObject = new ProcessLock; }
void destroyBootLogLock() {
    delete bootLogLockObject;
    bootLogLockObject = nullptr;
}

void putBootLog(const char* text) {
    if (text == nullptr) return;
    ScopedLock hold(bootLogLock());
    long n = static_cast<long>(strlen(text));
    // With 2000 bytes used, a 100-byte text is cut to 2016 - 2000 = 16 bytes; once 2016 bytes are
    // used, n is no longer positive and the line is dropped.
    if (bootLogLength + n + kLineReserve > kBootLogBufferSize) n = kCutLimit - bootLogLength;
    if (n <= 0) return;

    time_t now = time(nullptr);
    struct tm local {};
    localtime_r(&now, &local);
    char prefix[64];
    snprintf(prefix, sizeof prefix, "%04d-%02d-%02d %02d:%02d:%02d> ", local.tm_year + 1900,
             local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    // Years beyond 9999 would widen the prefix; the reserve still holds it,
    // but never let it past the buffer.
    int prefixLength = static_cast<int>(strnlen(prefix, kLineReserve - 2));
    if (prefixLength != kPrefixLength && bootLogLength + prefixLength + n + 2 > kBootLogBufferSize)
        return;

    char* at = bootLogText + bootLogLength;
    memcpy(at, prefix, prefixLength);
    memcpy(at + prefixLength, text, n);
    at[prefixLength + n] = '\n';
    bootLogLength += prefixLength + static_cast<int>(n) + 1;
    bootLogText[bootLogLength] = '\0';
}

void clearBootLog() {
    ScopedLock hold(bootLogLock());
    bootLogLength = 0;
    bootLogText[0] = '\0';
}

void getBootLog(char* buffer) {
    if (buffer == nullptr) return;
    ScopedLock hold(bootLogLock());
    bootLogText[bootLogLength] = '\0';
    // The extra byte carries the NUL, so an empty log still gives a valid empty string.
    memcpy(buffer, bootLogText, bootLogLength + 1);
}

}  // namespace ulm
