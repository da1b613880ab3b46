// The pixel size and MIME type of an image file's bytes (PNG, GIF, BMP,
// JPEG), read from its header, for images embedded in SVG documents.
#pragma once

#include <cstddef>
#include <cstdint>

namespace ulm {

struct ImageSize {
    int32_t width = 0, height = 0;
};

// (0, 0) when the data is none of the four kinds or too short.
ImageSize imageFileSize(const uint8_t* data, size_t n);
// For data imageFileSize accepted; "application/octet-stream" otherwise.
const char* imageMimeType(const uint8_t* data, size_t n);

}  // namespace ulm
