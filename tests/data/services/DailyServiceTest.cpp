/*
 * Checks the requests the service sends, how it reads replies and when it signals, against a
 * scripted server inside the test. A test registers answers, calls the service, settles, and then
 * compares the requests the server recorded, the Heard tally and the rows in the store. The
 * handlers and the test share the record of requests, so it is written under a mutex and read
 * through a copy. A registered answer stays for the life of its server, so a test that needs
 * another reply on the same route restarts the server first.
 */
#include "data/services/DailyServiceFixture.h"

#include "data/config/Trophy.h"
#include "data/io/JsonRequest.h"
#include "support/net/LoopbackServer.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <memory>
#include <mutex>

namespace lobwick::data::test {
namespace {

using nlohmann::json;
using namespace std::chrono_literals;

constexpr const char* kChallenges = "/api/tennis/daily/challenges";
// One path serves two calls: GET asks for positions, PUT submits results.
constexpr const char* kScores = "/api/tennis/daily/scores";

// What a handler of the scripted server saw of one request.
struct Seen {
    std::string method;
    std::string body;
    std::string signature;
    std::string contentType;
    // A multimap keeps a repeated parameter as two entries, so a comparison of the whole map also
    // catches one sent twice.
    std::multimap<std::string, std::string> params;
};

// The service against a scripted server that answers each endpoint with one status and body.
class DailyServiceTest : public DailyServiceTestBase {
  protected:
    void SetUp() override {
        DailyServiceTestBase::SetUp();
        // The base SetUp has saved the former url by now, so TearDown restores that and not this
        // one.
        AppConfig::gameServerUrl = server->url("");
    }

    // A fresh server: the routes of the one before cannot be replaced.
    void restart() {
        // The old server stops first, so none of its handlers can add to seen while it is cleared;
        // that is why no lock is taken here.
        server.reset();
        seen.clear();
        server = std::make_unique<lobwick::test::LoopbackServer>();
        // The new server has its own url, and requests would still go to the old one without this.
        AppConfig::gameServerUrl = server->url("");
    }

    void answer(const std::string& method, const std::string& path, int status, std::string body,
                std::chrono::milliseconds delay = 0ms) {
        // The handler outlives this call, so path, status, body and delay are copied into it;
        // mutex, seen and server are reached through this.
        server->handle(method, path, [=, this](const httplib::Request& req, httplib::Response& res) {
            {
                // The lock covers only the recording. Held through the stall below, it would block
                // requests() and the other handlers for the whole delay.
                std::lock_guard lock(mutex);
                seen.push_back({req.method,
                                req.body,
                                req.get_header_value("X-Signature"),
                                req.get_header_value("Content-Type"),
                                {req.params.begin(), req.params.end()}});
            }
            // The request is already recorded here, so a delayed one counts in requests() before
            // its reply goes out.
            if (delay > 0ms) server->stall(delay);
            res.status = status;
            // An empty body is sent without a content type, as a bare status.
            if (!body.empty()) res.set_content(body, "application/json");
        });
    }
    void answerScores(int status, std::string body, std::chrono::milliseconds delay = 0ms) {
        answer("GET", kScores, status, body, delay);
        answer("PUT", kScores, status, body, delay);
    }

