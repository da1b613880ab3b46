/*
 * Checks the format, capacity and thread safety of the boot log, a text shared by the whole
 * process. Because of that sharing, tests first empty it with clearBootLog, directly or through
 * fillTo, then append with putBootLog and inspect a copy obtained through readLog.
 */
#include "core/boot_log.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <thread>
#include <vector>

namespace {

std::string readLog() {
    char buffer[ulm::kBootLogBufferSize + 16];
    // The fill byte makes a write into the 16 extra bytes visible.
    memset(buffer, 0x5a, sizeof buffer);
    ulm::getBootLog(buffer);
    // Never past the documented buffer.
    for (size_t i = ulm::kBootLogBufferSize; i < sizeof buffer; ++i) EXPECT_EQ(buffer[i], 0x5a);
    return buffer;
}

// The 22 extra characters are 19 of timestamp, "> " and the newline. Reaching 2000 takes three
// lines of 522, then one with 2000 - 1566 - 22 = 412 characters of text.
void fillTo(int length) {
    ulm::clearBootLog();
    // Each line costs 22 characters more than its text.
    while (static_cast<int>(readLog().size()) < length) {
        int left = length - static_cast<int>(readLog().size()) - 22;
        // An empty text adds nothing, so without this check the loop could run forever.
        ASSERT_GE(left, 1);
        ulm::putBootLog(std::string(std::min(left, 500), 'x').c_str());
    }
    ASSERT_EQ(static_cast<int>(readLog().size()), length);
}

TEST(BootLog, LineHasTimestampPrefixTextAndNewline) {
    ulm::clearBootLog();
    ulm::putBootLog("abc");
    std::string log = readLog();
    EXPECT_EQ(log.size(), 25u);
    EXPECT_TRUE(std::regex_match(log, std::regex(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d> abc\n)"))) << log;
}

TEST(BootLog, NullAndEmptyTextsAddNothing) {
    ulm::clearBootLog();
    ulm::putBootLog(nullptr);
    ulm::putBootLog("");
    EXPECT_EQ(readLog(), "");
}

TEST(BootLog, CutsLinesThatDoNotFit) {
    struct Case { int used; int textLength; int added; };
    // The log holds at most 2038 characters. From 2015 there is room for 21 + 1 + 1; from 2016
    // only prefix and newline would fit, so the whole line is dropped.
    const Case cases[] = {
        {2000, 100, 21 + 16 + 1},  // cut to 16 characters
        {2015, 5, 21 + 1 + 1},     // one character still fits
        {2016, 5, 0},              // full: not even a prefix
        {2030, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.used);
        fillTo(c.used);
        ulm::putBootLog(std::string(c.textLength, 'y').c_str());
        std::string log = readLog();
        EXPECT_EQ(static_cast<int>(log.size()), c.used + c.added);
        EXPECT_LE(log.size(), 2038u);
    }
}

TEST(BootLog, LinesFromManyThreadsNeverInterleave) {
    ulm::clearBootLog();
    std::vector<std::thread> threads;
    for (char c = 'a'; c < 'a' + 8; ++c)
        threads.emplace_back([c] {
            for (int i = 0; i < 5; ++i) ulm::putBootLog(std::string(10, c).c_str());
        });
    for (auto& t : threads) t.join();
    std::string log = readLog();
    // Eight threads write five lines of 22 + 10 characters, 1280 in total, so none is cut for lack
    // of room.
    EXPECT_EQ(log.size(), 40u * 32);
    // The back-reference demands ten equal letters per line, which text mixed from two threads
    // would break.
    EXPECT_TRUE(std::regex_match(log, std::regex(R"((\d{4}-\d\d-\d\d \d\d:\d\d:\d\d> ([a-h])\2{9}\n)+)")));
}

}  // namespace
