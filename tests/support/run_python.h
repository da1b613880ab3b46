// Runs a short Python 3 script as an independent reference in a test.
// scripts/setup.sh installs python3: tests fail without it.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "tests/support/test_folder.h"

namespace testsupport {

// The system interpreter when there is one: version-manager shims on PATH
// can take seconds to start.
inline std::string pythonCommand() {
    return access("/usr/bin/python3", X_OK) == 0 ? "/usr/bin/python3" : "python3";
}

inline bool havePython() {
    static const bool found = system((pythonCommand() + " -c pass >/dev/null 2>&1").c_str()) == 0;
    return found;
}

// Writes input to a temporary file whose path the script gets as sys.argv[1],
// runs the script and returns what it prints; ok receives whether it exited 0.
inline std::string runPython(const std::string& script, const std::string& input, bool* ok) {
    std::string inputName = testPath("py_in_XXXXXX"), scriptName = testPath("py_script_XXXXXX");
    char* inputPath = inputName.data();
    char* scriptPath = scriptName.data();
    int inFd = mkstemp(inputPath);
    int scriptFd = mkstemp(scriptPath);
    std::string output;
    *ok = false;
    if (inFd >= 0 && scriptFd >= 0) {
        close(inFd);
        close(scriptFd);
        std::ofstream(inputPath, std::ios::binary) << input;
        std::ofstream(scriptPath) << script;
        std::string command = pythonCommand() + " " + scriptPath + " " + inputPath;
        if (FILE* pipe = popen(command.c_str(), "r")) {
            char chunk[4096];
            for (size_t got; (got = fread(chunk, 1, sizeof chunk, pipe)) > 0;) output.append(chunk, got);
            *ok = pclose(pipe) == 0;
        }
    }
    unlink(inputPath);
    unlink(scriptPath);
    return output;
}

}  // namespace testsupport
