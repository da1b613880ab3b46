// Every test writes its files into a folder of its own: made on first use
// with a unique name under the system temporary folder, removed with its
// contents when the test ends.
#pragma once

#include <string>

namespace testsupport {

// The running test's folder.
const std::string& testFolder();
// name inside the running test's folder.
std::string testPath(const std::string& name);

}  // namespace testsupport
