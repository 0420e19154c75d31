#include "data/DataTest.h"
#include "data/io/Downloader.h"
#include "data/io/JsonRequest.h"
#include "data/io/PromoPictureDownloader.h"
#include "data/io/XmlRequest.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/display/BitmapData.h"
#include "platform/files/AtomicFile.h"
#include "platform/net/HttpClient.h"
#include "support/net/LoopbackServer.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>

namespace lobwick::data::test {
namespace {

using namespace std::chrono_literals;

enum class End { Complete, NotChanged, Failed };

const char* name(End e) {
    return e == End::Complete ? "complete" : e == End::NotChanged ? "notChanged" : "failed";
}

// What one request or download sent, counted over its whole life.
struct Heard {
    int complete = 0;
    int notChanged = 0;
    int failed = 0;
    std::string failure;
    int total() const { return complete + notChanged + failed; }
    End end() const { return complete ? End::Complete : notChanged ? End::NotChanged : End::Failed; }
};

// The four classes behind one face: start against an address and a local file, then listen.
struct Subject {
    const char* name;
    std::function<std::shared_ptr<void>(const std::string& url, const std::filesystem::path& file, Heard&)>
        start;
};

template <class T>
void listen(T& t, Heard& heard) {
    t.complete.add([&heard](auto&&...) { ++heard.complete; });
    t.failed.add([&heard, &t] {
        ++heard.failed;
        heard.failure = t.failure();
    });
    if constexpr (requires { t.notChanged; }) t.notChanged.add([&heard] { ++heard.notChanged; });
}

const Subject kSubjects[] = {
    {"JsonRequest",
     [](const std::string& url, const std::filesystem::path&, Heard& heard) {
         auto r = std::make_shared<JsonRequest>();
         listen(*r, heard);
         r->load(url, "GET");
         return std::shared_ptr<void>(r);
     }},
    {"XmlRequest",
     [](const std::string& url, const std::filesystem::path&, Heard& heard) {
         auto r = std::make_shared<XmlRequest>();
         listen(*r, heard);
         r->load(url);
         return std::shared_ptr<void>(r);
     }},
    {"Downloader",
     [](const std::string& url, const std::filesystem::path& file, Heard& heard) {
         auto d = std::make_shared<Downloader>(std::size_t{1} << 20);
         listen(*d, heard);
         d->download(url, file);
         return std::shared_ptr<void>(d);
     }},
    {"PromoPictureDownloader",
     [](const std::string& url, const std::filesystem::path& file, Heard& heard) {
         auto d = std::make_shared<PromoPictureDownloader>();
         listen(*d, heard);
         d->download(url, file, 580, 430);
         return std::shared_ptr<void>(d);
     }},
};

class RequestLifecycleTest : public DataTest {
  protected:
    void SetUp() override {
        DataTest::SetUp();
        platform::net::HttpClient::allowLoopbackHttp = true;
        Downloader::idleTimeoutSeconds = 2;
    }
    void TearDown() override {
        platform::net::HttpClient::allowLoopbackHttp = false;
        Downloader::idleTimeoutSeconds = 30;
        DataTest::TearDown();
    }

