/*
 * Checks the Base64 encoder against fixed vectors, a slow encoder written here and Python's base64
 * module. The encode helper sizes its buffer with base64EncodedSize, so the size function and the
 * encoder are tested together. Random input comes from a fixed seed, which makes a failing length
 * repeatable.
 */
#include "core/text/base64.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "support/run_python.h"

namespace {

std::string encode(const std::string& bytes) {
    int32_t n = static_cast<int32_t>(bytes.size());
    std::vector<char> buffer(ulm::base64EncodedSize(n) + 8, '#');
    ulm::base64Encode(buffer.data(), reinterpret_cast<const uint8_t*>(bytes.data()), n);
    // Exactly the announced size, NUL included.
    EXPECT_EQ(buffer[ulm::base64EncodedSize(n) - 1], '\0');
    // The first spare character must still be '#': the encoder may not write beyond the announced
    // size.
    EXPECT_EQ(buffer[ulm::base64EncodedSize(n)], '#');
    return buffer.data();
}

// A bit-at-a-time reference, independent of the 3-byte grouping.
std::string referenceEncode(const std::string& bytes) {
    const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    unsigned value = 0;
    int bits = 0;
    for (unsigned char b : bytes) {
        for (int i = 7; i >= 0; --i) {
            value = value << 1 | ((b >> i) & 1);
            if (++bits == 6) out += alphabet[value], value = 0, bits = 0;
        }
    }
    // Left-over bits are padded with zeros on the right. For "f" (01100110) the first six bits
    // give 25, 'Z'; the remaining 10 becomes 100000, which is 32, 'g', and two '=' fill the group.
    if (bits) out += alphabet[value << (6 - bits)];
    while (out.size() % 4) out += '=';
    return out;
}

TEST(Base64, StandardTestVectors) {
    struct Case { const char* in; const char* out; };
    const Case cases[] = {{"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},
                          {"foo", "Zm9v"},  {"foob", "Zm9vYg=="},  {"fooba", "Zm9vYmE="},
                          {"foobar", "Zm9vYmFy"}, {"\xff\xfe\xfd", "//79"}, {"\xfb\xff", "+/8="}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(encode(c.in), c.out);
    }
}

TEST(Base64, EncodedSize) {
    struct Case { int32_t n, size; };
    // The size is 4 characters for every started group of 3 bytes, plus the NUL: 1610612733 bytes
    // give 536870911 * 4 + 1 = 2147483645. A size that does not fit an int32_t is reported as 0,
    // and a negative count is sized like an empty input.
    const Case cases[] = {{0, 1}, {1, 5}, {2, 5}, {3, 5}, {4, 9}, {-3, 1}, {1610612733, 2147483645}, {INT32_MAX, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(ulm::base64EncodedSize(c.n), c.size);
    }
}

TEST(Base64, BadArgumentsGiveTheEmptyText) {
    // Starts with other text in it, so the empty result must really have been written.
    char buffer[8] = "xxxxxxx";
    const uint8_t data[] = {1, 2, 3};
    EXPECT_STREQ(ulm::base64Encode(buffer, data, -2), "");
    EXPECT_STREQ(ulm::base64Encode(buffer, nullptr, 3), "");
    EXPECT_EQ(ulm::base64Encode(nullptr, data, 3), nullptr);
}

TEST(Base64, MatchesBitwiseReferenceAndPython) {
    std::mt19937 rng(1234);
    std::string all;
    for (int length = 0; length < 300; ++length) {
        std::string bytes(length, '\0');
        for (char& c : bytes) c = static_cast<char>(rng());
        SCOPED_TRACE(length);
        ASSERT_EQ(encode(bytes), referenceEncode(bytes));
        // The pieces add up to 44850 bytes, so Python is started once for one long input instead
        // of 300 times.
        all += bytes;
    }
    ASSERT_TRUE(testsupport::havePython()) << "python3 missing";
    bool ok = false;
    std::string out = testsupport::runPython(
        "import base64, sys\n"
        "sys.stdout.write(base64.standard_b64encode(open(sys.argv[1], 'rb').read()).decode())\n",
        all, &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(encode(all), out);
}

}  // namespace
