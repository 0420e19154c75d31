#include "data/services/DailyServiceFixture.h"

#include "data/io/JsonRequest.h"
#include "support/net/LoopbackServer.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <mutex>

namespace lobwick::data::test {
namespace {

using nlohmann::json;
using namespace std::chrono_literals;

constexpr const char* kChallenges = "/api/tennis/daily/challenges";
constexpr const char* kScores = "/api/tennis/daily/scores";

// What a handler of the scripted server saw of one request.
struct Seen {
    std::string method;
    std::string body;
    std::string signature;
    std::string contentType;
    std::multimap<std::string, std::string> params;
};

// The service against a scripted server that answers each endpoint with one status and body.
class DailyServiceTest : public DailyServiceTestBase {
  protected:
    void SetUp() override {
        DailyServiceTestBase::SetUp();
        AppConfig::gameServerUrl = server->url("");
    }

    // A fresh server: the routes of the one before cannot be replaced.
    void restart() {
        server.reset();
        seen.clear();
        server = std::make_unique<lobwick::test::LoopbackServer>();
        AppConfig::gameServerUrl = server->url("");
    }

    void answer(const std::string& method, const std::string& path, int status, std::string body,
                std::chrono::milliseconds delay = 0ms) {
        server->handle(method, path, [=, this](const httplib::Request& req, httplib::Response& res) {
            {
                std::lock_guard lock(mutex);
                seen.push_back({req.method,
                                req.body,
                                req.get_header_value("X-Signature"),
                                req.get_header_value("Content-Type"),
                                {req.params.begin(), req.params.end()}});
            }
            if (delay > 0ms) server->stall(delay);
            res.status = status;
            if (!body.empty()) res.set_content(body, "application/json");
        });
    }
    void answerScores(int status, std::string body, std::chrono::milliseconds delay = 0ms) {
        answer("GET", kScores, status, body, delay);
        answer("PUT", kScores, status, body, delay);
    }

    std::vector<Seen> requests() {
        std::lock_guard lock(mutex);
        return seen;
    }

