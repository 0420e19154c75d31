// The promotion link resolver against scripted servers on 127.0.0.1: which answer each reply
// gives, that it comes exactly once, and the request it sends.
#include "widgets/utils/RedirectUrlFetcher.h"

#include "data/config/AppConfig.h"
#include "support/net/ScriptedServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace lobwick::widgets {
namespace {

using namespace std::chrono_literals;
using platform::net::HttpClient;
using Steps = std::vector<test::ScriptedServer::Step>;

// No scripted reply names this address, so seeing it as an answer proves that the default was
// used.
const std::string fallback = "https://default.example/";

class RedirectUrlFetcherTest : public ::testing::Test {
  protected:
    // The scripted servers speak plain http, which the client takes for loopback addresses only
    // with this switch on. It is static, so TearDown turns it off again for other tests.
    void SetUp() override { HttpClient::allowLoopbackHttp = true; }
    void TearDown() override { HttpClient::allowLoopbackHttp = false; }

    // Pumps until the first answer (5 s at most), then on until the request is over, so that a
    // second answer would be seen.
    static void pumpUntilAnswered(HttpClient& client, const std::vector<std::string>& answers) {
        // The limit keeps a resolver that never answers from hanging the run; the caller's
        // comparison then fails on an empty list.
        const auto end = std::chrono::steady_clock::now() + 5s;
        while (answers.empty() && std::chrono::steady_clock::now() < end) {
            client.pump();
            std::this_thread::sleep_for(1ms);
        }
        // The second wait has its own limit, as a transfer may outlast the answer, for instance
        // when a body is still due.
        const auto settle = std::chrono::steady_clock::now() + 2s;
        while (client.active() > 0 && std::chrono::steady_clock::now() < settle) {
            client.pump();
            std::this_thread::sleep_for(1ms);
        }
        client.pump();
    }

    // Runs one resolution and returns every answer it gave. Comparing the result with a
    // one-element list therefore checks the value and the count together.
    std::vector<std::string> resolve(const std::string& url, const std::string& defaultUrl) {
        std::vector<std::string> answers;
        RedirectUrlFetcher fetcher(client);
        fetcher.complete.add([&](const std::string& a) { answers.push_back(a); });
        fetcher.fetch(url, defaultUrl);
        // Callers may rely on fetch returning before the listener runs, even when the address is
        // refused outright. Answers come only while the client is pumped.
        EXPECT_TRUE(answers.empty()) << "answered inside fetch";
        pumpUntilAnswered(client, answers);
        return answers;
    }

