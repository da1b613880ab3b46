// Independent checks of encoded images for the codec tests: PNG pixels
// through libpng's simplified reader (not the decoder under test), the PNG
// chunks read by hand, and Python's PIL when it is installed.
#pragma once

#include <png.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace imagecheck {

struct RgbaImage {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;  // 4 bytes per pixel, straight alpha
    bool ok = false;
    uint32_t at(int x, int y) const {  // 0xAARRGGBB with AA = alpha (not transparency)
        const uint8_t* p = &rgba[(size_t(y) * width + x) * 4];
        return uint32_t(p[3]) << 24 | uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
    }
};

inline RgbaImage readPngWithLibpng(const std::string& bytes) {
    RgbaImage out;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return out;
    image.format = PNG_FORMAT_RGBA;
    out.width = int(image.width);
    out.height = int(image.height);
    out.rgba.resize(PNG_IMAGE_SIZE(image));
    out.ok = png_image_finish_read(&image, nullptr, out.rgba.data(), 0, nullptr) != 0;
    png_image_free(&image);
    return out;
}

inline uint32_t be32(const std::string& s, size_t at) {
    return uint32_t(uint8_t(s[at])) << 24 | uint32_t(uint8_t(s[at + 1])) << 16 | uint32_t(uint8_t(s[at + 2])) << 8 |
           uint8_t(s[at + 3]);
}

// What the chunks of a PNG say, read by hand.
struct PngChunks {
    bool valid = false;
    uint32_t width = 0, height = 0;
    int bitDepth = 0, colorType = -1, interlace = -1;
    int paletteEntries = -1;  // PLTE length / 3
    std::string trns;         // tRNS payload
    bool hasTrns = false;
};

inline PngChunks readPngChunks(const std::string& png) {
    PngChunks c;
    if (png.size() < 8 || png.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) return c;
    size_t at = 8;
    while (at + 12 <= png.size()) {
        uint32_t length = be32(png, at);
        std::string type = png.substr(at + 4, 4);
        if (at + 12 + length > png.size()) return c;
        std::string data = png.substr(at + 8, length);
        if (type == "IHDR") {
            c.width = be32(data, 0);
            c.height = be32(data, 4);
            c.bitDepth = uint8_t(data[8]);
            c.colorType = uint8_t(data[9]);
            c.interlace = uint8_t(data[12]);
        } else if (type == "PLTE") {
            c.paletteEntries = int(length / 3);
        } else if (type == "tRNS") {
            c.trns = data;
            c.hasTrns = true;
        } else if (type == "IEND") {
            c.valid = true;
            break;
        }
        at += 12 + length;
    }
    return c;
}

inline std::string tempPath(const std::string& name) {
    return "/tmp/plotwr_imagecheck_" + std::to_string(getpid()) + "_" + name;
}

inline void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
}

inline std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Output of a shell command, or nothing when it fails to run.
inline bool runCommand(const std::string& command, std::string& output) {
    FILE* p = popen(command.c_str(), "r");
    if (p == nullptr) return false;
    char buffer[4096];
    size_t n;
    output.clear();
    while ((n = fread(buffer, 1, sizeof buffer, p)) > 0) output.append(buffer, n);
    return pclose(p) == 0;
}

inline bool havePil() {
    std::string out;
    return runCommand("python3 -c 'import PIL' 2>/dev/null", out);
}

inline bool havePngcheck() {
    std::string out;
    return runCommand("command -v pngcheck >/dev/null 2>&1", out);
}

// PIL's view of an image file: "mode width height progressive" then one
// line "r g b" per pixel sampled at the given points.
inline std::string pilDescribe(const std::string& path, const std::vector<std::pair<int, int>>& points) {
    std::ostringstream script;
    script << "import sys\nfrom PIL import Image\nim = Image.open(sys.argv[1])\n"
           << "print(im.format, im.mode, im.size[0], im.size[1], int(bool(im.info.get('progressive') or "
              "im.info.get('progression'))))\n"
           << "rgb = im.convert('RGB')\n";
    for (auto [x, y] : points) script << "print(*rgb.getpixel((" << x << "," << y << ")))\n";
    std::string scriptPath = tempPath("pil.py");
    writeFile(scriptPath, script.str());
    std::string out;
    if (!runCommand("python3 " + scriptPath + " " + path + " 2>&1", out)) out = "error: " + out;
    unlink(scriptPath.c_str());
    return out;
}

}  // namespace imagecheck
