// Checks of SVG documents with independent tools: xmllint parses them,
// rsvg-convert renders them. Tests skip when a tool is missing.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "graphics/draw_area.h"
#include "graphics/svg/draw_svg_impl.h"
#include "graphics/image_check.h"

namespace svgcheck {

inline bool haveTool(const char* name) {
    const std::string command = std::string("command -v ") + name + " >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

inline std::string tempPath(const std::string& suffix) {
    static int counter = 0;
    return imagecheck::tempPath("svg_" + std::to_string(counter++) + suffix);
}

using imagecheck::readFile;
using imagecheck::writeFile;

// Runs a shell command; its exit status, output (both streams) in text.
inline int run(const std::string& command, std::string& text) {
    const std::string out = tempPath(".out");
    const int status = std::system((command + " >" + out + " 2>&1").c_str());
    text = readFile(out);
    std::remove(out.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// xmllint's complaints about the document; empty when it is well-formed.
inline std::string xmlErrors(const std::string& svg) {
    const std::string path = tempPath(".svg");
    writeFile(path, svg);
    std::string text;
    const int status = run("xmllint --noout --nonet " + path, text);
    std::remove(path.c_str());
    if (status != 0 && text.empty()) text = "xmllint failed";
    return status == 0 ? std::string() : text;
}

// scripts/setup.sh installs xmllint: without it every check fails.
#define EXPECT_WELL_FORMED(svg)                                                   \
    do {                                                                          \
        const std::string errors_ = svgcheck::xmlErrors(svg);                     \
        EXPECT_TRUE(errors_.empty()) << errors_ << "\n" << (svg).substr(0, 2000); \
    } while (0)

// The document rendered by rsvg-convert at the given size.
inline imagecheck::RgbaImage render(const std::string& svg, int width, int height,
                                    const std::string& keepAs = "") {
    const std::string in = tempPath(".svg"), out = keepAs.empty() ? tempPath(".png") : keepAs;
    writeFile(in, svg);
    std::string text;
    run("rsvg-convert -w " + std::to_string(width) + " -h " + std::to_string(height) + " -o " +
            out + " " + in,
        text);
    imagecheck::RgbaImage image = imagecheck::readPngWithLibpng(readFile(out));
    std::remove(in.c_str());
    if (keepAs.empty()) std::remove(out.c_str());
    return image;
}

inline std::string svgOf(DrawArea* d) {
    const MemBlock block = d->outSVG2(nullptr);
    return std::string(block.data ? block.data : "", size_t(block.len));
}

// Root-mean-square difference over the colour channels, both pictures
// composed over white.
inline double rmse(const imagecheck::RgbaImage& a, const imagecheck::RgbaImage& b) {
    if (!a.ok || !b.ok || a.width != b.width || a.height != b.height) return 1e9;
    double sum = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            const uint32_t p = a.at(x, y), q = b.at(x, y);
            for (int s = 0; s < 24; s += 8) {
                const double ap = (p >> 24) / 255.0, aq = (q >> 24) / 255.0;
                const double u = ((p >> s) & 255) * ap + 255 * (1 - ap);
                const double v = ((q >> s) & 255) * aq + 255 * (1 - aq);
                sum += (u - v) * (u - v);
            }
        }
    return std::sqrt(sum / (3.0 * a.width * a.height));
}

// The canvas's raster picture against its SVG rendered by rsvg-convert;
// both pictures are kept in the test's folder as compare_<name>_{raster,svg}.png
// for the test to look at further. The RMSE of the two.
inline double rasterVersusRendered(DrawArea* d, const std::string& svg, const std::string& name) {
    const std::string base = imagecheck::tempPath("compare_" + name);
    const imagecheck::RgbaImage rendered = render(svg, d->getWidth(), d->getHeight(), base + "_svg.png");
    const MemBlock png = d->outPNG2();
    const std::string raster(png.data ? png.data : "", size_t(png.len));
    writeFile(base + "_raster.png", raster);
    return rmse(imagecheck::readPngWithLibpng(raster), rendered);
}

// Every identifier the document defines; duplicates counted in dup.
inline std::multiset<std::string> ids(const std::string& svg) {
    std::multiset<std::string> out;
    const std::string mark = " id='";
    for (size_t at = svg.find(mark); at != std::string::npos; at = svg.find(mark, at + 1)) {
        const size_t start = at + mark.size(), end = svg.find('\'', start);
        if (end == std::string::npos) break;
        out.insert(svg.substr(start, end - start));
    }
    return out;
}

// Every #reference used (href and url()).
inline std::set<std::string> references(const std::string& svg) {
    std::set<std::string> out;
    for (const std::string mark : {"href='#", "url(#"}) {
        for (size_t at = svg.find(mark); at != std::string::npos; at = svg.find(mark, at + 1)) {
            const size_t start = at + mark.size(), end = svg.find_first_of("')", start);
            out.insert(svg.substr(start, end == std::string::npos ? std::string::npos : end - start));
        }
    }
    return out;
}

// Identifier numbers replaced by N, so two documents compare by structure:
// the digits after #, ' or ( and one of b, g, p, s, ucp or lcp.
inline std::string withoutNumbers(const std::string& svg) {
    std::string out;
    for (size_t i = 0; i < svg.size();) {
        out += svg[i];
        if (svg[i] != '#' && svg[i] != '\'' && svg[i] != '(') {
            ++i;
            continue;
        }
        size_t name = i + 1, digits = name;
        if (svg.compare(name, 3, "ucp") == 0 || svg.compare(name, 3, "lcp") == 0) digits = name + 3;
        else if (name < svg.size() && std::strchr("bgps", svg[name]) && svg[name] != 0) digits = name + 1;
        size_t end = digits;
        while (end < svg.size() && std::isdigit(static_cast<unsigned char>(svg[end]))) ++end;
        if (digits == name || end == digits) {
            ++i;
            continue;
        }
        out += svg.substr(name, digits - name) + "N";
        i = end;
    }
    return out;
}

inline size_t count(const std::string& text, const std::string& piece) {
    size_t n = 0;
    for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++n;
    return n;
}

// What a sink recorded so far (joined lines completed), identifier numbers
// replaced by N.
inline std::string recordedBody(DrawSVGImpl& sink) {
    sink.completeJoinedLine();
    std::string all;
    for (const std::string& piece : sink.bodyPieces()) all += piece;
    return withoutNumbers(all);
}

// The whole document a sink writes now.
inline std::string documentOf(DrawSVGImpl& sink) {
    ulm::ostrstream out;
    sink.writeDocument(out);
    return std::string(out.data(), size_t(out.length()));
}

}  // namespace svgcheck
