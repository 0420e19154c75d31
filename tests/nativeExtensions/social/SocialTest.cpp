#include "nativeExtensions/social/Social.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "nativeExtensions/social/DesktopSocial.h"
#include "platform/core/Log.h"
#include "platform/display/BitmapData.h"
#include "platform/native/NativeBridge.h"
#include "support/TempDir.h"

namespace lobwick::nativeExtensions {
namespace {

using platform::native::ExtensionContext;
using platform::native::NativeArgs;
using platform::native::NativeBridge;
using platform::native::NativeValue;

// A share sheet side that answers true and sends whatever status a test asks for.
class StatusSide : public platform::native::NativeExtension {
  public:
    // Kept in the order of creation, so a test can pick its target by index. These are plain
    // pointers, good only while the context exists.
    void contextCreated(const ExtensionContext& c) override { contexts.push_back(&c); }
    // Answers yes to everything and raises nothing by itself, so the only events are those a test
    // sends.
    NativeValue call(const ExtensionContext&, const std::string&, const NativeArgs&) override { return true; }
    // An index with no context throws from at(), which fails the test instead of sending nothing.
    void send(std::size_t context, const std::string& level) {
        sendStatus(*contexts.at(context), level, "payload");
    }
    std::vector<const ExtensionContext*> contexts;
};

// Counts the events a sheet raises, by type.
struct Counter {
    void onEvent(const SocialEvent& e) { types.push_back(e.type()); }
    std::vector<std::string> types;
};

class SocialTest : public ::testing::Test {
  protected:
    // Social remembers whether sheets are supported and the bridge records calls, so without both
    // resets one case would answer for the next.
    void SetUp() override {
        NativeBridge::main().reset();
        Social::reset();
    }
    void TearDown() override {
        Social::reset();
        NativeBridge::main().reset();
    }
    // The storage is the same folder for all sides made in one test, so a second install finds
    // what the first one wrote.
    std::shared_ptr<DesktopSocial> installDesktop(bool supported = true) {
        auto side = std::make_shared<DesktopSocial>(dir.path() / "storage");
        side->setSupported(supported);
        NativeBridge::main().install(Social::extensionId, side);
        return side;
    }
    // The pointers lead into the bridge's own record. Use them before the record is cleared or
    // grows, and ask for a new list afterwards.
    static std::vector<const NativeBridge::Call*> calls(const std::string& method) {
        std::vector<const NativeBridge::Call*> out;
        for (const auto& c : NativeBridge::main().calls())
            if (c.method == method) out.push_back(&c);
        return out;
    }
    test::TempDir dir{"social"};
};

TEST_F(SocialTest, SupportIsAskedOnceAndAvailabilityAtEveryCall) {
    auto side = installDesktop();
    // These ids match twitter and sinaWeibo in the table below, so facebook with id 2 is the one
    // that is not available.
    side->setAvailable({1, 3});
    EXPECT_TRUE(Social::isSupported());
    EXPECT_TRUE(Social::isSupported());
    ASSERT_EQ(calls("isSupported").size(), 1u);
    EXPECT_EQ(calls("isSupported")[0]->contextType, "static");
    struct Case {
        const SocialService& service;
        int id;
        bool available;
    } cases[] = {{SocialService::twitter, 1, true},
                 {SocialService::facebook, 2, false},
                 {SocialService::sinaWeibo, 3, true},
                 {SocialService::sinaWeibo, 3, true}};
    // The last row repeats the one before it: availability may change at any time, so the same
    // question must go to the native side again.
    for (const auto& c : cases) {
        // Leaves only this row's call in the record, so the count of one needs no running total.
        NativeBridge::main().clearCalls();
        EXPECT_EQ(Social::isAvailableForService(c.service), c.available) << c.id;
        ASSERT_EQ(calls("isAvailableForService").size(), 1u) << c.id;
        EXPECT_EQ(calls("isAvailableForService")[0]->args, NativeArgs{c.id});
        EXPECT_EQ(calls("isAvailableForService")[0]->contextType, "static");
    }
}

TEST_F(SocialTest, UnsupportedSheetsAnswerFalseWithoutAskingTheNativeSide) {
    auto bitmap = platform::BitmapData::create(4, 4);
    // Supported neither by the native side nor, in the second round, by any side at all.
    for (bool withSide : {true, false}) {
        SCOPED_TRACE(withSide ? "native side without support" : "no native side");
        NativeBridge::main().reset();
        // The answer about support from the round before would otherwise be kept, and this round
        // would not ask.
        Social::reset();
        if (withSide) installDesktop(false);
        EXPECT_FALSE(Social::isSupported());
        EXPECT_FALSE(Social::isAvailableForService(SocialService::twitter));
        Social sheet(SocialService::twitter);
        EXPECT_EQ(&sheet.service(), &SocialService::twitter);
        Counter counter;
        // Listening still works on an unsupported sheet. The counter shows that the refused launch
        // raises no event.
        sheet.addEventListener(SocialEvent::COMPLETE, &counter, &Counter::onEvent);
        EXPECT_FALSE(sheet.setMessage("m"));
        EXPECT_FALSE(sheet.addUrl("https://x"));
        EXPECT_FALSE(sheet.clearUrls());
        EXPECT_FALSE(sheet.addImage(*bitmap));
        EXPECT_FALSE(sheet.clearImages());
        EXPECT_FALSE(sheet.launch());
        // The number delivered is zero, so nothing was even queued.
        EXPECT_EQ(NativeBridge::main().deliver(), 0u);
        EXPECT_TRUE(counter.types.empty());
        // At most the one support question.
        EXPECT_EQ(NativeBridge::main().calls().size(), withSide ? 1u : 0u);
    }
}

TEST_F(SocialTest, ASheetIsInitialisedForItsServiceAndFillsItsOwnContext) {
    auto side = installDesktop();
    Social sheet(SocialService::facebook);
    // Compares addresses: the sheet refers to the one shared service object and does not hold a
    // copy.
    EXPECT_EQ(&sheet.service(), &SocialService::facebook);
    EXPECT_TRUE(sheet.service() == SocialService::facebook);
    EXPECT_FALSE(sheet.service() == SocialService::twitter);
    ASSERT_EQ(calls("initialiseMessage").size(), 1u);
    EXPECT_EQ(calls("initialiseMessage")[0]->contextType, "object");
    EXPECT_EQ(calls("initialiseMessage")[0]->args, NativeArgs{2});
    EXPECT_TRUE(sheet.setMessage("I won"));
    EXPECT_TRUE(sheet.addUrl("https://example.invalid/r"));
    EXPECT_TRUE(sheet.clearUrls());
    EXPECT_TRUE(sheet.clearImages());
    const std::string methods[] = {"setMessage", "addUrl", "clearUrls", "clearImages"};
    for (const auto& m : methods) {
        ASSERT_EQ(calls(m).size(), 1u) << m;
        // The same context as the one that was initialised, so message, links and pictures end up
        // in one sheet.
        EXPECT_EQ(calls(m)[0]->context, calls("initialiseMessage")[0]->context) << m;
    }
    EXPECT_EQ(calls("setMessage")[0]->args, NativeArgs{"I won"});
}

TEST_F(SocialTest, AFailedInitialisationIsOnlyWrittenToTheDebugOutput) {
    auto side = installDesktop();
    // With no service available the sheet cannot be initialised. The constructor does not throw,
    // and the sheet goes on passing its calls to the native side, as the count below shows.
    side->setAvailable({});
    platform::LogCapture log;
    Social sheet(SocialService::twitter);
    EXPECT_TRUE(log.contains("Failed to initialise social sevice"));
    sheet.setMessage("still asked");
    EXPECT_EQ(calls("setMessage").size(), 1u);
}

TEST_F(SocialTest, EventsReachOnlyTheirOwnSheetsListeners) {
    auto side = std::make_shared<StatusSide>();
    NativeBridge::main().install(Social::extensionId, side);
    Social first(SocialService::twitter), second(SocialService::facebook);
    ASSERT_EQ(side->contexts.size(), 3u);  // the static one, then one a sheet
    Counter a, b, cancelled;
    first.addEventListener(SocialEvent::COMPLETE, &a, &Counter::onEvent);
    first.addEventListener(SocialEvent::COMPLETE, &a, &Counter::onEvent);  // once only
    first.addEventListener(SocialEvent::CANCELLED, &cancelled, &Counter::onEvent);
    second.addEventListener(SocialEvent::COMPLETE, &b, &Counter::onEvent);
    second.addEventListener(SocialEvent::CANCELLED, &b, &Counter::onEvent);

    platform::LogCapture log;
    side->send(1, "messageComplete");
    EXPECT_TRUE(a.types.empty());  // never inside the call: at the next delivery
    NativeBridge::main().deliver();
    EXPECT_EQ(a.types, std::vector<std::string>{SocialEvent::COMPLETE});
    EXPECT_TRUE(b.types.empty());
    EXPECT_TRUE(cancelled.types.empty());
    EXPECT_TRUE(log.contains("StatusEvent messageComplete"));

    struct Case {
        const char* level;
        std::vector<std::string> second;
    } cases[] = {
        {"messageCancelled", {SocialEvent::CANCELLED}},
        {"messageFailed", {}},
        {"MessageComplete", {}},
        {"", {}},
    };
    // The level must match exactly, including its case: "messageCancelled" raises an event,
    // "MessageComplete" does not. Unknown levels are still written to the log.
    for (const auto& c : cases) {
        b.types.clear();
        // The log is emptied for each row, so a line from an earlier status cannot pass the check.
        log.clear();
        side->send(2, c.level);
        NativeBridge::main().deliver();
        EXPECT_EQ(b.types, c.second) << c.level;
        EXPECT_TRUE(log.contains(std::string("StatusEvent ") + c.level)) << c.level;
    }
    // The statuses of the loop went to the second sheet's context, so the first sheet's counters
    // have not moved.
    EXPECT_EQ(a.types.size(), 1u);
    EXPECT_TRUE(cancelled.types.empty());

    EXPECT_TRUE(first.removeEventListener(SocialEvent::COMPLETE, &a, &Counter::onEvent));
    // The listener was added twice but kept once, so the first removal already took it away.
    EXPECT_FALSE(first.removeEventListener(SocialEvent::COMPLETE, &a, &Counter::onEvent));
    // Two statuses for one delivery. The first finds no listener any more, the second still
    // reaches the one for CANCELLED, so removal works for one event type only.
    side->send(1, "messageComplete");
    side->send(1, "messageCancelled");
    NativeBridge::main().deliver();
    EXPECT_EQ(a.types.size(), 1u);
    EXPECT_EQ(cancelled.types, std::vector<std::string>{SocialEvent::CANCELLED});
}

TEST_F(SocialTest, AListenerMayDropItsSheet) {
    auto side = installDesktop();
    auto sheet = std::make_unique<Social>(SocialService::twitter);
    int calls = 0;
    // The pointer is captured by reference so that the listener can destroy the sheet that is
    // calling it. The sheet must not be used again on the way out of the delivery.
    sheet->addEventListener(SocialEvent::COMPLETE, &calls, [&](const SocialEvent&) {
        ++calls;
        sheet.reset();
    });
    // The event waits for the delivery, so the sheet is still there when launch returns.
    ASSERT_TRUE(sheet->launch());
    NativeBridge::main().deliver();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(sheet);
}

TEST_F(SocialTest, ThePictureMayBeFreedRightAfterItIsAdded) {
    auto side = installDesktop();
    Social sheet(SocialService::twitter);
    sheet.setMessage("Won 6-3");
    {
        auto picture = platform::BitmapData::create(3, 2, 0xFF00FF00);
        // The marked pixel is in the last column and row of a picture 3 wide and 2 high, so
        // swapped sides or a lost edge would show when it is read back.
        picture->setPixel32(2, 1, 0xFFFF0000);
        // The picture is destroyed at the closing brace, long before the launch, so its pixels
        // have to be taken over during this call.
        EXPECT_TRUE(sheet.addImage(*picture));
    }
    sheet.addUrl("https://example.invalid/r/lobwick");
    Counter done;
    sheet.addEventListener(SocialEvent::COMPLETE, &done, &Counter::onEvent);
    ASSERT_TRUE(sheet.launch());
    NativeBridge::main().deliver();
    ASSERT_EQ(side->posts().size(), 1u);
    // Reads the file of the post, not anything in memory, so the check covers the whole way from
    // addImage to the outbox.
    auto back = platform::BitmapData::decodePng((side->posts()[0] / "picture-1.png").string());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width(), 3);
    EXPECT_EQ(back->getPixel32(2, 1), 0xFFFF0000u);
    EXPECT_EQ(back->getPixel32(0, 0), 0xFF00FF00u);
    EXPECT_EQ(done.types.size(), 1u);
}

unsigned modeOf(const std::filesystem::path& p) {
    // Zeroed first, so if stat fails the result is 0, which equals none of the modes the tests
    // expect.
    struct stat st {};
    ::stat(p.c_str(), &st);
    return st.st_mode & 0777;
}

// Four outcomes of a launch. With "unsupported" the launch itself answers false, while with "none"
// it answers true but neither an event nor a post follows, like a sheet that never reports back.
TEST_F(SocialTest, TheDesktopSheetSendsCancelsOrRefusesAsItsScenarioSays) {
    auto side = installDesktop();
    struct Case {
        const char* launch;
        bool answer;
        std::vector<std::string> events;
        std::size_t posts;
    } cases[] = {
        {"send", true, {SocialEvent::COMPLETE}, 1},
        {"cancel", true, {SocialEvent::CANCELLED}, 0},
        {"unsupported", false, {}, 0},
        {"none", true, {}, 0},
    };
    for (const auto& c : cases) {
        std::string why;
        ASSERT_TRUE(side->configure({{"launch", c.launch}}, why)) << why;
        // One side serves all rows and its list of posts keeps growing, so each row checks only
        // the difference.
        const std::size_t postsBefore = side->posts().size();
        Social sheet(SocialService::facebook);
        Counter counter;
        sheet.addEventListener(SocialEvent::COMPLETE, &counter, &Counter::onEvent);
        sheet.addEventListener(SocialEvent::CANCELLED, &counter, &Counter::onEvent);
        sheet.setMessage(std::string("post ") + c.launch);
        EXPECT_EQ(sheet.launch(), c.answer) << c.launch;
        NativeBridge::main().deliver();
        EXPECT_EQ(counter.types, c.events) << c.launch;
        EXPECT_EQ(side->posts().size() - postsBefore, c.posts) << c.launch;
    }
}

TEST_F(SocialTest, EachSentPostGetsAFolderOfItsOwnInTheUserOnlyOutbox) {
    // The sheet lives only in this function, so the delivery has to happen before it returns.
    auto send = [](const std::string& message, std::vector<std::string> links) {
        Social sheet(SocialService::twitter);
        sheet.setMessage(message);
        for (const auto& l : links)
            sheet.addUrl(l);
        EXPECT_TRUE(sheet.launch());
        NativeBridge::main().deliver();
    };
    auto side = installDesktop();
    // The message looks like a path but is only text: the folder name comes from a counter, and
    // the message is stored unchanged in post.json.
    send("../../etc/passwd", {"https://a.invalid/1", "https://a.invalid/2"});
    ASSERT_EQ(side->posts().size(), 1u);
    EXPECT_EQ(side->posts()[0], side->outbox() / "post-0001");
    // Folders are open to their owner only, and so is the post file further down, which also lacks
    // the execute bit: 0700 and 0600.
    EXPECT_EQ(modeOf(side->outbox()), 0700u);
    EXPECT_EQ(modeOf(side->posts()[0]), 0700u);
    std::ifstream in(side->posts()[0] / "post.json");
    auto post = nlohmann::json::parse(in);
    EXPECT_EQ(post["service"], "twitter");
    EXPECT_EQ(post["message"], "../../etc/passwd");
    EXPECT_EQ(post["links"], nlohmann::json({"https://a.invalid/1", "https://a.invalid/2"}));
    // A post without pictures has an empty list, not a missing entry.
    EXPECT_EQ(post["pictures"], nlohmann::json::array());
    EXPECT_EQ(modeOf(side->posts()[0] / "post.json"), 0600u);

    // A new stand-in on the same storage never writes over an earlier post.
    NativeBridge::main().reset();
    Social::reset();
    auto next = installDesktop();
    send("second", {});
    // The new side lists only its own post, yet the number goes on from what is already in the
    // outbox: 0002 after 0001.
    ASSERT_EQ(next->posts().size(), 1u);
    EXPECT_EQ(next->posts()[0], next->outbox() / "post-0002");
    // The old side has left the bridge, but the test still holds it, so its list of posts can be
    // used to find the first file.
    std::ifstream first(side->posts()[0] / "post.json");
    EXPECT_EQ(nlohmann::json::parse(first)["message"], "../../etc/passwd");
}

TEST_F(SocialTest, TheScenarioIsCheckedPartByPart) {
    auto side = installDesktop(false);
    std::string why;
    ASSERT_TRUE(side->configure(
        nlohmann::json::parse(R"({"supported": true, "available": ["facebook"], "launch": "cancel"})"), why))
        << why;
    // Support is asked here for the first time, after the scenario has turned it on. An earlier
    // question would have kept the answer false.
    EXPECT_TRUE(Social::isSupported());
    EXPECT_FALSE(Social::isAvailableForService(SocialService::twitter));
    EXPECT_TRUE(Social::isAvailableForService(SocialService::facebook));

    const char* bad[] = {
        R"([])",
        R"({"supported": "yes"})",
        R"({"available": "twitter"})",
        R"({"available": ["myspace"]})",
        R"({"available": [2]})",
        R"({"launch": "post"})",
        R"({"launch": true})",
    };
    for (const char* text : bad) {
        why.clear();
        EXPECT_FALSE(side->configure(nlohmann::json::parse(text), why)) << text;
        EXPECT_NE(why, "") << text;
        // The refused texts, two of which name a bad "available", leave the list from the scenario
        // above in force.
        EXPECT_TRUE(Social::isAvailableForService(SocialService::facebook)) << text;
    }
    // A bad part leaves the good ones applied.
    EXPECT_FALSE(side->configure(nlohmann::json::parse(R"({"available": ["twitter"], "launch": 1})"), why));
    EXPECT_TRUE(Social::isAvailableForService(SocialService::twitter));
}

}  // namespace
}  // namespace lobwick::nativeExtensions
