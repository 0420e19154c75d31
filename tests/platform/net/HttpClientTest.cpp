#include "platform/net/HttpClient.h"

#include "platform/host/HeadlessHost.h"
#include "support/net/LoopbackServer.h"
#include "support/net/ScriptedServer.h"
#include "support/net/UnansweredListener.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace lobwick::platform::net {
namespace {

using namespace std::chrono_literals;

HttpRequest get(std::string url, double idleSeconds = 30, std::size_t cap = std::size_t{8} << 20) {
    HttpRequest r;
    r.url = std::move(url);
    r.idleTimeoutSeconds = idleSeconds;
    r.maxBodyBytes = cap;
    return r;
}

class HttpClientTest : public ::testing::Test {
  protected:
    void SetUp() override { HttpClient::allowLoopbackHttp = true; }
    void TearDown() override { HttpClient::allowLoopbackHttp = false; }

    // Pumps until every request is delivered, for at most 10 s.
    void pumpUntilIdle() {
        const auto end = std::chrono::steady_clock::now() + 10s;
        while (client.active() > 0 && std::chrono::steady_clock::now() < end) {
            client.pump();
            std::this_thread::sleep_for(2ms);
        }
        ASSERT_EQ(client.active(), 0u) << "requests still running after 10 s";
    }

    std::optional<HttpResponse> fetch(HttpRequest request) {
        std::optional<HttpResponse> got;
        int calls = 0;
        client.start(std::move(request), [&](const HttpResponse& r) {
            got = r;
            ++calls;
        });
        pumpUntilIdle();
        EXPECT_EQ(calls, 1);
        return got;
    }

    test::LoopbackServer server;
    HttpClient client;
};

TEST_F(HttpClientTest, GetDeliversStatusHeadersWithTheirCaseAndBody) {
    server.get("/a", [](const httplib::Request&, httplib::Response& res) {
        res.set_header("X-Mixed-Case", "yes");
        res.set_content("hello", "text/plain");
    });
    auto request = get(server.url("/a"));
    request.headers = {{"If-Modified-Since", "Thu, 01 Jan 1970 00:00:00 GMT"}};
    auto r = fetch(request);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->completed()) << r->error;
    EXPECT_EQ(r->status, 200);
    EXPECT_EQ(r->body, "hello");
    bool exact = false;
    for (const auto& [k, v] : r->headers)
        exact = exact || (k == "X-Mixed-Case" && v == "yes");
    EXPECT_TRUE(exact);
    EXPECT_EQ(r->header("x-mixed-case").value_or(""), "yes");
    auto seen = server.requests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "GET");
    EXPECT_EQ(seen[0].header("If-Modified-Since"), "Thu, 01 Jan 1970 00:00:00 GMT");
    EXPECT_FALSE(seen[0].has("Cookie"));
}

TEST_F(HttpClientTest, CompletionComesFromPumpNeverFromStart) {
    server.get("/a",
               [](const httplib::Request&, httplib::Response& res) { res.set_content("x", "text/plain"); });
    bool called = false;
    client.start(get(server.url("/a")), [&](const HttpResponse&) { called = true; });
    EXPECT_FALSE(called);
    // A refused address is also delivered later.
    bool refused = false;
    client.start(get("ftp://127.0.0.1/x"), [&](const HttpResponse& r) { refused = !r.completed(); });
    EXPECT_FALSE(refused);
    pumpUntilIdle();
    EXPECT_TRUE(called);
    EXPECT_TRUE(refused);
}

TEST_F(HttpClientTest, CancelledRequestIsNeverDelivered) {
    server.get("/slow", [&](const httplib::Request&, httplib::Response& res) {
        server.stall(300ms);
        res.set_content("late", "text/plain");
    });
    bool called = false;
    auto id = client.start(get(server.url("/slow")), [&](const HttpResponse&) { called = true; });
    client.pump();
    client.cancel(id);
    pumpUntilIdle();
    EXPECT_FALSE(called);
}

