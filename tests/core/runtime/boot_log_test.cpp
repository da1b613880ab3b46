/*
 * Exercises the boot log through its clear, put and get calls: line layout, ignored input, cutting
 * at the size limit and writes from several threads. The tests share one log, so they begin by
 * clearing it, directly or through fillTo. They read it back with readLog, and splitLines checks
 * the timestamps and yields the bare texts.
 */
#include "core/runtime/boot_log.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

std::string readLog() {
    // The 16 extra bytes hold a known pattern, so a write past kBootLogBufferSize shows up as a
    // changed byte.
    char buffer[ulm::kBootLogBufferSize + 16];
    memset(buffer, 0x5a, sizeof buffer);
    ulm::getBootLog(buffer);
    // Never past the documented buffer.
    for (size_t i = ulm::kBootLogBufferSize; i < sizeof buffer; ++i) EXPECT_EQ(buffer[i], 0x5a);
    return buffer;
}

// The lines of log, each "yyyy-mm-dd hh:mm:ss> " then its text; false when
// a line lacks that prefix or its newline.
bool splitLines(const std::string& log, std::vector<std::string>& texts) {
    const std::string shape = "0000-00-00 00:00:00> ";
    for (size_t at = 0; at < log.size();) {
        size_t end = log.find('\n', at);
        if (end == std::string::npos || end - at < shape.size()) return false;
        for (size_t i = 0; i < shape.size(); ++i) {
            char c = log[at + i];
            if (shape[i] == '0' ? !isdigit(static_cast<unsigned char>(c)) : c != shape[i]) return false;
        }
        texts.push_back(log.substr(at + shape.size(), end - at - shape.size()));
        at = end + 1;
    }
    return true;
}

// Fills the log to exactly length characters. For 2000 it writes three lines of 500 + 22, which
// makes 1566, then one of 412 + 22. A failed ASSERT leaves only this function; the calling test
// goes on.
void fillTo(int length) {
    ulm::clearBootLog();
    // Each line costs 22 characters more than its text.
    while (static_cast<int>(readLog().size()) < length) {
        int left = length - static_cast<int>(readLog().size()) - 22;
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
    std::vector<std::string> texts;
    EXPECT_TRUE(splitLines(log, texts)) << log;
    EXPECT_EQ(texts, std::vector<std::string>{"abc"});
}

TEST(BootLog, NullAndEmptyTextsAddNothing) {
    ulm::clearBootLog();
    ulm::putBootLog(nullptr);
    ulm::putBootLog("");
    EXPECT_EQ(readLog(), "");
}

TEST(BootLog, CutsLinesThatDoNotFit) {
    // The log tops out at 2038 characters. From 2015, 23 remain: prefix, one character, newline.
    // From 2016, the remaining 22 would hold no text, so nothing is added.
    struct Case { int used; int textLength; int added; };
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
    // A line is 21 + 10 + 1 = 32 characters, and the total of 1280 stays below the limit, so none
    // is cut.
    EXPECT_EQ(log.size(), 40u * 32);
    std::vector<std::string> texts;
    ASSERT_TRUE(splitLines(log, texts)) << log;
    ASSERT_EQ(texts.size(), 40u);
    for (const std::string& text : texts) EXPECT_EQ(text, std::string(10, text[0])) << "interleaved";
}

}  // namespace
