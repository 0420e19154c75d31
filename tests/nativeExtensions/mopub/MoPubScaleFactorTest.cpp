/*
 * Checks how MoPub::adScaleFactor() asks the native side for its number and when it keeps the
 * answer. A case puts a value or a throwing action into the shared answering side, reads the
 * factor, and counts the calls recorded on the "mopub" channel to tell a kept value from a new
 * question. A usable factor is kept until MoPub::reset(), while zero, an unusable value or a
 * failure leaves the next read to ask again.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "MoPubFixture.h"
#include "platform/core/Log.h"

namespace lobwick::nativeExtensions::mopubtest {
namespace {

using platform::native::NativeValue;

class MoPubScaleFactor : public MoPubTest {
  protected:
    void SetUp() override {
        MoPubTest::SetUp();
        answering = installAnswering();
    }
    std::size_t asked() const { return calls("mopub").size(); }
    // Takes effect at the next native call only, so a factor that is already kept does not change
    // with it.
    void answer(NativeValue v) { answering->answers["getAdScaleFactor"] = std::move(v); }

    std::shared_ptr<test::TestSide> answering;
};

TEST_F(MoPubScaleFactor, ANonZeroAnswerIsAskedOnceAndKept) {
    answer(2.0);
    EXPECT_DOUBLE_EQ(MoPub::adScaleFactor(), 2.0);
    answer(3.0);
    EXPECT_DOUBLE_EQ(MoPub::adScaleFactor(), 2.0);
    EXPECT_DOUBLE_EQ(MoPub::adScaleFactor(), 2.0);
    EXPECT_EQ(asked(), 1u);
    EXPECT_EQ(answering->created, std::vector<std::string>{"mopub"});
}

TEST_F(MoPubScaleFactor, ZeroIsAskedAgainAtEveryReadOnTheSameChannel) {
    answer(0.0);
    for (int read = 1; read <= 3; ++read) {
        EXPECT_EQ(MoPub::adScaleFactor(), 0.0);
        EXPECT_EQ(asked(), static_cast<std::size_t>(read));
    }
    answer(1.5);
    EXPECT_DOUBLE_EQ(MoPub::adScaleFactor(), 1.5);
    EXPECT_DOUBLE_EQ(MoPub::adScaleFactor(), 1.5);
    // Three reads of zero and the first read of 1.5 make four. The last read is served from the
    // kept value.
    EXPECT_EQ(asked(), 4u);
    EXPECT_EQ(answering->created, std::vector<std::string>{"mopub"}) << "one channel for the process";
}

// What is no usable factor reads as 0, the unknown factor, and is asked again; only an answer
// that is there but wrong is the native side's fault in the log.
TEST_F(MoPubScaleFactor, AnAnswerThatIsNoFactorReadsZeroAndIsAskedAgain) {
    struct Row {
        NativeValue answer;
        bool logged;
    };
    const Row rows[] = {
        {NativeValue(), false},
        {NativeValue(0), false},
        {NativeValue("2"), true},
        {NativeValue(true), true},
        {NativeValue(-1.0), true},
        {NativeValue(std::numeric_limits<double>::quiet_NaN()), true},
        {NativeValue(std::numeric_limits<double>::infinity()), true},
    };
    std::size_t expectedAsks = 0;
    for (const Row& row : rows) {
        answer(row.answer);
        // A new capture for each row keeps one row's warning out of the next row's check.
        platform::LogCapture log;
        EXPECT_EQ(MoPub::adScaleFactor(), 0.0) << row.answer.describe();
        // The running count holds only because no row leaves a kept value behind. If one did, the
        // next row would not ask.
        EXPECT_EQ(asked(), ++expectedAsks) << row.answer.describe();
        EXPECT_EQ(log.contains("getAdScaleFactor", platform::LogLevel::Warning), row.logged)
            << row.answer.describe();
    }
    answer(2);  // a whole number is a number
    EXPECT_DOUBLE_EQ(MoPub::adScaleFactor(), 2.0);
}

TEST_F(MoPubScaleFactor, AFailingOrMissingNativeSideIsAnError) {
    answering->actions["getAdScaleFactor"] = [](const auto&) { throw std::runtime_error("no SDK"); };
    EXPECT_THROW(MoPub::adScaleFactor(), MoPubError);
    answering->actions.clear();
    answer(1.25);
    EXPECT_DOUBLE_EQ(MoPub::adScaleFactor(), 1.25) << "a failure caches nothing";

    platform::native::NativeBridge::main().reset();
    // The factor 1.25 is kept by now, so without this reset the read below would return it and
    // never notice that the side is gone.
    MoPub::reset();
    EXPECT_THROW(MoPub::adScaleFactor(), MoPubError);
}

}  // namespace
}  // namespace lobwick::nativeExtensions::mopubtest
