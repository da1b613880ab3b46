// runMethod as a host sees it: lookup and its texts, counts, handles,
// conversions and the hand-back of host blocks.
#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <string>
#include <vector>

#include "bridge/script_host.h"
#include "core/arrays/arrays.h"

using script_test::HostResult;
using script_test::HostValue;
using script_test::ScriptHost;

namespace {

// Keeps the handle up to and including its last '@' and prints another address after it, so the
// type text stays as the library wrote it. The format must consume exactly one uint64_t; the
// longest one used here, "0x" plus 16 digits, fits the buffer easily. A handle without '@' would
// lose its whole text, because npos + 1 wraps to 0.
std::string replaceAddress(const std::string& handle, uint64_t address, const char* format = "%" PRIx64) {
    char digits[64];
    std::snprintf(digits, sizeof digits, format, address);
    return handle.substr(0, handle.rfind('@') + 1) + digits;
}

// Reads the digits after the last '@' as hexadecimal. stoull throws if none follow, so
// "$$pointer$$null" must not be passed here.
uint64_t addressOf(const std::string& handle) {
    return std::stoull(handle.substr(handle.rfind('@') + 1), nullptr, 16);
}

}  // namespace

TEST(RunMethod, LookupFailuresHaveTheirTexts) {
    ScriptHost host;
    // With a count of 0 the argument array may be null, and the empty log shows that no value was
    // asked for its text.
    EXPECT_FALSE(host.callRaw(0, nullptr, nullptr));
    EXPECT_EQ(host.error(), "no method name");
    EXPECT_TRUE(host.log().empty());

    HostValue failing = HostValue::failing();
    void* argv[] = {&failing};
    EXPECT_FALSE(host.callRaw(1, argv, nullptr));
    EXPECT_EQ(host.error(), "first argument must be the method name (a text string)");

    // A text read that succeeds but yields null is refused with the same words as a read that
    // fails.
    HostValue nullName;
    nullName.nullText = true;
    argv[0] = &nullName;
    EXPECT_FALSE(host.callRaw(1, argv, nullptr));
    EXPECT_EQ(host.error(), "first argument must be the method name (a text string)");

    EXPECT_FALSE(host.call("No.such", {}));
    EXPECT_EQ(host.error(), "unknown method No.such");
    // The name must come back character for character; if it were used as a format string, %d and
    // %s would be expanded.
    EXPECT_FALSE(host.call("%d%s", {}));
    EXPECT_EQ(host.error(), "unknown method %d%s");
    // Free functions have no class part to look through.
    EXPECT_FALSE(host.call("DrawArea.getVersion", {}));
    EXPECT_EQ(host.error(), "unknown method DrawArea.getVersion");
    // Near misses: an added qualifier, different case and a trailing blank. Lookup neither trims
    // nor folds the name.
    EXPECT_FALSE(host.call("const DrawArea.getWidth", {}));
    EXPECT_FALSE(host.call("drawarea.getWidth", {}));
    EXPECT_FALSE(host.call("getVersion ", {}));

    std::string longName(2000, 'q');
    EXPECT_FALSE(host.call(longName, {}));
    // The text is cut at 1023 characters. "unknown method " takes 15 of them, so 1008 of the 2000
    // q's remain.
    EXPECT_EQ(host.error().size(), 1023u);
    EXPECT_EQ(host.error(), ("unknown method " + longName).substr(0, 1023));
    // Failed lookups also hand back the texts they read, so nothing is still held from the host.
    EXPECT_EQ(host.outstanding(), 0);
}

