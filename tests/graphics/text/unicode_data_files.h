// Readers for the Unicode character database files of the Debian
// unicode-data package, for checking tables against independent data.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace unicode_data {

inline const std::string kFolder = "/usr/share/unicode/";

inline bool have(const char* file) { return access((kFolder + file).c_str(), R_OK) == 0; }

inline std::string trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t"), b = s.find_last_not_of(" \t\r");
    return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

inline std::vector<std::string> fields(const std::string& line) {
    std::vector<std::string> out;
    std::stringstream in(line);
    for (std::string f; std::getline(in, f, ';');) out.push_back(trim(f));
    return out;
}

// Each "XXXX" or "XXXX..YYYY; value; ..." line of a property file, comments
// removed: (first, last, the fields after the code points).
inline void forEachRange(const char* file,
                         const std::function<void(uint32_t, uint32_t, const std::vector<std::string>&)>& f) {
    std::ifstream in(kFolder + file);
    for (std::string line; std::getline(in, line);) {
        line = trim(line.substr(0, line.find('#')));
        if (line.empty()) continue;
        std::vector<std::string> fs = fields(line);
        size_t dots = fs[0].find("..");
        uint32_t first = uint32_t(std::stoul(fs[0].substr(0, dots), nullptr, 16));
        uint32_t last = dots == std::string::npos ? first : uint32_t(std::stoul(fs[0].substr(dots + 2), nullptr, 16));
        f(first, last, std::vector<std::string>(fs.begin() + 1, fs.end()));
    }
}

// Whether a character was assigned in the given version ("4.1") or before.
class Age {
public:
    explicit Age(const char* version) : limit_(number(version)) {
        forEachRange("DerivedAge.txt", [&](uint32_t a, uint32_t b, const std::vector<std::string>& v) {
            for (uint32_t c = a; c <= b && c < kLimit; ++c) age_[c] = number(v[0].c_str());
        });
    }
    bool assigned(uint32_t c) const {
        auto it = age_.find(c);
        return it != age_.end() && it->second <= limit_;
    }

private:
    static constexpr uint32_t kLimit = 0x10000;
    static int number(const char* v) {
        int major = 0, minor = 0;
        std::sscanf(v, "%d.%d", &major, &minor);
        return major * 100 + minor;
    }
    int limit_;
    std::map<uint32_t, int> age_;
};

// One line of UnicodeData.txt for the basic plane (ranges expanded).
struct Entry {
    std::string category, bidi, decomposition;
};

inline std::map<uint32_t, Entry> readUnicodeData() {
    std::map<uint32_t, Entry> out;
    std::ifstream in(kFolder + "UnicodeData.txt");
    uint32_t rangeStart = 0;
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string> f = fields(line);
        if (f.size() < 6) continue;
        uint32_t c = uint32_t(std::stoul(f[0], nullptr, 16));
        if (c >= 0x10000) break;
        Entry e{f[2], f[4], f[5]};
        if (f[1].find(", First>") != std::string::npos) {
            rangeStart = c;
            continue;
        }
        if (f[1].find(", Last>") != std::string::npos)
            for (uint32_t x = rangeStart; x < c; ++x) out[x] = e;
        out[c] = e;
    }
    return out;
}

}  // namespace unicode_data

// scripts/setup.sh installs unicode-data: its absence is a failure.
#define REQUIRE_UNICODE_DATA(file) ASSERT_TRUE(unicode_data::have(file)) << "unicode-data missing: " file
