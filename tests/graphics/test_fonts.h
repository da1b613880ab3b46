// Font files the font tests draw with (installed by scripts/setup.sh).
#pragma once

#include <unistd.h>

#include <string>

namespace test_fonts {

inline const std::string kLiberationDir = "/usr/share/fonts/truetype/liberation2/";
inline const std::string kDejaVuDir = "/usr/share/fonts/truetype/dejavu/";
inline const std::string kSans = kLiberationDir + "LiberationSans-Regular.ttf";
inline const std::string kSansBold = kLiberationDir + "LiberationSans-Bold.ttf";
inline const std::string kDejaVuSans = kDejaVuDir + "DejaVuSans.ttf";

inline bool haveFonts() { return access(kSans.c_str(), R_OK) == 0 && access(kDejaVuSans.c_str(), R_OK) == 0; }

}  // namespace test_fonts

#define SKIP_WITHOUT_FONTS()                                                      \
    do {                                                                          \
        if (!test_fonts::haveFonts()) GTEST_SKIP() << "fonts-liberation2 missing"; \
    } while (0)

#include <dirent.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <cstdint>

namespace test_fonts {

// A fresh folder under /tmp, removed with its files at the end of the test.
class TempFolder {
public:
    TempFolder() {
        char name[] = "/tmp/plotwr_fonts_XXXXXX";
        path_ = mkdtemp(name) ? std::string(name) + "/" : std::string();
    }
    ~TempFolder() {
        if (DIR* d = opendir(path_.c_str())) {
            while (dirent* e = readdir(d))
                if (e->d_name[0] != '.') unlink((path_ + e->d_name).c_str());
            closedir(d);
        }
        rmdir(path_.c_str());
    }
    const std::string& path() const { return path_; }
    std::string link(const std::string& name, const std::string& target) const {
        std::string at = path_ + name;
        return symlink(target.c_str(), at.c_str()) == 0 ? at : std::string();
    }

private:
    std::string path_;
};

// A clock the driver reads; tests move it by hand.
struct FakeClock {
    int32_t now = 1000000;
    static int32_t read(void* self) { return static_cast<FakeClock*>(self)->now; }
};

}  // namespace test_fonts
