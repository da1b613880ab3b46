/*
 * Keeps one temporary folder per running test, created by the first call that asks for it. A
 * listener registered during static initialization deletes it when the test ends and empties the
 * shared path, so the next test gets a new one.
 */
#include "tests/support/test_folder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <mutex>

namespace testsupport {
namespace {

std::mutex folderLock;
std::string current;

class FolderRemover : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override {
        std::lock_guard<std::mutex> hold(folderLock);
        if (current.empty()) return;
        std::error_code ignored;
        // The error code overload keeps a failed removal from throwing out of the listener.
        std::filesystem::remove_all(current, ignored);
        current.clear();
    }
};

// Registered before main runs, so every test of the program is covered.
const bool registered = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new FolderRemover);
    return true;
}();

}  // namespace

const std::string& testFolder() {
    std::lock_guard<std::mutex> hold(folderLock);
    if (current.empty()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "plotwr-test-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so pattern then holds the real path.
        if (mkdtemp(pattern.data()) == nullptr) {
            ADD_FAILURE() << "cannot make a folder like " << pattern;
            std::abort();
        }
        current = pattern;
    }
    return current;
}

std::string testPath(const std::string& name) { return testFolder() + "/" + name; }

}  // namespace testsupport
