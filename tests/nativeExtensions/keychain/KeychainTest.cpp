/*
 * Tests the static Keychain wrapper in two ways: with a side that gives one fixed answer, to see
 * how raw values become texts and codes, and with DesktopKeychain, which keeps its items in a JSON
 * file. Calls go from the wrapper through the process-wide NativeBridge to the installed side. The
 * wrapper keeps its choice of variant until Keychain::reset(), so the fixture resets both before
 * and after each test. Tests about persistence drop the first side and install a second one on the
 * same directory.
 */
#include "nativeExtensions/keychain/Keychain.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "nativeExtensions/keychain/DesktopKeychain.h"
#include "nativeExtensions/keychain/KeychainErrors.h"
#include "platform/core/Log.h"
#include "platform/native/NativeBridge.h"
#include "support/TempDir.h"

namespace lobwick::nativeExtensions {
namespace {

using platform::native::ExtensionContext;
using platform::native::NativeArgs;
using platform::native::NativeBridge;
using platform::native::NativeValue;

// A native side that answers every call with one chosen value.
class FixedAnswer : public platform::native::NativeExtension {
  public:
    NativeValue call(const ExtensionContext&, const std::string&, const NativeArgs&) override {
        return answer;
    }
    NativeValue answer;
};

// Masks out the file type and keeps the nine permission bits. The struct starts zeroed, so a path
// that cannot be examined gives 0 and fails the comparison with 0600 or 0700.
unsigned modeOf(const std::filesystem::path& p) {
    struct stat st {};
    ::stat(p.c_str(), &st);
    return st.st_mode & 0777;
}

class KeychainTest : public ::testing::Test {
  protected:
    void SetUp() override {
        NativeBridge::main().reset();
        Keychain::reset();
    }
    void TearDown() override {
        Keychain::reset();
        NativeBridge::main().reset();
    }
    // Uses the same directory at each call within a test, so a second side reads what the first
    // one wrote. The returned pointer gives access to file() and configure(), which the wrapper
    // does not offer.
    std::shared_ptr<DesktopKeychain> installDesktop() {
        auto side = std::make_shared<DesktopKeychain>(dir.path() / "storage");
        NativeBridge::main().install(Keychain::extensionId, side);
        return side;
    }
    std::shared_ptr<FixedAnswer> installFixed(NativeValue answer) {
        auto side = std::make_shared<FixedAnswer>();
        side->answer = std::move(answer);
        NativeBridge::main().install(Keychain::extensionId, side);
        return side;
    }
    test::TempDir dir{"keychain"};
};

TEST_F(KeychainTest, TheAccessGroupGoesLastAndOnlyWhenGiven) {
    installDesktop();
    struct Case {
        std::function<void()> op;
        std::string method;
        std::vector<NativeValue> args;
    } cases[] = {
        {[] { Keychain::get("k"); }, "fetchStringFromKeychain", {"k"}},
        {[] { Keychain::get("k", ""); }, "fetchStringFromKeychain", {"k"}},
        {[] { Keychain::get("k", "g"); }, "fetchStringFromKeychain", {"k", "g"}},
        {[] { Keychain::insert("k", "v"); }, "insertStringInKeychain", {"k", "v"}},
        {[] { Keychain::insert("k", "v", "g"); }, "insertStringInKeychain", {"k", "v", "g"}},
        {[] { Keychain::update("k", "v", ""); }, "updateStringInKeychain", {"k", "v"}},
        {[] { Keychain::insertOrUpdate("k", "v", "g"); }, "insertOrUpdateStringInKeychain", {"k", "v", "g"}},
        {[] { Keychain::remove("k"); }, "deleteStringFromKeychain", {"k"}},
        {[] { Keychain::remove("k", "g"); }, "deleteStringFromKeychain", {"k", "g"}},
    };
    for (const auto& c : cases) {
        NativeBridge::main().clearCalls();
        c.op();
        ASSERT_EQ(NativeBridge::main().calls().size(), 1u) << c.method;
        const auto& call = NativeBridge::main().calls()[0];
        EXPECT_EQ(call.extensionId, Keychain::extensionId);
        EXPECT_EQ(call.contextType, "");
        EXPECT_EQ(call.method, c.method);
        EXPECT_EQ(call.args, c.args) << call.describe();
    }
}

TEST_F(KeychainTest, AnswersOfTheWrongKind) {
    struct Case {
        NativeValue answer;
        std::optional<std::string> got;
        std::int32_t written;
    } cases[] = {
        {NativeValue("secret"), "secret", KeychainErrors::unimplemented},
        {NativeValue(), std::nullopt, KeychainErrors::unimplemented},
        {NativeValue(7), std::nullopt, 7},
        {NativeValue(-25299.0), std::nullopt, KeychainErrors::duplicateItem},
        {NativeValue(0.5), std::nullopt, KeychainErrors::unimplemented},
        {NativeValue(std::int64_t{1} << 40), std::nullopt, KeychainErrors::unimplemented},
        {NativeValue(true), std::nullopt, KeychainErrors::unimplemented},
        {NativeValue(std::vector<NativeValue>{}), std::nullopt, KeychainErrors::unimplemented},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer.describe());
        // The wrapper is not reset between rows, so each row relies on calls reaching the side
        // installed last.
        installFixed(c.answer);
        EXPECT_EQ(Keychain::get("k"), c.got);
        // A write is never taken for a success unless the keychain says so.
        EXPECT_EQ(Keychain::insert("k", "v"), c.written);
        EXPECT_EQ(Keychain::update("k", "v"), c.written);
        EXPECT_EQ(Keychain::insertOrUpdate("k", "v"), c.written);
        EXPECT_EQ(Keychain::remove("k"), c.written);
    }
}

TEST_F(KeychainTest, WithoutANativeSideNothingIsFoundAndWritesAreUnimplemented) {
    EXPECT_EQ(Keychain::get("k"), std::nullopt);
    EXPECT_EQ(Keychain::insert("k", "v", "g"), KeychainErrors::unimplemented);
    EXPECT_EQ(Keychain::update("k", "v"), KeychainErrors::unimplemented);
    EXPECT_EQ(Keychain::insertOrUpdate("k", "v"), KeychainErrors::unimplemented);
    EXPECT_EQ(Keychain::remove("k"), KeychainErrors::unimplemented);
    // The variant stays chosen for the run: a side installed later is not used until a reset.
    installDesktop();
    EXPECT_EQ(Keychain::remove("k"), KeychainErrors::unimplemented);
    EXPECT_TRUE(NativeBridge::main().calls().empty());
    Keychain::reset();
    // The different code shows that the desktop side now answers: its store is empty, so the item
    // is not found, where the wrapper without a side says unimplemented.
    EXPECT_EQ(Keychain::remove("k"), KeychainErrors::itemNotFound);
}

TEST_F(KeychainTest, TheDesktopKeychainAnswersAsAPhoneDoes) {
    installDesktop();
    // The steps share one store and build on each other, so their order matters. Inserting "token"
    // into "group" succeeds although the default group already holds a "token", because each group
    // has its own items.
    struct Step {
        std::function<std::int32_t()> op;
        std::int32_t code;
    } steps[] = {
        {[] { return Keychain::update("token", "a"); }, KeychainErrors::itemNotFound},
        {[] { return Keychain::remove("token"); }, KeychainErrors::itemNotFound},
        {[] { return Keychain::insert("token", "a"); }, KeychainErrors::success},
        {[] { return Keychain::insert("token", "b"); }, KeychainErrors::duplicateItem},
        {[] { return Keychain::insert("token", "g", "group"); }, KeychainErrors::success},
        {[] { return Keychain::update("token", "c"); }, KeychainErrors::success},
        {[] { return Keychain::insertOrUpdate("other", "d"); }, KeychainErrors::success},
        {[] { return Keychain::insertOrUpdate("other", "e"); }, KeychainErrors::success},
        {[] { return Keychain::remove("other"); }, KeychainErrors::success},
        {[] { return Keychain::remove("other"); }, KeychainErrors::itemNotFound},
    };
    for (std::size_t i = 0; i < std::size(steps); ++i)
        EXPECT_EQ(steps[i].op(), steps[i].code) << "step " << i;
    // The refused insert of "b" left "a" in place, and the update then made it "c". The item in
    // "group" was not touched by either.
    EXPECT_EQ(Keychain::get("token"), "c");
    EXPECT_EQ(Keychain::get("token", "group"), "g");
    EXPECT_EQ(Keychain::get("other"), std::nullopt);
    EXPECT_EQ(Keychain::get("missing", "nogroup"), std::nullopt);
}

TEST_F(KeychainTest, TheFileOutlivesTheStandInAndIsUserOnly) {
    auto first = installDesktop();
    ASSERT_EQ(Keychain::insert("token", "s3cr3t"), KeychainErrors::success);
    ASSERT_EQ(Keychain::insert("token", "other", "group"), KeychainErrors::success);
    // Only the user may read or write the file, and only the user may enter its directory, since
    // the values are stored there.
    EXPECT_EQ(modeOf(first->file()), 0600u);
    EXPECT_EQ(modeOf(first->file().parent_path()), 0700u);

    // Drops the installed side and the wrapper's choice, so the values read below can only come
    // from the file.
    NativeBridge::main().reset();
    Keychain::reset();
    installDesktop();
    EXPECT_EQ(Keychain::get("token"), "s3cr3t");
    EXPECT_EQ(Keychain::get("token", "group"), "other");
}

TEST_F(KeychainTest, ADamagedFileIsReadAsEmptyAndKeptAsideAtTheNextWrite) {
    const auto storage = dir.path() / "storage";
    std::filesystem::create_directories(storage);
    { std::ofstream(storage / "keychain.json") << "{\"groups\": {\"\": {\"k\": "; }
    // Capturing starts before the side is made, because the damaged file is reported at that point
    // and not at the first read.
    platform::LogCapture log;
    auto side = installDesktop();
    EXPECT_TRUE(log.contains((storage / "keychain.json").string(), platform::LogLevel::Error));
    EXPECT_EQ(Keychain::get("k"), std::nullopt);
    // Reading leaves the damaged file as it is.
    std::ifstream before(storage / "keychain.json");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(before), {}), "{\"groups\": {\"\": {\"k\": ");

    // The first write has to replace the file, so the damaged text is kept under a second name
    // before it would be lost.
    ASSERT_EQ(Keychain::insert("k", "v"), KeychainErrors::success);
    std::ifstream aside(storage / "keychain.json.damaged");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(aside), {}), "{\"groups\": {\"\": {\"k\": ");
    NativeBridge::main().reset();
    Keychain::reset();
    // A new side proves that the write left a readable file and not just a value in memory.
    installDesktop();
    EXPECT_EQ(Keychain::get("k"), "v");
}