    // Resolvers in the tests are locals built over this client, so it outlives each of them.
    HttpClient client;
};

TEST_F(RedirectUrlFetcherTest, EachReplyGivesOneAnswer) {
    const std::string head302 = "HTTP/1.1 302 Found\r\n";
    struct Case {
        const char* name;
        Steps reply;
        std::string answer;  // "$" stands for the server's address
        // Rows that leave this out get the shared default; one row sets it empty to show that an
        // empty default is handed on as it is.
        std::string defaultUrl = fallback;
    };
    // The Location decides, not the status: a 200 that has one gives it, and a 302 without one
    // gives the default. Relative values are resolved against the link /a/b?q=1, so "y" replaces
    // "b" and drops the query, giving /a/y, while "../../z" stops at the root and gives /z. Values
    // with an ftp or javascript scheme give the default.
    const Case cases[] = {
        {"a redirect with a Location, its body later",
         {{head302 + "Location: https://store.example/app\r\nContent-Length: 5\r\n\r\n", 300ms}, {"hello"}},
         "https://store.example/app"},
        {"two Locations",
         {{head302 + "Location: https://first.example/\r\nLocation: https://second.example/\r\n\r\n"}},
         "https://first.example/"},
        {"no headers at all", {{"HTTP/1.1 200 OK\r\n\r\nbody"}}, fallback},
        {"200 without a Location", {{"HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok"}}, fallback},
        {"200 with a Location",
         {{"HTTP/1.1 200 OK\r\nLocation: https://ok.example/\r\nContent-Length: 2\r\n\r\nok"}},
         "https://ok.example/"},
        {"a redirect without a Location", {{head302 + "Content-Length: 0\r\n\r\n"}}, fallback},
        {"the status, then the connection cut mid-body",
         {{head302 + "Location: https://cut.example/\r\nContent-Length: 100\r\n\r\nabc"}},
         "https://cut.example/"},
        {"a lowercase location", {{head302 + "location: https://l.example/\r\n\r\n"}}, "https://l.example/"},
        {"a path from the root", {{head302 + "LOCATION: /x\r\n\r\n"}}, "$/x"},
        {"a path beside the link", {{head302 + "Location: y\r\n\r\n"}}, "$/a/y"},
        {"dot segments, a query and a fragment",
         {{head302 + "Location: ../../z?w=1#f\r\n\r\n"}},
         "$/z?w=1#f"},
        {"another host on the link's scheme",
         {{head302 + "Location: //other.example/p\r\n\r\n"}},
         "http://other.example/p"},
        {"an ftp address", {{head302 + "Location: ftp://files.example/x\r\n\r\n"}}, fallback},
        {"a script", {{head302 + "Location: javascript:alert(1)\r\n\r\n"}}, fallback},
        {"an empty Location", {{head302 + "Location:\r\n\r\n"}}, fallback},
        {"no Location and an empty default", {{"HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n"}}, "", ""},
        {"not HTTP at all", {{"hello there\r\n\r\n"}}, fallback},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::ScriptedServer server(c.reply);
        const std::string base = server.url("");
        std::string expected = c.answer;
        // The server's address is known only once it runs, so the "$" is swapped for it here:
        // "$/x" becomes the base followed by /x.
        if (expected.rfind("$", 0) == 0) expected = base + expected.substr(1);
        EXPECT_EQ(resolve(server.url("/a/b?q=1"), c.defaultUrl), std::vector<std::string>{expected});
        // Some answers point back at this same server, so a second request would show that the
        // resolver had followed its own answer.
        EXPECT_EQ(server.requests().size(), 1u);
    }
}

// Both failures must still arrive through the pump and not inside fetch, which resolve checks on
// the way.
TEST_F(RedirectUrlFetcherTest, FailuresGiveTheDefaultOnce) {
    // An address nobody listens on, and one the scheme rule refuses before any connection.
    for (const std::string url : {"http://127.0.0.1:1/x", "http://games.example/x"}) {
        SCOPED_TRACE(url);
        EXPECT_EQ(resolve(url, fallback), std::vector<std::string>{fallback});
    }
}

TEST_F(RedirectUrlFetcherTest, AServerSilentPastTheIdleTimeOutGivesTheDefault) {
    // With no steps and the connection held open, the server never sends a byte, so only the idle
    // limit can end the request.
    test::ScriptedServer silent({}, /*holdOpen=*/true);
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(resolve(silent.url("/r"), fallback), std::vector<std::string>{fallback});
    // The lower bound shows that the default came from waiting out the limit of 2 s and not from
    // an early failure; the missing 100 ms is slack for timing.
    EXPECT_GE(std::chrono::steady_clock::now() - started, 1900ms);
}

TEST_F(RedirectUrlFetcherTest, SendsOneGetWithItsUserAgentAndFollowsNothing) {
    // The User-Agent contains the platform, so the test sets a known one and keeps the old value.
    const std::string platformWas = data::AppConfig::platform;
    data::AppConfig::platform = "android";
    // The redirect leads back to this server, so following it would add a second entry to the
    // recorded requests.
    test::ScriptedServer server({{"HTTP/1.1 301 Moved\r\nLocation: /next\r\nContent-Length: 0\r\n\r\n"}});
    std::vector<std::string> answers;
    RedirectUrlFetcher fetcher(client);
    fetcher.complete.add([&](const std::string& a) { answers.push_back(a); });
    fetcher.fetch(server.url("/r"), fallback);
    fetcher.fetch(server.url("/again"), fallback);  // one call per object: ignored
    pumpUntilAnswered(client, answers);
    // Restored before the checks, because a failing ASSERT leaves the test at once and would skip
    // a later restore.
    data::AppConfig::platform = platformWas;
    EXPECT_EQ(answers, std::vector<std::string>{server.url("/next")});
    const auto seen = server.requests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].substr(0, seen[0].find("\r\n")), "GET /r HTTP/1.1");
    // The line breaks on both sides make this match the complete header line, so extra text after
    // the version would fail.
    EXPECT_NE(
        seen[0].find("\r\nUser-Agent: Lobwick android " + std::string(data::AppConfig::version) + "\r\n"),
        std::string::npos)
        << seen[0];
    EXPECT_EQ(seen[0].find("Cookie"), std::string::npos);

    // Builds the request without sending it, to check settings that the server cannot see.
    const auto request = RedirectUrlFetcher::request("https://t.example/r");
    EXPECT_FALSE(request.followRedirects);
    EXPECT_DOUBLE_EQ(request.idleTimeoutSeconds, 2.0);
    EXPECT_GT(request.connectTimeoutSeconds, 0.0);
}