    static std::string read(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // One frame's share: the network, then what workers handed to the main thread.
    static void pump() {
        platform::net::HttpClient::main().pump();
        platform::MainThreadQueue::main().drain();
    }

    // Runs one subject to its outcome, then pumps a while longer to catch a second signal.
    Heard run(const Subject& subject, const std::string& url, const std::filesystem::path& file) {
        Heard heard;
        auto owner = subject.start(url, file, heard);
        const auto end = std::chrono::steady_clock::now() + 10s;
        while (heard.total() == 0 && std::chrono::steady_clock::now() < end) {
            pump();
            std::this_thread::sleep_for(2ms);
        }
        for (int i = 0; i < 10; ++i) {
            pump();
            std::this_thread::sleep_for(2ms);
        }
        return heard;
    }

    lobwick::test::LoopbackServer server;
};

// The same bad replies through all four: each ends in one signal, the one its class states for
// that reply, and a failure leaves the local file as it was. The columns differ where the classes
// do: a 304 is an outcome of its own for the feed and the content files only, the game server
// takes any 2xx while the downloads take 200 alone, and the content downloader lands any body,
// its store verifies it.
TEST_F(RequestLifecycleTest, BadRepliesEndOnceInTheOutcomeOfEachClass) {
    const std::string huge(std::size_t{4} << 20 | 10, 'x');
    const std::string cutBody(1000, 'y');
    struct Case {
        const char* name;
        std::function<void(httplib::Response&)> reply;
        End json, xml, downloader, picture;
        // The failure names the status although the transfer broke afterwards.
        bool statusFirst = false;
    };
    const Case cases[] = {
        {"404", [](httplib::Response& r) { r.status = 404; }, End::Failed, End::Failed, End::Failed,
         End::Failed},
        {"500 with a body",
         [](httplib::Response& r) {
             r.status = 500;
             r.set_content("{\"error\":1}", "application/json");
         },
         End::Failed, End::Failed, End::Failed, End::Failed},
        {"500 whose body is cut off",
         [&](httplib::Response& r) {
             r.status = 500;
             r.set_content_provider(cutBody.size(), "text/plain",
                                    [&](std::size_t, std::size_t, httplib::DataSink& sink) {
                                        sink.write(cutBody.data(), cutBody.size() / 2);
                                        return false;
                                    });
         },
         End::Failed, End::Failed, End::Failed, End::Failed, true},
        {"304", [](httplib::Response& r) { r.status = 304; }, End::Failed, End::NotChanged, End::NotChanged,
         End::Failed},
        {"204", [](httplib::Response& r) { r.status = 204; }, End::Complete, End::Complete, End::Failed,
         End::Failed},
        {"200 empty", [](httplib::Response& r) { r.set_content("", "text/plain"); }, End::Complete,
         End::Complete, End::Complete, End::Failed},
        {"200 malformed", [](httplib::Response& r) { r.set_content("<{not\"this", "text/plain"); },
         End::Failed, End::Failed, End::Complete, End::Failed},
        {"200 larger than every cap", [&](httplib::Response& r) { r.set_content(huge, "text/plain"); },
         End::Failed, End::Failed, End::Failed, End::Failed},
        {"200 cut off",
         [&](httplib::Response& r) {
             r.set_content_provider(cutBody.size(), "text/plain",
                                    [&](std::size_t, std::size_t, httplib::DataSink& sink) {
                                        sink.write(cutBody.data(), cutBody.size() / 2);
                                        return false;
                                    });
         },
         End::Failed, End::Failed, End::Failed, End::Failed},
    };
    int serial = 0;
    for (const auto& c : cases) {
        const End expected[] = {c.json, c.xml, c.downloader, c.picture};
        for (std::size_t s = 0; s < std::size(kSubjects); ++s) {
            const Subject& subject = kSubjects[s];
            const std::string path = "/case" + std::to_string(serial++);
            server.get(path, [&c](const httplib::Request&, httplib::Response& res) { c.reply(res); });
            const std::filesystem::path local = file("local" + std::to_string(serial));
            platform::files::writeFileAtomically(local, "kept");

            const Heard heard = run(subject, server.url(path), local);
            const std::string what = std::string(c.name) + " / " + subject.name;
            EXPECT_EQ(heard.total(), 1) << what;
            EXPECT_STREQ(name(heard.end()), name(expected[s])) << what << ": " << heard.failure;
            if (expected[s] != End::Complete) {
                EXPECT_EQ(read(local), "kept") << what;
            }
            if (c.statusFirst) {
                EXPECT_EQ(heard.failure, "status 500") << what;
            }
        }
    }
    // The server may still be sending the capped body the client dropped: it stops before the
    // cases and bodies its handlers read go.
    server.stop();
}

// A transfer that never reaches a server fails the same way in all four.
TEST_F(RequestLifecycleTest, TransportFailuresEndOnceInFailed) {
    const std::string addresses[] = {
        "https://127.0.0.1:1/nothing-listens",  // refused connection
        "ftp://127.0.0.1/file",                 // not https: never started
        "not an address",
    };
    for (const auto& url : addresses) {
        for (const Subject& subject : kSubjects) {
            const std::filesystem::path local = file("local");
            platform::files::writeFileAtomically(local, "kept");
            const Heard heard = run(subject, url, local);
            const std::string what = url + " / " + subject.name;
            EXPECT_EQ(heard.total(), 1) << what;
            EXPECT_EQ(heard.failed, 1) << what;
            EXPECT_FALSE(heard.failure.empty()) << what;
            EXPECT_EQ(read(local), "kept") << what;
        }
    }
}

// A listener of complete that throws does not turn the download into a second outcome: the error
// goes on to the caller of the pump that sent complete (the network's, or the main-thread queue's
// for a picture) and failed is never sent.
TEST_F(RequestLifecycleTest, AThrowingListenerOfCompleteGetsNoFailedAfterIt) {
    const auto picture = platform::BitmapData::create(3, 2, 0xFFFF0000)->encodePng();
    const std::string png(picture.begin(), picture.end());
    server.get("/picture.png", [&png](const httplib::Request&, httplib::Response& res) {
        res.set_content(png, "image/png");
    });
    Downloader downloader(std::size_t{1} << 20);
    PromoPictureDownloader pictures;
    Heard heard[2];
    listen(downloader, heard[0]);
    listen(pictures, heard[1]);
    downloader.complete.add([] { throw std::runtime_error("listener"); });
    pictures.complete.add([] { throw std::runtime_error("listener"); });
    downloader.download(server.url("/picture.png"), file("landing"));
    pictures.download(server.url("/picture.png"), file("picture.png"), 580, 430);

    int thrown = 0;
    const auto end = std::chrono::steady_clock::now() + 10s;
    while ((heard[0].total() == 0 || heard[1].total() == 0) && std::chrono::steady_clock::now() < end) {
        try {
            pump();
        } catch (const std::runtime_error&) {
            ++thrown;
        }
        std::this_thread::sleep_for(2ms);
    }
    pump();
    EXPECT_GE(thrown, 1);
    for (const Heard& h : heard) {
        EXPECT_EQ(h.complete, 1);
        EXPECT_EQ(h.failed, 0) << h.failure;
    }
}

}  // namespace
}  // namespace lobwick::data::test
