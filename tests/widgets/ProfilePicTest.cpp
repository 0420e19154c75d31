/*
 * Loads pictures into ProfilePic from a loopback server and checks their size and place, what is
 * cached and which addresses are refused. The fixture serves the pictures and holds an in-memory
 * database and a temporary folder for the stored files. A test builds the widget, adds its
 * listeners, then calls settle, which does the network and main-thread work; until then a picture
 * from the web has not arrived. Request counts and table rows tell a fetch from a cache hit.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "data/db/Database.h"
#include "data/db/ImageCache.h"
#include "engine/display/DisplayTestSupport.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/files/Paths.h"
#include "platform/net/HttpClient.h"
#include "support/TempDir.h"
#include "support/display/PictureBytes.h"
#include "support/net/LoopbackServer.h"
#include "widgets/ProfilePic.h"

using namespace lobwick;
using lobwick::tests::display::ScopedScreen;
using namespace std::chrono_literals;

namespace {

class ProfilePicTest : public ::testing::Test {
  protected:
    // Runs after the members are built, so the images table is created on a database the cache
    // already holds. Plain http to the loopback has to be allowed, or the server's own addresses
    // would be refused.
    void SetUp() override {
        platform::paths::setStorageDir(tmp.path());
        platform::net::HttpClient::allowLoopbackHttp = true;
        db->exec(data::ImageCache::createScript);
        serve("/wide.png", test::pngOf(200, 100, 0xFF2080C0));
        serve("/square.png", test::pngOf(64, 64, 0xFFC02020));
        serve("/huge.png", test::blankPng(4096));
        serve("/text", "not a picture");
        // A thousand bytes over the loader's limit, so the size alone is enough for a refusal.
        server.get("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(data::PictureLoader::maxBytes + 1000, 'x'), "image/png");
        });
    }
    // Both settings are static and outlive the fixture, so they are put back for whichever test
    // runs next in this process.
    void TearDown() override {
        platform::net::HttpClient::allowLoopbackHttp = false;
        platform::paths::setStorageDir({});
    }
    // The handler takes the body over and keeps it, so the same bytes can be served again. The
    // type is image/png even for "/text", so its refusal has to come from the bytes and not from
    // the header.
    void serve(const std::string& path, std::string body) {
        server.get(path, [body = std::move(body)](const httplib::Request&, httplib::Response& res) {
            res.set_content(body, "image/png");
        });
    }
    // Runs the network and the main thread's queue as frames would, until nothing is in flight.
    static void settle() {
        auto& client = platform::net::HttpClient::main();
        const auto end = std::chrono::steady_clock::now() + 10s;
        // Runs at least one round, then goes on while either side has work, since a finished
        // request can queue a task and a task can start a request. After ten seconds it returns
        // without failing, and the checks that follow show what did not arrive.
        do {
            client.pump();
            platform::MainThreadQueue::main().drain();
            std::this_thread::sleep_for(1ms);
        } while ((client.active() > 0 || platform::MainThreadQueue::main().pending() > 0) &&
                 std::chrono::steady_clock::now() < end);
    }
    std::size_t requestsFor(const std::string& path) const {
        std::size_t n = 0;
        // The comparison adds 1 for each match.
        for (const auto& r : server.requests())
            n += r.path == path;
        return n;
    }
    int cachedRows() {
        auto st = db->prepare("SELECT COUNT(*) FROM images");
        st.step();
        return static_cast<int>(st.getInt32(0));
    }

    // The order counts: cache is built from db, so db must come before it. Members are destroyed
    // in reverse, so the folder goes after the server, the cache and the database.
    test::TempDir tmp{"profilepic"};
    std::shared_ptr<data::Database> db = std::make_shared<data::Database>(data::Database::memory());
    data::ImageCache cache{db, nullptr};
    test::LoopbackServer server;
};

TEST_F(ProfilePicTest, ScalesTheLongerSideToTheTargetAndCentresIt) {
    struct Case {
        const char* path;
        double targetWidth, scale;
        double k, x, y;
    };
    // The factor is targetWidth * scale / longer side. The wide picture gives 50 * 2 / 200 = 0.5,
    // so it is shown at 100 by 50 and placed at -50, -25 to centre it. The square one gives 32 *
    // 1.5 / 64 = 0.75, a side of 48 and an offset of -24.
    const Case cases[] = {
        {"/wide.png", 50, 2, 0.5, -50, -25},
        {"/wide.png", 100, 1, 0.5, -50, -25},
        {"/square.png", 32, 1.5, 0.75, -24, -24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.targetWidth) + " at " + std::to_string(c.scale));
        ScopedScreen screen(c.scale, 1334, 750);
        int loaded = 0;
        auto pic = std::make_shared<widgets::ProfilePic>(server.url(c.path), c.targetWidth, false);
        // Adding the listener after the constructor loses nothing, because the load is only
        // completed inside settle.
        pic->loaded.add([&] { ++loaded; });
        EXPECT_FALSE(pic->picture());
        settle();
        EXPECT_EQ(loaded, 1);
        ASSERT_TRUE(pic->picture());
        EXPECT_DOUBLE_EQ(pic->picture()->scaleX(), c.k);
        EXPECT_DOUBLE_EQ(pic->picture()->scaleY(), c.k);
        EXPECT_DOUBLE_EQ(pic->picture()->x(), c.x);
        EXPECT_DOUBLE_EQ(pic->picture()->y(), c.y);
        pic->dispose();
    }
}

TEST_F(ProfilePicTest, AFetchedPictureIsCachedAndLoadsFromItsFileNextTime) {
    ScopedScreen screen(1, 1334, 750);
    const std::string url = server.url("/wide.png");
    auto first = std::make_shared<widgets::ProfilePic>(url, 50, false);
    EXPECT_FALSE(first->cachedUrl());
    settle();
    ASSERT_TRUE(first->picture());
    EXPECT_EQ(cachedRows(), 1);
    const auto stored = cache.retrieve(url);
    ASSERT_TRUE(stored);
    const std::filesystem::path file = stored->substr(7);
    EXPECT_EQ(file.parent_path(), tmp.path());
    EXPECT_TRUE(std::filesystem::exists(file));

    int loaded = 0;
    auto second = std::make_shared<widgets::ProfilePic>(url, 50, false);
    second->loaded.add([&] { ++loaded; });
    // Known as soon as the widget is built, before anything is pumped; for the first one it was
    // still empty.
    EXPECT_EQ(second->cachedUrl(), stored);
    settle();
    EXPECT_EQ(loaded, 1);
    ASSERT_TRUE(second->picture());
    EXPECT_EQ(second->picture()->bitmapData()->width(), 200);
    // 50 / 200 = 0.25, so the picture is 50 wide and starts at -25.
    EXPECT_DOUBLE_EQ(second->picture()->x(), -25);
    // Served once, stored once.
    EXPECT_EQ(requestsFor("/wide.png"), 1u);
    EXPECT_EQ(cachedRows(), 1);
    first->dispose();
    second->dispose();
}

// The file is named by a hash of the address: stored again after its row went, the picture takes
// the same file, and no file name carries any of the address.
TEST_F(ProfilePicTest, ACachedFileIsNamedByItsAddress) {
    ScopedScreen screen(1, 1334, 750);
    const std::string urls[] = {server.url("/wide.png"), server.url("/square.png")};
    // Counts only files with a cache name, so anything else in the folder does not disturb the
    // total.
    auto pictures = [&] {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(tmp.path()))
            if (data::PictureCache::isPictureName(e.path().filename().string()))
                names.push_back(e.path().filename().string());
        return names;
    };
    std::string firstName;
    // The rows are deleted at the end of a round but the files stay. The second round must
    // therefore fetch again, and a total still at two shows that the old files were taken over
    // rather than new ones added.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        for (const auto& url : urls) {
            auto pic = std::make_shared<widgets::ProfilePic>(url, 50, false);
            settle();
            ASSERT_TRUE(pic->picture());
            pic->dispose();
        }
        const auto stored = cache.retrieve(urls[0]);
        ASSERT_TRUE(stored);
        const std::string name = std::filesystem::path(stored->substr(7)).filename().string();
        EXPECT_EQ(name.find("wide"), std::string::npos);
        if (round == 0) firstName = name;
        EXPECT_EQ(name, firstName);
        // Two addresses must not share a file, or one picture would overwrite the other.
        EXPECT_NE(cache.retrieve(urls[1]), stored);
        EXPECT_EQ(pictures().size(), 2u);
        db->exec("DELETE FROM images");
    }
}

TEST_F(ProfilePicTest, OnlyTheCachesOwnFileNamesAreRead) {
    ScopedScreen screen(1, 1334, 750);
    // A row naming a file outside the cache's names: the web copy is fetched instead.
    const std::string url = server.url("/square.png");
    std::filesystem::create_directories(tmp.path() / "sub");
    auto st = db->prepare("INSERT INTO images (url, image) VALUES (:url, :image)");
    // Puts in by hand a row whose name leads out of the storage folder, as if the address had been
    // cached before.
    st.bind(":url", url).bind(":image", "../settings.db").run();
    auto pic = std::make_shared<widgets::ProfilePic>(url, 40, false);
    EXPECT_FALSE(pic->cachedUrl());
    settle();
    EXPECT_TRUE(pic->picture());
    EXPECT_EQ(requestsFor("/square.png"), 1u);
    pic->dispose();
}

TEST_F(ProfilePicTest, RefusedAddressesAndPicturesShowNothingAndANewAddressStillShows) {
    ScopedScreen screen(1, 1334, 750);
    // A real picture under the storage folder: if the file address below shows nothing, that is
    // due to the address and not to bad content.
    const std::filesystem::path secret = tmp.path() / "image1234.png";
    {
        std::FILE* f = std::fopen(secret.c_str(), "wb");
        const std::string png = test::pngOf(10, 10, 0xFF00FF00);
        std::fwrite(png.data(), 1, png.size(), f);
        std::fclose(f);
    }
    const std::string refused[] = {
        "file://" + secret.string(),    // a file is never a remote address
        "ftp://127.0.0.1/picture.png",  // not a web scheme
        "javascript:alert(1)",
        "http://pictures.example/a.png",  // plain http only to the loopback in tests
        server.url("/huge.png"),          // refused from its header
        server.url("/big"),               // body over the cap
        server.url("/text"),              // not a picture
        server.url("/missing.png"),       // 404
    };
    // Each address gets its own widget, which then has to recover: a refusal must not fire loaded,
    // and must not block the next setUrl on the same widget.
    for (const std::string& url : refused) {
        SCOPED_TRACE(url);
        int loaded = 0;
        auto pic = std::make_shared<widgets::ProfilePic>(url, 50, false);
        pic->loaded.add([&] { ++loaded; });
        settle();
        EXPECT_EQ(loaded, 0);
        EXPECT_FALSE(pic->picture());
        // After the failure another address loads and shows.
        pic->setUrl(server.url("/square.png"));
        settle();
        EXPECT_EQ(loaded, 1);
        EXPECT_TRUE(pic->picture());
        pic->dispose();
    }
    // The one row belongs to the square picture, which the rounds above share; no refused address
    // left a row.
    EXPECT_EQ(cachedRows(), 1);
}

TEST_F(ProfilePicTest, ADisposedOrRedirectedPictureHearsNothingOfItsOldLoad) {
    ScopedScreen screen(1, 1334, 750);
    int loaded = 0;
    auto gone = std::make_shared<widgets::ProfilePic>(server.url("/wide.png"), 50, false);
    gone->loaded.add([&] { ++loaded; });
    // Disposed while its request is still open, so the answer has nobody to tell when settle runs.
    gone->dispose();
    settle();
    EXPECT_EQ(loaded, 0);
    EXPECT_FALSE(gone->picture());

    // A new address before the first arrived: only the new one shows.
    auto pic = std::make_shared<widgets::ProfilePic>(server.url("/wide.png"), 50, false);
    pic->loaded.add([&] { ++loaded; });
    pic->setUrl(server.url("/square.png"));
    settle();
    EXPECT_EQ(loaded, 1);
    ASSERT_TRUE(pic->picture());
    // The width tells the two apart: the square picture is 64 wide, the dropped one 200.
    EXPECT_EQ(pic->picture()->bitmapData()->width(), 64);
    // This widget has no frame, so a single child means that the first picture was not added as
    // well.
    EXPECT_EQ(pic->numChildren(), 1);
    // The same address again changes nothing; an empty one clears the picture.
    pic->setUrl(server.url("/square.png"));
    // Checked without another settle, so the picture must have stayed in place and not be on its
    // way again.
    EXPECT_TRUE(pic->picture());
    pic->setUrl("");
    EXPECT_FALSE(pic->picture());
    EXPECT_EQ(pic->numChildren(), 0);
    pic->dispose();
}

TEST_F(ProfilePicTest, TheFrameIsTheTargetWidthAndThePictureSitsInsideItsBorder) {
    ScopedScreen screen(2, 1334, 750);
    auto pic = std::make_shared<widgets::ProfilePic>(server.url("/square.png"), 100, true);
    // The frame is there before settle, as it does not wait for the network.
    ASSERT_TRUE(pic->background());
    // The frame art is 100 units wide with a border of 2.
    EXPECT_NEAR(pic->background()->bitmapData()->width(), 200, 2);
    // The border is taken off both sides: 100 - 2 * 2 = 96. The picture is fitted to this width,
    // so at scale 2 the factor is 2 * 96 / 64 = 3.
    EXPECT_DOUBLE_EQ(pic->targetWidth(), 96);
    settle();
    ASSERT_TRUE(pic->picture());
    EXPECT_DOUBLE_EQ(pic->picture()->scaleX(), 2 * 96.0 / 64);
    // Above the frame.
    EXPECT_GT(pic->getChildIndex(pic->picture().get()), pic->getChildIndex(pic->background().get()));
    pic->dispose();
}

}  // namespace
