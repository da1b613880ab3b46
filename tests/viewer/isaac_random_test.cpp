// The seeded generator against a reference written from the published ISAAC
// algorithm, and the seed of a text.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>

#include "tests/viewer/reference_check.h"
#include "viewer/random/isaac_random.h"

using ulm::IsaacRandom;
using ulm::seedFromString;

TEST(IsaacRandom, WordsMatchThePublishedAlgorithm) {
    // Three blocks and more per seed, so block refills and word order count.
    const int seeds[] = {0, 1, -1, 2083, 123456789, INT_MIN, INT_MAX};
    std::string input = "[";
    for (int seed : seeds) {
        IsaacRandom random;
        random.seed(seed);
        input += std::string(input.size() > 1 ? "," : "") + "[" + std::to_string(seed) + ",[";
        for (int i = 0; i < 50; ++i) input += (i ? "," : "") + std::to_string(random.nextWord());
        input += "]]";
    }
    input += "]";
    EXPECT_EQ(viewertest::runReferenceCheck(R"(
import random_model
for seed, words in json.load(open(sys.argv[1])):
    rng = random_model.Isaac16(seed)
    expected = [rng.word() for _ in words]
    if words != expected:
        i = next(i for i in range(len(words)) if words[i] != expected[i])
        print("seed", seed, "word", i, words[i], "expected", expected[i])
        break
else:
    print("ok")
)",
                                            input),
              "ok\n");
}

TEST(IsaacRandom, SeventeenthWordIsWord15OfTheNextBlock) {
    IsaacRandom a;
    a.seed(42);
    IsaacRandom b = a;
    for (int i = 0; i < 16; ++i) a.nextWord();
    // b makes the next block at once; its first word out is that block's 15.
    b.generate();
    EXPECT_EQ(a.nextWord(), b.nextWord());
}

TEST(IsaacRandom, UniformValuesCoverTheClosedInterval) {
    IsaacRandom random;
    random.seed(7);
    double low = 1, high = 0;
    for (int i = 0; i < 100000; ++i) {
        const double u = random.nextUniform();
        ASSERT_GE(u, 0.0);
        ASSERT_LE(u, 1.0);
        low = std::min(low, u), high = std::max(high, u);
    }
    EXPECT_LT(low, 1e-4);
    EXPECT_GT(high, 1 - 1e-4);
}

TEST(SeedFromString, KnownTextsAndTheReference) {
    struct Case {
        const char* text;
        int32_t seed;
    };
    const Case cases[] = {{"abc", 2083}, {"\xE9", -55}, {"", 0}, {nullptr, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text ? c.text : "(null)");
        EXPECT_EQ(seedFromString(c.text), c.seed);
    }
    // Longer texts, where the shifted-out bits and the sign of the 64-bit
    // accumulator matter.
    std::string input = "[";
    std::string text;
    for (int i = 1; i < 200; ++i) {
        text += char((i * 37) % 255 + 1);
        input += std::string(i > 1 ? "," : "") + "[" + std::to_string(seedFromString(text.c_str())) + ",\"";
        for (unsigned char ch : text) input += "\\u00" + std::string(1, "0123456789abcdef"[ch >> 4]) + "0123456789abcdef"[ch & 15];
        input += "\"]";
    }
    input += "]";
    EXPECT_EQ(viewertest::runReferenceCheck(R"(
import random_model
bad = [(s, t) for s, t in json.load(open(sys.argv[1])) if random_model.seed_from_string(t.encode("latin-1")) != s]
print("ok" if not bad else bad[0])
)",
                                            input),
              "ok\n");
}
