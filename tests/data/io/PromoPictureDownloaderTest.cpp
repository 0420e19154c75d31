#include "data/DataTest.h"
#include "data/io/PromoPictureDownloader.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/display/BitmapData.h"
#include "platform/net/HttpClient.h"
#include "support/display/PictureBytes.h"
#include "support/net/LoopbackServer.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

namespace lobwick::data::test {
namespace {

using namespace std::chrono_literals;

class PromoPictureDownloaderTest : public DataTest {
  protected:
    void SetUp() override {
        DataTest::SetUp();
        platform::net::HttpClient::allowLoopbackHttp = true;
        serve("/small.png", lobwick::test::pngOf(30, 20, 0xFFCC2020));
        serve("/huge.png", lobwick::test::blankPng(4096));
    }
    void TearDown() override {
        platform::net::HttpClient::allowLoopbackHttp = false;
        DataTest::TearDown();
    }

    void serve(const std::string& path, std::string body) {
        server.get(path, [body = std::move(body)](const httplib::Request&, httplib::Response& res) {
            res.set_content(body, "image/png");
        });
    }

    // Pumps the network alone until the reply is in, so whatever follows is the worker's.
    static void untilReplied() {
        auto& client = platform::net::HttpClient::main();
        const auto end = std::chrono::steady_clock::now() + 10s;
        while (client.active() > 0 && std::chrono::steady_clock::now() < end) {
            client.pump();
            std::this_thread::sleep_for(1ms);
        }
        ASSERT_EQ(client.active(), 0u);
    }
    // Waits, without pumping anything, for the worker to hand its end to the queue.
    void untilPosted() {
        const auto end = std::chrono::steady_clock::now() + 10s;
        while (tasks.pending() == 0 && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(1ms);
        ASSERT_EQ(tasks.pending(), 1u);
    }

    lobwick::test::LoopbackServer server;
    platform::MainThreadQueue tasks;
    int complete = 0, failed = 0;
    void listen(PromoPictureDownloader& d) {
        d.complete.add([this] { ++complete; });
        d.failed.add([this] { ++failed; });
    }
};

// The reply's pump only hands the body on: the picture is decoded and drawn while the main thread
// does nothing, and the file and the signal come when the main thread drains its queue.
TEST_F(PromoPictureDownloaderTest, DecodesOffTheMainThreadAndEndsOnThePump) {
    PromoPictureDownloader d(platform::net::HttpClient::main(), tasks);
    listen(d);
    const auto target = file("promo.png");
    d.download(server.url("/small.png"), target, 580, 430);
    untilReplied();
    untilPosted();
    EXPECT_EQ(complete + failed, 0);
    EXPECT_FALSE(std::filesystem::exists(target));

    tasks.drain();
    EXPECT_EQ(complete, 1);
    EXPECT_EQ(failed, 0) << d.failure();
    auto written = platform::BitmapData::decodePng(target.string());
    ASSERT_TRUE(written);
    EXPECT_EQ(written->width(), 581);
    EXPECT_EQ(written->getPixel32(10, 10), 0xFFCC2020u);
}

// A picture far larger than the canvas needs fails with its reason; nothing is written.
TEST_F(PromoPictureDownloaderTest, AnOversizedPictureFailsWithItsReason) {
    EXPECT_EQ(PromoPictureDownloader::maxSide(580, 430, 1), 1160);
    EXPECT_EQ(PromoPictureDownloader::maxSide(580, 430, 2), 2320);
    PromoPictureDownloader d(platform::net::HttpClient::main(), tasks);
    listen(d);
    const auto target = file("promo.png");
    d.download(server.url("/huge.png"), target, 580, 430);
    untilReplied();
    untilPosted();
    tasks.drain();
    EXPECT_EQ(complete, 0);
    EXPECT_EQ(failed, 1);
    EXPECT_NE(d.failure().find("4096x4096 refused"), std::string::npos) << d.failure();
    EXPECT_FALSE(std::filesystem::exists(target));
}

// A downloader dropped, or started again, while its picture decodes never hears of that picture:
// its queued end finds nothing (under the sanitizers, no touch of freed memory).
TEST_F(PromoPictureDownloaderTest, ADecodeOutlivedByItsDownloaderEndsInNothing) {
    {
        auto d = std::make_unique<PromoPictureDownloader>(platform::net::HttpClient::main(), tasks);
        listen(*d);
        d->download(server.url("/small.png"), file("dropped.png"), 580, 430);
        untilReplied();
        d.reset();
        tasks.drain();
        EXPECT_EQ(complete + failed, 0);
        EXPECT_FALSE(std::filesystem::exists(file("dropped.png")));
    }
    {
        PromoPictureDownloader d(platform::net::HttpClient::main(), tasks);
        listen(d);
        d.download(server.url("/small.png"), file("first.png"), 580, 430);
        untilReplied();
        d.download(server.url("/huge.png"), file("second.png"), 580, 430);
        untilReplied();
        const auto end = std::chrono::steady_clock::now() + 10s;
        while (complete + failed == 0 && std::chrono::steady_clock::now() < end) {
            tasks.drain();
            std::this_thread::sleep_for(1ms);
        }
        tasks.drain();
        EXPECT_EQ(complete, 0);
        EXPECT_EQ(failed, 1);
        EXPECT_FALSE(std::filesystem::exists(file("first.png")));
    }
}

}  // namespace
}  // namespace lobwick::data::test
