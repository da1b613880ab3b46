// Every tool and data file a test needs is installed by scripts/setup.sh, so
// a test that skips hides a regression: it counts as failed.
#include <gtest/gtest.h>

namespace {

class SkipsFail : public testing::EmptyTestEventListener {
    // End events reach the listeners in reverse order: this one runs before
    // the printer, which then reports the test as failed, not skipped.
    void OnTestEnd(const testing::TestInfo& test) override {
        if (test.result()->Skipped()) ADD_FAILURE() << "a skipped test counts as failed";
    }
};

const bool registered = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new SkipsFail);
    return true;
}();

}  // namespace
