#include "graphics/codecs/jpeg_codec.h"

// jpeglib.h needs size_t and FILE declared first.
#include <cstdio>
#include <jpeglib.h>
#include <jerror.h>

#include <csetjmp>
#include <cstring>
#include <vector>

// libjpeg reports errors through error_exit, which here jumps back to a
// setjmp. As with PNG, each setjmp sits in a small function whose frame
// holds no C++ object and no local read after a jump; the library's state
// lives in a plain job record owned by the caller, which destroys it.

namespace ulm {

namespace {

constexpr size_t kDestinationBytes = 8192;
// Progressive files need about ten scans; thousands only burn time.
constexpr int kMaxScans = 500;
// Rows handed over per call: one MCU row of 4:2:0 sampling.
constexpr JDIMENSION kRowsPerCall = 16;

struct JpegErrorManager {
    jpeg_error_mgr pub;  // first: libjpeg hands back a pointer to it
    jmp_buf jump;
};

void jpegErrorExit(j_common_ptr cinfo) { longjmp(reinterpret_cast<JpegErrorManager*>(cinfo->err)->jump, 1); }

// ---- writing ---------------------------------------------------------------

struct JpegDestination {
    jpeg_destination_mgr pub;  // first, as above
    ostream* stream;
    JOCTET buffer[kDestinationBytes];
};

void writeToStream(j_compress_ptr cinfo, size_t count) {
    JpegDestination* d = reinterpret_cast<JpegDestination*>(cinfo->dest);
    if (count == 0) return;
    if (!d->stream->reserve(static_cast<int32_t>(count))) ERREXIT(cinfo, JERR_FILE_WRITE);
    d->stream->write(reinterpret_cast<const char*>(d->buffer), static_cast<int32_t>(count));
}

void jpegInitDestination(j_compress_ptr cinfo) {
    JpegDestination* d = reinterpret_cast<JpegDestination*>(cinfo->dest);
    d->pub.next_output_byte = d->buffer;
    d->pub.free_in_buffer = kDestinationBytes;
}

boolean jpegEmptyOutputBuffer(j_compress_ptr cinfo) {
    writeToStream(cinfo, kDestinationBytes);
    jpegInitDestination(cinfo);
    return TRUE;
}

void jpegTermDestination(j_compress_ptr cinfo) {
    writeToStream(cinfo, kDestinationBytes - cinfo->dest->free_in_buffer);
}

struct JpegCompressJob {
    jpeg_compress_struct cinfo;
    JpegErrorManager err;
};

struct JpegWriteSpec {
    const PixelRows* pixels;
    bool progressive;
    int quality;
    ostream* stream;
};

bool compressJpeg(JpegCompressJob* job, const JpegWriteSpec* spec) {
    job->cinfo.err = jpeg_std_error(&job->err.pub);
    job->err.pub.error_exit = jpegErrorExit;
    if (setjmp(job->err.jump)) return false;
    jpeg_create_compress(&job->cinfo);
    j_compress_ptr cinfo = &job->cinfo;  // set once, never changed after the jump point

    JpegDestination* d = static_cast<JpegDestination*>(
        (*cinfo->mem->alloc_small)(reinterpret_cast<j_common_ptr>(cinfo), JPOOL_PERMANENT, sizeof(JpegDestination)));
    d->pub.init_destination = jpegInitDestination;
    d->pub.empty_output_buffer = jpegEmptyOutputBuffer;
    d->pub.term_destination = jpegTermDestination;
    d->stream = spec->stream;
    cinfo->dest = &d->pub;

    cinfo->image_width = static_cast<JDIMENSION>(spec->pixels->width());
    cinfo->image_height = static_cast<JDIMENSION>(spec->pixels->height());
    // The words are B, G, R, X in memory: libjpeg-turbo reads them as they lie.
    cinfo->input_components = 4;
    cinfo->in_color_space = JCS_EXT_BGRX;
    jpeg_set_defaults(cinfo);
    if (spec->quality >= 0) jpeg_set_quality(cinfo, spec->quality, TRUE);
    if (spec->progressive) jpeg_simple_progression(cinfo);
    jpeg_start_compress(cinfo, TRUE);
    JSAMPROW rows[kRowsPerCall];
    while (cinfo->next_scanline < cinfo->image_height) {
        JDIMENSION count = cinfo->image_height - cinfo->next_scanline;
        if (count > kRowsPerCall) count = kRowsPerCall;
        for (JDIMENSION i = 0; i < count; ++i)
            rows[i] = reinterpret_cast<JSAMPROW>(spec->pixels->row(static_cast<int32_t>(cinfo->next_scanline + i)));
        jpeg_write_scanlines(cinfo, rows, count);
    }
    jpeg_finish_compress(cinfo);
    return true;
}

// ---- reading ---------------------------------------------------------------

void jpegProgress(j_common_ptr cinfo) {
    if (cinfo->is_decompressor && reinterpret_cast<j_decompress_ptr>(cinfo)->input_scan_number > kMaxScans)
        ERREXIT1(cinfo, JERR_IMAGE_TOO_BIG, kMaxScans);
}

struct JpegDecompressJob {
    jpeg_decompress_struct cinfo;
    JpegErrorManager err;
    jpeg_progress_mgr progress;
    bool multipleScans;  // the library will buffer every coefficient
};

struct JpegSource {
    FILE* file;
    const uint8_t* data;
    size_t size;
    long maxMemory;
};

bool readJpegHeader(JpegDecompressJob* job, const JpegSource* source) {
    job->cinfo.err = jpeg_std_error(&job->err.pub);
    job->err.pub.error_exit = jpegErrorExit;
    if (setjmp(job->err.jump)) return false;
    jpeg_create_decompress(&job->cinfo);
    job->cinfo.mem->max_memory_to_use = source->maxMemory;
    job->progress.progress_monitor = jpegProgress;
    job->cinfo.progress = &job->progress;
    if (source->file != nullptr) jpeg_stdio_src(&job->cinfo, source->file);
    else jpeg_mem_src(&job->cinfo, source->data, static_cast<unsigned long>(source->size));
    jpeg_read_header(&job->cinfo, TRUE);
    job->cinfo.out_color_space = JCS_RGB;
    job->multipleScans = jpeg_has_multiple_scans(&job->cinfo) != 0;
    return true;
}

bool readJpegRows(JpegDecompressJob* job, uint32_t* pixels, JSAMPLE* rowBuffer) {
    if (setjmp(job->err.jump)) return false;
    j_decompress_ptr cinfo = &job->cinfo;
    jpeg_start_decompress(cinfo);
    if (cinfo->output_components != 3 || cinfo->output_width != cinfo->image_width ||
        cinfo->output_height != cinfo->image_height)
        return false;
    while (cinfo->output_scanline < cinfo->output_height) {
        JSAMPROW row = rowBuffer;
        uint32_t* out = pixels + size_t(cinfo->output_scanline) * cinfo->output_width;
        if (jpeg_read_scanlines(cinfo, &row, 1) != 1) return false;
        const JSAMPLE* in = rowBuffer;
        for (JDIMENSION x = 0; x < cinfo->output_width; ++x, in += 3)
            out[x] = uint32_t(in[0]) << 16 | uint32_t(in[1]) << 8 | in[2];
    }
    jpeg_finish_decompress(cinfo);
    return true;
}

bool decodeJpegFrom(const JpegSource& source, DecodedImage& image, const DecodeLimits& limits) {
    // Zeroed so that destroying works whatever point a failure came from.
    JpegDecompressJob job;
    memset(&job, 0, sizeof job);
    struct Destroy {
        JpegDecompressJob& job;
        ~Destroy() { jpeg_destroy_decompress(&job.cinfo); }
    } destroy{job};

    if (!readJpegHeader(&job, &source)) return false;
    const uint64_t width = job.cinfo.image_width, height = job.cinfo.image_height;
    if (width == 0 || height == 0 || width > uint64_t(limits.maxSide) || height > uint64_t(limits.maxSide) ||
        width * height > uint64_t(limits.maxPixels))
        return false;
    // A file of several scans keeps all its coefficients in memory; the
    // library's own memory limit is not enforced by every build.
    if (job.multipleScans) {
        uint64_t coefficientBytes = 0;
        for (int c = 0; c < job.cinfo.num_components; ++c)
            coefficientBytes += uint64_t(job.cinfo.comp_info[c].width_in_blocks) *
                                job.cinfo.comp_info[c].height_in_blocks * DCTSIZE2 * sizeof(JCOEF);
        if (coefficientBytes > uint64_t(limits.maxLibraryMemory)) return false;
    }
    std::vector<uint32_t> pixels(static_cast<size_t>(width * height));
    std::vector<JSAMPLE> rowBuffer(static_cast<size_t>(width) * 3);
    if (!readJpegRows(&job, pixels.data(), rowBuffer.data())) return false;

    image.width = static_cast<int32_t>(width);
    image.height = static_cast<int32_t>(height);
    image.pixels.swap(pixels);
    image.progressive = job.cinfo.progressive_mode != 0;
    return true;
}

}  // namespace

bool encodeJPEG(const PixelRows& pixels, bool interlace, ostream* stream, int32_t quality) {
    if (stream == nullptr || pixels.width() < 1 || pixels.height() < 1) return false;
    JpegCompressJob job;
    memset(&job, 0, sizeof job);
    JpegWriteSpec spec{&pixels, interlace, quality, stream};
    bool ok = compressJpeg(&job, &spec);
    jpeg_destroy_compress(&job.cinfo);
    return ok;
}

bool decodeJPEG(FILE* file, DecodedImage& image, const DecodeLimits& limits) {
    if (file == nullptr) return false;
    return decodeJpegFrom(JpegSource{file, nullptr, 0, static_cast<long>(limits.maxLibraryMemory)}, image, limits);
}

bool decodeJPEG(const uint8_t* data, size_t size, DecodedImage& image, const DecodeLimits& limits) {
    if (data == nullptr || size == 0) return false;
    return decodeJpegFrom(JpegSource{nullptr, data, size, static_cast<long>(limits.maxLibraryMemory)}, image, limits);
}

}  // namespace ulm
