#include "core/runtime/library_path.h"

#include <dlfcn.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace ulm {

namespace {
// Any symbol of this library will do: dladdr finds the object that holds it.
void anchor() {}
}  // namespace

bool queryLibraryPath(std::string& path, int& errorCode) {
    errno = 0;
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&anchor), &info) == 0 || info.dli_fname == nullptr ||
        info.dli_fname[0] == '\0') {
        errorCode = errno;
        path.clear();
        return false;
    }
    // dli_fname is the name the loader was given; make it absolute.
    char* resolved = realpath(info.dli_fname, nullptr);
    if (resolved == nullptr) {
        path = info.dli_fname;
    } else {
        path = resolved;
        free(resolved);
    }
    errorCode = 0;
    return true;
}

std::string siblingPath(const std::string& filePath, const char* name) {
    size_t slash = filePath.find_last_of('/');
    if (slash == std::string::npos) return name;
    return filePath.substr(0, slash + 1) + name;
}

}  // namespace ulm
