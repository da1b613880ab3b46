/*
 * Checks gzipBound and gzipCompress, which pack a buffer into a single gzip member in memory. The
 * compress helper sizes its buffer with the bound, so a round trip tests both functions at once,
 * and gunzip reads the result back through zlib. Other tests look at the header and trailer bytes,
 * at refused arguments, and at whether the gzip tool and Python accept the output.
 */
#include "core/io/gzip_writer.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "support/run_python.h"

namespace {

// The buffer has exactly gzipBound bytes, with no slack. A refused call reports 0 bytes and so
// yields an empty string, which callers can test for.
std::string compress(const std::string& input, int level = 6) {
    std::vector<char> buffer(ulm::gzipBound(static_cast<int32_t>(input.size())));
    int32_t written = ulm::gzipCompress(buffer.data(), static_cast<int32_t>(buffer.size()), input.data(),
                                        static_cast<int32_t>(input.size()), level);
    return std::string(buffer.data(), written);
}

// zlib's own gzip reader: checks magic, flags, CRC and length of the member.
bool gunzip(const std::string& member, std::string* out) {
    z_stream stream{};
    // 15 is the largest window size, and adding 16 tells zlib to expect a gzip wrapper instead of
    // a zlib one.
    if (inflateInit2(&stream, 16 + 15) != Z_OK) return false;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(member.data()));
    stream.avail_in = static_cast<uInt>(member.size());
    out->clear();
    int result;
    // Z_OK means more may follow. A truncated member ends the loop as well, because inflate
    // returns Z_BUF_ERROR once it can make no progress.
    do {
        char chunk[65536];
        stream.next_out = reinterpret_cast<Bytef*>(chunk);
        stream.avail_out = sizeof chunk;
        result = inflate(&stream, Z_NO_FLUSH);
        out->append(chunk, sizeof chunk - stream.avail_out);
    } while (result == Z_OK);
    // Input left over after the stream end counts as failure, so trailing bytes behind the member
    // are caught.
    bool whole = result == Z_STREAM_END && stream.avail_in == 0;
    inflateEnd(&stream);
    return whole;
}

// The fixed seed repeats the same bytes on every run, so a failure can be reproduced.
std::string randomBytes(size_t n, unsigned seed) {
    std::mt19937 rng(seed);
    std::string s(n, '\0');
    for (char& c : s) c = static_cast<char>(rng());
    return s;
}

// Repetitive text that compresses well, as a counterpart to randomBytes. The final resize may cut
// the last element in the middle.
std::string svgLike(size_t n) {
    std::string s;
    for (int i = 0; s.size() < n; ++i) s += "<path d=\"M" + std::to_string(i % 97) + " 10 L20 30\"/>\n";
    s.resize(n);
    return s;
}

TEST(GzipWriter, BoundFollowsItsFormula) {
    struct Case { int32_t n, bound; };
    // The values follow n + n / 100 + 31: for 1000 that is 1000 + 10 + 31 = 1041. A negative
    // length, or a sum beyond 32 bits, gives 0.
    const Case cases[] = {{0, 31}, {1, 32}, {1000, 1041}, {100000, 101031}, {-1, 0}, {INT32_MAX, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(ulm::gzipBound(c.n), c.bound);
    }
}

TEST(GzipWriter, EmptyInputIsHeaderEmptyBlockAndZeroTrailer) {
    uint32_t before = static_cast<uint32_t>(time(nullptr));
    std::string out = compress("");
    uint32_t after = static_cast<uint32_t>(time(nullptr));
    // Ten bytes of header, two for the empty deflate block and eight of trailer.
    ASSERT_EQ(out.size(), 20u);
    const unsigned char header[] = {0x1f, 0x8b, 0x08, 0x00};
    EXPECT_EQ(out.substr(0, 4), std::string(reinterpret_cast<const char*>(header), 4));
    uint32_t stamp = 0;
    // The modification time is stored with its lowest byte first. It is compared with clock
    // readings from before and after the call, because the second may change in between.
    for (int i = 0; i < 4; ++i) stamp |= uint32_t(static_cast<unsigned char>(out[4 + i])) << (8 * i);
    EXPECT_GE(stamp, before);
    EXPECT_LE(stamp, after);
    EXPECT_EQ(static_cast<unsigned char>(out[8]), 0x02);
    EXPECT_EQ(static_cast<unsigned char>(out[9]), 0xff);
    // The CRC and the length of empty input are both zero; the trailer starts after 10 + 2 bytes.
    EXPECT_EQ(out.substr(12), std::string(8, '\0'));
}

TEST(GzipWriter, RoundTripsThroughZlibAtEveryLevelAndSize) {
    // Incompressible data at gzipBound shows the bound suffices.
    const size_t sizes[] = {0, 1, 2, 100, 65535, 65536, 300001};
    for (size_t size : sizes) {
        for (int level : {-1, 0, 1, 6, 9}) {
            for (bool random : {true, false}) {
                SCOPED_TRACE(testing::Message() << size << " bytes, level " << level << (random ? " random" : " text"));
                std::string input = random ? randomBytes(size, static_cast<unsigned>(size)) : svgLike(size);
                std::string member = compress(input, level);
                ASSERT_FALSE(member.empty());
                std::string back;
                ASSERT_TRUE(gunzip(member, &back));
                // Comparing inside EXPECT_TRUE keeps a failure from printing hundreds of
                // kilobytes.
                EXPECT_TRUE(back == input);
            }
        }
    }
}

TEST(GzipWriter, RefusesBadArgumentsWithoutWritingOutside) {
    std::string input = svgLike(5000);
    int32_t n = static_cast<int32_t>(input.size());
    std::vector<char> buffer(ulm::gzipBound(n) + 64, 'g');
    struct Case { const char* label; char* buffer; int32_t capacity; const char* data; int32_t n; int32_t level; };
    const Case cases[] = {
        {"null buffer", nullptr, 1000, input.data(), n, 6},
        {"null data", buffer.data(), 1000, nullptr, n, 6},
        {"negative length", buffer.data(), 1000, input.data(), -5, 6},
        {"negative capacity", buffer.data(), -1, input.data(), n, 6},
        {"no room for header and trailer", buffer.data(), 17, input.data(), 0, 6},
        {"data do not fit", buffer.data(), 40, input.data(), n, 6},
        {"level zlib refuses", buffer.data(), 6000, input.data(), n, 42},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(ulm::gzipCompress(c.buffer, c.capacity, c.data, c.n, c.level), 0);
        if (c.buffer && c.capacity >= 0) {
            // A failed call may leave partial output below the capacity, but bytes from there on
            // must keep their fill. With capacity 40, checking starts at index 40.
            for (size_t i = c.capacity; i < buffer.size(); ++i) ASSERT_EQ(buffer[i], 'g') << i;
        }
    }
}

TEST(GzipWriter, PassesTheGzipToolAndPython) {
    std::string input = svgLike(20000) + randomBytes(3000, 7);
    std::string member = compress(input);
    const std::string path = testsupport::testPath("member.gz");
    // The temporary stream is destroyed at the end of this statement, which writes the file out
    // before gzip opens it.
    std::ofstream(path, std::ios::binary) << member;
    EXPECT_EQ(system(("gzip -t < " + path).c_str()), 0);

    bool ok = false;
    std::string out = testsupport::runPython(
        "import gzip, sys\n"
        "sys.stdout.buffer.write(gzip.decompress(open(sys.argv[1], 'rb').read()))\n",
        member, &ok);
    EXPECT_TRUE(ok);
    EXPECT_TRUE(out == input);
}

}  // namespace
