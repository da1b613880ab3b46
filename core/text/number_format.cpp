// The number half of ValueFormatter.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/arrays/arrays.h"
#include "core/text/fixed_point_text.h"
#include "core/text/value_formatter.h"

namespace ulm {

namespace {

// Appends to a formatter's buffer, dropping what does not fit.
class LabelWriter {
public:
    // The buffer is borrowed and must hold kOutputSize bytes; writing stops one byte short of
    // that, which leaves room for the zero finish() adds.
    explicit LabelWriter(char* out) : out_(out) {}
    void put(char c) {
        if (len_ < ValueFormatter::kOutputSize - 1) out_[len_++] = c;
    }
    void write(const char* s, size_t n) {
        for (size_t i = 0; i < n; ++i) put(s[i]);
    }
    size_t size() const { return len_; }
    char* data() { return out_; }
    const char* finish() {
        out_[len_] = 0;
        return out_;
    }
    // Closes the gap over one written byte; at must lie below size().
    void erase(size_t at) {
        std::memmove(out_ + at, out_ + at + 1, len_ - at - 1);
        --len_;
    }

private:
    char* out_;
    size_t len_ = 0;
};

// Bytes of the UTF-8 sequence a lead byte starts.
int sequenceLength(unsigned char lead) {
    return lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF8 ? 4 : lead < 0xFC ? 5 : 6;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// v / 10^exponent without overflowing the power for tiny v.
double scaleToMantissa(double v, int exponent) {
    // At exponent -310 the power itself would be subnormal and imprecise, and at -324 zero;
    // multiplying by 1e300 first leaves an ordinary divisor, 1e-10 for -310.
    if (exponent < -300) return v * 1e300 / std::pow(10.0, exponent + 300);
    return v / std::pow(10.0, exponent);
}

}  // namespace

const char* ValueFormatter::formatNumber(const char* spec, double value, bool plain) {
    LabelWriter out(output_);
    if (value == NoValue) return out.finish();

    char separator = plain ? 0 : getThousandSeparator();
    char point = plain ? '.' : getDecimalPoint();
    char sign = getNegativeSign();

    const char* p = spec ? spec : "";
    char type = 0;
    if (*p && std::strchr("eEgGpP", *p)) type = *p++;
    int precision = -1;  // automatic
    if (*p == '@') {
        precision = std::clamp(autoPrecision_, -1, kMaxPrecision);  // the cap of written digits
        ++p;
    } else if (isDigit(*p)) {
        precision = 0;
        // Capping after each digit keeps a long run of digits from overflowing the int.
        for (; isDigit(*p); ++p) precision = std::min(precision * 10 + (*p - '0'), kMaxPrecision);
    }
    // A spec that ends early leaves the remaining settings at their defaults; '?' keeps a single
    // one, and '~' sets it to 0.
    auto option = [&p](char& setting) {
        if (!*p) return;
        char c = *p++;
        if (c != '?') setting = c == '~' ? 0 : c;
    };
    option(separator);
    option(point);
    option(sign);
    const char* prefix = nullptr;
    size_t prefixLength = 0;
    if (*p && *p != '?' && *p != '~') {
        prefix = p;
        // A multibyte character is taken whole, but a sequence cut short by the end of the spec
        // stops at the terminator.
        prefixLength = strnlen(p, sequenceLength(static_cast<unsigned char>(*p)));
    }
    // Plain text is read back as a number: its sign must survive.
    if (plain) sign = '-';

    // Must come before log10 and the digit code, which need a finite value. NaN compares false
    // with 0 and so gets no sign.
    if (!std::isfinite(value)) {
        if (value < 0 && sign) out.put(sign);
        out.write(std::isnan(value) ? "nan" : "inf", 3);
        return out.finish();
    }

    bool negative = value < 0;
    double v = std::fabs(value);
    bool trimming = false;
    int exponent = 0;

    // Plain fractions and values above 1e25 switch to scientific form to keep their leading
    // digits; whole numbers up to 1e25 are written out in full.
    if (plain && !type && precision < 0 && !(v == std::floor(v) && v <= 1e25)) {
        precision = 18;
        type = 'E';
    }
    if (type) {
        exponent = v > 0 ? int(std::floor(std::log10(v))) : 0;
        if (type == 'g' || type == 'G') {
            // With the default four digits, 12.3456 has exponent 1 and gets 2 decimals, "12.35";
            // 123456 has exponent 5 and turns scientific, "1.235e5" with type 'g'.
            int digits = precision < 0 ? 4 : precision;
            trimming = true;
            if (exponent >= digits || exponent < -3) {
                precision = std::max(precision - 1, -1);
                type = type == 'g' ? 'e' : 'E';
            } else if (exponent < 0) {
                precision = std::max(precision, 4);
            } else {
                precision = digits - exponent - 1;
            }
        }
        if (type == 'e' || type == 'E') {
            v = scaleToMantissa(v, exponent);
            if (precision < 0) precision = 3;
        } else if (type == 'p' || type == 'P') {
            trimming = true;
            int digits = precision < 0 ? 3 : precision;
            // With three digits, 12.3456 gets 3 - 1 = 2 decimals, 12345 gets none and 0.05 is held
            // at 3.
            precision = int(std::clamp<int64_t>(int64_t(digits) - exponent, 0, digits));
        }
    }
    bool scientific = type == 'e' || type == 'E';

    double whole = std::floor(v);
    double fraction = v - whole;
    // Binary noise next to an integer is removed here, so 2.9999999999999996 counts as exactly 3
    // and automatic precision writes no decimals.
    if (fraction > 0.999999999999) {
        whole += 1;
        fraction = 0;
    } else if (fraction < 1e-12) {
        fraction = 0;
    } else {
        if (precision < 0) {
            if (whole >= fraction * 1e8) {
                precision = 0;  // too large for decimals to matter
                v += 0.5;
            } else {
                v += 5e-7;
            }
        } else {
            // Adding half of the last written decimal shows whether rounding reaches the next
            // integer: 2.996 at two decimals gives 3.001, so whole becomes 3 and the fraction 0.
            // The digits themselves come from whole and fraction, not from v.
            v += 0.5 * std::pow(10.0, -precision);
        }
        if (std::floor(v) != whole) {
            whole = std::floor(v);
            fraction = 0;
        }
    }

    // The decimals first: their rounding may still carry into the integer.
    char decimals[kMaxPrecision + 8];
    size_t decimalsLength = 0;
    if ((precision > 0 && (!trimming || fraction > 0)) || (precision < 0 && fraction > 0)) {
        size_t n = printFixed(decimals, sizeof decimals, fraction, precision < 0 ? 6 : precision);
        if (decimals[0] == '1') whole += 1;
        // Drop the leading digit; keep the point.
        std::memmove(decimals, decimals + 1, n);
        decimalsLength = n - 1;
        if (precision < 0 || trimming) {
            while (decimalsLength > 0 && decimals[decimalsLength - 1] == '0') --decimalsLength;
            if (decimalsLength == 1) decimalsLength = 0;  // the point alone
        }
        // A point of 0, as '~' sets it, leaves the '.' in place.
        if (point)
            for (size_t i = 0; i < decimalsLength; ++i)
                if (decimals[i] == '.') decimals[i] = point;
    }
    // Rounding can push the mantissa to 10: 9999.6 with type 'e' becomes 9.9996, then 10, and is
    // written as "1.000e+4".
    if (scientific && whole == 10) {
        ++exponent;
        whole = 1;
    } else if (whole == 0 && fraction == 0) {
        negative = false;  // zero is never signed
    }

    bool signWritten = negative && sign;
    if (signWritten) out.put(sign);
    if (prefix) out.write(prefix, prefixLength);
    // The largest double has 309 integer digits, so any finite value fits.
    char integer[320];
    size_t digits = printFixed(integer, sizeof integer, whole, 0);
    for (size_t i = 0; i < digits; ++i) {
        out.put(integer[i]);
        size_t left = digits - 1 - i;
        // A separator follows a digit when a multiple of three digits remains: 1234567 gets one
        // after the 1 and one after the 4.
        if (separator && left > 0 && left % 3 == 0) out.put(separator);
    }
    out.write(decimals, decimalsLength);

    if (signWritten) {
        // A value that rounds to zero loses its sign.
        bool nonZero = false;
        // Starts at 1 to skip the sign: -0.001 at two decimals stands as "-0.00" here and ends as
        // "0.00".
        for (size_t i = 1; i < out.size(); ++i) nonZero |= out.data()[i] >= '1' && out.data()[i] <= '9';
        if (!nonZero) out.erase(0);
    }
    if (scientific) {
        out.put(type);
        if (exponent >= 0 && !trimming) out.put('+');
        char e[16];
        int n = std::snprintf(e, sizeof e, "%d", exponent);
        out.write(e, size_t(n));
    }
    return out.finish();
}

}  // namespace ulm