    std::mutex mutex;
    std::vector<Seen> seen;
    // Last, so it stops before the members its handlers use go.
    std::unique_ptr<lobwick::test::LoopbackServer> server = std::make_unique<lobwick::test::LoopbackServer>();
};

// A failed request frees its slot, says so once, stores nothing, and the next call asks again.
TEST_F(DailyServiceTest, AFailedRequestSignalsOnceAndTheNextCallAsksAgain) {
    struct Case {
        const char* name;
        int status;
        const char* body;
    } cases[] = {
        {"server error", 500, "[]"},
        {"not found", 404, ""},
        {"a body that is not JSON", 200, "[{\"matchId\":"},
        {"HTML", 200, "<html>down for maintenance</html>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        heard = {};
        restart();
        answer("GET", kChallenges, c.status, c.body);
        answerScores(c.status, c.body);

        service().getChallenges();
        ASSERT_TRUE(settleChallenges());
        EXPECT_EQ(heard.challengesFailed, 1);
        EXPECT_EQ(heard.challengesComplete, 0);

        service().submitScore(stats("20240101", "6", "4", 1, 0, 6, 4));
        ASSERT_TRUE(settleScores());
        service().getScores({20240101});
        ASSERT_TRUE(settleScores(2));
        EXPECT_EQ(heard.scoresFailed, 2);
        EXPECT_TRUE(heard.scores.empty());

        service().getChallenges();
        ASSERT_TRUE(settleChallenges(2));
        EXPECT_EQ(heard.challengesFailed, 2);
        EXPECT_EQ(requests().size(), 4u);
    }
}

TEST_F(DailyServiceTest, AServerThatCannotBeReachedFailsBothSlots) {
    AppConfig::gameServerUrl = "http://127.0.0.1:9";
    service().getChallenges();
    service().getScores({1});
    ASSERT_TRUE(settleChallenges() && settleScores());
    EXPECT_EQ(heard.challengesFailed, 1);
    EXPECT_EQ(heard.scoresFailed, 1);
    // Plain http is refused anywhere but the loopback address.
    AppConfig::gameServerUrl = "http://example.invalid";
    service().getChallenges();
    ASSERT_TRUE(settleChallenges(2));
    EXPECT_EQ(heard.challengesFailed, 2);
}

// An empty body or a value that is no list completes with nothing stored and an empty list.
TEST_F(DailyServiceTest, AReplyThatIsNoListCompletesEmpty) {
    const char* bodies[] = {"", "null", "{\"matchId\":7}", "3", "\"[]\"", "[]"};
    int n = 0;
    for (const char* body : bodies) {
        SCOPED_TRACE(body);
        restart();
        answer("GET", kChallenges, *body ? 200 : 204, body);
        answerScores(*body ? 200 : 204, body);
        ++n;
        service().getChallenges();
        service().getScores({7});
        ASSERT_TRUE(settleChallenges(n) && settleScores(n));
        EXPECT_EQ(heard.challengesComplete, n);
        EXPECT_EQ(heard.challengesFailed, 0);
        ASSERT_EQ(heard.scores.size(), static_cast<std::size_t>(n));
        EXPECT_TRUE(heard.scores.back().empty());
    }
}

TEST_F(DailyServiceTest, TwoFetchesInARowAreOneRequestHeardByBothListeners) {
    answer("GET", kChallenges, 200, "[]", 100ms);
    Heard other;
    listen(other);
    service().getChallenges();
    EXPECT_TRUE(service().challengesRequestInProgress());
    service().getChallenges();
    ASSERT_TRUE(settleChallenges());
    EXPECT_EQ(requests().size(), 1u);
    EXPECT_EQ(heard.challengesComplete, 1);
    EXPECT_EQ(other.challengesComplete, 1);
}

// One scores request at a time: a submission or query while one runs is dropped, without a signal;
// the challenges slot is apart and runs beside it.
TEST_F(DailyServiceTest, AScoresCallWhileOneRunsIsDropped) {
    answerScores(200, "[{\"matchId\":5,\"position\":3,\"total\":250,\"region\":\"Europe\"}]", 150ms);
    answer("GET", kChallenges, 200, "[]");
    service().getScores({5});
    service().submitScore(stats("5", "6", "4", 1, 0, 6, 4));
    service().submitScores({stats("6", "6", "4", 1, 0, 6, 4)});
    service().getScores({6});
    service().getChallenges();
    EXPECT_TRUE(service().scoresRequestInProgress());
    EXPECT_TRUE(service().challengesRequestInProgress());
    ASSERT_TRUE(settleScores() && settleChallenges());
    const auto got = requests();
    ASSERT_EQ(got.size(), 2u);
    int scoreRequests = 0;
    for (const auto& r : got)
        if (r.method == "GET" && r.params.count("matchIds")) {
            ++scoreRequests;
            EXPECT_EQ(r.params.find("matchIds")->second, "5");
        }
    EXPECT_EQ(scoreRequests, 1);
    ASSERT_EQ(heard.scores.size(), 1u);
    EXPECT_EQ(heard.scoresFailed, 0);
    EXPECT_EQ(heard.challengesComplete, 1);
}

// A listener of either outcome finds the slot free and can start the next request at once, as the
// menu asks for provisional positions right after a submission.
TEST_F(DailyServiceTest, TheSlotIsFreeWhenItsSignalGoesOut) {
    answer("PUT", kScores, 200, "[{\"matchId\":8,\"position\":4,\"total\":250,\"state\":\"provisional\"}]");
    answer("GET", kScores, 500, "");
    answer("GET", kChallenges, 500, "");
    std::vector<bool> scoresBusy, challengesBusy;
    int retries = 0;
    connections += service().scoresComplete.add([&](const std::vector<DailyMatchPosition>&) {
        scoresBusy.push_back(service().scoresRequestInProgress());
        service().getScores({8});
        scoresBusy.push_back(service().scoresRequestInProgress());
    });
    connections += service().challengesFailed.add([&] {
        challengesBusy.push_back(service().challengesRequestInProgress());
        if (retries++ == 0) service().getChallenges();
    });
    service().submitScore(stats("8", "6", "4", 1, 0, 6, 4));
    service().getChallenges();
    ASSERT_TRUE(settleScores(2) && settleChallenges(2));
    EXPECT_EQ(heard.scores.size(), 1u);
    EXPECT_EQ(heard.scoresFailed, 1);
    EXPECT_EQ(heard.challengesFailed, 2);
    EXPECT_EQ(requests().size(), 4u);
    EXPECT_EQ(scoresBusy, (std::vector<bool>{false, true}));
    EXPECT_EQ(challengesBusy, (std::vector<bool>{false, false}));
    EXPECT_FALSE(service().scoresRequestInProgress());
}

TEST_F(DailyServiceTest, ASubmissionSendsTheSignedBodyInTheGivenOrder) {
    answerScores(200, "[]");
    AppConfig::deviceId = "device-42";
    service().submitScores({stats("20240102", "6,4", "4,6", 1, 1, 10, 10, 61, 59),
                            stats("20240103", "6", "0", 1, 0, 6, 0, 24, 3)});
    ASSERT_TRUE(settleScores());
    service().submitScore(stats("20240104", "7,3,6", "5,6,1", 2, 1, 16, 12, 90, 70));
    ASSERT_TRUE(settleScores(2));
    const auto got = requests();
    ASSERT_EQ(got.size(), 2u);
    const json nulls = {{"latitude", nullptr}, {"longitude", nullptr}};
    const json first = {
        {"deviceId", "device-42"},
        {"scores",
         {{{"matchId", "20240102"},
           {"geolocation", nulls},
           {"player", {{"score", "6,4"}, {"sets", 1}, {"games", 10}, {"points", 61}}},
           {"opponent", {{"score", "4,6"}, {"sets", 1}, {"games", 10}, {"points", 59}}}},
          {{"matchId", "20240103"},
           {"geolocation", nulls},
           {"player", {{"score", "6"}, {"sets", 1}, {"games", 6}, {"points", 24}}},
           {"opponent", {{"score", "0"}, {"sets", 0}, {"games", 0}, {"points", 3}}}}}},
    };
    const json second = {
        {"deviceId", "device-42"},
        {"scores",
         {{{"matchId", "20240104"},
           {"geolocation", nulls},
           {"player", {{"score", "7,3,6"}, {"sets", 2}, {"games", 16}, {"points", 90}}},
           {"opponent", {{"score", "5,6,1"}, {"sets", 1}, {"games", 12}, {"points", 70}}}}}},
    };
    const json expected[] = {first, second};
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(got[i].method, "PUT");
        EXPECT_EQ(json::parse(got[i].body), expected[i]);
        EXPECT_EQ(got[i].signature, JsonRequest::signature(AppConfig::apiKey, got[i].body));
        EXPECT_EQ(got[i].contentType, "application/json");
    }
}

TEST_F(DailyServiceTest, AQueryNamesTheDeviceAndTheIdsInOrderUnsigned) {
    answerScores(200, "[]");
    AppConfig::deviceId = "device 7&x";
    service().getScores({20240105, 7, 2147483647});
    ASSERT_TRUE(settleScores());
    const auto got = requests();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].method, "GET");
    EXPECT_TRUE(got[0].body.empty());
    EXPECT_TRUE(got[0].signature.empty());
    const std::multimap<std::string, std::string> params{{"deviceId", "device 7&x"},
                                                         {"matchIds", "20240105,7,2147483647"}};
    EXPECT_EQ(got[0].params, params);
}

