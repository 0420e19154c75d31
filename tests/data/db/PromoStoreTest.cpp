/*
 * Checks how promotions travel from an XML feed to database rows and PNG files, together with the
 * picture and date helpers this rests on. The first three tests call those helpers directly; the
 * others share a fixture with a loopback HTTP server, a settings database and a promo store. A
 * feed test sets the XML with serveFeed, lets download pump the network and main-thread queues
 * until the work ends, then reads the promos table, the picture files, the logged events and the
 * download stamp. The fixture changes static settings, so teardown has to put them back.
 */
#include "data/ContentFixtures.h"
#include "data/DataTest.h"
#include "data/config/AppConfig.h"
#include "data/config/Id.h"
#include "data/db/ImageCache.h"
#include "data/db/PromoService.h"
#include "data/db/PromoStore.h"
#include "data/db/SettingsStore.h"
#include "data/io/PromoPictureDownloader.h"
#include "engine/utils/ScreenSize.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/display/PictureDecoder.h"
#include "platform/net/HttpClient.h"
#include "platform/random/RandomSource.h"
#include "support/display/PictureBytes.h"
#include "support/net/LoopbackServer.h"

#include <chrono>
#include <ctime>
#include <set>
#include <thread>

namespace lobwick::data::test {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

constexpr std::uint32_t kRed = 0xFFCC2020, kGreen = 0xFF20CC20, kBlue = 0xFF2020CC;

using lobwick::test::gifOf;
using lobwick::test::jpegOf;
using lobwick::test::pngOf;

// Decoding goes by the bytes alone, as no file name or type is passed in. A refusal has to give a
// null bitmap together with an error text.
TEST(PictureDecoderTest, DecodesThreeFormatsAndRefusesTheRest) {
    struct Case {
        const char* name;
        std::string bytes;
        bool decodes;
    };
    // The truncated case keeps 40 bytes: the PNG signature (8) and the IHDR chunk (25) take 33, so
    // the size is readable but the data after it is cut short.
    const Case cases[] = {
        {"png", pngOf(7, 5, kRed), true},
        {"jpeg", jpegOf(7, 5, kGreen), true},
        {"gif", gifOf(7, 5, kBlue), true},
        {"text", "<html>not a picture</html>", false},
        {"truncated png", pngOf(7, 5, kRed).substr(0, 40), false},
        {"bmp", "BM" + std::string(60, '\0'), false},
        {"empty", "", false},
    };
    for (const auto& c : cases) {
        auto decoded = platform::decodePicture(c.bytes);
        EXPECT_EQ(decoded.bitmap != nullptr, c.decodes) << c.name << ": " << decoded.error;
        if (decoded.bitmap) {
            EXPECT_EQ(decoded.bitmap->width(), 7) << c.name;
            EXPECT_EQ(decoded.bitmap->height(), 5) << c.name;
        } else {
            EXPECT_FALSE(decoded.error.empty()) << c.name;
        }
    }
    // GIF keeps palette colours without loss, so an exact match is fair here; a JPEG could be off
    // by a few levels.
    EXPECT_EQ(platform::decodePicture(gifOf(3, 3, kBlue)).bitmap->getPixel32(1, 1), kBlue);
    // A picture larger than the cap is refused before any pixel is decoded.
    EXPECT_FALSE(platform::decodePicture(pngOf(50, 20, kRed), 40).bitmap);
}

// render puts the scaled picture in the top left corner of a transparent canvas. On each axis the
// canvas takes the larger of the 580 by 430 frame and the picture, times the scale, plus one
// pixel.
TEST(PromoPictureTest, CanvasAtTheUiScale) {
    struct Case {
        int w, h;
        double scale;
        int outW, outH;
    };
    // In the first row the frame wins on both axes: 580 * 2 + 1 = 1161 and 430 * 2 + 1 = 861. In
    // the last the axes differ: the picture gives the width, 700 * 1.5 + 1 = 1051, and the frame
    // the height, 430 * 1.5 + 1 = 646.
    const Case cases[] = {{400, 300, 2, 1161, 861},
                          {600, 500, 2, 1201, 1001},
                          {100, 100, 1, 581, 431},
                          {700, 200, 1.5, 1051, 646}};
    for (const auto& c : cases) {
        auto bitmap = PromoPictureDownloader::render(pngOf(c.w, c.h, kRed), 580, 430, c.scale);
        ASSERT_TRUE(bitmap);
        EXPECT_EQ(bitmap->width(), c.outW) << c.w << "x" << c.h;
        EXPECT_EQ(bitmap->height(), c.outH) << c.w << "x" << c.h;
        const int inW = static_cast<int>(c.w * c.scale), inH = static_cast<int>(c.h * c.scale);
        EXPECT_EQ(bitmap->getPixel32(inW / 2, inH / 2), kRed);
        EXPECT_EQ(bitmap->getPixel32(inW - 2, inH - 2), kRed);
        // Past the picture the alpha byte must be 0. The guard skips an axis the picture fills:
        // 600 * 2 + 2 = 1202 lies beyond a canvas 1201 wide.
        if (inW + 2 < c.outW) {
            EXPECT_EQ(bitmap->getPixel32(inW + 2, inH / 2) >> 24, 0u);
        }
        if (inH + 2 < c.outH) {
            EXPECT_EQ(bitmap->getPixel32(inW / 2, inH + 2) >> 24, 0u);
        }
    }
}

// dayStart reads a date as local midnight in milliseconds, and its second argument adds whole
// days, across month and year ends too.
TEST(PromoDateTest, DaysStartAtLocalMidnight) {
    // Works out the expected value through mktime. A tm_isdst of -1 lets the C library decide
    // whether summer time applies on that date; a fixed 0 would put August an hour off in zones
    // that use it.
    auto local = [](int y, int m, int d) {
        std::tm tm{};
        tm.tm_year = y - 1900;
        tm.tm_mon = m - 1;
        tm.tm_mday = d;
        tm.tm_isdst = -1;
        return static_cast<double>(std::mktime(&tm)) * 1000;
    };
    EXPECT_EQ(PromoService::dayStart("2019-08-01")->time, local(2019, 8, 1));
    EXPECT_EQ(PromoService::dayStart("2019-12-31", 1)->time, local(2020, 1, 1));
    EXPECT_EQ(PromoService::dayStart("2019-08-31", 1)->time, local(2019, 9, 1));
    // Text after the ten date characters is ignored, while a date without its day, or an empty
    // one, gives no value.
    EXPECT_EQ(PromoService::dayStart("2019-08-05T10:00-x")->time, local(2019, 8, 5));
    EXPECT_FALSE(PromoService::dayStart("2019-08"));
    EXPECT_FALSE(PromoService::dayStart(""));
    for (const char* address : {"https://a.example/x", "http://a.example/x", "HTTPS://a.example"})
        EXPECT_TRUE(PromoService::isWebAddress(address)) << address;
    for (const char* address :
         {"file:///etc/passwd", "javascript:alert(1)", "ftp://a/b", "https://", "/local"})
        EXPECT_FALSE(PromoService::isWebAddress(address)) << address;
}

// Sets up a phone of the google store with screen size 5 and UI scale 2. The promo store works on
// the settings store's connection, so a test can read its rows through the same one.
class PromoStoreTest : public DataTest {
  protected:
    void SetUp() override {
        DataTest::SetUp();
        // Plain HTTP to the loopback address has to be allowed, and the content prefix has to name
        // this test's server, before the store asks for the feed.
        platform::net::HttpClient::allowLoopbackHttp = true;
        savedPrefix = AppConfig::contentUrlPrefix;
        savedStore = AppConfig::store;
        AppConfig::contentUrlPrefix = server.url("");
        AppConfig::store = "google";
        engine::ScreenSize::scale = 2;
        engine::ScreenSize::screenSize = 5;
        settings = std::make_unique<SettingsStore>();
        store = std::make_unique<PromoStore>(settings->connection, settings.get());
        // These are sent as image/png whatever their bytes hold, so the format has to be found
        // from the content. bad.png has a correct PNG signature followed by text, so it passes a
        // look at the first bytes and fails in decoding.
        for (const auto& [name, bytes] : std::map<std::string, std::string>{
                 {"/pics/a.png", pngOf(120, 80, kRed)},
                 {"/pics/b.jpg", jpegOf(120, 80, kGreen)},
                 {"/pics/c.gif", gifOf(120, 80, kBlue)},
                 {"/pics/bad.png", "\x89PNG\r\n\x1a\nthis is not really a picture"},
             }) {
            server.get(name, [bytes](const httplib::Request&, httplib::Response& res) {
                res.set_content(bytes, "image/png");
            });
        }
    }
    // The promo store was given a raw pointer to the settings store, so it goes first. The static
    // values outlive the fixture and would reach later tests if they were not put back.
    void TearDown() override {
        store.reset();
        settings.reset();
        platform::net::HttpClient::allowLoopbackHttp = false;
        AppConfig::contentUrlPrefix = savedPrefix;
        AppConfig::store = savedStore;
        engine::ScreenSize::scale = 1;
        engine::ScreenSize::screenSize = 0;
        DataTest::TearDown();
    }

