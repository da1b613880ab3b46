// Type texts are fixed at compile time and spelled exactly.
#include <gtest/gtest.h>

#include <string>

#include "bridge/type_text.h"
#include "bridge/script_class_names.h"

// Checks typeText against exact spellings: const follows the type it qualifies, and each pointer
// level adds its own __ptr64 mark. The local enum goes through the same macro to show the enum
// prefix.
enum ProbeScale : int { kProbeScaleNone };
PLOTWR_SCRIPT_CLASS(ProbeScale)

TEST(TypeText, Spellings) {
    struct Case {
        const char* actual;
        const char* expected;
    };
    const Case cases[] = {
        {ulm::typeText<int>(), "int"},
        {ulm::typeText<int*>(), "int * __ptr64"},
        {ulm::typeText<char>(), "char"},
        {ulm::typeText<const char*>(), "char const * __ptr64"},
        {ulm::typeText<const char**>(), "char const * __ptr64 * __ptr64"},
        {ulm::typeText<DoubleArray>(), "class DoubleArray"},
        {ulm::typeText<MemBlock*>(), "class MemBlock * __ptr64"},
        {ulm::typeText<XYChart*>(), "class XYChart * __ptr64"},
        {ulm::typeText<const Axis*>(), "class Axis const * __ptr64"},
        {ulm::typeText<TTFText**>(), "class TTFText * __ptr64 * __ptr64"},
        {ulm::typeText<ProbeScale>(), "enum ProbeScale"},
    };
    for (const Case& c : cases) EXPECT_STREQ(c.actual, c.expected);
    // Compiles only if typeText can be evaluated in a constant expression, which the run-time
    // comparisons above would not show.
    static_assert(ulm::typeText<int>() == ulm::typeText<int>(), "one text per type");
}
