// A real locale whose decimal point is ',' (German), generated once with
// localedef into the build's test work folder, for tests of locale
// independence.
// CommaLocale switches the process to it with setlocale, as a host would,
// and back on destruction.
#pragma once

#include <limits.h>
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace plotwr_test {

class CommaLocale {
public:
    static constexpr const char* kName = "de_DE.UTF-8";

    CommaLocale() {
        old_ = std::setlocale(LC_ALL, nullptr);
        const std::string& dir = folder();
        if (dir.empty()) return;
        setenv("LOCPATH", dir.c_str(), 1);
        active_ = std::setlocale(LC_ALL, kName) != nullptr;
        unsetenv("LOCPATH");
    }
    ~CommaLocale() { std::setlocale(LC_ALL, old_.c_str()); }
    CommaLocale(const CommaLocale&) = delete;
    CommaLocale& operator=(const CommaLocale&) = delete;

    // False when the locale could not be made (no localedef or no source;
    // scripts/setup.sh installs both).
    bool active() const { return active_; }

private:
    // work/ beside the test program, in its build folder.
    static std::string workFolder() {
        char exe[PATH_MAX];
        const ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
        const std::string path(exe, n > 0 ? size_t(n) : 0);
        return path.substr(0, path.rfind('/') + 1) + "work";
    }

    // Made once per build; parallel test processes each build into their
    // own folder and the first rename wins.
    static const std::string& folder() {
        static const std::string dir = [] {
            std::string target = workFolder() + "/locales";
            std::string probe = target + "/" + kName + "/LC_NUMERIC";
            if (access(probe.c_str(), R_OK) == 0) return target;
            std::string work = target + ".tmp" + std::to_string(getpid());
            std::string command = "mkdir -p " + work + " && localedef -i de_DE -f UTF-8 " + work + "/" +
                                  kName + " >/dev/null 2>&1";
            int rc = std::system(command.c_str());
            std::string made = work + "/" + kName + "/LC_NUMERIC";
            if (rc != 0 && access(made.c_str(), R_OK) != 0) return std::string();
            if (std::rename(work.c_str(), target.c_str()) != 0)
                std::system(("rm -rf " + work).c_str());
            return access(probe.c_str(), R_OK) == 0 ? target : std::string();
        }();
        return dir;
    }

    std::string old_;
    bool active_ = false;
};

}  // namespace plotwr_test

#define PLOTWR_REQUIRE_COMMA_LOCALE(locale) \
    ASSERT_TRUE((locale).active()) << "locale de_DE.UTF-8 could not be made"
