/*
 * Recognises an image format from its first two or three bytes and reads the pixel size out of the
 * header without decoding the picture. PNG, GIF and BMP keep the size at fixed offsets, whereas
 * JPEG needs a walk from segment to segment until a frame header turns up. Each read is preceded
 * by a length check, and a failed check gives a size of (0, 0).
 */
#include "graphics/svg/svg_image_sniffing.h"

namespace ulm {

namespace {

uint32_t bigEndian32(const uint8_t* p) {
    // The bytes are widened before shifting, since a top byte of 128 or more would overflow a
    // signed int.
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}
uint32_t bigEndian16(const uint8_t* p) { return uint32_t(p[0]) << 8 | p[1]; }
uint32_t littleEndian16(const uint8_t* p) { return uint32_t(p[1]) << 8 | p[0]; }
int32_t littleEndian32(const uint8_t* p) {
    return int32_t(uint32_t(p[3]) << 24 | uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0]);
}

bool isStartOfFrame(uint8_t m) {
    // The gaps at 196, 200 and 204 are deliberate: those JPEG markers lie in the same range but do
    // not start a frame.
    return (m >= 192 && m <= 195) || (m >= 197 && m <= 199) || (m >= 201 && m <= 203) ||
           (m >= 205 && m <= 207);
}

ImageSize jpegSize(const uint8_t* data, size_t n) {
    size_t p = 2;
    while (p < n) {
        while (p < n && data[p] != 255) ++p;
        while (p < n && data[p] == 255) ++p;
        if (p >= n) return {};
        const size_t q = p;
        const uint8_t m = data[q];
        // Start of scan or end of image: no frame header came before it, so the search ends.
        if (m == 218 || m == 217) return {};
        if (isStartOfFrame(m)) {
            // From the marker byte q, the height is at q + 4 and the width at q + 6, so q + 7 is
            // the last byte read.
            if (q + 7 >= n) return {};
            return ImageSize{int32_t(bigEndian16(data + q + 6)), int32_t(bigEndian16(data + q + 4))};
        }
        if (q + 2 >= n) return {};
        const uint32_t length = bigEndian16(data + q + 1);
        if (length < 2) return {};
        // The length counts its own two bytes but not the marker. With q = 3 and length 16 the
        // next segment starts at 20.
        p = q + length + 1;
    }
    return {};
}

}  // namespace

ImageSize imageFileSize(const uint8_t* data, size_t n) {
    if (!data || n < 3) return {};
    if (data[0] == 137 && data[1] == 'P' && data[2] == 'N') {
        if (n <= 23) return {};
        const uint32_t w = bigEndian32(data + 16), h = bigEndian32(data + 20);
        // Sizes past 2^31 are not images a canvas could have made.
        if (w > 0x7fffffffu || h > 0x7fffffffu) return {};
        return ImageSize{int32_t(w), int32_t(h)};
    }
    if (data[0] == 'G' && data[1] == 'I' && data[2] == 'F') {
        if (n <= 9) return {};
        return ImageSize{int32_t(littleEndian16(data + 6)), int32_t(littleEndian16(data + 8))};
    }
    if (data[0] == 'B' && data[1] == 'M') {
        if (n <= 25) return {};
        // A negative height marks rows stored top-down; the picture is as high.
        const int32_t w = littleEndian32(data + 18), h = littleEndian32(data + 22);
        // INT32_MIN has no positive counterpart, so negating it below would overflow.
        if (w <= 0 || h == INT32_MIN) return {};
        return ImageSize{w, h < 0 ? -h : h};
    }
    if (data[0] == 255 && data[1] == 216 && data[2] == 255) return jpegSize(data, n);
    return {};
}

const char* imageMimeType(const uint8_t* data, size_t n) {
    // Looks at the signature alone, so a truncated file still gets its type. Keep these tests in
    // step with imageFileSize.
    if (data && n >= 3) {
        if (data[0] == 137 && data[1] == 'P' && data[2] == 'N') return "image/png";
        if (data[0] == 'G' && data[1] == 'I' && data[2] == 'F') return "image/gif";
        if (data[0] == 'B' && data[1] == 'M') return "image/bmp";
        if (data[0] == 255 && data[1] == 216 && data[2] == 255) return "image/jpeg";
    }
    return "application/octet-stream";
}

}  // namespace ulm
