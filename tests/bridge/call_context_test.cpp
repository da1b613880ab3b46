// The argument readers: copies, hand-back and the values a host must not
// get away with (null texts, null elements, negative counts).
#include <gtest/gtest.h>

#include "bridge/call_context.h"
#include "bridge/script_host.h"

using script_test::HostValue;
using script_test::ScriptHost;

TEST(CallContext, TextsAreCopiedAndHandedBack) {
    ScriptHost host;
    ulm::CallContext context(host.table());
    HostValue v = HostValue::ofText("abc");
    const char* text = nullptr;
    ASSERT_TRUE(ulm::readText(context, &v, text));
    EXPECT_STREQ(text, "abc");
    // The host has its block back while the text stays readable, because the context keeps a copy,
    // its one temporary.
    EXPECT_EQ(host.outstanding(), 0);
    EXPECT_EQ(context.temporaryCount(), 1u);

    HostValue empty = HostValue::ofText("");
    ASSERT_TRUE(ulm::readText(context, &empty, text));
    // An empty text must stay distinguishable from a missing one, so it yields a real pointer to
    // "".
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text, "");

    HostValue nullText;
    nullText.nullText = true;
    EXPECT_FALSE(ulm::readText(context, &nullText, text));
    char c = 'x';
    EXPECT_FALSE(ulm::readChar(context, &nullText, c));
    EXPECT_EQ(host.outstanding(), 0);
}

TEST(CallContext, CharactersReadOneByte) {
    ScriptHost host;
    ulm::CallContext context(host.table());
    struct Case {
        const char* text;
        char expected;
    };
    // Only the first byte counts, and an empty text reads as 0 rather than being refused.
    const Case cases[] = {{"", 0}, {"x", 'x'}, {"#,.", '#'}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.text);
        HostValue v = HostValue::ofText(k.text);
        char c = 'q';
        ASSERT_TRUE(ulm::readChar(context, &v, c));
        EXPECT_EQ(c, k.expected);
    }
    // The byte is returned by value, so unlike readText nothing has to be kept.
    EXPECT_EQ(context.temporaryCount(), 0u);
    EXPECT_EQ(host.outstanding(), 0);
}

TEST(CallContext, ArraysAreCopiedOrRefused) {
    ScriptHost host;
    ulm::CallContext context(host.table());

    HostValue empty = HostValue::ofDoubles({});
    DoubleArray view(nullptr, 0);
    ASSERT_TRUE(ulm::readDoubleArray(context, &empty, view));
    EXPECT_EQ(view.len, 0);
    EXPECT_EQ(view.data, nullptr);
    // Even a block with no elements is handed back, once and with its count of 0.
    EXPECT_EQ(host.freedCounts, std::vector<int>{0});

    HostValue three;
    three.texts = {"a", "bc", ""};
    StringArray strings;
    // The context already holds temporaries from earlier reads or may come to, so only the
    // difference is checked.
    size_t before = context.temporaryCount();
    ASSERT_TRUE(ulm::readStringArray(context, &three, strings));
    ASSERT_EQ(strings.len, 3);
    EXPECT_STREQ(strings[1], "bc");
    EXPECT_STREQ(strings[2], "");
    EXPECT_EQ(context.temporaryCount() - before, 4u) << "the pointer array and three texts";

    struct Case {
        const char* name;
        int count;
        int nullElement;
    };
    // The lowest int is written as a subtraction because 2147483648 does not fit an int. In the
    // last row a count of 0 has to mean no override: with no elements to read, the null one at
    // index 1 would not be met and nothing would be refused.
    const Case refused[] = {{"negative count", -1, -1}, {"most negative count", -2147483647 - 1, -1},
                            {"null element", 0, 1}};
    for (const Case& k : refused) {
        SCOPED_TRACE(k.name);
        HostValue v;
        v.texts = {"a", "b"};
        v.countOverride = k.count;
        v.nullElement = k.nullElement;
        EXPECT_FALSE(ulm::readStringArray(context, &v, strings));
        HostValue d = HostValue::ofDoubles({1, 2});
        d.countOverride = k.count;
        // Numbers cannot be null, so only the negative counts apply to the double and int readers.
        if (k.count < 0) {
            EXPECT_FALSE(ulm::readDoubleArray(context, &d, view));
            HostValue i;
            i.ints = {1};
            i.countOverride = k.count;
            IntArray ints;
            EXPECT_FALSE(ulm::readIntArray(context, &i, ints));
        }
        // Refusal must not skip the hand-back, or each bad argument would leak a block of the
        // host.
        EXPECT_EQ(host.outstanding(), 0) << "refused blocks still go back";
    }
}
