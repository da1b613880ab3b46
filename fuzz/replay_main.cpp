// Replays fuzz inputs through a fuzz target once each, as the fuzzing
// engine does when it is given a corpus and no runs: the empty input first,
// then every file under the folders (or the files) named on the command
// line, in name order. A sanitizer report or a crash ends the run. Lets the
// sanitized test build, which has no fuzzing engine, replay the corpora.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

namespace fs = std::filesystem;

bool collectInputs(const fs::path& place, std::vector<fs::path>& inputs) {
    std::error_code error;
    if (fs::is_regular_file(place, error)) {
        inputs.push_back(place);
        return true;
    }
    if (!fs::is_directory(place, error)) return false;
    for (fs::recursive_directory_iterator it(place, error), end; !error && it != end; it.increment(error))
        if (it->is_regular_file(error)) inputs.push_back(it->path());
    return !error;
}

bool readInput(const fs::path& file, std::vector<uint8_t>& bytes) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// An allocation of exactly the input's size (never a null pointer, even for
// no bytes), so that reading past the end is caught as it is under the
// fuzzing engine.
void runInput(const std::vector<uint8_t>& bytes) {
    std::unique_ptr<uint8_t[]> exact(new uint8_t[bytes.size()]);
    std::copy(bytes.begin(), bytes.end(), exact.get());
    LLVMFuzzerTestOneInput(exact.get(), bytes.size());
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<fs::path> inputs;
    for (int i = 1; i < argc; ++i) {
        if (!collectInputs(argv[i], inputs)) {
            std::fprintf(stderr, "cannot read inputs from %s\n", argv[i]);
            return 2;
        }
    }
    std::sort(inputs.begin(), inputs.end());

    std::vector<uint8_t> bytes;
    runInput(bytes);  // the empty input goes first
    for (const fs::path& file : inputs) {
        if (!readInput(file, bytes)) {
            std::fprintf(stderr, "cannot read %s\n", file.c_str());
            return 2;
        }
        runInput(bytes);
    }
    std::printf("%zu inputs replayed\n", inputs.size() + 1);
    return 0;
}