TEST_F(HttpClientTest, FailuresEndWithAReason) {
    server.get("/big", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(std::string(5000, 'x'), "application/octet-stream");
    });
    server.get("/cut", [](const httplib::Request&, httplib::Response& res) {
        res.set_content_provider(1000, "application/octet-stream",
                                 [](std::size_t, std::size_t, httplib::DataSink& sink) {
                                     sink.write("0123456789", 10);
                                     return false;  // closes the connection mid-body
                                 });
    });
    server.get("/stall", [&](const httplib::Request&, httplib::Response& res) {
        server.stall(4s);
        res.set_content("late", "text/plain");
    });
    server.get("/redirect", [&](const httplib::Request&, httplib::Response& res) {
        res.set_redirect(server.url("/big"));  // http, not https
    });
    struct Case {
        const char* name;
        HttpRequest request;
    };
    const Case cases[] = {
        {"over the body cap", get(server.url("/big"), 30, 4096)},
        {"truncated body", get(server.url("/cut"))},
        {"stalled reply", get(server.url("/stall"), 1)},
        {"redirect away from https", get(server.url("/redirect"))},
        {"nobody listening", get("http://127.0.0.1:1/x", 1)},
        {"not a URL", get("::::")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto started = std::chrono::steady_clock::now();
        auto r = fetch(c.request);
        ASSERT_TRUE(r);
        EXPECT_FALSE(r->completed());
        EXPECT_FALSE(r->error.empty());
        EXPECT_LT(std::chrono::steady_clock::now() - started, 3.5s);
    }
}

TEST_F(HttpClientTest, TheMainLoopDeliversTheProgramsRequestsBetweenFrames) {
    server.get("/a",
               [](const httplib::Request&, httplib::Response& res) { res.set_content("x", "text/plain"); });
    HeadlessHost host(HeadlessHost::Options{});
    int delivered = 0;
    HttpClient::main().start(get(server.url("/a")),
                             [&](const HttpResponse& r) { delivered += r.status == 200; });
    for (int i = 0; i < 2000 && HttpClient::main().active() > 0; ++i) {
        host.step(1);
        std::this_thread::sleep_for(2ms);
    }
    EXPECT_EQ(delivered, 1);
}

TEST_F(HttpClientTest, HeadersArriveFromPumpBeforeTheBodyAndTheirAnswerDecidesTheRest) {
    enum class Then { goOn, stop, cancelOwn };
    struct Case {
        const char* name;
        Then then;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {"goes on", Then::goOn, {"headers 200 X-First=a x-second=b", "done 200 body"}},
        {"stops", Then::stop, {"headers 200 X-First=a x-second=b", "done 200 stopped after the headers"}},
        {"cancels its own request", Then::cancelOwn, {"headers 200 X-First=a x-second=b"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The body comes 400 ms after the headers, so a stop is seen before it.
        test::ScriptedServer slow(
            {{"HTTP/1.1 200 OK\r\nX-First: a\r\nx-second: b\r\nContent-Length: 4\r\n\r\n", 400ms}, {"body"}});
        std::vector<std::string> events;
        HttpClient::Id id = 0;
        auto request = get(slow.url("/a"));
        request.onHeaders = [&](int status, const HttpHeaders& headers) {
            std::string e = "headers " + std::to_string(status);
            for (const auto& [k, v] : headers)
                if (k != "Content-Length") e += " " + k + "=" + v;
            events.push_back(e);
            if (c.then == Then::cancelOwn) client.cancel(id);
            return c.then == Then::goOn;
        };
        const auto started = std::chrono::steady_clock::now();
        id = client.start(std::move(request), [&](const HttpResponse& r) {
            events.push_back("done " + std::to_string(r.status) + " " + (r.completed() ? r.body : r.error));
            if (!r.completed()) {
                EXPECT_EQ(r.header("x-first").value_or(""), "a");
            }
        });
        EXPECT_TRUE(events.empty());
        pumpUntilIdle();
        EXPECT_EQ(events, c.events);
        if (c.then != Then::goOn) {
            EXPECT_LT(std::chrono::steady_clock::now() - started, 380ms);
        }
    }
}

TEST_F(HttpClientTest, AnInterimResponseAndAShortReplyGiveOneHeadersEventBeforeTheCompletion) {
    test::ScriptedServer quick(
        {{"HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 302 Found\r\nLocation: /b\r\n"
          "Content-Length: 2\r\n\r\nok"}});
    std::vector<std::string> events;
    auto request = get(quick.url("/a"));
    request.followRedirects = false;
    request.onHeaders = [&](int status, const HttpHeaders& headers) {
        events.push_back("headers " + std::to_string(status) + " " + std::to_string(headers.size()));
        return true;
    };
    client.start(std::move(request), [&](const HttpResponse& r) {
        events.push_back("done " + std::to_string(r.status) + " " + (r.completed() ? r.body : r.error));
    });
    // Slow pumps, so that the whole reply mostly lands within one of them.
    const auto end = std::chrono::steady_clock::now() + 5s;
    while (client.active() > 0 && std::chrono::steady_clock::now() < end) {
        client.pump();
        std::this_thread::sleep_for(30ms);
    }
    EXPECT_EQ(events, (std::vector<std::string>{"headers 302 2", "done 302 ok"}));
}

TEST_F(HttpClientTest, ARedirectNotFollowedIsDeliveredWithItsOwnStatusAndHeaders) {
    server.get("/r", [](const httplib::Request&, httplib::Response& res) {
        res.status = 302;
        res.set_header("Location", "/b");
        res.set_content("moved", "text/plain");
    });
    server.get("/b",
               [](const httplib::Request&, httplib::Response& res) { res.set_content("b", "text/plain"); });
    auto request = get(server.url("/r"));
    request.followRedirects = false;
    auto r = fetch(request);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->completed()) << r->error;
    EXPECT_EQ(r->status, 302);
    EXPECT_EQ(r->header("Location").value_or(""), "/b");
    EXPECT_EQ(r->body, "moved");
    EXPECT_EQ(server.requests().size(), 1u);
}

TEST_F(HttpClientTest, SendsItsUserAgentAndNeverCredentials) {
    server.get("/auth", [](const httplib::Request&, httplib::Response& res) {
        res.status = 401;
        res.set_header("WWW-Authenticate", "Basic realm=\"x\"");
        res.set_content("who", "text/plain");
    });
    auto request = get("http://user:secret@127.0.0.1:" + std::to_string(server.port()) + "/auth");
    request.userAgent = "Tester 1.0";
    auto r = fetch(request);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 401);
    auto seen = server.requests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].header("User-Agent"), "Tester 1.0");
    EXPECT_FALSE(seen[0].has("Authorization"));
}

