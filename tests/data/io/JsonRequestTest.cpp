/*
 * Drives JsonRequest against a loopback HTTP server and checks what is sent and how replies end.
 * serve() installs handlers that record the body and verify the signature on the server's side,
 * while run() loads a request and pumps the main HttpClient until the request is done, gathering
 * what the complete and failed signals report. Recorded bodies are shared between handlers and
 * test under a mutex. Plain HTTP to loopback is a static switch that the fixture turns on before a
 * test and off afterwards.
 */
#include "data/DataTest.h"
#include "data/config/AppConfig.h"
#include "data/io/JsonRequest.h"
#include "platform/core/Log.h"
#include "platform/net/HttpClient.h"
#include "support/net/LoopbackServer.h"

#include <chrono>
#include <thread>

namespace lobwick::data::test {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;

// What a request ended with.
struct Outcome {
    bool completed = false;
    bool failed = false;
    // Counts both signals together, so 1 means a single outcome and 2 would expose a repeat or a
    // completion followed by a failure.
    int calls = 0;
    json value;
};

// A game-server stub: it checks X-Signature over the raw body bytes it received, as the real
// server does, and answers 401 when the signature is missing or wrong.
class JsonRequestTest : public DataTest {
  protected:
    void SetUp() override {
        DataTest::SetUp();
        platform::net::HttpClient::allowLoopbackHttp = true;
    }
    void TearDown() override {
        platform::net::HttpClient::allowLoopbackHttp = false;
        DataTest::TearDown();
    }

    // Serves `method` at `path`: a signed body is checked, then `answer` writes the reply.
    void serve(const std::string& method, const std::string& path,
               lobwick::test::LoopbackServer::Handler answer) {
        server.handle(method, path, [this, answer](const httplib::Request& req, httplib::Response& res) {
            {
                // The inner scope releases the lock before answer runs, so a slow handler doesn't
                // block receivedBodies().
                std::lock_guard lock(mutex);
                bodies.push_back(req.body);
            }
            // A request with neither body nor signature passes unchecked; a body without the
            // header compares an empty value with 40 hex digits and gets 401.
            if (!req.body.empty() || req.has_header("X-Signature")) {
                const std::string expected = JsonRequest::signature(AppConfig::apiKey, req.body);
                if (req.get_header_value("X-Signature") != expected) {
                    res.status = 401;
                    return;
                }
            }
            answer(req, res);
        });
    }

    Outcome run(JsonRequest& request, const std::string& url, const std::string& method,
                const std::optional<json>& parameters = std::nullopt) {
        Outcome out;
        // Both listeners refer to the local out and stay attached after the return, so a request
        // handed to run() must not be loaded again once it returns.
        request.complete.add([&](const json& v) {
            out.completed = true;
            out.value = v;
            ++out.calls;
        });
        request.failed.add([&] {
            out.failed = true;
            ++out.calls;
        });
        request.load(url, method, parameters);
        const auto end = std::chrono::steady_clock::now() + 10s;
        // Outcomes are delivered by pump() on this thread, so the loop must pump rather than just
        // wait; the deadline keeps a lost reply from hanging the test.
        while (!request.done && std::chrono::steady_clock::now() < end) {
            platform::net::HttpClient::main().pump();
            std::this_thread::sleep_for(2ms);
        }
        EXPECT_TRUE(request.done) << "no outcome after 10 s";
        // Later pumps deliver nothing more.
        platform::net::HttpClient::main().pump();
        return out;
    }

    std::vector<std::string> receivedBodies() {
        std::lock_guard lock(mutex);
        return bodies;
    }