TEST_F(KeychainTest, AWriteThatCannotReachTheFileChangesNothing) {
    // The storage directory cannot be made: a file stands where its parent should be.
    { std::ofstream(dir.path() / "blocked") << "x"; }
    auto side = std::make_shared<DesktopKeychain>(dir.path() / "blocked" / "storage");
    NativeBridge::main().install(Keychain::extensionId, side);
    platform::LogCapture log;
    // The item must not stay in memory when it could not be saved; otherwise the get() below would
    // find a value that is gone after a restart.
    EXPECT_EQ(Keychain::insert("token", "s3cr3t"), KeychainErrors::notAvailable);
    EXPECT_EQ(Keychain::get("token"), std::nullopt);
    EXPECT_EQ(Keychain::insertOrUpdate("token", "s3cr3t"), KeychainErrors::notAvailable);
    // Nothing was stored, so there is nothing to remove and no write to attempt; hence
    // itemNotFound and not notAvailable.
    EXPECT_EQ(Keychain::remove("token"), KeychainErrors::itemNotFound);
    EXPECT_GT(log.count(platform::LogLevel::Error), 0u);
    EXPECT_FALSE(log.contains("s3cr3t"));  // values are never logged
}

TEST_F(KeychainTest, TheScenarioPutsItemsIntoTheDefaultGroup) {
    auto side = installDesktop();
    std::string why;
    EXPECT_TRUE(side->configure(nlohmann::json::parse(R"({"items": {"token": "abc"}})"), why)) << why;
    EXPECT_EQ(Keychain::get("token"), "abc");
    // Items from the scenario are ordinary items, so a later insert of the same key is refused as
    // a duplicate.
    EXPECT_EQ(Keychain::insert("token", "x"), KeychainErrors::duplicateItem);

    // Wrong at three depths: the section is no object, the items are no object, and a value is no
    // text. In each case the items set earlier must stay as they were.
    const char* bad[] = {R"([])", R"({"items": ["token"]})", R"({"items": {"token": 1}})"};
    for (const char* text : bad) {
        // Emptied for each round, so that a reason found afterwards comes from this call.
        why.clear();
        EXPECT_FALSE(side->configure(nlohmann::json::parse(text), why)) << text;
        EXPECT_NE(why, "") << text;
        EXPECT_EQ(Keychain::get("token"), "abc") << text;
    }
}

}  // namespace
}  // namespace lobwick::nativeExtensions
