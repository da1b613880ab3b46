#include "core/io/ofstream.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/test_folder.h"

namespace {

std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(Ofstream, WritesEveryFormOfOutput) {
    std::string path = testsupport::testPath("out.bin");
    {
        ulm::ofstream out(path.c_str());
        ASSERT_TRUE(out.isOpen());
        out.write("abc", 3);
        out.put('\0').put('d');
        out.writeString("ef").writeString(nullptr);
        out.write("zz", 0);
        EXPECT_TRUE(out.reserve(1 << 30));  // a file needs no room made
        out.flush();
        EXPECT_TRUE(out.close());
        EXPECT_FALSE(out.isOpen());
        out.write("late", 4);  // closed: nothing happens
    }
    EXPECT_EQ(readAll(path), std::string("abc\0def", 7));
    unlink(path.c_str());
}

TEST(Ofstream, ReportsFilesThatCannotBeOpenedOrWritten) {
    ulm::ofstream none(nullptr);
    EXPECT_FALSE(none.isOpen());
    ulm::ofstream missing("/nonexistent-folder/x.png");
    EXPECT_FALSE(missing.isOpen());
    ulm::ofstream empty("");
    EXPECT_FALSE(empty.isOpen());

    // /dev/full takes the open but refuses every byte, as a full disk does.
    ulm::ofstream full("/dev/full");
    ASSERT_TRUE(full.isOpen());
    std::string block(100000, 'x');
    full.write(block.data(), int32_t(block.size()));
    EXPECT_TRUE(full.failed());
    EXPECT_FALSE(full.close());

    ulm::ofstream small("/dev/full");
    small.put('x');  // buffered: the failure shows when the file is closed
    EXPECT_FALSE(small.close());
}

}  // namespace
