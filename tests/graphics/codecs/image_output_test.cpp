#include "graphics/codecs/image_output.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "tests/support/test_folder.h"

namespace {

TEST(ImageOutput, ExtensionsIgnoreLetterCase) {
    struct Case { const char* name; const char* extension; bool match; };
    const Case cases[] = {
        {"a.png", ".png", true},     {"A.PNG", ".png", true},  {"x.SvGz", ".svgz", true},
        {"x.svgz", ".svg", false},   {"x.svg.txt", ".svg", false}, {".png", ".png", true},
        {"png", ".png", false},      {"", ".png", false},      {"a.jpeg", ".JPEG", true},
        {nullptr, ".png", false},
    };
    for (const Case& c : cases) EXPECT_EQ(ulm::hasExtension(c.name, c.extension), c.match) << (c.name ? c.name : "null");
}

// A memory buffer that runs out of room after budget bytes.
class SmallBuffer : public ulm::ostrstream {
public:
    explicit SmallBuffer(int32_t budget) : budget_(budget) {}
    bool reserve(int32_t n) override { return length() + int64_t(n) <= budget_ && ulm::ostrstream::reserve(n); }

private:
    int32_t budget_;
};

TEST(ImageOutput, MemoryOutputRefusesABufferThatDroppedBytes) {
    // Encoders that never look at the stream, as simple ones do.
    auto writesTen = [](ulm::ostream* s) {
        s->write("0123456789", 10);
        return true;
    };
    auto putsTen = [](ulm::ostream* s) {
        for (char c : std::string("0123456789")) s->put(c);
        return true;
    };
    for (const ulm::ImageEncoder& encode : {ulm::ImageEncoder(writesTen), ulm::ImageEncoder(putsTen)}) {
        SmallBuffer roomy(100), tight(5);
        MemBlock ok = ulm::writeImageMemory(roomy, encode);
        EXPECT_EQ(std::string(ok.data, size_t(ok.len)), "0123456789");
        ok = ulm::writeImageMemory(roomy, encode);  // rewound, not appended
        EXPECT_EQ(ok.len, 10);
        MemBlock cut = ulm::writeImageMemory(tight, encode);
        EXPECT_EQ(cut.data, nullptr);
        EXPECT_EQ(cut.len, 0);
    }
    ulm::ostrstream plain;
    EXPECT_EQ(ulm::writeImageMemory(plain, [](ulm::ostream*) { return false; }).data, nullptr);
}

TEST(ImageOutput, FileOutputReportsEveryFailure) {
    auto writes = [](ulm::ostream* s) {
        s->writeString("bytes");
        return true;
    };
    std::string path = testsupport::testPath("out.bin");
    EXPECT_TRUE(ulm::writeImageFile(path.c_str(), writes));
    EXPECT_FALSE(ulm::writeImageFile(path.c_str(), [](ulm::ostream*) { return false; }));
    unlink(path.c_str());
    EXPECT_FALSE(ulm::writeImageFile(nullptr, writes));
    EXPECT_FALSE(ulm::writeImageFile("", writes));
    EXPECT_FALSE(ulm::writeImageFile("/dev/full", writes));
}

TEST(ImageOutput, OutParametersTakeTheBlock) {
    const char data[] = "abc";
    const char* d = nullptr;
    int n = -1;
    EXPECT_TRUE(ulm::blockToOutParameters(MemBlock(data, 3), &d, &n));
    EXPECT_EQ(d, data);
    EXPECT_EQ(n, 3);
    EXPECT_FALSE(ulm::blockToOutParameters(MemBlock(), &d, &n));
    EXPECT_EQ(d, nullptr);
    EXPECT_EQ(n, 0);
    EXPECT_FALSE(ulm::blockToOutParameters(MemBlock(), nullptr, nullptr));
}

}  // namespace
