/*
 * Checks ostrstream, a growing memory buffer for output, and completeText, which hands out its
 * content as a C string. Writes go through reserve, which enlarges the buffer or refuses; a write
 * lost that way marks the text incomplete until rewind. LimitedStream overrides reserve to provoke
 * such refusals without using up real memory.
 */
#include "core/io/ostream.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Goes by length rather than a terminating NUL, which the stream does not promise after a plain
// write.
std::string content(const ulm::ostrstream& s) { return std::string(s.data(), s.length()); }

TEST(Ostrstream, NewStreamHasNoBufferAndFirstPutAllocates8000) {
    ulm::ostrstream s;
    EXPECT_EQ(s.data(), nullptr);
    EXPECT_EQ(s.capacity(), 0);
    s.put('a');
    EXPECT_EQ(s.capacity(), 8000);
    EXPECT_EQ(content(s), "a");
}

TEST(Ostrstream, GrowthDoublesOrTakesWhatIsNeeded) {
    struct Case { const char* name; int32_t capacity; int32_t used; int32_t write; int32_t grown; };
    // Capacity doubles unless that is too little: 7990 + 30 exceeds 8000 and gives 16000, while
    // 100 + 500 exceeds even 200 and gives exactly 600.
    const Case cases[] = {
        {"doubles", 8000, 7990, 30, 16000},
        {"doubling too small", 100, 100, 500, 600},
        {"fits", 8000, 10, 100, 8000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ulm::ostrstream s(c.capacity);
        ASSERT_EQ(s.capacity(), c.capacity);
        std::string used(c.used, 'u'), more(c.write, 'm');
        s.write(used.data(), c.used);
        s.write(more.data(), c.write);
        EXPECT_EQ(s.capacity(), c.grown);
        EXPECT_EQ(content(s), used + more);
    }
}

TEST(Ostrstream, RefusesNegativeLengthsAndNullTexts) {
    ulm::ostrstream s;
    s.writeString("ab");
    s.write("xyz", -3);
    EXPECT_FALSE(s.reserve(-1));
    // A null text is skipped, yet the same stream comes back so that chained calls go on working.
    EXPECT_EQ(&s.writeString(nullptr), &s);
    EXPECT_EQ(content(s), "ab");
}

TEST(Ostrstream, FailedGrowthDropsTheWriteAndKeepsTheContent) {
    ulm::ostrstream s;
    s.writeString("keep");
    // Larger than any 32-bit content can hold.
    EXPECT_FALSE(s.reserve(INT32_MAX));
    // A refused reserve leaves the old buffer usable, so a small write still succeeds afterwards.
    s.put('!');
    EXPECT_EQ(content(s), "keep!");
}

// A stream whose growth stops at a limit, as memory or the 2 GB bound would.
class LimitedStream : public ulm::ostrstream {
public:
    explicit LimitedStream(int32_t limit) : ulm::ostrstream(limit), limit_(limit) {}
    // The sum is taken in 64 bits so that a large n cannot overflow and slip under the limit.
    bool reserve(int32_t n) override { return length() + int64_t(n) <= limit_ && ulm::ostrstream::reserve(n); }

private:
    int32_t limit_;
};

TEST(Ostrstream, ATextThatLostAWriteIsNeverHandedOut) {
    struct Case { const char* name; void (*write)(ulm::ostrstream&); };
    const Case cases[] = {
        {"write", [](ulm::ostrstream& s) { s.write("0123456789", 10); }},
        {"writeString", [](ulm::ostrstream& s) { s.writeString("0123456789"); }},
        {"put", [](ulm::ostrstream& s) {
             // After the three characters of "<a>", five of these fit into the limit of 8 and the
             // sixth is lost.
             for (int i = 0; i < 10; ++i) s.put('p');
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LimitedStream s(8);
        s.writeString("<a>");
        c.write(s);
        EXPECT_FALSE(s.complete());
        EXPECT_EQ(ulm::completeText(s), nullptr);
        // Rewound, the stream serves whole texts again.
        s.rewind();
        s.writeString("<b>");
        EXPECT_TRUE(s.complete());
        ASSERT_NE(ulm::completeText(s), nullptr);
        EXPECT_STREQ(ulm::completeText(s), "<b>");
    }
    // A stream that was never written gives an empty string, which keeps null reserved for lost
    // output.
    ulm::ostrstream empty;
    EXPECT_STREQ(ulm::completeText(empty), "");
}

TEST(Ostrstream, NullTerminateDoesNotCountTheNul) {
    ulm::ostrstream s;
    s.writeString("text");
    ASSERT_TRUE(s.nullTerminate());
    EXPECT_EQ(s.length(), 4);
    EXPECT_STREQ(s.data(), "text");
    // The next write starts at the uncounted NUL and replaces it.
    s.writeString("s");
    EXPECT_EQ(content(s), "texts");
}

TEST(Ostrstream, RewindAndTakeBuffer) {
    ulm::ostrstream s;
    s.writeString("first");
    s.rewind();
    // Shorter than the first text, so leftovers of "first" would show if rewind did not reset the
    // length.
    s.writeString("2nd");
    int32_t length = 0;
    char* buffer = s.takeBuffer(&length);
    EXPECT_EQ(std::string(buffer, length), "2nd");
    // takeBuffer passes ownership to the caller, who releases the memory with free; the stream
    // starts over without a buffer.
    free(buffer);
    EXPECT_EQ(s.data(), nullptr);
    EXPECT_EQ(s.capacity(), 0);
    s.writeString("again");
    EXPECT_EQ(content(s), "again");
}

}  // namespace
