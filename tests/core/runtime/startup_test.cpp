/*
 * Checks what the library sets up at load and process attach, and the version and font search path
 * it reports. The attach test derives its expected log line and font folder from the path of the
 * running program. The search path is process-wide state, so the tests that change it set it back
 * to empty at the end.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <climits>
#include <cstdlib>
#include <string>
#include <thread>

#include "core/runtime/core.h"
#include "core/runtime/library_path.h"
#include "core/runtime/startup_steps.h"
#include "core/text/value_formatter.h"

namespace {

TEST(Startup, ProcessAttachLogsThePathAndSetsTheFontFolder) {
    char exe[PATH_MAX];
    ASSERT_NE(realpath("/proc/self/exe", exe), nullptr);
    ulm::clearBootLog();
    ulm::onProcessAttach();
    char log[ulm::kBootLogBufferSize];
    ulm::getBootLog(log);
    // The timestamp takes 19 characters, so the comparison starts at the '>' and does not depend
    // on the clock.
    EXPECT_EQ(std::string(log + 19), std::string("> Plotwright at ") + exe + " started\n");
    std::string dir(exe);
    EXPECT_EQ(ulm::getDefaultFontDir(), dir.substr(0, dir.rfind('/')) + "/fonts");
}

TEST(Startup, SiblingPathSplitsAtTheLastSlash) {
    EXPECT_EQ(ulm::siblingPath("/a/b/libplotwr.so", "fonts"), "/a/b/fonts");
    EXPECT_EQ(ulm::siblingPath("/libplotwr.so", "fonts"), "/fonts");
    EXPECT_EQ(ulm::siblingPath("libplotwr.so", "fonts"), "fonts");
}

TEST(Startup, DateRangeBoundsAreMadeAtLoad) {
    // Both bounds belong to the range; one second beyond either is outside.
    EXPECT_TRUE(ulm::isInDateRange(56770934400.0));
    EXPECT_FALSE(ulm::isInDateRange(56770934399.0));
    EXPECT_TRUE(ulm::isInDateRange(69393715200.0));
    EXPECT_FALSE(ulm::isInDateRange(69393715201.0));
}

TEST(LibraryInfo, VersionMatchesThePackageAndFontSearchPathIsKept) {
    // The library reports the version the package is installed under.
    const int version = ulm::getVersion();
    // The version is packed one byte per part from the top: 0x02030400 would be 2.3.4. The lowest
    // byte is not compared.
    EXPECT_EQ(version >> 24, PLOTWR_VERSION_MAJOR);
    EXPECT_EQ((version >> 16) & 0xff, PLOTWR_VERSION_MINOR);
    EXPECT_EQ((version >> 8) & 0xff, PLOTWR_VERSION_PATCH);
    ulm::setFontSearchPath("/x;%PATH%");
    EXPECT_EQ(ulm::getFontSearchPath(), "/x;%PATH%");
    ulm::setFontSearchPath(nullptr);
    EXPECT_EQ(ulm::getFontSearchPath(), "");
}

// A host may set the path while another thread reads it for its first text:
// the reader sees one whole value or the other, never a string in the middle
// of its reallocation.
TEST(LibraryInfo, FontSearchPathIsSetAndReadFromManyThreads) {
    // The lengths, 2 and 300, differ widely so that switching between them makes a string
    // reallocate or change size, which a torn read would expose.
    const std::string shortPath = "/a", longPath(300, 'p');
    std::atomic<bool> done{false};
    ulm::setFontSearchPath(shortPath.c_str());
    std::thread writer([&] {
        for (int i = 0; i < 20000; ++i) ulm::setFontSearchPath((i % 2 ? longPath : shortPath).c_str());
        done = true;
    });
    int reads = 0, bad = 0;
    // The lower limit guarantees 100 reads even if the writer finishes before this loop gets
    // going.
    while (!done || reads < 100) {
        std::string path = ulm::getFontSearchPath();
        bad += path != shortPath && path != longPath;
        ++reads;
    }
    writer.join();
    EXPECT_EQ(bad, 0) << "of " << reads << " reads";
    ulm::setFontSearchPath(nullptr);
}

}  // namespace