    std::vector<Seen> requests() {
        // Returns a copy, so the caller can walk it without the lock while handlers go on
        // recording.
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
        // Clears the counts so that each case settles from 1 again. The object itself stays in
        // place, so the listeners' references to it still hold.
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
        // The submission and the query share one slot and one failure count, so this waits for 2
        // and scoresFailed ends at 2.
        service().getScores({20240101});
        ASSERT_TRUE(settleScores(2));
        EXPECT_EQ(heard.scoresFailed, 2);
        EXPECT_TRUE(heard.scores.empty());

        // This request goes out only if the first failure freed the slot; otherwise it would be
        // dropped and the wait would run out.
        service().getChallenges();
        ASSERT_TRUE(settleChallenges(2));
        EXPECT_EQ(heard.challengesFailed, 2);
        // Two fetches, one submission and one query: each call reached the server, and none was
        // repeated by the service itself.
        EXPECT_EQ(requests().size(), 4u);
    }
}

TEST_F(DailyServiceTest, AServerThatCannotBeReachedFailsBothSlots) {
    // The test relies on nothing listening on this port, so that both connections fail.
    AppConfig::gameServerUrl = "http://127.0.0.1:9";
    service().getChallenges();
    service().getScores({1});
    // The first wait pumps both requests; the second then mostly finds its outcome already there.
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
    // The empty text is sent with status 204, the others with 200. "\"[]\"" is a JSON string that
    // merely contains brackets, so it is no list; the last body is a real but empty list.
    const char* bodies[] = {"", "null", "{\"matchId\":7}", "3", "\"[]\"", "[]"};
    int n = 0;
    for (const char* body : bodies) {
        SCOPED_TRACE(body);
        restart();
        answer("GET", kChallenges, *body ? 200 : 204, body);
        answerScores(*body ? 200 : 204, body);
        // heard is not cleared between bodies, so n is the running total: after the third body, 3
        // completions and 3 lists are expected.
        ++n;
        service().getChallenges();
        service().getScores({7});
        ASSERT_TRUE(settleChallenges(n) && settleScores(n));
        EXPECT_EQ(heard.challengesComplete, n);
        EXPECT_EQ(heard.challengesFailed, 0);
        ASSERT_EQ(heard.scores.size(), static_cast<std::size_t>(n));
        // back() is the list from this round's reply, the earlier ones being still in the vector.
        EXPECT_TRUE(heard.scores.back().empty());
    }
}

TEST_F(DailyServiceTest, TwoFetchesInARowAreOneRequestHeardByBothListeners) {
    // The delay keeps the first request open while the second call is made.
    answer("GET", kChallenges, 200, "[]", 100ms);
    Heard other;
    // other is a second listener beside heard; both must be told of the single outcome.
    listen(other);
    service().getChallenges();
    // The slot is taken as soon as the call returns, before the network has been pumped.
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
    // The long delay holds the scores slot while the next three scores calls are made; each should
    // find it taken.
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
    // The first query and the fetch. The two submissions and the second query never left the
    // service.
    ASSERT_EQ(got.size(), 2u);
    int scoreRequests = 0;
    // The two requests run side by side and may arrive in either order, so the query is found by
    // its parameter and not by its index.
    for (const auto& r : got)
        if (r.method == "GET" && r.params.count("matchIds")) {
            ++scoreRequests;
            // "5" shows that the first query was the one that ran, not the later one for 6.
            EXPECT_EQ(r.params.find("matchIds")->second, "5");
        }
    EXPECT_EQ(scoreRequests, 1);
    ASSERT_EQ(heard.scores.size(), 1u);
    // Dropped calls are silent: they add neither a failure nor a second list.
    EXPECT_EQ(heard.scoresFailed, 0);
    EXPECT_EQ(heard.challengesComplete, 1);
}

// A listener of either outcome finds the slot free and can start the next request at once, as the
// menu asks for provisional positions right after a submission.
TEST_F(DailyServiceTest, TheSlotIsFreeWhenItsSignalGoesOut) {
    // The submission succeeds and the query that follows it fails. That ends the chain, because
    // the listener below starts a new query on each completion and would go on for ever if queries
    // succeeded too.
    answer("PUT", kScores, 200, "[{\"matchId\":8,\"position\":4,\"total\":250,\"state\":\"provisional\"}]");
    answer("GET", kScores, 500, "");
    answer("GET", kChallenges, 500, "");
    std::vector<bool> scoresBusy, challengesBusy;
    int retries = 0;
    connections += service().scoresComplete.add([&](const std::vector<DailyMatchPosition>&) {
        // Recorded before and after the new query: false shows the slot was free when the signal
        // went out, true that the query took it from inside the listener.
        scoresBusy.push_back(service().scoresRequestInProgress());
        service().getScores({8});
        scoresBusy.push_back(service().scoresRequestInProgress());
    });
    connections += service().challengesFailed.add([&] {
        challengesBusy.push_back(service().challengesRequestInProgress());
        // Only the first failure asks again; without the count each failed fetch would start
        // another.
        if (retries++ == 0) service().getChallenges();
    });
    service().submitScore(stats("8", "6", "4", 1, 0, 6, 4));
    service().getChallenges();
    ASSERT_TRUE(settleScores(2) && settleChallenges(2));
    EXPECT_EQ(heard.scores.size(), 1u);
    EXPECT_EQ(heard.scoresFailed, 1);
    EXPECT_EQ(heard.challengesFailed, 2);
    // One submission, the query started by its listener, the first fetch and its one retry.
    EXPECT_EQ(requests().size(), 4u);
    EXPECT_EQ(scoresBusy, (std::vector<bool>{false, true}));
    // Both failures found the slot free. The value is taken before the retry starts, so no true
    // appears here.
    EXPECT_EQ(challengesBusy, (std::vector<bool>{false, false}));
    EXPECT_FALSE(service().scoresRequestInProgress());
}

TEST_F(DailyServiceTest, ASubmissionSendsTheSignedBodyInTheGivenOrder) {
    answerScores(200, "[]");
    // Set before the submission, because the id becomes part of the body that is compared below.
    AppConfig::deviceId = "device-42";
    // The figures agree with the set scores: "6,4" against "4,6" is one set and 6 + 4 = 10 games
    // each.
    service().submitScores({stats("20240102", "6,4", "4,6", 1, 1, 10, 10, 61, 59),
                            stats("20240103", "6", "0", 1, 0, 6, 0, 24, 3)});
    ASSERT_TRUE(settleScores());
    // A single result travels in the same form as a batch, as a list of one. "7,3,6" against
    // "5,6,1" is 2 sets to 1 and 16 games to 12.
    service().submitScore(stats("20240104", "7,3,6", "5,6,1", 2, 1, 16, 12, 90, 70));
    ASSERT_TRUE(settleScores(2));
    const auto got = requests();
    ASSERT_EQ(got.size(), 2u);
    // The geolocation key is sent with both values null; a body that left it out would not compare
    // equal.
    const json nulls = {{"latitude", nullptr}, {"longitude", nullptr}};
    // nlohmann reads a brace list as an object when each element is a pair that starts with a
    // string, and as an array otherwise, so the extra braces make scores an array. matchId goes
    // out as text here, though replies carry it as a number.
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
        // Compared after parsing, so spacing and key order do not matter, while the order of the
        // scores array does.
        EXPECT_EQ(json::parse(got[i].body), expected[i]);
        // Computed over the body exactly as it arrived. Parsing and writing it again could change
        // the bytes and with them the signature.
        EXPECT_EQ(got[i].signature, JsonRequest::signature(AppConfig::apiKey, got[i].body));
        EXPECT_EQ(got[i].contentType, "application/json");
    }
}

TEST_F(DailyServiceTest, AQueryNamesTheDeviceAndTheIdsInOrderUnsigned) {
    answerScores(200, "[]");
    // The space and the & need escaping in a query string: a bare & would end the device id and
    // begin another parameter.
    AppConfig::deviceId = "device 7&x";
    // The last id is the largest 32-bit signed value and has to arrive unchanged.
    service().getScores({20240105, 7, 2147483647});
    ASSERT_TRUE(settleScores());
    const auto got = requests();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].method, "GET");
    EXPECT_TRUE(got[0].body.empty());
    EXPECT_TRUE(got[0].signature.empty());
    const std::multimap<std::string, std::string> params{{"deviceId", "device 7&x"},
                                                         {"matchIds", "20240105,7,2147483647"}};
    // Compares the whole map, so an extra parameter fails too; the ids travel as one
    // comma-separated value.
    EXPECT_EQ(got[0].params, params);
}