    // Sets what the feed address answers from now on. The handler is registered once and reads
    // feed and feedStatus at each request, so a later call only swaps the answer. An empty xml
    // gives a reply without a body.
    void serveFeed(std::string xml, int status = 200) {
        feed = std::move(xml);
        feedStatus = status;
        if (feedServed) return;
        feedServed = true;
        server.get("/db/lobwick/promos.xml", [this](const httplib::Request&, httplib::Response& res) {
            res.status = feedStatus;
            if (!feed.empty()) res.set_content(feed, "application/xml");
        });
    }

    // The link contains the picture address, so a stored link tells which picture its row came
    // from, and ordering by link orders by picture.
    std::string promo(const std::string& image, const std::string& extra = "",
                      const std::string& start = "2019-08-01", const std::string& end = "2019-09-30") {
        return "<promo><link redirect=\"yes\">https://shop.example/" + image + "</link><image>" + image +
               "</image><startDate>" + start + "</startDate><endDate>" + end + "</endDate>" + extra +
               "</promo>";
    }

    // Runs the due download and pumps (the network, then the main-thread queue, as a frame does) until the
    // feed and every picture have ended (10 s at most).
    void download() {
        store->downloadPromosIfDue();
        const auto end = std::chrono::steady_clock::now() + 10s;
        while (store->promoService() &&
               (store->promoService()->requestInFlight() || store->promoService()->picturesInFlight()) &&
               std::chrono::steady_clock::now() < end) {
            platform::net::HttpClient::main().pump();
            platform::MainThreadQueue::main().drain();
            std::this_thread::sleep_for(2ms);
        }
        // ASSERT returns from this helper only, so after a timeout the calling test still goes on
        // to its own checks. A null service means nothing was started and counts as ended.
        ASSERT_TRUE(!store->promoService() ||
                    (!store->promoService()->requestInFlight() && !store->promoService()->picturesInFlight()))
            << "feed still running after 10 s";
    }