TEST_F(HttpClientTest, AConnectionThatNeverComesUpEndsAtTheConnectTimeOut) {
    test::UnansweredListener listener;
    auto request = get(listener.url("/x"), 30);
    request.connectTimeoutSeconds = 0.5;
    const auto started = std::chrono::steady_clock::now();
    auto r = fetch(request);
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->completed());
    EXPECT_FALSE(r->error.empty());
    EXPECT_LT(std::chrono::steady_clock::now() - started, 3s);
}

TEST_F(HttpClientTest, ACallbackMayCancelARequestDeliveredInTheSamePump) {
    int first = 0, second = 0;
    HttpClient::Id secondId = 0;
    client.start(get("ftp://127.0.0.1/a"), [&](const HttpResponse&) {
        ++first;
        client.cancel(secondId);
    });
    secondId = client.start(get("ftp://127.0.0.1/b"), [&](const HttpResponse&) { ++second; });
    pumpUntilIdle();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
}

TEST(HttpClientSchemeTest, OnlyHttpsUnlessLoopbackHttpIsAllowed) {
    HttpClient::allowLoopbackHttp = false;
    EXPECT_FALSE(HttpClient::refuseReason("https://content.example/db/x.db"));
    EXPECT_TRUE(HttpClient::refuseReason("http://content.example/db/x.db"));
    EXPECT_TRUE(HttpClient::refuseReason("http://127.0.0.1:8080/x"));
    EXPECT_TRUE(HttpClient::refuseReason("file:///etc/passwd"));
    HttpClient::allowLoopbackHttp = true;
    EXPECT_FALSE(HttpClient::refuseReason("http://127.0.0.1:8080/x"));
    EXPECT_TRUE(HttpClient::refuseReason("http://localhost.example/x"));
    EXPECT_TRUE(HttpClient::refuseReason("http://127.0.0.1.example.com/x"));
    HttpClient::allowLoopbackHttp = false;
}

}  // namespace
}  // namespace lobwick::platform::net