TEST_F(DailyServiceTest, ChallengesAreFetchedWithAPlainGet) {
    answer("GET", kChallenges, 200, "[]");
    service().getChallenges();
    ASSERT_TRUE(settleChallenges());
    const auto got = requests();
    ASSERT_EQ(got.size(), 1u);
    // The fetch does not even name the device, unlike a scores query.
    EXPECT_TRUE(got[0].params.empty());
    EXPECT_TRUE(got[0].body.empty());
}

// Each readable entry becomes one position, in reply order; an entry without a usable id is
// skipped and the reply still ends in one signal.
TEST_F(DailyServiceTest, PositionsAreReadInReplyOrderAndBadEntriesSkipped) {
    // Four of the eleven entries have a usable id: a whole number from 1 to 2147483647. 20240103.0
    // passes because its fraction is zero, while 5.5, the text "20240104", 0 and 2147483648 do
    // not.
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
    // Only one id is asked for, yet the other readable entries are reported as well: the reply is
    // not filtered by the question.
    service().getScores({20240101});
    ASSERT_TRUE(settleScores());
    EXPECT_EQ(heard.scoresFailed, 0);
    ASSERT_EQ(heard.scores.size(), 1u);
    // Absent numbers become 0, and an absent or null region becomes empty text. 12.7 is cut to 12,
    // and "PROVISIONAL" in capitals does not count as provisional.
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
    // Fatal on purpose: the loop indexes want by got's size and would run past its end if got were
    // longer.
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

// Every key of a player object, and what an absent key leaves.
TEST_F(DailyServiceTest, AChallengeIsStoredWithBothPlayersReadKeyByKey) {
    // The player has nearly every key, some with awkward values: fractions where integers are
    // stored, a negative colour, a colour as text. The opponent has only four, to show what the
    // absent ones leave.
    answer("GET", kChallenges, 200, R"([{
        "matchId": 20240110, "theme": "wednesday", "title": "Midweek", "description": "Beat her",
        "startTime": 1704844800, "endTime": 1704931200, "venue": "wimbledon", "numberOfSets": 3,
        "player": {
            "shortName": "Lobwick", "fullName": "Alex Lobwick", "sex": "male", "handed": "right",
            "backhandHands": 1, "runSpeed": 20.5, "serveSpeed": 137.1, "smashSpeed": 127.2,
            "forehandSpeed": 87.8, "backhandSpeed": 83.9, "followThroughTime": 0.364, "reactionTime": 0.26,
            "accuracy": 6.9, "netApproachProbability": 0.39, "shotPlacement": 0.54, "timingAccuracy": 5,
            "hairStyle": "curly", "headGear": "band", "skinColour": 16767916, "hairColour": 4278190335,
            "hatColour": -1, "kitColour": 255.0, "kitSecondaryColour": "65280", "grunt": "none"},
        "opponent": {"fullName": "Odile Brackwater", "sex": "female", "handed": "left", "backhandHands": "2"}
    }])");
    service().getChallenges();
    ASSERT_TRUE(settleChallenges());
    ASSERT_EQ(heard.challengesComplete, 1);
    const auto d = store().retrieveMatch("20240110");
    ASSERT_TRUE(d && d->match);
    EXPECT_TRUE(d->isPlayable());
    EXPECT_EQ(d->theme, "wednesday");
    EXPECT_EQ(d->match->title, "Midweek");
    EXPECT_EQ(d->match->description, "Beat her");
    EXPECT_EQ(d->match->venue->id, "wimbledon");
    EXPECT_EQ(d->match->numberOfSets(), 3);
    EXPECT_EQ(d->startTime, Date::fromSeconds(1704844800));
    EXPECT_EQ(d->endTime, Date::fromSeconds(1704931200));

    const auto& p = *d->match->player;
    // The reply gives players no id; theirs is the match id with "player" or "opponent" added.
    EXPECT_EQ(p.id, "20240110player");
    EXPECT_EQ(p.fullName, "Alex Lobwick");
    EXPECT_FALSE(p.female);
    EXPECT_FALSE(p.leftHanded);
    EXPECT_FALSE(p.twoHandedBackhand);
    EXPECT_DOUBLE_EQ(p.runSpeed, 20.5);
    EXPECT_DOUBLE_EQ(p.followThroughTime, 0.364);
    // 6.9 is cut to 6; rounding would have given 7.
    EXPECT_EQ(p.accuracy, 6);
    EXPECT_EQ(p.timingAccuracy, 5);
    EXPECT_EQ(p.hairStyle, "curly");
    EXPECT_EQ(p.grunt, "none");
    // 16767916 is 0xFFDBAC, which fits 24 bits and is kept whole.
    EXPECT_EQ(p.skinColour, 0xFFDBACu);
    // 4278190335 is 0xFF0000FF; only the low 24 bits stay.
    EXPECT_EQ(p.hairColour, 0x0000FFu) << "the alpha byte is dropped";
    // -1 has every bit set, so its low 24 bits are all ones.
    EXPECT_EQ(p.hatColour, 0xFFFFFFu);
    EXPECT_EQ(p.kitColour, 0x0000FFu);
    EXPECT_EQ(p.kitSecondaryColour, 0u) << "a colour is a number";

    const auto& o = *d->match->opponent;
    EXPECT_EQ(o.id, "20240110opponent");
    EXPECT_TRUE(o.female);
    EXPECT_TRUE(o.leftHanded);
    // The opponent's count is the text "2" and ends up two-handed; the player's number 1 gave
    // one-handed.
    EXPECT_TRUE(o.twoHandedBackhand);
    // An absent speed is NaN, which equals nothing, itself included, hence isnan. Absent integers
    // and colours are 0 and absent text is empty.
    EXPECT_TRUE(std::isnan(o.runSpeed));
    EXPECT_EQ(o.accuracy, 0);
    EXPECT_EQ(o.shortName, "");
    EXPECT_EQ(o.skinColour, 0u);
}

