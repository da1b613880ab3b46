/*
 * Checks the helpers that run an image encoder into memory or a file and decide whether its output
 * may be used. The encoders are small lambdas that write fixed text and return true or false, so
 * what an encoder claims can differ from what the stream really took. Failure on either side must
 * refuse the result. File results are read back with plain C and POSIX calls, apart from the code
 * under test.
 */
#include "graphics/codecs/image_output.h"

#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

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
    // The null name needs its own text here, because streaming a null char pointer is undefined.
    for (const Case& c : cases) EXPECT_EQ(ulm::hasExtension(c.name, c.extension), c.match) << (c.name ? c.name : "null");
}

// A memory buffer that runs out of room after budget bytes.
class SmallBuffer : public ulm::ostrstream {
public:
    explicit SmallBuffer(int32_t budget) : budget_(budget) {}
    // The sum is taken in 64 bits so that a large n cannot wrap below the budget. With budget 5,
    // length 0 and n 10, 10 <= 5 is false and the base class is never asked to grow.
    bool reserve(int32_t n) override { return length() + int64_t(n) <= budget_ && ulm::ostrstream::reserve(n); }

private:
    int32_t budget_;
};

TEST(ImageOutput, MemoryOutputRefusesABufferThatDroppedBytes) {
    // Encoders that never look at the stream, as simple ones do.
    auto writesTen = [](ulm::ostream* s) {
        s->write("0123456789", 10);
        // Success is claimed whatever became of the bytes, so only the stream can reveal a loss.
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
        // The encoder returned true, so the null block has to come from the refused growth, and
        // the part that did fit must not be handed out.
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
    // On Linux this device opens normally but fails writes with a full-disk error, which buffered
    // output may meet only when it is flushed or closed.
    EXPECT_FALSE(ulm::writeImageFile("/dev/full", writes));
}

// An encoder that fails half way leaves the old picture whole, and nothing
// beside it; a finished one replaces it and keeps its permissions.
TEST(ImageOutput, FileOutputReplacesTheTargetOnlyWhenComplete) {
    // The test's own folder holds nothing else, so a stray file shows.
    const std::string folder = testsupport::testFolder();
    const std::string target = folder + "/chart.png";
    auto readAll = [](const std::string& path) {
        std::string text;
        // A missing file reads as an empty string, so the content check alone cannot tell missing
        // from empty; the folder listing does that.
        if (FILE* f = fopen(path.c_str(), "rb")) {
            char chunk[256];
            for (size_t n; (n = fread(chunk, 1, sizeof chunk, f)) > 0;) text.append(chunk, n);
            fclose(f);
        }
        return text;
    };
    auto entries = [&] {
        std::vector<std::string> names;
        if (DIR* dir = opendir(folder.c_str())) {
            while (dirent* e = readdir(dir))
                if (e->d_name[0] != '.') names.push_back(e->d_name);
            closedir(dir);
        }
        return names;
    };
    auto halfThenFail = [](ulm::ostream* s) {
        s->writeString("new but cut");
        return false;
    };
    auto whole = [](ulm::ostream* s) {
        s->writeString("new picture");
        return true;
    };
    struct Case { const char* name; bool existing; bool complete; const char* content; };
    const Case cases[] = {
        {"failure over an old picture", true, false, "old picture"},
        {"failure with no old picture", false, false, ""},
        {"success over an old picture", true, true, "new picture"},
        {"success with no old picture", false, true, "new picture"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the case before left behind. On the first round there is nothing to remove,
        // so the result is not looked at.
        unlink(target.c_str());
        if (c.existing) {
            FILE* f = fopen(target.c_str(), "wb");
            ASSERT_NE(f, nullptr);
            fputs("old picture", f);
            fclose(f);
            // The mode is set explicitly because the one fopen gives depends on the umask. A
            // replacement made with the usual 0644 would then show up below.
            chmod(target.c_str(), 0640);
        }
        // The two lambdas have unrelated types, so one is wrapped to give the conditional a common
        // type.
        EXPECT_EQ(ulm::writeImageFile(target.c_str(), c.complete ? ulm::ImageEncoder(whole) : halfThenFail),
                  c.complete);
        EXPECT_EQ(readAll(target), c.content);
        EXPECT_EQ(entries(), (c.existing || c.complete ? std::vector<std::string>{"chart.png"}
                                                       : std::vector<std::string>{}));
        struct stat st;
        if (c.existing) {
            ASSERT_EQ(stat(target.c_str(), &st), 0);
            EXPECT_EQ(st.st_mode & 0777, 0640u);
        }
    }
}

TEST(ImageOutput, OutParametersTakeTheBlock) {
    const char data[] = "abc";
    const char* d = nullptr;
    // Starts at a value no block length has, so an output left unwritten shows.
    int n = -1;
    EXPECT_TRUE(ulm::blockToOutParameters(MemBlock(data, 3), &d, &n));
    // Both sides are pointers, so this compares addresses: the block's own data is passed on, not
    // a copy.
    EXPECT_EQ(d, data);
    EXPECT_EQ(n, 3);
    // An empty block must also overwrite the values left by the call above, not just return false.
    EXPECT_FALSE(ulm::blockToOutParameters(MemBlock(), &d, &n));
    EXPECT_EQ(d, nullptr);
    EXPECT_EQ(n, 0);
    EXPECT_FALSE(ulm::blockToOutParameters(MemBlock(), nullptr, nullptr));
}

}  // namespace