    std::mutex mutex;
    std::vector<std::string> bodies;
    // Last, so it stops before the members its handlers use go.
    lobwick::test::LoopbackServer server;
};

TEST(JsonRequestSignatureTest, IsSha1OfKeyThenBodyInLowerHex) {
    // SHA-1("abc") from FIPS 180-4's examples, split between key and body.
    EXPECT_EQ(JsonRequest::signature("a", "bc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(JsonRequest::signature("", ""), "da39a3ee5e6b4b0d3255bfef95601890afd80709");
    // Both sides hash the bytes abc{}, which shows that key and body are joined with no separator
    // or length between them.
    EXPECT_EQ(JsonRequest::signature("abc", "{}"), JsonRequest::signature("", "abc{}"));
}

TEST(JsonRequestSignatureTest, QueryStringEncodesNamesAndValues) {
    // Object keys iterate in sorted order, which fixes the order of the pairs. The array becomes
    // one value, m1,m2, whose comma is then escaped as %2C.
    json p = {{"deviceId", "a b&c"}, {"matchIds", json::array({"m1", "m2"})}, {"n", 3}};
    EXPECT_EQ(JsonRequest::queryString(p), "deviceId=a%20b%26c&matchIds=m1%2Cm2&n=3");
    EXPECT_EQ(JsonRequest::queryString(json::object()), "");
}

TEST_F(JsonRequestTest, RepliesEndInOneOutcome) {
    struct Case {
        const char* name;
        int status;
        std::string body;
        bool completes;
        json value;
    };
    // An empty 204 and the body null both complete with a null value. Truncated JSON fails even
    // with status 200. The 304 and 302 rows have the same empty body as the 204 one, so their
    // failure comes from the status.
    const Case cases[] = {
        {"204 and empty", 204, "", true, nullptr},
        {"200 null", 200, "null", true, nullptr},
        {"200 object", 200, "{\"a\":[1,2]}", true, json{{"a", {1, 2}}}},
        {"200 invalid JSON", 200, "{\"a\":", false, nullptr},
        {"500 with a body", 500, "{\"error\":\"boom\"}", false, nullptr},
        {"304", 304, "", false, nullptr},
        {"302 without a place", 302, "", false, nullptr},
        {"201 with JSON", 201, "[true]", true, json::array({true})},
    };
    for (const auto& c : cases) {
        // The distance from the array's start is the row's index, giving /api/case0 to /api/case7;
        // c must be a reference for this to work.
        const std::string path = "/api/case" + std::to_string(&c - cases);
        // The row is captured by value because the handler stays with the server after this
        // iteration.
        serve("POST", path, [c](const httplib::Request&, httplib::Response& res) {
            res.status = c.status;
            if (!c.body.empty()) res.set_content(c.body, "application/json");
        });
        JsonRequest request;
        Outcome out = run(request, server.url(path), "POST", json{{"deviceId", "d1"}});
        EXPECT_EQ(out.calls, 1) << c.name;
        EXPECT_EQ(out.completed, c.completes) << c.name;
        EXPECT_EQ(out.failed, !c.completes) << c.name;
        if (c.completes) {
            EXPECT_EQ(out.value, c.value) << c.name;
        }
    }
}

TEST_F(JsonRequestTest, SignsTheExactBodySent) {
    serve("PUT", "/api/tennis/quick/challenge/7", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("{\"ok\":1}", "application/json");
    });
    serve("POST", "/api/tennis/daily/scores", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("{\"ok\":2}", "application/json");
    });
    {
        JsonRequest request;
        // An empty object still counts as parameters: it is sent as the body {} and signed, unlike
        // a call with none.
        Outcome out = run(request, server.url("/api/tennis/quick/challenge/7"), "PUT", json::object());
        // Completion also proves the signature, since serve() would have answered 401 otherwise.
        EXPECT_TRUE(out.completed) << request.failure();
    }
    {
        JsonRequest request;
        Outcome out = run(request, server.url("/api/tennis/daily/scores"), "POST",
                          json{{"score", 15}, {"name", "Zoë \"Ace\""}, {"deviceId", "d-1"}});
        EXPECT_TRUE(out.completed) << request.failure();
        EXPECT_EQ(out.value, json({{"ok", 2}}));
    }
    auto bodies = receivedBodies();
    ASSERT_EQ(bodies.size(), 2u);
    EXPECT_EQ(bodies[0], "{}");
    // Compared as parsed JSON, so member order and the way ë or the quotes are escaped don't
    // matter here.
    EXPECT_EQ(json::parse(bodies[1]), json({{"score", 15}, {"name", "Zoë \"Ace\""}, {"deviceId", "d-1"}}));

    auto received = server.requests();
    ASSERT_EQ(received.size(), 2u);
    for (const auto& r : received) {
        EXPECT_EQ(r.header("Accept"), "application/json");
        EXPECT_EQ(r.header("Content-Type"), "application/json");
        EXPECT_EQ(r.header("User-Agent"),
                  "Lobwick " + AppConfig::platform + " " + std::string(AppConfig::version));
        EXPECT_EQ(r.header("X-Signature").size(), 40u);
        EXPECT_FALSE(r.has("Cookie"));
    }
}

TEST_F(JsonRequestTest, GetCarriesParametersInTheQueryOnly) {
    std::string query;
    serve("GET", "/api/tennis/daily/challenges", [&](const httplib::Request& req, httplib::Response& res) {
        // The server has already decoded the query, so dev%201 and a%2Cb read back as dev 1 and
        // a,b.
        query = req.get_param_value("deviceId") + "|" + req.get_param_value("matchIds");
        res.set_content("[]", "application/json");
    });
    JsonRequest request;
    Outcome out = run(request, server.url("/api/tennis/daily/challenges"), "GET",
                      json{{"deviceId", "dev 1"}, {"matchIds", json::array({"a", "b"})}});
    EXPECT_TRUE(out.completed);
    EXPECT_EQ(query, "dev 1|a,b");
    auto received = server.requests();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_FALSE(received[0].has("X-Signature"));
    EXPECT_FALSE(received[0].has("Content-Type"));
    EXPECT_EQ(receivedBodies().at(0), "");
}

TEST_F(JsonRequestTest, NoParametersMeansNoBodyAndNoSignature) {
    serve("POST", "/api/plain", [](const httplib::Request&, httplib::Response& res) { res.status = 204; });
    JsonRequest request;
    // Leaving parameters out passes nullopt, so there is no body to sign and serve() skips its
    // check.
    Outcome out = run(request, server.url("/api/plain"), "POST");
    EXPECT_TRUE(out.completed) << request.failure();
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_FALSE(server.requests()[0].has("X-Signature"));
}

TEST_F(JsonRequestTest, ResponseHeadersMatchWithoutRegardToCase) {
    // As an HTTP/1.1 server writes the name, and as an HTTP/2 one does.
    for (const char* sent : {"X-Server-Time", "x-server-time"}) {
        SCOPED_TRACE(sent);
        const std::string path = std::string("/api/time/") + sent;
        serve("GET", path, [sent](const httplib::Request&, httplib::Response& res) {
            res.set_header(sent, "1566565797");
            res.set_content("{}", "application/json");
        });
        JsonRequest request;
        EXPECT_FALSE(request.getResponseHeader("X-Server-Time"));
        EXPECT_TRUE(run(request, server.url(path), "GET").completed);
        for (const char* asked : {"X-Server-Time", "x-server-time", "X-SERVER-TIME"})
            EXPECT_EQ(request.getResponseHeader(asked), "1566565797") << asked;
        EXPECT_FALSE(request.getResponseHeader("X-Server-Tim"));
        EXPECT_FALSE(request.getResponseHeader("X-Server-Times"));
    }
}

TEST_F(JsonRequestTest, RefusedRedirectsOversizedRepliesAndNonHttpsAddressesFail) {
    serve("POST", "/api/moved", [this](const httplib::Request&, httplib::Response& res) {
        res.set_redirect(server.url("/api/elsewhere"), 307);
    });
    serve("GET", "/api/huge", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(std::string(JsonRequest::maxReplyBytes + 10, ' '), "application/json");
    });
    // Capturing starts before the first request, so the key check at the end covers log lines from
    // all three failures.
    platform::LogCapture capture;
    {
        JsonRequest request;  // a redirect that leaves https is not followed
        EXPECT_TRUE(run(request, server.url("/api/moved"), "POST", json{{"a", 1}}).failed);
    }
    {
        JsonRequest request;
        EXPECT_TRUE(run(request, server.url("/api/huge"), "GET").failed);
    }
    // With the switch off, the server's plain http address is itself refused, so the count below
    // stays at 2: one for /api/moved and one for /api/huge.
    platform::net::HttpClient::allowLoopbackHttp = false;
    {
        JsonRequest request;
        EXPECT_TRUE(run(request, server.url("/api/moved"), "POST", json{{"a", 1}}).failed);
    }
    EXPECT_EQ(server.requests().size(), 2u);
    // The key is in no log line and no error report.
    EXPECT_FALSE(capture.contains(AppConfig::apiKey));
    for (const auto& [title, message] : reports())
        EXPECT_EQ(message.find(AppConfig::apiKey), std::string::npos) << title;
}