// A coming day's entry keeps only its id, theme and times, so its tile cannot be played; a set
// count the rules lack leaves the match unplayable too.
TEST_F(DailyServiceTest, ThemeEntriesAndOddSetCountsAreNotPlayable) {
    const std::string players = R"("player": {"fullName": "A"}, "opponent": {"fullName": "B"})";
    // sets is pasted in as raw JSON, so a case can send a number, a fraction or a quoted string.
    // full decides whether the two players are included.
    auto entry = [&](int id, const std::string& sets, bool full) {
        return "{\"matchId\": " + std::to_string(id) +
               ", \"theme\": \"friday\", \"title\": \"T\", \"description\": \"D\", \"venue\": \"park\"," +
               " \"startTime\": 1704931200, \"endTime\": 1705017600, \"numberOfSets\": " + sets +
               (full ? ", " + players : std::string()) + "}";
    };
    // storedSets is the set count expected in the store, where 0 also means not playable. 1, 3 and
    // 5 survive; 2, 7, 0, 3.5 and the text "3" become 0. Case 15 sends a valid 3 but no players,
    // and ends at 0 as well.
    struct Case {
        int id;
        const char* sets;
        bool full;
        int storedSets;
    } cases[] = {
        {1, "1", true, 1},    {3, "3", true, 3},      {5, "5", true, 5},
        {2, "2", true, 0},    {7, "7", true, 0},      {9, "0", true, 0},
        {11, "3.5", true, 0}, {13, "\"3\"", true, 0}, {15, "3", false, 0},
    };
    std::string body = "[";
    // The body starts as "[", so a length above 1 means an entry is already there and a comma is
    // due.
    for (const auto& c : cases)
        body += (body.size() > 1 ? "," : "") + entry(c.id, c.sets, c.full);
    answer("GET", kChallenges, 200, body + "]");
    service().getChallenges();
    ASSERT_TRUE(settleChallenges());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const auto d = store().retrieveMatch(std::to_string(c.id));
        ASSERT_TRUE(d && d->match);
        EXPECT_EQ(d->isPlayable(), c.storedSets != 0);
        EXPECT_EQ(d->match->numberOfSets(), c.storedSets);
        // Theme and times are kept in every case, playable or not, so the day can still be shown.
        EXPECT_EQ(d->theme, "friday");
        EXPECT_EQ(d->startTime, Date::fromSeconds(1704931200));
        // The entry did send the title "T", so the empty one shows that it is dropped when the
        // players are missing.
        if (!c.full) {
            EXPECT_EQ(d->match->title, "");
            EXPECT_FALSE(d->match->player);
        }
    }
}

