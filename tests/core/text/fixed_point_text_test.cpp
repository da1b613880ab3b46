#include "core/text/fixed_point_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

// Reference: the exact decimal expansion of x by schoolbook arithmetic on
// decimal digit vectors (x = m * 2^e = m * 5^-e / 10^-e for e < 0).
// Returns the digits and how many of them are integer digits.
struct Expansion {
    std::string digits;  // most significant first, no leading zeros (or "0")
    int integerDigits;
};

void multiplySmall(std::vector<int>& lowFirst, int factor) {
    int carry = 0;
    for (int& d : lowFirst) {
        int v = d * factor + carry;
        d = v % 10;
        carry = v / 10;
    }
    while (carry) lowFirst.push_back(carry % 10), carry /= 10;
}

Expansion exactExpansion(double x) {
    int e2;
    double m = std::frexp(x, &e2);
    uint64_t mant = uint64_t(std::ldexp(m, 53));
    int e = e2 - 53;
    std::vector<int> digits;  // lowest first
    for (uint64_t v = mant; v; v /= 10) digits.push_back(int(v % 10));
    if (digits.empty()) digits.push_back(0);
    int fractionDigits = 0;
    if (e >= 0) {
        for (int i = 0; i < e; ++i) multiplySmall(digits, 2);
    } else {
        for (int i = 0; i < -e; ++i) multiplySmall(digits, 5);
        fractionDigits = -e;
    }
    while (int(digits.size()) <= fractionDigits) digits.push_back(0);
    std::string s;
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) s += char('0' + *it);
    int integerDigits = int(s.size()) - fractionDigits;
    // Strip leading zeros of the integer part, keeping one.
    size_t lead = 0;
    while (integerDigits - int(lead) > 1 && s[lead] == '0') ++lead;
    return {s.substr(lead), integerDigits - int(lead)};
}

std::string referenceFixed(double x, int decimals) {
    Expansion ex = exactExpansion(x);
    std::string& d = ex.digits;
    // Cut to 17 significant digits: later digits become 0.
    size_t first = d.find_first_not_of('0');
    if (first != std::string::npos)
        for (size_t i = first + 17; i < d.size(); ++i) d[i] = '0';
    int wanted = ex.integerDigits + decimals;
    while (int(d.size()) < wanted + 1) d += '0';
    bool up = d[wanted] >= '5';
    std::string kept = d.substr(0, wanted);
    if (up) {
        int i = wanted - 1;
        for (; i >= 0 && kept[i] == '9'; --i) kept[i] = '0';
        if (i >= 0) ++kept[i];
        else kept.insert(kept.begin(), '1'), ++ex.integerDigits;
    }
    std::string out = kept.substr(0, ex.integerDigits);
    // Appended in two steps: GCC 12 at -O3 takes '"." + string' for an
    // overlapping copy (a false -Wrestrict).
    if (decimals > 0) out.append(".").append(kept, size_t(ex.integerDigits));
    return out;
}

std::string printed(double x, int decimals) {
    char buffer[1024];
    ulm::printFixed(buffer, sizeof buffer, x, decimals);
    return buffer;
}

TEST(FixedPointText, HalvesRoundUpAfterTheCut) {
    struct Case {
        double x;
        int decimals;
        const char* text;
    };
    const Case cases[] = {
        {1.125, 2, "1.13"},  {0.25, 1, "0.3"},   {2.5, 0, "3"},         {0.5, 0, "1"},
        {2.675, 2, "2.67"},  {0, 3, "0.000"},    {9.9996, 3, "10.000"}, {0.1, 20, "0.10000000000000000000"},
        {1e22, 0, "10000000000000000000000"},    {123456789012345678.0, 0, "123456789012345680"},
        {0.3, 1, "0.3"},     {1.0 / 3, 6, "0.333333"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << " with " << c.decimals);
        EXPECT_EQ(printed(c.x, c.decimals), c.text);
        EXPECT_EQ(referenceFixed(c.x, c.decimals), c.text);
    }
}

TEST(FixedPointText, AgreesWithExactDecimalArithmetic) {
    std::mt19937_64 rng(17);
    std::uniform_real_distribution<double> mantissa(1, 10);
    std::uniform_int_distribution<int> exponent(-12, 22), decimals(0, 20), shortDigits(0, 6);
    for (int i = 0; i < 30000; ++i) {
        double x;
        switch (i % 3) {
            case 0:  // any double
                x = mantissa(rng) * std::pow(10.0, exponent(rng));
                break;
            case 1:  // short decimals, the ones labels show
                x = std::round(mantissa(rng) * 1e6) / std::pow(10.0, shortDigits(rng));
                break;
            default:  // halves and near-halves at the printed place
                x = (std::floor(mantissa(rng) * 1000) + 0.5) / 1000 + (int(rng() % 3) - 1) * 1e-15;
        }
        int n = decimals(rng);
        ASSERT_EQ(printed(x, n), referenceFixed(x, n)) << "x = " << std::hexfloat << x << " decimals " << n;
    }
}

TEST(FixedPointText, CutsTextThatDoesNotFit) {
    char small[8];
    EXPECT_EQ(ulm::printFixed(small, sizeof small, 123456.789, 3), 7u);
    EXPECT_STREQ(small, "123456.");
    char big[400];
    size_t n = ulm::printFixed(big, sizeof big, 1.7976931348623157e308, 0);
    EXPECT_EQ(n, 309u);
    EXPECT_EQ(std::string(big).substr(0, 18), "179769313486231570");
    EXPECT_EQ(std::string(big).find_first_not_of('0', 17), std::string::npos);
}

}  // namespace
