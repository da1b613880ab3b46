// Runs a Python check with the reference models of tests/viewer/reference
// importable, and the numbers the test hands it as JSON.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "tests/support/run_python.h"

namespace viewertest {

// The script's output; a script that fails returns its output after a
// "python failed" line, so the test fails and shows why.
inline std::string runReferenceCheck(const std::string& body, const std::string& input) {
    const std::string script = "import json, math, sys\nsys.path.insert(0, '" PLOTWR_TEST_DATA_DIR
                               "/../viewer/reference')\n" +
                               body;
    bool ok = false;
    std::string out = testsupport::runPython(script, input, &ok);
    return ok ? out : "python failed\n" + out;
}

// Doubles as a JSON array, exactly (17 significant digits; NaN as NaN, which
// Python's json module reads).
inline std::string jsonNumbers(const double* values, int count) {
    std::string out = "[";
    char buffer[40];
    for (int i = 0; i < count; ++i) {
        std::snprintf(buffer, sizeof buffer, "%s%.17g", i ? "," : "", values[i]);
        std::string text = buffer;
        if (text.find("nan") != std::string::npos) text = i ? ",NaN" : "NaN";
        out += text;
    }
    return out + "]";
}

inline std::string jsonNumbers(const std::vector<double>& values) {
    return jsonNumbers(values.data(), int(values.size()));
}

// A byte string as a JSON string, every byte a character U+0000 to U+00FF
// (Python reads it back with .encode("latin-1")).
inline std::string jsonText(const std::string& bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string out = "\"";
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (b < 0x20 || b >= 0x7f) {
            out += "\\u00";
            out += digits[b >> 4];
            out += digits[b & 15];
        } else {
            out += c;
        }
    }
    return out + "\"";
}

}  // namespace viewertest
