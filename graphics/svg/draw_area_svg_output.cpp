// The canvas's SVG and compressed SVG output. A canvas that records vector
// output writes its record; any other canvas writes its raster picture as
// one embedded PNG image, which is also what it leaves in another canvas's
// record when merged or cloned there.
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "core/io/gzip_writer.h"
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
    if (!d.vectorSink()) d.flattenAntiAlias();
    std::unique_ptr<DrawSVG> picture;
    DrawSVG* record = d.placementRecord(picture);
    return record && record->writeDocument(*stream);
}

}  // namespace

DrawSVG* DrawAreaImpl::placementRecord(std::unique_ptr<DrawSVG>& spare) {
    if (svgSink) return svgSink.get();
    try {
        spare.reset(createDrawSVG(this));
        if (!spare) return nullptr;
        spare->setSize(store_.width(), store_.height(), int(kTransparent));
        putPaintedPicture(*spare);
    } catch (const std::bad_alloc&) {
        spare.reset();
    }
    return spare.get();
}

bool DrawAreaImpl::outSVG(const char* fileName, const char* options) {
    return ulm::writeImageFile(fileName,
                               [this, options](ulm::ostream* s) { return encodeSVG(*this, s, options); });
}

MemBlock DrawAreaImpl::outSVG2(const char* options) {
    return ulm::writeImageMemory(output,
                                 [this, options](ulm::ostream* s) { return encodeSVG(*this, s, options); });
}
