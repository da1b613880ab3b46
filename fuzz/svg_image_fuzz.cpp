// Image files and texts from outside in SVG documents: the image sniffing
// that sizes an embedded file, and the escaping of texts and names. The
// escaped text must be valid UTF-8 holding no markup character.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "graphics/draw_area.h"
#include "graphics/svg/draw_svg_impl.h"
#include "graphics/svg/svg_image_sniffing.h"

namespace {

bool validXmlText(const std::string& s) {
    size_t i = 0;
    while (i < s.size()) {
        const unsigned char c = uint8_t(s[i]);
        if (c == '<' || c == '\'' || c == '"') return false;
        if (c < 0x80) {
            if (c < 0x20 && c != 9 && c != 10 && c != 13) return false;
            ++i;
            continue;
        }
        size_t len = (c & 0xe0) == 0xc0 ? 2 : (c & 0xf0) == 0xe0 ? 3 : (c & 0xf8) == 0xf0 ? 4 : 0;
        if (len == 0 || i + len > s.size()) return false;
        for (size_t k = 1; k < len; ++k)
            if ((uint8_t(s[i + k]) & 0xc0) != 0x80) return false;
        i += len;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ulm::imageFileSize(data, size);
    ulm::imageMimeType(data, size);

    static DrawArea* canvas = createDrawArea();
    DrawSVGImpl sink(canvas);
    sink.loadImageFile(MemBlock(reinterpret_cast<const char*>(data), int32_t(size)));
    ulm::ostrstream document;
    sink.writeDocument(document);

    ulm::ostrstream escaped;
    ulm::appendXmlEscaped(escaped, reinterpret_cast<const char*>(data), size);
    if (!validXmlText(std::string(escaped.data() ? escaped.data() : "", size_t(escaped.length()))))
        std::abort();
    return 0;
}
