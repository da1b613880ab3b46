// The canvas's SVG and compressed SVG output. A canvas that records vector
// output writes its record; any other canvas writes its raster picture as
// one embedded PNG image.
#include <cstring>
#include <memory>
#include <vector>

#include "core/gzip_writer.h"
#include "graphics/canvas/draw_area_impl.h"
#include "graphics/codecs/image_output.h"

namespace {

bool wantsCompression(const char* options) {
    return options && std::strstr(options, "compress") != nullptr;
}

bool encodeSVG(DrawAreaImpl& d, ulm::ostream* stream, const char* options) {
    if (wantsCompression(options)) {
        ulm::ostrstream plain;
        if (!encodeSVG(d, &plain, nullptr)) return false;
        const int32_t n = plain.length();
        const int32_t capacity = ulm::gzipBound(n);
        std::vector<char> buffer(size_t(capacity > 0 ? capacity : 0));
        const int32_t k = capacity > 0
                              ? ulm::gzipCompress(buffer.data(), capacity, plain.data(), n, 6)
                              : 0;
        if (k >= 1) {
            stream->write(buffer.data(), k);
            return true;
        }
        // The plain document is still written, but a file that is not
        // compressed must not pass for a compressed one: report failure.
        stream->write(plain.data(), n);
        return false;
    }
    if (d.vectorSink()) return d.vectorSink()->writeDocument(*stream);
    std::unique_ptr<DrawSVG> sink(createDrawSVG(&d));
    if (!sink) return false;
    d.flattenAntiAlias();
    sink->setSize(d.store().width(), d.store().height(), int(DrawAreaImpl::kTransparent));
    sink->putPixels(IntArray(reinterpret_cast<const int32_t*>(d.store().words()),
                             int32_t(size_t(d.store().width()) * size_t(d.store().height()))),
                    d.store().width(), 0, 0);
    return sink->writeDocument(*stream);
}

}  // namespace

bool DrawAreaImpl::outSVG(const char* fileName, const char* options) {
    return ulm::writeImageFile(fileName,
                               [this, options](ulm::ostream* s) { return encodeSVG(*this, s, options); });
}

MemBlock DrawAreaImpl::outSVG2(const char* options) {
    return ulm::writeImageMemory(output,
                                 [this, options](ulm::ostream* s) { return encodeSVG(*this, s, options); });
}
