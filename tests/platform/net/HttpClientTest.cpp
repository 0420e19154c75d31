#include "platform/net/HttpClient.h"

#include "platform/host/HeadlessHost.h"
#include "support/net/LoopbackServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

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