TEST_F(JsonRequestTest, ParametersThatAreNotUtf8FailOnceAtAPumpAndSendNothing) {
    serve("POST", "/api/text",
          [](const httplib::Request&, httplib::Response& res) { res.set_content("{}", "application/json"); });
    serve("GET", "/api/text",
          [](const httplib::Request&, httplib::Response& res) { res.set_content("{}", "application/json"); });
    // The rows put the bad bytes in different places: a value, an array element, a key and a
    // nested object. 0xff and 0xfe never occur in UTF-8, while 0xc3 and 0xe2 0x82 are sequences
    // cut short.
    const struct {
        const char* method;
        json parameters;
    } cases[] = {
        {"POST", json{{"name", "\xff\xfe"}}},
        {"POST", json{{"ids", json::array({"m1", "\xc3"})}}},
        {"POST", json{{"\xe2\x82", 1}}},
        {"GET", json{{"player", json{{"name", "\xff"}}}}},
    };
    for (const auto& c : cases) {
        // A plain dump() throws on invalid UTF-8; the replace handler substitutes the bad bytes so
        // the trace can be printed.
        SCOPED_TRACE(c.parameters.dump(-1, ' ', false, json::error_handler_t::replace));
        JsonRequest request;
        int failed = 0;
        int completed = 0;
        request.complete.add([&](const json&) { ++completed; });
        request.failed.add([&] { ++failed; });
        EXPECT_NO_THROW(request.load(server.url("/api/text"), c.method, c.parameters));
        EXPECT_EQ(failed, 0) << "the outcome waits for a pump";
        for (int i = 0; i < 3; ++i)
            platform::net::HttpClient::main().pump();
        EXPECT_EQ(failed, 1);
        EXPECT_EQ(completed, 0);
        EXPECT_TRUE(request.done);
        EXPECT_NE(request.failure(), "");

        // The same request then sends sound parameters as usual.
        Outcome out = run(request, server.url("/api/text"), c.method, json{{"name", "ok"}});
        EXPECT_TRUE(out.completed);
        EXPECT_EQ(failed, 1);
        EXPECT_EQ(completed, 1);
    }
    // Four rows with one sound request each give 4; a bad request that got out would raise the
    // count.
    EXPECT_EQ(server.requests().size(), std::size(cases)) << "only the sound requests reached the server";
}

TEST_F(JsonRequestTest, DroppingTheRequestCancelsItsOutcome) {
    serve("GET", "/api/slow", [this](const httplib::Request&, httplib::Response& res) {
        server.stall(300ms);
        res.set_content("{}", "application/json");
    });
    int calls = 0;
    {
        JsonRequest request;
        request.complete.add([&](const json&) { ++calls; });
        request.failed.add([&] { ++calls; });
        request.load(server.url("/api/slow"), "GET");
        platform::net::HttpClient::main().pump();
    }
    // The wait outlasts the 300 ms stall, so a reply that still had a listener would have time to
    // arrive and be counted.
    const auto end = std::chrono::steady_clock::now() + 500ms;
    while (std::chrono::steady_clock::now() < end) {
        platform::net::HttpClient::main().pump();
        std::this_thread::sleep_for(5ms);
    }
    EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace lobwick::data::test