// An entry that cannot be read is skipped; the readable ones around it are stored and one
// complete signal goes out.
TEST_F(DailyServiceTest, UnreadableChallengesAreSkippedAndTheRestStored) {
    // Entry 101 has neither player and is stored as a theme only. Entries 104 to 106 have one
    // player absent or of the wrong type, and such a half-given pair makes the whole entry
    // unreadable.
    answer("GET", kChallenges, 200, R"([
        {"matchId": 101, "theme": "monday", "startTime": 1704672000, "endTime": 1704758400},
        "not an object", 7, null, [101],
        {"theme": "no id"},
        {"matchId": 0, "theme": "zero"},
        {"matchId": -4, "theme": "negative"},
        {"matchId": 2147483648, "theme": "beyond 31 bits"},
        {"matchId": 102.5, "theme": "fraction"},
        {"matchId": "103", "theme": "text"},
        {"matchId": 104, "theme": "no opponent", "player": {"fullName": "A"}},
        {"matchId": 105, "theme": "opponent not an object", "player": {"fullName": "A"}, "opponent": "B"},
        {"matchId": 106, "theme": "player not an object", "player": 3, "opponent": {"fullName": "B"}},
        {"matchId": 2147483647, "theme": "largest", "startTime": 1704758400, "endTime": 1704844800}
    ])");
    service().getChallenges();
    ASSERT_TRUE(settleChallenges());
    EXPECT_EQ(heard.challengesComplete, 1);
    EXPECT_EQ(heard.challengesFailed, 0);
    // These are the first and the last entry, so reading carried on past all the bad ones between
    // them.
    for (const char* id : {"101", "2147483647"})
        EXPECT_TRUE(store().retrieveMatch(id)) << id;
    for (const char* id : {"0", "102", "103", "104", "105", "106"})
        EXPECT_FALSE(store().retrieveMatch(id)) << id;
}

