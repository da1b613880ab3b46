// Where this library's own file lies, and the folders derived from it.
#pragma once

#include <string>

namespace ulm {

// The full path of the shared object that holds this code, or empty with
// errorCode set (errno, or 0 when the loader gave no reason).
bool queryLibraryPath(std::string& path, int& errorCode);

// The folder of a file path plus a file name: "/a/b/lib.so" and "fonts" give
// "/a/b/fonts"; a file in the root gives "/fonts"; a bare name gives the name.
std::string siblingPath(const std::string& filePath, const char* name);

}  // namespace ulm