    struct Row {
        std::string image, link;
        bool redirects;
        std::int64_t start, end;
    };
    // Reads the table by SQL and not through the store, so writing is checked apart from the
    // store's own reading. Times are in seconds here, while Date holds milliseconds.
    std::vector<Row> rows() {
        std::vector<Row> out;
        auto st = settings->connection->prepare(
            "SELECT image, link, redirects, startTime, endTime FROM promos ORDER BY link");
        while (st.step())
            out.push_back({*st.getText(0), *st.getText(1), st.getBool(2), st.getInt64(3), st.getInt64(4)});
        return out;
    }
    std::vector<std::string> events() const {
        std::vector<std::string> out;
        for (const auto& e : sink->events("Promos download"))
            out.push_back(e.params.at("success").text());
        return out;
    }
    std::set<std::string> pictureFiles() const {
        std::set<std::string> out;
        for (const auto& entry : fs::directory_iterator(dir))
            if (entry.path().extension() == ".png") out.insert(entry.path().filename().string());
        return out;
    }
    std::int64_t now() const { return static_cast<std::int64_t>(clock.wallSeconds()); }

    std::string feed;
    int feedStatus = 200;
    bool feedServed = false;
    std::string savedPrefix, savedStore;
    // Before the stores, which cancel their requests as they go, and after what its handlers use.
    lobwick::test::LoopbackServer server;
    std::unique_ptr<SettingsStore> settings;
    std::unique_ptr<PromoStore> store;
};

// Three of the eight promotions in the google phone element are stored. The others drop out for a
// broken picture, one the server does not have, an address that is not http, a start date without
// a day and a missing image.
TEST_F(PromoStoreTest, FeedStoresThePromotionsWhosePicturesArrived) {
    const std::string pics = server.url("/pics/");
    serveFeed(
        "<promos>"
        "<platform name=\"apple\" size=\"phone\">" +
        promo(pics + "c.gif") +
        "</platform>"
        "<platform name=\"google\" size=\"tablet\">" +
        promo(pics + "c.gif") +
        "</platform>"
        "<platform name=\"google\" size=\"phone\">" +
        promo(pics + "a.png") + promo(pics + "b.jpg") + promo(pics + "c.gif") + promo(pics + "bad.png") +
        promo(pics + "missing.png") + promo("file:///etc/passwd") + promo(pics + "a.png", "", "2019-08") +
        "<promo><link>https://shop.example/no-image</link><startDate>2019-08-01</startDate>"
        "<endDate>2019-09-30</endDate></promo>"
        "</platform></promos>");
    download();
    auto stored = rows();
    ASSERT_EQ(stored.size(), 3u);
    EXPECT_EQ(stored[0].link, "https://shop.example/" + pics + "a.png");
    EXPECT_EQ(stored[1].link, "https://shop.example/" + pics + "b.jpg");
    EXPECT_EQ(stored[2].link, "https://shop.example/" + pics + "c.gif");
    const std::uint32_t colours[] = {kRed, kGreen, kBlue};
    for (std::size_t i = 0; i < stored.size(); ++i) {
        EXPECT_TRUE(stored[i].redirects);
        // The end is stored as the midnight after 30 September, so that day still counts in full.
        EXPECT_EQ(stored[i].start * 1000, PromoService::dayStart("2019-08-01")->time);
        EXPECT_EQ(stored[i].end * 1000, PromoService::dayStart("2019-09-30", 1)->time);
        EXPECT_TRUE(PromoStore::isPictureName(stored[i].image)) << stored[i].image;
        auto png = platform::BitmapData::decodePng((dir / stored[i].image).string());
        ASSERT_TRUE(png) << stored[i].image;
        EXPECT_EQ(png->width(), 1161);
        EXPECT_EQ(png->height(), 861);
        // At scale 2 the 120 by 80 picture covers 240 by 160, so (100, 60) lies inside it and
        // (1000, 700) in the empty part of the canvas.
        const std::uint32_t got = png->getPixel32(100, 60);
        for (int shift : {0, 8, 16})  // JPEG is lossy
            EXPECT_NEAR(static_cast<int>((got >> shift) & 0xFF),
                        static_cast<int>((colours[i] >> shift) & 0xFF), 6);
        EXPECT_EQ(png->getPixel32(1000, 700) >> 24, 0u);
    }
    // The bad and the missing picture left no file; the file: address was never asked for.
    EXPECT_EQ(pictureFiles().size(), 3u);
    for (const auto& r : server.requests())
        EXPECT_EQ(r.path.find("passwd"), std::string::npos);
    // Lost pictures do not make the run a failure: one "yes" is logged and the stamp is set, to a
    // minute before the clock's time.
    EXPECT_EQ(events(), std::vector<std::string>{"yes"});
    EXPECT_EQ(settings->retrieve(Id::promosDownloaded), now() - 60);
    // Not due again within the day.
    const auto asked = server.requests().size();
    store->downloadPromosIfDue();
    EXPECT_EQ(server.requests().size(), asked);
}

TEST_F(PromoStoreTest, PicturesDownloadingTogetherNeverShareAFile) {
    // Draws the same number twice: the second picture of the feed must draw again, although the
    // first one's file does not exist yet.
    struct Repeating final : platform::RandomSource {
        // Gives 0.5, 0.5, 0.25. The file number is the draw times 1000000, so the first picture
        // takes 500000, and the second draws 500000 too, finds it taken and draws again for
        // 250000.
        int calls = 0;
        double next() override { return ++calls <= 2 ? 0.5 : 0.25; }
    } random;
    platform::ScopedRandomSource scoped(random);
    const std::string pics = server.url("/pics/");
    serveFeed("<promos><platform name=\"google\">" + promo(pics + "a.png") + promo(pics + "c.gif") +
              "</platform></promos>");
    download();
    auto stored = rows();
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(std::set<std::string>({stored[0].image, stored[1].image}),
              std::set<std::string>({"promo500000.png", "promo250000.png"}));
    EXPECT_EQ(pictureFiles(), std::set<std::string>({"promo500000.png", "promo250000.png"}));
}

TEST_F(PromoStoreTest, TabletTakesItsOwnElementOrElseThePhoneOne) {
    const std::string pics = server.url("/pics/");
    // 7.9 is treated as a tablet, unlike the fixture's 5. The feed offers both elements, so a
    // single row with b.jpg shows that the tablet one replaces the phone one and is not added to
    // it.
    engine::ScreenSize::screenSize = 7.9;
    serveFeed("<promos><platform name=\"google\" size=\"phone\">" + promo(pics + "a.png") +
              "</platform><platform name=\"google\" size=\"tablet\">" + promo(pics + "b.jpg") +
              "</platform></promos>");
    download();
    ASSERT_EQ(rows().size(), 1u);
    EXPECT_EQ(rows()[0].link, "https://shop.example/" + pics + "b.jpg");

    // A stamp of 0 makes the download due again; with the fresh stamp the second call would ask
    // for nothing.
    settings->store(Id::promosDownloaded, 0);
    serveFeed("<promos><platform name=\"google\" size=\"phone\">" + promo(pics + "c.gif") +
              "</platform></promos>");
    download();
    ASSERT_EQ(rows().size(), 1u);
    EXPECT_EQ(rows()[0].link, "https://shop.example/" + pics + "c.gif");
    // The earlier promotion's picture went with it.
    EXPECT_EQ(pictureFiles(), std::set<std::string>{rows()[0].image});
}

// A stored promotion has to survive each outcome that brings no new ones. The stamp tells the
// outcomes apart: a feed that was read, or a 304, is stamped, while a failure keeps the old stamp
// so that the download stays due.
TEST_F(PromoStoreTest, FeedOutcomesKeepWhatIsStoredUnlessPromotionsCame) {
    // This expands to only 150 characters: lol2 is ten times lol, or 30, and lol3 is five times
    // lol2. The refusal therefore cannot depend on reaching a huge size.
    const std::string entities =
        "<?xml version=\"1.0\"?><!DOCTYPE lolz [<!ENTITY lol \"lol\"><!ENTITY lol2 "
        "\"&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;\"><!ENTITY lol3 "
        "\"&lol2;&lol2;&lol2;&lol2;&lol2;\">]>"
        "<promos><platform name=\"google\"><promo><link>&lol3;</link><image>" +
        server.url("/pics/a.png") +
        "</image>"
        "<startDate>2019-08-01</startDate><endDate>2019-09-30</endDate></promo></platform></promos>";
    const std::string external =
        "<?xml version=\"1.0\"?><!DOCTYPE p [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"
        "<promos><platform name=\"google\"><promo><link>&x;</link></promo></platform></promos>";
    struct Case {
        const char* name;
        std::string xml;
        int status;
        const char* event;
        bool stamped;
    };
    // The 500 reply carries well-formed XML, so its status alone makes it a failure.
    const Case cases[] = {
        {"304", "", 304, "yes", true},
        {"500 with a body", "<error/>", 500, "no", false},
        {"not XML", "<promos><platform", 200, "no", false},
        {"entity expansion", entities, 200, "no", false},
        {"external entity", external, 200, "no", false},
        {"no promotions for this store", "<promos><platform name=\"google\"/></promos>", 200, "yes", true},
        {"another store only",
         "<promos><platform name=\"apple\">" + promo(server.url("/pics/a.png")) + "</platform></promos>", 200,
         "yes", true},
        {"empty body", "", 200, "yes", true},
    };
    store->store(
        Promo{"promo1.png", "https://old.example", false, Date::fromSeconds(0), Date::fromSeconds(4e9)});
    // The stamp of 1000 is long past, so each case is due, and a failure shows as the value
    // staying at 1000. Clearing the sink keeps the events of earlier cases out.
    for (const auto& c : cases) {
        sink->clear();
        settings->store(Id::promosDownloaded, 1000);
        serveFeed(c.xml, c.status);
        download();
        EXPECT_EQ(events(), std::vector<std::string>{c.event}) << c.name;
        EXPECT_EQ(settings->retrieve(Id::promosDownloaded), c.stamped ? now() - 60 : 1000) << c.name;
        ASSERT_EQ(rows().size(), 1u) << c.name;
        EXPECT_EQ(rows()[0].link, "https://old.example") << c.name;
    }
}

TEST_F(PromoStoreTest, CurrentPromotionIncludesBothEnds) {
    const double start = PromoService::dayStart("2019-08-01")->time;
    const double end = PromoService::dayStart("2019-08-31", 1)->time;
    store->store(Promo{"promo5.png", "https://a.example", true, Date{start}, Date{end}});
    struct Case {
        double at;
        bool current;
    };
    const Case cases[] = {
        {start / 1000 - 1, false}, {start / 1000, true}, {end / 1000, true}, {end / 1000 + 1, false}};
    for (const auto& c : cases) {
        // clock.set takes seconds counted from kStartSeconds, so the absolute time is converted
        // first.
        clock.set(c.at - kStartSeconds);
        auto current = store->retrieveCurrent();
        EXPECT_EQ(current.has_value(), c.current) << static_cast<std::int64_t>(c.at);
        if (current) {
            EXPECT_EQ(current->image, "promo5.png");
            EXPECT_TRUE(current->redirects);
            EXPECT_FALSE(current->startTime);
        }
    }
}

TEST_F(PromoStoreTest, SeveralCurrentPromotionsShareTheTile) {
    store->store(
        Promo{"promo1.png", "https://a.example", false, Date::fromSeconds(0), Date::fromSeconds(4e9)});
    store->store(
        Promo{"promo2.png", "https://b.example", false, Date::fromSeconds(0), Date::fromSeconds(4e9)});
    // The fixed seed makes the run repeatable. An even choice gives each link about 200 of 400
    // draws with a standard deviation of 10, so a bound of 150 leaves wide room.
    platform::SeededRandomSource random(7);
    platform::ScopedRandomSource scoped(random);
    std::map<std::string, int> seen;
    for (int i = 0; i < 400; ++i)
        ++seen[store->retrieveCurrent()->link];
    EXPECT_GT(seen["https://a.example"], 150);
    EXPECT_GT(seen["https://b.example"], 150);
}

// clear removes the rows, but deletes a file only if its name has the form the store makes: promo,
// a number and .png, with no directory part. A row naming settings.db or a path outside the
// directory leaves that file alone.
TEST_F(PromoStoreTest, ClearDeletesOnlyItsOwnPictures) {
    for (const char* name : {"promo12.png", "keep.png", "promo.png"})
        writeBytes(dir / name, "x");
    writeBytes(dir.parent_path() / "promo9.png", "x");
    for (const char* image : {"promo12.png", "keep.png", "../promo9.png", "settings.db", "promo.png"})
        store->store(Promo{image, "https://a.example", false, Date::fromSeconds(0), Date::fromSeconds(4e9)});
    store->clear();
    EXPECT_TRUE(rows().empty());
    EXPECT_FALSE(fs::exists(dir / "promo12.png"));
    EXPECT_TRUE(fs::exists(dir / "keep.png"));
    EXPECT_TRUE(fs::exists(dir / "promo.png"));
    EXPECT_TRUE(fs::exists(dir / "settings.db"));
    EXPECT_TRUE(fs::exists(dir.parent_path() / "promo9.png"));
    fs::remove(dir.parent_path() / "promo9.png");
}

TEST_F(PromoStoreTest, ImageCacheKeepsTheFirstPictureOfAnAddress) {
    ImageCache cache(settings->connection, settings.get());
    EXPECT_EQ(ImageCache::current, &cache);
    EXPECT_FALSE(cache.retrieve("https://pics.example/u1.png"));

    platform::BitmapData first(4, 3, kRed), second(5, 5, kBlue);
    cache.store("https://pics.example/u1.png", first);
    auto address = cache.retrieve("https://pics.example/u1.png");
    ASSERT_TRUE(address);
    ASSERT_EQ(address->rfind("file://", 0), 0u);
    const fs::path file = address->substr(7);
    EXPECT_EQ(file.parent_path(), dir);
    EXPECT_TRUE(ImageCache::isPictureName(file.filename().string()));
    auto png = platform::BitmapData::decodePng(file.string());
    ASSERT_TRUE(png);
    EXPECT_EQ(png->compare(first), platform::BitmapData::CompareResult::Equal);

    // A second picture of the same address writes nothing and keeps the first.
    cache.store("https://pics.example/u1.png", second);
    EXPECT_EQ(cache.retrieve("https://pics.example/u1.png"), address);
    EXPECT_EQ(pictureFiles().size(), 1u);

    // A file deleted from the disk still gives its address.
    fs::remove(file);
    EXPECT_EQ(cache.retrieve("https://pics.example/u1.png"), address);

    // A row whose file name is not one the cache makes is refused.
    settings->connection->exec("INSERT INTO images (url, image) VALUES ('https://x', '../settings.db')");
    EXPECT_FALSE(cache.retrieve("https://x"));
    EXPECT_FALSE(reports().empty());
}

}  // namespace
}  // namespace lobwick::data::test