TEST(RunMethod, ArgumentCountsAreExact) {
    ScriptHost host;
    HostResult r;
    ASSERT_TRUE(host.call("getVersion", {}, &r));
    EXPECT_EQ(r.kind, "setInt");
    EXPECT_EQ(r.number, 83951617);

    // The received number leaves out the name and, for methods called on an object, the receiver
    // too. setSize with one value therefore reports 0, and getWidth with none reports -1 because
    // even the receiver is absent. DrawArea.create takes no receiver, so its single value counts
    // as 1.
    struct Case {
        const char* name;
        int values;  // after the name
        const char* text;
    };
    const Case cases[] = {
        {"getVersion", 1, "Wrong number of arguments; expecting 0 but received 1"},
        {"DrawArea.getWidth", 0, "Wrong number of arguments; expecting 0 but received -1"},
        {"DrawArea.setSize", 1, "Wrong number of arguments; expecting 3 but received 0"},
        {"DrawArea.text2", 13, "Wrong number of arguments; expecting 11 but received 12"},
        {"DrawArea.create", 1, "Wrong number of arguments; expecting 0 but received 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The filler is a null handle, which is refused as a receiver. Getting the count text for
        // setSize and text2 therefore shows that the count is checked before the receiver is
        // converted.
        std::vector<HostValue> args(size_t(c.values), HostValue::ofText("$$pointer$$null"));
        EXPECT_FALSE(host.call(c.name, args));
        EXPECT_EQ(host.error(), c.text);
        // The log covers the latest call, and reading the name accounts for two entries: toString
        // and freeString.
        EXPECT_TRUE(host.log().size() <= 2u) << "only the name is read";
    }
}

TEST(RunMethod, DeadAndMalformedHandlesAreRefused) {
    ScriptHost host;
    std::string canvas = host.handle("DrawArea.create");
    // rfind with position 0 can match only at the start, which makes this a prefix test. The
    // address after '@' differs from run to run and is left out.
    ASSERT_EQ(canvas.rfind("$$pointer$$class DrawArea * __ptr64@", 0), 0u) << canvas;
    std::string values = host.handle("ArrayMath.create", {HostValue::ofDoubles({1, 2})});
    uint64_t address = addressOf(canvas);

    HostResult width;
    ASSERT_TRUE(host.call("DrawArea.getWidth", {HostValue::ofText(canvas)}, &width));
    EXPECT_EQ(width.number, 1);

    struct Case {
        const char* name;
        std::string handle;
        bool accepted;
        // What the refusal adds to the text: only a live handle of another
        // class is named, never a text the library did not write.
        const char* passed = "";
    };
    // A handle is accepted when its type text matches exactly and its address is that of a live
    // object of that class. The digits may be upper case or carry 0x. In the extra '@' case the
    // address is still the live one and just the type text differs; substr(11) cuts off exactly
    // "$$pointer$$".
    const Case cases[] = {
        {"as written", canvas, true},
        {"upper-case digits", replaceAddress(canvas, address, "%" PRIX64), true},
        {"0x prefix", replaceAddress(canvas, address, "0x%" PRIx64), true},
        {"null handle as receiver", "$$pointer$$null", false},
        {"NULL in capitals", "$$pointer$$NULL", false},
        {"bare prefix", "$$pointer$$", false},
        {"address 0", replaceAddress(canvas, 0), false},
        {"all ones", replaceAddress(canvas, UINT64_MAX), false},
        {"trailing characters", canvas + "z", false},
        {"trailing blank", canvas + " ", false},
        {"forged address", replaceAddress(canvas, address + 16), false},
        {"another class's handle", values, false,
         ": the object handle (the first argument after the method name) is a class ArrayMath * __ptr64"},
        {"no prefix", canvas.substr(11), false},
        {"type with an extra @", "$$pointer$$class DrawArea * __ptr64@@" + canvas.substr(canvas.rfind('@') + 1),
         false},
        {"empty", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(host.call("DrawArea.getWidth", {HostValue::ofText(c.handle)}, &width), c.accepted);
        if (!c.accepted) {
            // The comparison is on the whole text, so an empty passed also requires that nothing
            // follows the type.
            EXPECT_EQ(host.error(), std::string("Error converting object pointer to type class DrawArea * __ptr64") +
                                        c.passed);
        }
        EXPECT_EQ(host.outstanding(), 0);
    }

    // After destroy the same text is refused, so a second destroy reports an error instead of
    // freeing twice. Create no canvas between these calls: a handle carries just type and address,
    // and a new object could land on the old address and make the text valid again.
    ASSERT_TRUE(host.call("DrawArea.destroy", {HostValue::ofText(canvas)}));
    EXPECT_FALSE(host.call("DrawArea.getWidth", {HostValue::ofText(canvas)}, &width));
    EXPECT_EQ(host.error(), "Error converting object pointer to type class DrawArea * __ptr64");
    EXPECT_FALSE(host.call("DrawArea.destroy", {HostValue::ofText(canvas)}));
    ASSERT_TRUE(host.call("ArrayMath.destroy", {HostValue::ofText(values)}));
}

TEST(RunMethod, HandleArgumentsPassThroughTheirCasts) {
    ScriptHost host;
    std::string target = host.handle("DrawArea.create");
    std::string source = host.handle("DrawArea.create");
    // The source is 4 by 3 in 0xff0000 and the target 8 by 8 in 0xffffff, so the two can be told
    // apart by colour after the merge.
    ASSERT_TRUE(host.call("DrawArea.setSize", {HostValue::ofText(source), HostValue::ofNumber(4),
                                               HostValue::ofNumber(3), HostValue::ofNumber(0xff0000)}));
    ASSERT_TRUE(host.call("DrawArea.setSize", {HostValue::ofText(target), HostValue::ofNumber(8),
                                               HostValue::ofNumber(8), HostValue::ofNumber(0xffffff)}));
    // merge reads a plain canvas handle; the null handle passes as no canvas.
    EXPECT_TRUE(host.call("DrawArea.merge", {HostValue::ofText(target), HostValue::ofText(source),
                                             HostValue::ofNumber(0), HostValue::ofNumber(0), HostValue::ofNumber(7),
                                             HostValue::ofNumber(0)}))
        << host.error();
    HostResult pixel;
    ASSERT_TRUE(host.call("DrawArea.getPixel", {HostValue::ofText(target), HostValue::ofNumber(1),
                                                HostValue::ofNumber(1)},
                          &pixel));
    // Pixel (1,1) lies inside the 4 by 3 source merged at the origin, so the source's colour here
    // shows that the handle argument reached the right canvas.
    EXPECT_EQ(uint32_t(pixel.number), 0xff0000u);
    EXPECT_TRUE(host.call("DrawArea.tile", {HostValue::ofText(target), HostValue::ofText("$$pointer$$null"),
                                            HostValue::ofNumber(0)}));

    // A text handle where a canvas is expected fails the argument.
    std::string text = host.handle("DrawArea.text3", {HostValue::ofText(target), HostValue::ofText("Ab"),
                                                      HostValue::ofText(""), HostValue::ofNumber(10)});
    ASSERT_EQ(text.rfind("$$pointer$$class TTFText * __ptr64@", 0), 0u) << text;
    EXPECT_FALSE(host.call("DrawArea.tile", {HostValue::ofText(target), HostValue::ofText(text),
                                             HostValue::ofNumber(0)}));
    // Argument numbers start after the receiver: the text handle is the second value passed but is
    // reported as argument 1. It is named in the message because it is a live handle of another
    // class.
    EXPECT_EQ(host.error(),
              "Error converting argument 1 to type class DrawArea * __ptr64: the handle passed is a class TTFText * "
              "__ptr64");

    // close frees the text: its handle is refused afterwards.
    ASSERT_TRUE(host.call("DrawArea.close", {HostValue::ofText(target), HostValue::ofText(text)}));
    EXPECT_FALSE(host.call("TTFText.getWidth", {HostValue::ofText(text)}));
    // The closed text is no longer live, so the message ends at the expected type and names no
    // passed handle.
    EXPECT_EQ(host.error(), "Error converting object pointer to type class TTFText * __ptr64");

    host.call("DrawArea.destroy", {HostValue::ofText(source)});
    host.call("DrawArea.destroy", {HostValue::ofText(target)});
}

TEST(RunMethod, ResultsAndTheirRefusal) {
    ScriptHost host;
    std::string canvas = host.handle("DrawArea.create");

    // Without a result handle the getter still runs and no setter is called.
    ASSERT_TRUE(host.call("DrawArea.getWidth", {HostValue::ofText(canvas)}, nullptr));
    // The first pair is the method name, the second the receiver. Each text is freed before the
    // next is read.
    EXPECT_EQ(host.log(), (std::vector<std::string>{"toString", "freeString", "toString", "freeString"}));

    HostResult refusing;
    // The host now rejects the value when it is set. The error names a pointer to the return type,
    // so a method returning int reports "int *" and one returning an ArrayMath pointer reports a
    // double pointer.
    refusing.refuse = true;
    EXPECT_FALSE(host.call("DrawArea.getWidth", {HostValue::ofText(canvas)}, &refusing));
    EXPECT_EQ(host.error(), "Error converting return value to type int * __ptr64");
    EXPECT_FALSE(host.call("DrawArea.outPNG2", {HostValue::ofText(canvas)}, &refusing));
    EXPECT_EQ(host.error(), "Error converting return value to type class MemBlock * __ptr64");
    EXPECT_FALSE(host.call("getCopyright", {}, &refusing));
    EXPECT_EQ(host.error(), "Error converting return value to type char const * __ptr64 * __ptr64");
    EXPECT_FALSE(host.call("getBootLog", {}, &refusing));
    EXPECT_EQ(host.error(), "Error converting return value to type class std::string * __ptr64");
    EXPECT_FALSE(host.call("DrawArea.loadPNG", {HostValue::ofText(canvas), HostValue::ofText("")}, &refusing));
    EXPECT_EQ(host.error(), "Error converting return value to type bool * __ptr64");

    std::string values = host.handle("ArrayMath.create", {HostValue::ofDoubles({1, 2, 3})});
    EXPECT_FALSE(host.call("ArrayMath.add2", {HostValue::ofText(values), HostValue::ofNumber(1)}, &refusing));
    EXPECT_EQ(host.error(), "Error converting return value to type class ArrayMath * __ptr64 * __ptr64");
    // The refused result does not undo the operation.
    HostResult sum;
    ASSERT_TRUE(host.call("ArrayMath.sum", {HostValue::ofText(values)}, &sum));
    // add2 had already changed the object when its result was refused: 2 + 3 + 4 = 9, where the
    // untouched values would give 6.
    EXPECT_EQ(sum.number, 9);

    host.call("ArrayMath.destroy", {HostValue::ofText(values)});
    host.call("DrawArea.destroy", {HostValue::ofText(canvas)});
}

TEST(RunMethod, ArraysGoBackOnceAndStayUnchanged) {
    ScriptHost host;
    HostResult r;
    ASSERT_TRUE(host.call("bSearch", {HostValue::ofDoubles({}), HostValue::ofNumber(2)}, &r));
    EXPECT_EQ(r.number, -1);
    // An empty array still counts as a block and goes back once, with its count of 0.
    EXPECT_EQ(host.freedCounts, std::vector<int>{0});
    ASSERT_TRUE(host.call("bSearch", {HostValue::ofDoubles({1, 2, 3}), HostValue::ofNumber(2.5)}, &r));
    // The result is a fractional zero-based position: 2.5 lies halfway between the 2 at index 1
    // and the 3 at index 2.
    EXPECT_DOUBLE_EQ(r.number, 1.5);

    std::string values = host.handle("ArrayMath.create", {HostValue::ofDoubles({1, 2, 3})});
    HostResult chained;
    ASSERT_TRUE(host.call("ArrayMath.add2", {HostValue::ofText(values), HostValue::ofNumber(10)}, &chained));
    // add2 works in place and returns the handle it was given, so calls can be chained without a
    // new object to destroy.
    EXPECT_EQ(chained.text, values);
    ASSERT_TRUE(host.call("ArrayMath.mul2", {HostValue::ofText(chained.text), HostValue::ofNumber(2)}, &chained));
    ASSERT_TRUE(host.call("ArrayMath.result", {HostValue::ofText(values)}, &r));
    // Read through the original handle, both steps show: (1 + 10) * 2 = 22, (2 + 10) * 2 = 24, (3
    // + 10) * 2 = 26.
    EXPECT_EQ(r.doubles, (std::vector<double>{22, 24, 26}));

    // Sum the source in groups starting where the grouping is not NoValue:
    // {5, 6} and {7}.
    std::vector<double> source{5, 6, 7};
    std::string groups = host.handle("ArrayMath.create", {HostValue::ofDoubles({1, NoValue, 2})});
    ASSERT_TRUE(host.call("ArrayMath.aggregate",
                          {HostValue::ofText(groups), HostValue::ofDoubles(source), HostValue::ofNumber(0),
                           HostValue::ofNumber(0)},
                          &r))
        << host.error();
    EXPECT_EQ(r.doubles, (std::vector<double>{11, 7}));
    // One block went back, still holding 5, 6, 7, so the summing did not write into the host's
    // memory.
    ASSERT_EQ(host.freedDoubles.size(), 1u);
    EXPECT_EQ(host.freedDoubles[0], source);

    // A negative count fails the argument; the block still goes back.
    HostValue negative = HostValue::ofDoubles({1, 2});
    // The block holds two values but claims -5. It must be handed back with the count the host
    // reported, which freedCounts checks below.
    negative.countOverride = -5;
    EXPECT_FALSE(host.call("ArrayMath.create", {negative}, &r));
    // ArrayMath.create has no receiver, so its first value is argument 1.
    EXPECT_EQ(host.error(), "Error converting argument 1 to type class DoubleArray");
    EXPECT_EQ(host.freedCounts, std::vector<int>{-5});
    EXPECT_EQ(host.outstanding(), 0);

    host.call("ArrayMath.destroy", {HostValue::ofText(groups)});
    host.call("ArrayMath.destroy", {HostValue::ofText(values)});
    EXPECT_EQ(host.outstanding(), 0);
}

TEST(RunMethod, TextArgumentsAreCopiedAndHandedBackFirst) {
    ScriptHost host;
    std::string canvas = host.handle("DrawArea.create");
    HostValue nullText;
    nullText.nullText = true;
    EXPECT_FALSE(host.call("DrawArea.setSearchPath", {HostValue::ofText(canvas), nullText}));
    EXPECT_EQ(host.error(), "Error converting argument 1 to type char const * __ptr64");

    // The second text fails: the receiver and the first came back already
    // and the third is never read.
    EXPECT_FALSE(host.call("DrawArea.setDefaultFonts", {HostValue::ofText(canvas), HostValue::ofText("a"),
                                                        HostValue::failing(), HostValue::ofText("c"),
                                                        HostValue::ofText("d")}));
    EXPECT_EQ(host.error(), "Error converting argument 2 to type char const * __ptr64");
    // Three pairs for the name, the canvas and "a", then a lone toString: the failed read produced
    // no text, so there is nothing to free.
    EXPECT_EQ(host.log(),
              (std::vector<std::string>{"toString", "freeString", "toString", "freeString", "toString", "freeString",
                                        "toString"}));
    EXPECT_EQ(host.outstanding(), 0);

    HostResult png;
    ASSERT_TRUE(host.call("DrawArea.outPNG2", {HostValue::ofText(canvas)}, &png));
    EXPECT_EQ(png.kind, "setBinary");
    // The image reaches the host as bytes, and the first eight must be the PNG signature.
    EXPECT_EQ(png.text.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    host.call("DrawArea.destroy", {HostValue::ofText(canvas)});
}

// Unlike DrawArea.close, which frees the text passed to it, destroying the canvas leaves the
// text's handle live. The script must still destroy the text itself, and calls made in between
// have to succeed without the canvas.
TEST(RunMethod, TextsOutliveTheirCanvasHarmlessly) {
    ScriptHost host;
    std::string canvas = host.handle("DrawArea.create");
    std::string text = host.handle("DrawArea.text3", {HostValue::ofText(canvas), HostValue::ofText("Ab"),
                                                      HostValue::ofText(""), HostValue::ofNumber(12)});
    HostResult width;
    ASSERT_TRUE(host.call("TTFText.getWidth", {HostValue::ofText(text)}, &width));
    EXPECT_GT(width.number, 0);
    ASSERT_TRUE(host.call("DrawArea.destroy", {HostValue::ofText(canvas)}));
    // The text stays the script's: it measures, draws nothing, and frees.
    EXPECT_TRUE(host.call("TTFText.draw", {HostValue::ofText(text), HostValue::ofNumber(0), HostValue::ofNumber(0),
                                           HostValue::ofNumber(0), HostValue::ofNumber(7)}));
    EXPECT_TRUE(host.call("TTFText.getWidth", {HostValue::ofText(text)}, &width));
    EXPECT_TRUE(host.call("TTFText.destroy", {HostValue::ofText(text)}));
}
