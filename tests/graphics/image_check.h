// Independent checks of encoded images for the codec tests: PNG pixels
// through libpng's simplified reader (not the decoder under test), the PNG
// chunks read by hand, and Python's PIL when it is installed.
#pragma once

#include <png.h>
#include <cstdio>
#include <jpeglib.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "core/io/ostream.h"
#include "tests/support/test_folder.h"
#include <cstring>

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

inline std::string tempPath(const std::string& name) { return testsupport::testPath(name); }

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

// Debian's PIL lives beside Debian's own python3, which a python3 earlier
// on the PATH may not see.
inline const char* pilPython() {
    static const char* python = [] {
        std::string out;
        for (const char* candidate : {"/usr/bin/python3", "python3"})
            if (runCommand(std::string(candidate) + " -c 'import PIL' 2>/dev/null", out)) return candidate;
        return static_cast<const char*>(nullptr);
    }();
    return python;
}

inline bool havePil() { return pilPython() != nullptr; }

inline bool haveTool(const char* name) {
    std::string out;
    return runCommand(std::string("command -v ") + name + " >/dev/null 2>&1", out);
}

inline bool havePngcheck() { return haveTool("pngcheck"); }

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
    if (!runCommand(std::string(pilPython()) + " " + scriptPath + " " + path + " 2>&1", out)) out = "error: " + out;
    unlink(scriptPath.c_str());
    return out;
}

// A PNG of any layout written straight through libpng, for decoder tests.
// rows holds height rows of packed samples as the PNG stores them.
struct RawPng {
    uint32_t width = 1, height = 1;
    int bitDepth = 8, colorType = PNG_COLOR_TYPE_RGB;
    bool interlace = false;
    std::vector<std::string> rows;
    std::vector<png_color> palette;
    std::string trns;  // palette alphas
    bool trnsColor = false;
    png_color_16 key{};
};

inline void pngAppend(png_structp png, png_bytep data, size_t n) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), n);
}

inline std::string writeRawPng(const RawPng& spec) {
    std::string out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return std::string();
    }
    png_set_write_fn(png, &out, pngAppend, nullptr);
    png_set_IHDR(png, info, spec.width, spec.height, spec.bitDepth, spec.colorType,
                 spec.interlace ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (!spec.palette.empty()) png_set_PLTE(png, info, spec.palette.data(), int(spec.palette.size()));
    if (!spec.trns.empty())
        png_set_tRNS(png, info, reinterpret_cast<png_const_bytep>(spec.trns.data()), int(spec.trns.size()), nullptr);
    if (spec.trnsColor) png_set_tRNS(png, info, nullptr, 0, &spec.key);
    png_write_info(png, info);
    std::vector<png_bytep> rows;
    for (const std::string& r : spec.rows) rows.push_back(reinterpret_cast<png_bytep>(const_cast<char*>(r.data())));
    png_write_image(png, rows.data());
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return out;
}

// A JPEG of the given colour space written straight through libjpeg.
inline std::string writeRawJpeg(int width, int height, J_COLOR_SPACE space, int components,
                                unsigned char (*sample)(int x, int y, int c), bool progressive = false) {
    jpeg_compress_struct cinfo;
    jpeg_error_mgr err;
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = JDIMENSION(width);
    cinfo.image_height = JDIMENSION(height);
    cinfo.input_components = components;
    cinfo.in_color_space = space;
    jpeg_set_defaults(&cinfo);
    if (progressive) jpeg_simple_progression(&cinfo);
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<unsigned char> row(size_t(width) * components);
    while (cinfo.next_scanline < cinfo.image_height) {
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < components; ++c) row[size_t(x) * components + c] = sample(x, int(cinfo.next_scanline), c);
        JSAMPROW r = row.data();
        jpeg_write_scanlines(&cinfo, &r, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    std::string out(reinterpret_cast<const char*>(buffer), size);
    free(buffer);
    return out;
}

// A stream that takes at most budget bytes, then refuses, as a full memory
// buffer does.
class RefusingStream : public ulm::ostream {
public:
    explicit RefusingStream(int64_t budget) : budget_(budget) {}
    void write(const char* data, int32_t length) override {
        if (length > 0 && reserve(length)) {
            bytes.append(data, size_t(length));
        }
    }
    RefusingStream& put(char c) override {
        if (reserve(1)) bytes.push_back(c);
        return *this;
    }
    RefusingStream& writeString(const char* text) override {
        if (text) write(text, int32_t(strlen(text)));
        return *this;
    }
    void flush() override {}
    bool reserve(int32_t n) override { return int64_t(bytes.size()) + n <= budget_; }
    std::string bytes;

private:
    int64_t budget_;
};

// A folder inside the test's own folder.
struct TempDir {
    explicit TempDir(const std::string& name) : path(tempPath(name)) { mkdir(path.c_str(), 0700); }
    std::string operator/(const std::string& name) const { return path + "/" + name; }
    std::string path;
};

// The whole numbers from..to, both included: expected pixel runs.
inline std::vector<int> range(int from, int to) {
    std::vector<int> r;
    for (int i = from; i <= to; ++i) r.push_back(i);
    return r;
}

}  // namespace imagecheck