// A challenge listed again after the user played or forfeited it keeps its row.
TEST_F(DailyServiceTest, AFetchLeavesPlayedAndForfeitedMatchesAlone) {
    // Builds the same three challenges each time with only the title changed, so the stored title
    // tells which fetch wrote the row.
    auto reply = [](const std::string& title) {
        std::string out = "[";
        for (int id : {201, 202, 203})
            out += std::string(id > 201 ? "," : "") + "{\"matchId\": " + std::to_string(id) +
                   ", \"theme\": \"sunday\", \"title\": \"" + title +
                   "\", \"description\": \"D\", \"venue\": \"park\", \"numberOfSets\": 1,"
                   " \"startTime\": 1704585600, \"endTime\": 1704672000,"
                   " \"player\": {\"fullName\": \"A\"}, \"opponent\": {\"fullName\": \"B\"}}";
        return out + "]";
    };
    answer("GET", kChallenges, 200, reply("First"));
    service().getChallenges();
    ASSERT_TRUE(settleChallenges());
    // 201 is played and 202 forfeited directly in the store; 203 is left open for comparison.
    store().storeResult(stats("201", "6", "3", 1, 0, 6, 3));
    store().forfeitMatch(202);
    // Replaces only the server. The store keeps its rows and heard its count, so the next wait is
    // for 2.
    restart();
    answer("GET", kChallenges, 200, reply("Second"));
    service().getChallenges();
    ASSERT_TRUE(settleChallenges(2));
    const auto played = store().retrieveMatch("201");
    const auto forfeited = store().retrieveMatch("202");
    const auto fresh = store().retrieveMatch("203");
    ASSERT_TRUE(played && forfeited && fresh);
    EXPECT_TRUE(played->played);
    EXPECT_EQ(played->playerGames, 6);
    EXPECT_EQ(played->match->title, "First");
    EXPECT_TRUE(forfeited->forfeited);
    EXPECT_EQ(forfeited->match->title, "First");
    // The open row did take the new title, which proves that the second fetch was stored and that
    // the other two rows were passed over.
    EXPECT_EQ(fresh->match->title, "Second");
}