TEST_F(DailyServiceTest, ChallengesAreFetchedWithAPlainGet) {
    answer("GET", kChallenges, 200, "[]");
    service().getChallenges();
    ASSERT_TRUE(settleChallenges());
    const auto got = requests();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_TRUE(got[0].params.empty());
    EXPECT_TRUE(got[0].body.empty());
}

// Each readable entry becomes one position, in reply order; an entry without a usable id is
// skipped and the reply still ends in one signal.
TEST_F(DailyServiceTest, PositionsAreReadInReplyOrderAndBadEntriesSkipped) {
    answerScores(200, R"([
        {"matchId": 20240101, "position": 3, "total": 250, "region": "Europe", "state": "provisional"},
        {"matchId": 20240102, "position": 1, "total": 20, "state": "confirmed"},
        {"matchId": 20240103.0, "position": 12.7, "total": 1000, "region": null},
        7,
        null,
        {"matchId": 0, "position": 1, "total": 250},
        {"matchId": "20240104", "position": 1, "total": 250},
        {"matchId": 2147483648, "position": 1, "total": 250},
        {"matchId": 5.5, "position": 1, "total": 250},
        {"position": 1, "total": 250},
        {"matchId": 2147483647, "region": "", "state": "PROVISIONAL"}
    ])");
    service().getScores({20240101});
    ASSERT_TRUE(settleScores());
    EXPECT_EQ(heard.scoresFailed, 0);
    ASSERT_EQ(heard.scores.size(), 1u);
    struct Want {
        const char* id;
        int position, total;
        const char* region;
        bool provisional;
    } want[] = {
        {"20240101", 3, 250, "Europe", true},
        {"20240102", 1, 20, "", false},
        {"20240103", 12, 1000, "", false},
        {"2147483647", 0, 0, "", false},
    };
    const auto& got = heard.scores[0];
    ASSERT_EQ(got.size(), std::size(want));
    for (std::size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(got[i].id, want[i].id);
        EXPECT_EQ(got[i].position, want[i].position);
        EXPECT_EQ(got[i].total, want[i].total);
        EXPECT_EQ(got[i].region, want[i].region);
        EXPECT_EQ(got[i].provisional, want[i].provisional);
    }
}

}  // namespace
}  // namespace lobwick::data::test
