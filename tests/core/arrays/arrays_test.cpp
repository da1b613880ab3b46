/*
 * Checks that array views and lookups treat absent data as empty. A view with nothing in it has
 * length 0 and a null pointer, an index outside the values yields the caller's default, and null
 * text counts as empty.
 */
#include "core/arrays/arrays.h"

#include <gtest/gtest.h>

namespace {

TEST(Arrays, ViewsOfEmptyVectorsAreNull) {
    std::vector<double> none;
    DoubleArray d = ulm::makeDoubleArray(none);
    EXPECT_EQ(d.len, 0);
    EXPECT_EQ(d.data, nullptr);
    IntArray i = ulm::makeIntArray({});
    EXPECT_EQ(i.len, 0);
    EXPECT_EQ(i.data, nullptr);
}

TEST(Arrays, ZeroOrNegativeCountGivesEmptyViewWhateverThePointer) {
    double values[2] = {1, 2};
    EXPECT_EQ(DoubleArray(values, 0).len, 0);
    EXPECT_EQ(DoubleArray(values, -5).data, nullptr);
    EXPECT_EQ(DoubleArray(nullptr, 3).len, 0);
}

TEST(Arrays, ValueAtOutsideGivesTheDefault) {
    std::vector<double> v = {1.5, 2.5};
    DoubleArray view = ulm::makeDoubleArray(v);
    // With two values, index 2 is the first one past the end, and -1 the last one before the
    // start.
    for (int index : {-1, 2, 1000}) {
        EXPECT_EQ(ulm::valueAt(v, index, -9), -9);
        EXPECT_EQ(ulm::arrayValueAt(view, index, -9), -9);
    }
    EXPECT_EQ(ulm::valueAt(v, 1, -9), 2.5);
    EXPECT_EQ(ulm::arrayValueAt(view, 0, -9), 1.5);
}

TEST(Arrays, EmptyText) {
    EXPECT_TRUE(ulm::isEmptyText(nullptr));
    EXPECT_TRUE(ulm::isEmptyText(""));
    EXPECT_FALSE(ulm::isEmptyText(" "));
}

}  // namespace
