// Independent decoders for the GIF, BMP and WBMP tests: PIL (through
// python3) and netpbm's command-line tools. Each check reports whether its
// tool is there, so tests skip cleanly without it.
#pragma once

#include <cctype>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "graphics/image_check.h"

namespace codeccheck {

// Pixels as PIL sees them, 0xAARRGGBB with AA = alpha (not transparency).
struct PilImage {
    bool ok = false;
    std::string format, mode;
    int width = 0, height = 0;
    std::vector<uint32_t> argb;
    std::string error;
};

inline PilImage pilPixels(const std::string& path) {
    PilImage out;
    const std::string script =
        "import sys\nfrom PIL import Image\nim = Image.open(sys.argv[1])\n"
        "print(im.format, im.mode, im.size[0], im.size[1])\n"
        "print(im.convert('RGBA').tobytes().hex())\n";
    const std::string scriptPath = imagecheck::tempPath("codec_pil.py");
    imagecheck::writeFile(scriptPath, script);
    std::string text;
    const bool ran = imagecheck::runCommand(std::string(imagecheck::pilPython()) + " " + scriptPath + " " + path + " 2>&1", text);
    unlink(scriptPath.c_str());
    if (!ran) {
        out.error = text;
        return out;
    }
    std::istringstream in(text);
    std::string hex;
    in >> out.format >> out.mode >> out.width >> out.height >> hex;
    if (hex.size() != size_t(out.width) * out.height * 8) {
        out.error = text;
        return out;
    }
    for (size_t i = 0; i < hex.size(); i += 8) {
        uint32_t r = uint32_t(std::stoul(hex.substr(i, 2), nullptr, 16));
        uint32_t g = uint32_t(std::stoul(hex.substr(i + 2, 2), nullptr, 16));
        uint32_t b = uint32_t(std::stoul(hex.substr(i + 4, 2), nullptr, 16));
        uint32_t a = uint32_t(std::stoul(hex.substr(i + 6, 2), nullptr, 16));
        out.argb.push_back(a == 0 ? 0 : a << 24 | r << 16 | g << 8 | b);
    }
    out.ok = true;
    return out;
}

// A canvas word (top byte transparency) as PIL reports it (top byte alpha);
// fully transparent pixels carry no colour.
inline uint32_t asPil(uint32_t word) {
    if ((word >> 24) == 0xff) return 0;
    return (255 - (word >> 24)) << 24 | (word & 0xffffff);
}

using imagecheck::haveTool;

// Runs "tool < in > out"; the output file's bytes, or nothing on failure.
inline bool runFilter(const std::string& tool, const std::string& input, std::string& output) {
    const std::string in = imagecheck::tempPath("filter_in"), out = imagecheck::tempPath("filter_out");
    imagecheck::writeFile(in, input);
    std::string ignored;
    const bool ok = imagecheck::runCommand(tool + " < " + in + " > " + out + " 2>/dev/null", ignored);
    output = ok ? imagecheck::readFile(out) : std::string();
    unlink(in.c_str());
    unlink(out.c_str());
    return ok;
}

// A binary netpbm file (P4 or P6) as words 0x00RRGGBB.
struct Pnm {
    bool ok = false;
    int width = 0, height = 0;
    std::vector<uint32_t> rgb;
};

inline Pnm parsePnm(const std::string& bytes) {
    Pnm p;
    size_t at = 0;
    auto token = [&]() {
        while (at < bytes.size()) {
            if (bytes[at] == '#') {
                while (at < bytes.size() && bytes[at] != '\n') ++at;
            } else if (isspace(uint8_t(bytes[at]))) {
                ++at;
            } else {
                break;
            }
        }
        size_t start = at;
        while (at < bytes.size() && !isspace(uint8_t(bytes[at]))) ++at;
        return bytes.substr(start, at - start);
    };
    const std::string magic = token();
    if (magic != "P4" && magic != "P6") return p;
    p.width = std::stoi(token());
    p.height = std::stoi(token());
    int maxval = magic == "P6" ? std::stoi(token()) : 1;
    ++at;  // one white-space byte before the raster
    if (magic == "P6") {
        if (maxval != 255 || bytes.size() < at + size_t(p.width) * p.height * 3) return p;
        for (size_t i = 0; i < size_t(p.width) * p.height; ++i) {
            const uint8_t* q = reinterpret_cast<const uint8_t*>(bytes.data()) + at + 3 * i;
            p.rgb.push_back(uint32_t(q[0]) << 16 | uint32_t(q[1]) << 8 | q[2]);
        }
    } else {
        const size_t rowBytes = (size_t(p.width) + 7) / 8;
        if (bytes.size() < at + rowBytes * p.height) return p;
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x) {
                uint8_t b = uint8_t(bytes[at + size_t(y) * rowBytes + size_t(x) / 8]);
                p.rgb.push_back((b & (0x80 >> (x & 7))) ? 0x000000u : 0xffffffu);  // 1 is black in PBM
            }
    }
    p.ok = true;
    return p;
}

}  // namespace codeccheck
