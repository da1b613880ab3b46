// The cast search: chains of up-casts and read-only views, virtual bases
// moved to their part, and no walk that fails to end.
#include <gtest/gtest.h>

#include "bridge/cast_table.h"

namespace {

struct ZRoot {
    virtual ~ZRoot() = default;
    int root = 1;
};
struct ZMid : virtual ZRoot {
    int mid = 2;
};
struct ZLeaf : virtual ZMid {
    int leaf = 3;
};
struct ZSide : virtual ZRoot {};

}  // namespace

PLOTWR_SCRIPT_CLASS(ZRoot)
PLOTWR_SCRIPT_CLASS(ZMid)
PLOTWR_SCRIPT_CLASS(ZLeaf)
PLOTWR_SCRIPT_CLASS(ZSide)

namespace {

// Adds entries for one test and removes them afterwards.
class CastScope {
public:
    CastScope() {
        ulm::addCast<ZMid, ZLeaf>();
        ulm::addCast<const ZLeaf, ZLeaf>();
        ulm::addCast<ZRoot, ZMid>();
        ulm::addCast<const ZRoot, ZRoot>();
        ulm::addCast<ZRoot, ZSide>();
        // An entry back to its own type is never followed.
        ulm::addCast<ZSide, ZSide>();
    }
    ~CastScope() {
        for (const char* key : {"class ZLeaf * __ptr64", "class ZMid * __ptr64", "class ZRoot * __ptr64",
                                "class ZSide * __ptr64"})
            ulm::castTable().erase(std::string(key));
    }
};

}  // namespace

TEST(CastTable, ChainsLeadOnlyUpwardsAndToReadOnlyViews) {
    CastScope scope;
    ZLeaf leaf;
    void* address = &leaf;
    struct Case {
        const char* expected;
        const char* actual;
        const void* result;
    };
    const Case cases[] = {
        {"class ZMid * __ptr64", "class ZLeaf * __ptr64", static_cast<ZMid*>(&leaf)},
        {"class ZRoot * __ptr64", "class ZLeaf * __ptr64", static_cast<ZRoot*>(&leaf)},
        {"class ZRoot const * __ptr64", "class ZLeaf * __ptr64", static_cast<const ZRoot*>(&leaf)},
        {"class ZLeaf const * __ptr64", "class ZLeaf * __ptr64", &leaf},
        {"class ZLeaf * __ptr64", "class ZRoot * __ptr64", nullptr},
        {"class ZRoot * __ptr64", "class ZRoot const * __ptr64", nullptr},
        {"class ZSide * __ptr64", "class ZLeaf * __ptr64", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.actual) + " -> " + c.expected);
        EXPECT_EQ(ulm::canCast(c.expected, c.actual), c.result != nullptr);
        EXPECT_EQ(ulm::castPointer(c.expected, c.actual, address), c.result);
    }
    EXPECT_NE(static_cast<void*>(static_cast<ZRoot*>(&leaf)), address) << "the virtual base is elsewhere";
    // The self entry ends the search instead of looping.
    EXPECT_FALSE(ulm::canCast("class ZLeaf * __ptr64", "class ZSide * __ptr64"));
    EXPECT_EQ(ulm::castPointer("class ZLeaf * __ptr64", "class ZSide * __ptr64", address), nullptr);
    EXPECT_EQ(ulm::castPointer("class ZRoot * __ptr64", "class ZLeaf * __ptr64", nullptr), nullptr);
}
