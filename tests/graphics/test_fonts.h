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

// scripts/setup.sh installs the fonts: their absence is a failure.
#define REQUIRE_FONTS() ASSERT_TRUE(test_fonts::haveFonts()) << "fonts-liberation2 or fonts-dejavu-core missing"

#include <dirent.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <cstdint>

#include "tests/support/test_folder.h"

namespace test_fonts {

// A fresh folder inside the test's own folder, removed with its files.
class TempFolder {
public:
    TempFolder() {
        std::string name = testsupport::testPath("fonts_XXXXXX");
        path_ = mkdtemp(name.data()) ? name + "/" : std::string();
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
