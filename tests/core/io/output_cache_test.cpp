/*
 * Checks OutputCache, which keeps finished output under a name with a reference count and an
 * expiry time. Storing gives an entry one reference, get adds one, and deRef removes one and may
 * move the expiry later. Entries are purged during a later store, once they have no references and
 * their expiry has passed, so the tests advance a fake clock and then store something to trigger
 * the purge. The last test covers the process-wide cache through stream output and the C
 * functions.
 */
#include "core/io/output_cache.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "core/io/ostream.h"
#include "plotwr.h"

namespace {

// A clock the tests move by hand.
int64_t fakeNow = 1000;
int64_t fakeClock() { return fakeNow; }

// The memory comes from malloc because the cache takes ownership of stored bytes. After a refused
// store the caller still owns them and has to free them.
MemBlock bytesOf(const std::string& text) {
    char* data = static_cast<char*>(malloc(text.size()));
    memcpy(data, text.data(), text.size());
    return MemBlock(data, static_cast<int32_t>(text.size()));
}

// Reads exactly len bytes, since stored blocks carry no terminating NUL.
std::string textOf(MemBlock block) { return std::string(block.data, block.len); }

// Fields of one listCache record: name, address, length, expiry, references.
std::vector<std::string> fields(const std::string& record) {
    // Splits at bars only, so it suits a single record: with several, the last field would run on
    // past the comma into the next name.
    std::vector<std::string> out;
    size_t start = 0;
    for (size_t bar; (bar = record.find('|', start)) != std::string::npos; start = bar + 1)
        out.push_back(record.substr(start, bar - start));
    out.push_back(record.substr(start));
    return out;
}

class OutputCacheTest : public ::testing::Test {
protected:
    // The clock is a global shared by the tests, so each one has to start it afresh.
    void SetUp() override { fakeNow = 1000; }
    ulm::OutputCache cache{fakeClock};
};

TEST_F(OutputCacheTest, StoredEntryStartsWithOneReferenceAndNoExpiry) {
    MemBlock bytes = bytesOf("png bytes");
    ASSERT_TRUE(cache.store("chart", bytes));
    std::vector<std::string> record = fields(cache.list());
    ASSERT_EQ(record.size(), 5u);
    EXPECT_EQ(record[0], "chart");
    EXPECT_EQ(record[2], "9");
    EXPECT_EQ(record[3], "0");
    EXPECT_EQ(record[4], "1");

    MemBlock got = cache.get("chart");
    EXPECT_EQ(got.data, bytes.data);  // the stored bytes, not a copy
    EXPECT_EQ(textOf(got), "png bytes");
    // The get above took a second reference.
    EXPECT_EQ(fields(cache.list())[4], "2");
}

TEST_F(OutputCacheTest, RefusesWhatItCannotStore) {
    struct Case { const char* name; const char* label; bool emptyBlock; };
    const Case cases[] = {{nullptr, "null name", false}, {"", "empty name", false}, {"x", "no bytes", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        MemBlock bytes = c.emptyBlock ? MemBlock() : bytesOf("abc");
        EXPECT_FALSE(cache.store(c.name, bytes));
        // For the empty block this is free on a null pointer, which does nothing.
        free(const_cast<char*>(bytes.data));  // refused bytes stay the caller's
    }
    EXPECT_EQ(cache.size(), 0);
}

TEST_F(OutputCacheTest, DuplicateNameKeepsTheOldEntry) {
    ASSERT_TRUE(cache.store("a", bytesOf("old")));
    MemBlock fresh = bytesOf("new");
    EXPECT_FALSE(cache.store("a", fresh));
    // The refused block has not changed hands, so it is released here.
    free(const_cast<char*>(fresh.data));
    EXPECT_EQ(textOf(cache.get("a")), "old");
}

// The clock stands at 1001000 when the entry is released for 60 seconds, so it expires at 1001060.
// The store at exactly that time keeps it, and the one at 1001061 removes it.
TEST_F(OutputCacheTest, EntrySurvivesStoresUntilReleasedAndExpired) {
    ASSERT_TRUE(cache.store("kept", bytesOf("k")));
    fakeNow += 1000000;
    ASSERT_TRUE(cache.store("other1", bytesOf("o")));
    EXPECT_TRUE(cache.contains("kept"));  // still referenced

    cache.deRef("kept", 60);  // refCount 0, kept until now + 60
    cache.deRef("kept", 10);  // a shorter release does not shorten that
    fakeNow += 60;
    ASSERT_TRUE(cache.store("other2", bytesOf("o")));
    EXPECT_TRUE(cache.contains("kept"));  // expiry not yet passed

    fakeNow += 1;
    ASSERT_TRUE(cache.store("other3", bytesOf("o")));
    EXPECT_FALSE(cache.contains("kept"));
    // The others are still referenced.
    EXPECT_EQ(cache.size(), 3);
}

// The entry is unreferenced and past its expiry here, yet stays readable because no store has run
// since.
TEST_F(OutputCacheTest, ReadingDoesNotPurge) {
    ASSERT_TRUE(cache.store("a", bytesOf("a")));
    cache.deRef("a", 0);
    fakeNow += 5;
    EXPECT_EQ(textOf(cache.get("a")), "a");
    EXPECT_TRUE(cache.contains("a"));
}

TEST_F(OutputCacheTest, UnknownAndNullNamesChangeNothing) {
    ASSERT_TRUE(cache.store("a", bytesOf("a")));
    std::string before = cache.list();
    MemBlock none = cache.get("b");
    EXPECT_EQ(none.data, nullptr);
    EXPECT_EQ(none.len, 0);
    EXPECT_EQ(cache.get(nullptr).data, nullptr);
    cache.deRef("b", 100);
    cache.deRef(nullptr, 100);
    // Comparing the whole listing shows that neither counts nor expiry times moved.
    EXPECT_EQ(cache.list(), before);
}

// The count is not clamped at zero, so surplus releases remain visible in the listing.
TEST_F(OutputCacheTest, UnmatchedReleaseGoesBelowZero) {
    ASSERT_TRUE(cache.store("a", bytesOf("a")));
    cache.deRef("a", 0);
    cache.deRef("a", 0);
    EXPECT_EQ(fields(cache.list())[4], "-1");
}

TEST_F(OutputCacheTest, ExpiryDoesNotWrapPast2038OrLargeSeconds) {
    struct Case { const char* label; int64_t now; int32_t seconds; int64_t expiry; };
    // Expiry is now + seconds in 64 bits, held at the maximum when the sum would overflow:
    // INT64_MAX - 5 + 60 becomes INT64_MAX rather than a negative time that would expire at once.
    const Case cases[] = {
        {"after 2038", 4102444800, 60, 4102444860},  // 2100-01-01
        {"largest seconds", 2000000000, INT32_MAX, 2000000000LL + INT32_MAX},
        {"clock at its end", INT64_MAX - 5, 60, INT64_MAX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ulm::OutputCache own(fakeClock);
        fakeNow = c.now;
        ASSERT_TRUE(own.store("a", bytesOf("a")));
        own.deRef("a", c.seconds);
        EXPECT_EQ(fields(own.list())[3], std::to_string(c.expiry));
        // Not yet expired a second later.
        fakeNow = c.now + 1;
        // The second store gives the cache its chance to purge "a".
        ASSERT_TRUE(own.store("b", bytesOf("b")));
        EXPECT_TRUE(own.contains("a"));
    }
}

TEST_F(OutputCacheTest, ListJoinsRecordsInNameOrder) {
    EXPECT_STREQ(cache.list(), "");
    // The blocks are kept in variables because the expected record contains the address of the
    // stored bytes.
    MemBlock b = bytesOf("bb");
    MemBlock a = bytesOf("a");
    // Stored in reverse, so the result shows sorting by name and not the order of insertion.
    ASSERT_TRUE(cache.store("b", b));
    ASSERT_TRUE(cache.store("a", a));
    std::string text = cache.list();
    size_t comma = text.find(',');
    ASSERT_NE(comma, std::string::npos);
    EXPECT_EQ(text.find(',', comma + 1), std::string::npos);
    char address[32];
    snprintf(address, sizeof address, "%p", static_cast<const void*>(a.data));
    EXPECT_EQ(text.substr(0, comma), std::string("a|") + address + "|1|0|1");
    EXPECT_EQ(fields(text.substr(comma + 1))[0], "b");
}

TEST_F(OutputCacheTest, ListCutsLongNamesTo128Characters) {
    std::string name(300, 'n');
    ASSERT_TRUE(cache.store(name.c_str(), bytesOf("x")));
    // The cut applies to the listing; the entry itself was stored under a name of 300 characters.
    EXPECT_EQ(fields(cache.list())[0], std::string(128, 'n'));
}

// Each entry goes from one reference to two and back to zero, with its expiry at the current time
// of 1000. The clock stands still while the threads run, so no entry is purged under a reader.
TEST_F(OutputCacheTest, StoresFromManyThreads) {
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([this, t] {
            for (int i = 0; i < 200; ++i) {
                std::string name = std::to_string(t) + "/" + std::to_string(i);
                EXPECT_TRUE(cache.store(name.c_str(), bytesOf(name)));
                EXPECT_EQ(textOf(cache.get(name.c_str())), name);
                cache.deRef(name.c_str(), 0);
                cache.deRef(name.c_str(), 0);
            }
        });
    for (auto& thread : threads) thread.join();
    // Moved only after the joins, since fakeNow is a plain variable the threads read without a
    // lock. One second later the final store removes all 1600 released entries.
    fakeNow += 1;
    ASSERT_TRUE(cache.store("last", bytesOf("x")));
    EXPECT_EQ(cache.size(), 1);
}

TEST_F(OutputCacheTest, EachThreadKeepsItsOwnListText) {
    ASSERT_TRUE(cache.store("a", bytesOf("x")));
    const char* mine = cache.list();
    // A copy is needed because the later list call in this thread may overwrite the text that mine
    // points to.
    std::string before = mine;
    std::thread other([this] {
        ASSERT_TRUE(cache.store(std::string(200, 'b').c_str(), bytesOf("y")));
        EXPECT_NE(std::string(cache.list()).find(std::string(128, 'b')), std::string::npos)
            << "the other thread sees the new entry";
    });
    other.join();
    // Reads through the old pointer before this thread calls list again.
    EXPECT_EQ(std::string(mine), before) << "another thread's call rewrote this thread's text";
    EXPECT_NE(std::string(cache.list()), before);
}

// The entry a canvas stores holds its creator's reference: readers' get and
// release pairs alone never let it expire, the creator's release does.
TEST_F(OutputCacheTest, CreatorsReferenceKeepsTheEntryUntilReleased) {
    ASSERT_TRUE(cache.store("chart", bytesOf("png")));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(textOf(cache.get("chart")), "png");
        // Sets the expiry to the current time but brings the count back to one, and that reference
        // keeps the entry alive after the clock moves on.
        cache.deRef("chart", 0);
    }
    fakeNow += 10;
    ASSERT_TRUE(cache.store("next", bytesOf("x")));
    EXPECT_TRUE(cache.contains("chart"));
    cache.deRef("chart", 0);  // the creator's
    fakeNow += 10;
    ASSERT_TRUE(cache.store("later", bytesOf("x")));
    EXPECT_FALSE(cache.contains("chart"));
}

TEST(ProcessOutputCache, StreamGivesUpItsBufferOnlyWhenStored) {
    ulm::ostrstream first;
    first.writeString("first output");
    const char* buffer = first.data();
    // The process cache outlives this test, so the buffer address is added to make a name clash
    // unlikely.
    std::string name = "process-cache-test-" + std::to_string(reinterpret_cast<uintptr_t>(buffer));
    ASSERT_TRUE(ulm::cacheStreamOutput(name.c_str(), first));
    // The buffer itself moved into the cache, as the pointer comparison below confirms, and the
    // stream is left without one.
    EXPECT_EQ(first.data(), nullptr);
    EXPECT_EQ(first.capacity(), 0);

    // Through the C functions, as a host reads it.
    const char* data = nullptr;
    // Starts at -1 so that a call which fails to set the length is noticed.
    int len = -1;
    ZOzava_getCache(name.c_str(), &data, &len);
    EXPECT_EQ(data, buffer);
    EXPECT_EQ(std::string(data, len), "first output");
    EXPECT_NE(std::string(ZOzava_listCache()).find(name + "|"), std::string::npos);

    ulm::ostrstream second;
    second.writeString("second");
    EXPECT_FALSE(ulm::cacheStreamOutput(name.c_str(), second));  // name taken
    // A refused stream keeps its content, so the caller can still use the output.
    EXPECT_EQ(std::string(second.data(), second.length()), "second");
    ulm::ostrstream empty;
    EXPECT_FALSE(ulm::cacheStreamOutput("never-written", empty));
    EXPECT_FALSE(ulm::cacheStreamOutput("", second));
    EXPECT_NE(second.data(), nullptr);

    ZOzava_getCache("no such entry", &data, &len);
    // A miss overwrites both results instead of leaving those of the earlier call in place.
    EXPECT_EQ(data, nullptr);
    EXPECT_EQ(len, 0);
    // Two references: the store's and ours.
    ZOzava_deRefCache(name.c_str(), 0);
    ZOzava_deRefCache(name.c_str(), 0);
}

}  // namespace