// The body is held back for 3 s while the loop below waits at most 2 s, so an answer in time can
// only come from the headers.
TEST_F(RedirectUrlFetcherTest, StopsTheTransferOnceTheHeadersAreIn) {
    test::ScriptedServer server({{"HTTP/1.1 302 Found\r\nLocation: https://s.example/\r\n"
                                  "Content-Length: 100000\r\n\r\n",
                                  3s},
                                 {std::string(100000, 'x')}});
    std::vector<std::string> answers;
    RedirectUrlFetcher fetcher(client);
    fetcher.complete.add([&](const std::string& a) { answers.push_back(a); });
    fetcher.fetch(server.url("/r"), fallback);
    const auto end = std::chrono::steady_clock::now() + 2s;
    // The shared pumping helper is not used here: it goes on until no request is active and would
    // hide a transfer that was still running after the answer.
    while (answers.empty() && std::chrono::steady_clock::now() < end) {
        client.pump();
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_EQ(answers, std::vector<std::string>{"https://s.example/"});
    // The pump that answered let the transfer go; the body is never read.
    EXPECT_EQ(client.active(), 0u);
}

// Covers ownership: the listener may destroy the resolver during the very call that delivers the
// answer, and a resolver destroyed earlier must take its pending request with it.
TEST_F(RedirectUrlFetcherTest, AListenerMayDropTheResolverAndADroppedOneIsNeverCalled) {
    struct Case {
        const char* name;
        std::string url;  // empty: the scripted server's
        bool dropInAnswer;
    };
    const Case cases[] = {
        {"dropped by its listener on the headers", "", true},
        {"dropped by its listener on a failure", "http://games.example/x", true},
        {"dropped before any answer", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::ScriptedServer server({{"HTTP/1.1 302 Found\r\nLocation: https://d.example/\r\n\r\n"}});
        auto fetcher = std::make_unique<RedirectUrlFetcher>(client);
        int answers = 0;
        fetcher->complete.add([&](const std::string&) {
            // Counted before the reset, which destroys the resolver whose signal is making this
            // call.
            ++answers;
            if (c.dropInAnswer) fetcher.reset();
        });
        fetcher->fetch(c.url.empty() ? server.url("/r") : c.url, fallback);
        // Nothing has been pumped yet, so the request is dropped before any reply could be
        // handled.
        if (!c.dropInAnswer) fetcher.reset();
        const auto end = std::chrono::steady_clock::now() + 2s;
        // Active requests alone are not enough to wait on: a refused address may leave none active
        // while its answer is still to come. The row dropped early expects no answer, so it waits
        // only for the client to empty.
        while ((client.active() > 0 || (c.dropInAnswer && answers == 0)) &&
               std::chrono::steady_clock::now() < end) {
            client.pump();
            std::this_thread::sleep_for(1ms);
        }
        EXPECT_EQ(answers, c.dropInAnswer ? 1 : 0);
        EXPECT_EQ(fetcher, nullptr);
        // No transfer may be left in the client once its resolver is gone.
        EXPECT_EQ(client.active(), 0u);
    }
}

TEST_F(RedirectUrlFetcherTest, CreateMakesAResolverOverTheProgramsClientUnlessAFactoryIsInstalled) {
    test::ScriptedServer server({{"HTTP/1.1 302 Found\r\nLocation: https://main.example/\r\n\r\n"}});
    auto fetcher = RedirectUrlFetcher::create();
    std::vector<std::string> answers;
    fetcher->complete.add([&](const std::string& a) { answers.push_back(a); });
    fetcher->fetch(server.url("/r"), fallback);
    // A resolver from create runs on the program's shared client, so that one has to be pumped;
    // pumping the fixture's client would never bring the answer.
    pumpUntilAnswered(HttpClient::main(), answers);
    EXPECT_EQ(answers, std::vector<std::string>{"https://main.example/"});

    struct Own : RedirectUrlFetcher {
        void fetch(const std::string&, const std::string&) override {}
    };
    // install hands back the factory it replaces. It must be put back below, or every later create
    // in this test program would return the stub that never answers.
    auto previous = RedirectUrlFetcher::install([] { return std::make_unique<Own>(); });
    // The created object lives only until the end of this statement, so the pointer is compared
    // with null and not kept.
    EXPECT_NE(dynamic_cast<Own*>(RedirectUrlFetcher::create().get()), nullptr);
    RedirectUrlFetcher::install(std::move(previous));
    EXPECT_EQ(dynamic_cast<Own*>(RedirectUrlFetcher::create().get()), nullptr);
}

}  // namespace
}  // namespace lobwick::widgets