// What a scores reply says reaches the store: a confirmed place with its trophy, a provisional
// one without, a region missing means no trophy.
TEST_F(DailyServiceTest, PositionsAreStoredWithTheirTrophies) {
    // Theme entries are enough here: the rows only have to exist so that results and positions can
    // be stored in them.
    answer("GET", kChallenges, 200, R"([
        {"matchId": 301, "theme": "monday", "startTime": 1704672000, "endTime": 1704758400},
        {"matchId": 302, "theme": "tuesday", "startTime": 1704758400, "endTime": 1704844800},
        {"matchId": 303, "theme": "wednesday", "startTime": 1704844800, "endTime": 1704931200}
    ])");
    service().getChallenges();
    ASSERT_TRUE(settleChallenges());
    for (const char* id : {"301", "302", "303"})
        store().storeResult(stats(id, "6", "1", 1, 0, 6, 1));
    answerScores(200, R"([
        {"matchId": 301, "position": 2, "total": 250, "region": "Europe", "state": "confirmed"},
        {"matchId": 302, "position": 1, "total": 250, "region": "Europe", "state": "provisional"},
        {"matchId": 303, "position": 1, "total": 250}
    ])");
    // The store hands back its unsubmitted results in the form submitScores takes, so all three go
    // out in one batch.
    service().submitScores(store().retrieveNotSubmitted());
    ASSERT_TRUE(settleScores());
    ASSERT_EQ(heard.scores.size(), 1u);
    EXPECT_EQ(heard.scores[0].size(), 3u);
    // Second place in a region gives silver. 302 is first but provisional, and 303 is first
    // without a region, so neither has a trophy. 303 also lacks a state, which counts as
    // confirmed.
    struct Want {
        const char* id;
        int position;
        int trophy;
        bool provisional;
    } want[] = {
        {"301", 2, Trophy::silver, false}, {"302", 1, Trophy::none, true}, {"303", 1, Trophy::none, false}};
    for (const auto& w : want) {
        SCOPED_TRACE(w.id);
        const auto d = store().retrieveMatch(w.id);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->position, w.position);
        EXPECT_EQ(d->trophy, w.trophy);
        EXPECT_EQ(d->provisional, w.provisional);
    }
    // A provisional answer also counts as submitted; 302 is left only in the list of places to ask
    // about again.
    EXPECT_TRUE(store().retrieveNotSubmitted().empty());
    EXPECT_EQ(store().retrieveProvisional(), (std::vector<std::int32_t>{302}));
}

// A submission dropped because a query runs leaves the result unsubmitted for the next batch.
TEST_F(DailyServiceTest, AResultFinishedWhileAQueryRunsWaitsForTheNextBatch) {
    answer("GET", kChallenges, 200,
           R"([{"matchId": 401, "theme": "monday", "startTime": 1704672000, "endTime": 1704758400}])");
    service().getChallenges();
    ASSERT_TRUE(settleChallenges());
    // The delay keeps the query running when the match finishes, so the scores slot is taken at
    // that moment.
    answerScores(200, "[]", 100ms);
    // 400 has no row in this test; the query serves only to occupy the slot.
    service().getScores({400});
    // Stores the result first and then tries to submit it. The submission is dropped, the stored
    // row is not.
    service().onDailyChallengeMatchFinished(stats("401", "6", "2", 1, 0, 6, 2));
    // One outcome is enough: the query's, as the dropped submission sends no signal.
    ASSERT_TRUE(settleScores());
    EXPECT_EQ(requests().size(), 2u) << "the challenges and the query only";
    const auto waiting = store().retrieveNotSubmitted();
    ASSERT_EQ(waiting.size(), 1u);
    EXPECT_EQ(waiting[0].id, "401");
    // The score is text here, ready to be sent again, where retrieveMatch gives a list of numbers.
    EXPECT_EQ(waiting[0].playerScore, "6");
}

}  // namespace
}  // namespace lobwick::data::test
