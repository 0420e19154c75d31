#pragma once

#include "data/config/AppConfig.h"
#include "data/db/Database.h"
#include "data/services/QuickService.h"
#include "nativeExtensions/facebook/DesktopFacebook.h"
#include "nativeExtensions/facebook/Facebook.h"
#include "nativeExtensions/network/DesktopNetwork.h"
#include "nativeExtensions/network/NetworkStatus.h"
#include "platform/native/NativeBridge.h"
#include "platform/net/HttpClient.h"
#include "support/net/LoopbackServer.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace lobwick::data::test {

// Whether the row is marked for upload, read from the table itself.
inline bool marked(Database& db, int id) {
    auto st = db.prepare("SELECT syncRequired FROM quick WHERE id = :id");
    st.bind(":id", id);
    return st.step() && st.getBool("syncRequired");
}

// The friend-challenge endpoints of a scripted game server: each method answers from a queue of
// replies (the last one stays), and every request is kept as it came.
class QuickServerStub {
  public:
    struct Answer {
        int status = 200;
        std::string body;
        std::optional<std::string> serverTime;  // the "X-Server-Time" header
    };
    struct Seen {
        std::string method;
        std::string path;
        std::string body;
        std::string signature;
        std::string contentType;
        std::multimap<std::string, std::string> params;
        nlohmann::json json() const { return nlohmann::json::parse(body, nullptr, false); }
    };

    QuickServerStub() {
        answers["POST"] = {{200, R"({"challengeId": 41})", std::nullopt}};
        answers["PUT"] = {{200, "", std::nullopt}};
        answers["GET"] = {{200, "[]", std::string("1566565800")}};
        const auto route = [this](const httplib::Request& req, httplib::Response& res) {
            Answer a;
            {
                std::lock_guard lock(mutex);
                seenList.push_back({req.method,
                                    req.path,
                                    req.body,
                                    req.get_header_value("X-Signature"),
                                    req.get_header_value("Content-Type"),
                                    {req.params.begin(), req.params.end()}});
                auto& queue = answers[req.method];
                a = queue.front();
                if (queue.size() > 1) queue.pop_front();
            }
            res.status = a.status;
            if (a.serverTime) res.set_header("X-Server-Time", *a.serverTime);
            if (!a.body.empty()) res.set_content(a.body, "application/json");
        };
        server.handle("POST", "/api/tennis/quick/challenge", route);
        server.handle("PUT", R"(/api/tennis/quick/challenge/(-?\d+))", route);
        server.handle("GET", "/api/tennis/quick/challenges", route);
    }

    // The replies of one method from now on, in turn.
    void answer(const std::string& method, std::vector<Answer> replies) {
        std::lock_guard lock(mutex);
        answers[method] = {replies.begin(), replies.end()};
    }
    std::vector<Seen> seen() {
        std::lock_guard lock(mutex);
        return seenList;
    }
    // "METHOD path" of each request so far.
    std::vector<std::string> calls() {
        std::vector<std::string> out;
        for (const auto& s : seen())
            out.push_back(s.method + " " + s.path);
        return out;
    }
    std::string url() const { return server.url(""); }

  private:
    std::mutex mutex;
    std::map<std::string, std::deque<Answer>> answers;
    std::vector<Seen> seenList;
    // Last, so it stops before the members its handlers use go.
    lobwick::test::LoopbackServer server;
};

// What the service's five signals said, in order.
struct QuickHeard {
    std::vector<std::string> said;
    platform::ConnectionSet listening;

    explicit QuickHeard(QuickService& s) {
        const auto note = [this](platform::Signal<>& signal, const char* name) {
            listening += signal.add([this, name] { said.push_back(name); });
        };
        note(s.challengeComplete, "challengeComplete");
        note(s.challengeFailed, "challengeFailed");
        note(s.dataUpdated, "dataUpdated");
        note(s.localChallengesUpdateComplete, "localChallengesUpdateComplete");
        note(s.localChallengesUpdateFailed, "localChallengesUpdateFailed");
    }
    std::vector<std::string> take() { return std::exchange(said, {}); }
};

// The world of the service for one test: friend challenges on, the game server at `serverUrl`,
// plain http to 127.0.0.1, and the desktop stand-ins of the social network (a session and the
// user `userId`) and of the network (connected). All is put back at the end.
class QuickWorld {
  public:
    // Without `sides` the native bridge is left as it is (a test whose app holds contexts on it).
    explicit QuickWorld(const std::string& serverUrl, const std::string& userId = "100", bool sides = true)
        : _sides(sides) {
        savedServer = AppConfig::gameServerUrl;
        savedEnabled = AppConfig::IsFriendsChallengeEnabled;
        AppConfig::gameServerUrl = serverUrl;
        AppConfig::IsFriendsChallengeEnabled = true;
        platform::net::HttpClient::allowLoopbackHttp = true;
        if (!sides) return;
        auto& bridge = platform::native::NativeBridge::main();
        bridge.reset();
        nativeExtensions::Facebook::reset();
        nativeExtensions::NetworkStatus::reset();
        bridge.install(nativeExtensions::Facebook::extensionId, facebook);
        bridge.install(nativeExtensions::NetworkStatus::extensionId, network);
        facebook->setSession(true);
        setUser(userId);
        setConnected(true);
    }
    ~QuickWorld() {
        if (_sides) {
            nativeExtensions::NetworkStatus::reset();
            nativeExtensions::Facebook::reset();
            platform::native::NativeBridge::main().reset();
        }
        platform::net::HttpClient::allowLoopbackHttp = false;
        AppConfig::IsFriendsChallengeEnabled = savedEnabled;
        AppConfig::gameServerUrl = savedServer;
    }
    QuickWorld(const QuickWorld&) = delete;
    QuickWorld& operator=(const QuickWorld&) = delete;

    // The user the social network names; none: the user request fails.
    void setUser(const std::optional<std::string>& id) {
        if (!id) return facebook->setUser(std::nullopt);
        facebook->setUser(nlohmann::json{{"id", *id}, {"name", "User " + *id}, {"picture", ""}});
    }
    void setConnected(bool connected) {
        network->setInterfaces(std::vector<nativeExtensions::TempNetworkInterface>{
            nativeExtensions::TempNetworkInterface("en0", "", 1500, connected)});
    }
    static std::size_t nativeCalls(const std::string& method) {
        std::size_t n = 0;
        for (const auto& c : platform::native::NativeBridge::main().calls())
            n += c.method == method;
        return n;
    }

    // Pumps the network and the native messages until `done` holds (10 s at most), then a little
    // longer, so that an unwanted further outcome would show.
    static bool pumpUntil(const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        const auto round = [] {
            platform::net::HttpClient::main().pump();
            platform::native::NativeBridge::main().deliver();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        };
        while (!done() && std::chrono::steady_clock::now() < end)
            round();
        for (int i = 0; i < 15; ++i)
            round();
        return done();
    }
    // Until the service holds no request and the native messages are out.
    static bool settle(const QuickService& service) {
        return pumpUntil([&] {
            return !service.challengeRequestInProgress() &&
                   platform::native::NativeBridge::main().pending() == 0 &&
                   platform::net::HttpClient::main().active() == 0;
        });
    }

    std::shared_ptr<nativeExtensions::DesktopFacebook> facebook =
        std::make_shared<nativeExtensions::DesktopFacebook>();
    std::shared_ptr<nativeExtensions::DesktopNetwork> network =
        std::make_shared<nativeExtensions::DesktopNetwork>("");

  private:
    bool _sides;
    std::string savedServer;
    bool savedEnabled = false;
};

}  // namespace lobwick::data::test
