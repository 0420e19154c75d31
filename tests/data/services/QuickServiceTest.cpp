#include "data/services/QuickServiceFixture.h"

#include "data/DataTest.h"
#include "data/config/Id.h"
#include "data/db/DailyStore.h"
#include "data/db/QuickStore.h"
#include "data/db/SettingsStore.h"
#include "data/io/JsonRequest.h"
#include "platform/time/TimerQueue.h"

#include <gtest/gtest.h>

namespace lobwick::data::test {
namespace {

using nlohmann::json;
using Answer = QuickServerStub::Answer;

constexpr const char* kCreate = "POST /api/tennis/quick/challenge";
constexpr const char* kFetch = "GET /api/tennis/quick/challenges";

std::shared_ptr<QuickChallengePlayer> side(const std::string& id, const std::string& status) {
    auto p = std::make_shared<QuickChallengePlayer>();
    p->id = id;
    p->idType = "facebook";
    p->name = "Name " + id;
    p->imageUrl = "https://p.example/" + id + ".png";
    p->status = status;
    return p;
}

std::shared_ptr<QuickChallengeScore> score(int sets, int games, int points, int themSets, int themGames,
                                           int themPoints) {
    auto s = std::make_shared<QuickChallengeScore>();
    s->player = std::make_shared<QuickChallengeSingleScore>(QuickChallengeSingleScore{sets, games, points});
    s->opponent = std::make_shared<QuickChallengeSingleScore>(
        QuickChallengeSingleScore{themSets, themGames, themPoints});
    return s;
}

// The numbers differ between fields of one kind so that two swapped in the upload would show. The
// fractions, such as 0.125, are exact in binary and can be compared with ==. The flags reach the
// server in another form: female as "sex": "female", leftHanded as "handed": "left",
// twoHandedBackhand as "backhandHands": 2.
std::shared_ptr<engine::PlayerConfig> character(const std::string& id) {
    auto p = std::make_shared<engine::PlayerConfig>();
    p->id = id;
    p->shortName = "Short " + id;
    p->fullName = "Full " + id;
    p->female = true;
    p->leftHanded = true;
    p->twoHandedBackhand = true;
    p->runSpeed = 20.5;
    p->serveSpeed = 90;
    p->smashSpeed = 80;
    p->forehandSpeed = 70;
    p->backhandSpeed = 60;
    p->followThroughTime = 0.25;
    p->reactionTime = 0.125;
    p->accuracy = 7;
    p->netApproachProbability = 0.5;
    p->shotPlacement = 0.75;
    p->timingAccuracy = -3;
    p->hairStyle = "bob";
    p->headGear = "cap";
    p->skinColour = 0xF0C090;
    p->hairColour = 0x302010;
    p->hatColour = 0xFF0000;
    p->kitColour = 0x00FF00;
    p->kitSecondaryColour = 0x0000FF;
    p->grunt = "ha";
    return p;
}

// A challenge the user has played against "club1" at the Lawns, with friend 200.
QuickChallenge played() {
    QuickChallenge c;
    c.status = "inprogress";
    // Milliseconds, with 999 at the end to show that the upload cuts to whole seconds: 1566565797,
    // not 1566565798.
    c.startTime = Date{1566565797999.0};
    c.venue = "wimbledon";
    c.numberOfSets = 1;
    c.difficulty = 3;
    c.opponent = character("club1");
    c.you = side("100", "played");
    c.you->character = character("you");
    // The top bit is set, so the value does not fit a signed 32-bit number and has to be sent as
    // 2148606515.
    c.you->racquetHighlightColour = 0x80112233;
    c.you->racquetLowlightColour = 0x445566;
    c.you->score = score(1, 6, 30, 0, 4, 22);
    c.friend_ = side("200", "challenged");
    return c;
}

// The server is declared before the world, whose initialiser asks it for its url, and the stores
// before the service that is given pointers to them. Members are destroyed in reverse order, so
// the server outlives the other members.
class QuickServiceTest : public DataTest {
  protected:
    void SetUp() override {
        DataTest::SetUp();
        settings = std::make_unique<SettingsStore>();
        daily = std::make_shared<DailyStore>(settings.get());
        quick = std::make_shared<QuickStore>(daily->connection, settings.get());
        service = std::make_unique<QuickService>(quick.get(), settings.get());
        heard = std::make_unique<QuickHeard>(*service);
    }
    void TearDown() override {
        heard.reset();
        service.reset();
        DataTest::TearDown();
    }

    void settle() { ASSERT_TRUE(QuickWorld::settle(*service)); }
    // A new service, as at the next start of the app, over the same stores.
    void restartService() {
        // The old service lives until the new one is built, as the assignment below makes the new
        // object first. What a service keeps in memory, such as parked rows and the time of the
        // last fetch, starts afresh; the database and settings stay.
        heard.reset();
        service = std::make_unique<QuickService>(quick.get(), settings.get());
        heard = std::make_unique<QuickHeard>(*service);
    }
    void advanceMs(double ms) { clock.advance(ms / 1000.0); }
    // A row stored (with the server id it was given) and marked for upload by the write its
    // status comes from.
    QuickChallenge storeMarked(QuickChallenge c) {
        // Fills in c.id, and c is a copy, so callers must go on with the returned challenge.
        quick->storeNewChallenge(c);
        // Records the server id as a finished upload would, so it comes before the write that sets
        // the mark.
        if (c.serverId) quick->pushToServerComplete(c.id, c.serverId);
        if (c.status == "declined")
            quick->declineChallenge(c);
        else if (c.status == "cancelled")
            quick->forfeitChallenge(c);
        else
            quick->updateChallengePlayed(c);
        return c;
    }
    bool marked(int id) { return data::test::marked(*daily->connection, id); }
    double lastSync() const { return settings->retrieve(Id::friendChallengesLastSync); }

    QuickServerStub server;
    QuickWorld world{server.url()};
    std::unique_ptr<SettingsStore> settings;
    std::shared_ptr<DailyStore> daily;
    std::shared_ptr<QuickStore> quick;
    std::unique_ptr<QuickService> service;
    std::unique_ptr<QuickHeard> heard;
};

TEST_F(QuickServiceTest, TheFirstFetchIsNeverHeldBackAndTheNextWaitsTenSecondsFromTheSend) {
    clock.set(5);  // the app started 5 s ago: no fetch was sent before, so none is held back
    EXPECT_FALSE(service->getChallengesTime());
    service->getChallenges("100", "facebook");
    EXPECT_EQ(service->getChallengesTime(), std::optional<std::int64_t>(5000));
    settle();
    ASSERT_EQ(server.calls(), std::vector<std::string>{kFetch});
    const auto first = server.seen()[0];
    EXPECT_EQ(first.params,
              (std::multimap<std::string, std::string>{{"id", "100"}, {"since", "0"}, {"type", "facebook"}}));
    EXPECT_TRUE(first.signature.empty());  // a GET is not signed
    EXPECT_EQ(heard->take(), (std::vector<std::string>{"dataUpdated", "challengeComplete",
                                                       "localChallengesUpdateComplete"}));

    // 5000 + 9999 = 14999 ms is one short of ten seconds after the send at 5000; the next step
    // reaches 15000 and the fetch goes.
    advanceMs(9999);
    service->getChallenges("100", "facebook");
    EXPECT_FALSE(service->challengeRequestInProgress());
    EXPECT_EQ(service->getChallengesTime(), std::optional<std::int64_t>(5000));  // held back: unchanged
    advanceMs(1);
    service->getChallenges("100", "facebook");
    settle();
    ASSERT_EQ(server.calls(), (std::vector<std::string>{kFetch, kFetch}));
    // The second asks from the server time the first brought.
    EXPECT_EQ(server.seen()[1].params.find("since")->second, "1566565800");
    EXPECT_EQ(service->getChallengesTime(), std::optional<std::int64_t>(15000));
    EXPECT_EQ(heard->take().size(), 3u);
}

TEST_F(QuickServiceTest, OnlyAUsableServerTimeOfAListReplyBecomesTheNextSince) {
    // The field stored is the time expected in the settings afterwards, and merged tells whether
    // the reply counts as a list and so raises dataUpdated.
    struct Case {
        const char* what;
        std::string body;
        std::optional<std::string> header;
        double stored;
        bool merged;
    };
    // A header counts when the whole of it is a number above zero: "12x" is refused, not read as
    // 12. 4102444800 is above 2147483647 and shows that the time is not squeezed into a signed
    // 32-bit number. The last two cases have a good header but a body that is no list; the time is
    // then left alone, as nothing was merged up to it.
    const Case cases[] = {
        {"missing", "[]", std::nullopt, 1234, true},
        {"empty", "[]", "", 1234, true},
        {"not a number", "[]", "soon", 1234, true},
        {"NaN", "[]", "NaN", 1234, true},
        {"zero", "[]", "0", 1234, true},
        {"negative", "[]", "-5", 1234, true},
        {"a number and more", "[]", "12x", 1234, true},
        {"whole seconds", "[]", "1566570000", 1566570000, true},
        {"beyond 32 bits", "[]", "4102444800", 4102444800, true},
        {"a fraction is cut", "[]", "1566570000.9", 1566570000, true},
        {"an object", R"({"challenges": []})", "1566570000", 1234, false},
        {"an empty body", "", "1566570000", 1234, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A known old value, so that a refused header shows as 1234 still being there.
        settings->store(Id::friendChallengesLastSync, 1234);
        server.answer("GET", {{200, c.body, c.header}});
        advanceMs(10000);
        service->getChallenges("100", "facebook");
        settle();
        EXPECT_EQ(lastSync(), c.stored);
        // A reply that is no list still ends as a success; only dataUpdated is missing.
        std::vector<std::string> want{"challengeComplete", "localChallengesUpdateComplete"};
        if (c.merged) want.insert(want.begin(), "dataUpdated");
        EXPECT_EQ(heard->take(), want);
    }
}

TEST_F(QuickServiceTest, ABadFetchedElementIsSkippedAndTheRestMerged) {
    // The friend is listed first and the user, "100", second: the sides are told apart by id and
    // not by place.
    const json good = {
        {"challengeId", 9},
        {"status", "inprogress"},
        {"startTime", 1566565000},
        {"venue", "rolandGarros"},
        {"numberOfSets", 1},
        {"difficulty", 2},
        {"opponent", {{"id", "club2"}, {"sex", "female"}}},
        {"players",
         {{{"id", "200"},
           {"idType", "facebook"},
           {"name", "Bo"},
           {"image", "https://p.example/bo.png"},
           {"status", "played"},
           {"character", {{"id", "c200"}, {"racquetHighlightColour", 0xFF112233u}}},
           {"score",
            {{"player", {{"sets", 1}, {"games", 6}, {"points", 30}}},
             {"opponent", {{"sets", 0}, {"games", 2}, {"points", 12}}}}}},
          {{"id", "100"}, {"idType", "facebook"}, {"name", "Me"}, {"image", ""}, {"status", "challenged"}}}},
    };
    json noOpponent = good;
    // The broken copies get numbers of their own, apart from noId, so the test can look up whether
    // one was stored.
    noOpponent["challengeId"] = 10;
    noOpponent.erase("opponent");
    json playersNotAList = good;
    playersNotAList["challengeId"] = 11;
    playersNotAList["players"] = "none";
    json halfAScore = good;
    halfAScore["challengeId"] = 12;
    halfAScore["players"][0]["score"].erase("opponent");
    json noId = good;
    noId.erase("challengeId");
    json notMine = good;
    notMine["challengeId"] = 13;
    notMine["players"][1]["id"] = "300";
    json second = good;
    second["challengeId"] = 14;
    // Bad elements stand before both good ones, with one between them, so a merge that gave up at
    // the first bad element would lose 9 and 14. The first element is a bare number, not even an
    // object.
    const json reply = json::array({1, noOpponent, playersNotAList, halfAScore, noId, good, notMine, second});
    server.answer("GET", {{200, reply.dump(), "1566570000"}});
    service->getChallenges("100", "facebook");
    settle();
    EXPECT_FALSE(service->challengeRequestInProgress());
    EXPECT_EQ(heard->take(), (std::vector<std::string>{"dataUpdated", "challengeComplete",
                                                       "localChallengesUpdateComplete"}));
    EXPECT_EQ(lastSync(), 1566570000);
    for (int skipped : {10, 11, 12, 13})
        EXPECT_EQ(quick->getChallengeIDByServerID(skipped), -1) << skipped;
    for (int kept : {9, 14}) {
        SCOPED_TRACE(kept);
        const int id = quick->getChallengeIDByServerID(kept);
        ASSERT_NE(id, -1);
        auto c = quick->retrieveChallenge(id);
        ASSERT_TRUE(c && c->you && c->friend_);
        EXPECT_EQ(c->status, "inprogress");
        EXPECT_EQ(c->venue, "rolandGarros");
        EXPECT_EQ(c->you->status, "challenged");
        EXPECT_EQ(c->friend_->status, "played");
        ASSERT_TRUE(c->friend_->character && c->friend_->score && c->friend_->score->opponent);
        EXPECT_EQ(c->friend_->racquetHighlightColour, 0xFF112233u);
        EXPECT_EQ(c->friend_->score->opponent->games, 2);
        ASSERT_TRUE(c->opponent);
        EXPECT_TRUE(c->opponent->female);
    }
}

TEST_F(QuickServiceTest, TheFirstPlayIsCreatedWithTheWholeChallengeAndTakesTheServerId) {
    QuickChallenge c = played();
    // Whatever the statuses held, the user played and the friend is challenged.
    c.you->status = "challenging";
    c.friend_->status = "played";
    c = storeMarked(c);
    service->firstPlayerPlayedChallenge(c);
    // The slot is taken within the call, before anything is pumped, and the loop stays off because
    // the request was asked for directly.
    EXPECT_TRUE(service->challengeRequestInProgress());
    EXPECT_FALSE(service->syncing());
    settle();
    ASSERT_EQ(server.calls(), std::vector<std::string>{kCreate});
    const auto sent = server.seen()[0];
    EXPECT_EQ(sent.contentType, "application/json");
    // The signature covers the body as it was sent, byte for byte, so it is computed from the
    // received text and not from the parsed JSON.
    EXPECT_EQ(sent.signature, JsonRequest::signature(AppConfig::apiKey, sent.body));
    const json player = {
        {"id", "you"},
        {"shortName", "Short you"},
        {"fullName", "Full you"},
        {"sex", "female"},
        {"handed", "left"},
        {"backhandHands", 2},
        {"runSpeed", 20.5},
        {"serveSpeed", 90.0},
        {"smashSpeed", 80.0},
        {"forehandSpeed", 70.0},
        {"backhandSpeed", 60.0},
        {"followThroughTime", 0.25},
        {"reactionTime", 0.125},
        {"accuracy", 7},
        {"netApproachProbability", 0.5},
        {"shotPlacement", 0.75},
        {"timingAccuracy", -3},
        {"hairStyle", "bob"},
        {"headGear", "cap"},
        {"skinColour", 0xF0C090},
        {"hairColour", 0x302010},
        {"hatColour", 0xFF0000},
        {"kitColour", 0x00FF00},
        {"kitSecondaryColour", 0x0000FF},
        {"grunt", "ha"},
    };
    // The opponent has the same fields as the user's character except the two racquet colours,
    // which are added to the user's alone.
    json opponent = player;
    opponent["id"] = "club1";
    opponent["shortName"] = "Short club1";
    opponent["fullName"] = "Full club1";
    json you = player;
    you["racquetHighlightColour"] = 0x80112233u;
    you["racquetLowlightColour"] = 0x445566;
    // Here matchId is the id of the local row and stands in the user's entry alone. The friend has
    // not played, so that entry has no character or score. Both statuses are as the create sets
    // them, not as the challenge held them.
    const json want = {
        {"startTime", 1566565797},
        {"venue", "wimbledon"},
        {"numberOfSets", 1},
        {"difficulty", 3},
        {"status", "inprogress"},
        {"opponent", opponent},
        {"players",
         {{{"matchId", c.id},
           {"id", "100"},
           {"idType", "facebook"},
           {"name", "Name 100"},
           {"image", "https://p.example/100.png"},
           {"status", "played"},
           {"character", you},
           {"score",
            {{"player", {{"sets", 1}, {"games", 6}, {"points", 30}}},
             {"opponent", {{"sets", 0}, {"games", 4}, {"points", 22}}}}}},
          {{"id", "200"},
           {"idType", "facebook"},
           {"name", "Name 200"},
           {"image", "https://p.example/200.png"},
           {"status", "challenged"}}}},
    };
    EXPECT_EQ(sent.json(), want);
    // An upload raises challengeComplete alone; the other two signals of a success come with a
    // fetch.
    EXPECT_EQ(heard->take(), std::vector<std::string>{"challengeComplete"});
    auto stored = quick->retrieveChallenge(c.id);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->serverId, 41);
    EXPECT_FALSE(marked(c.id));
    // Not in the loop: the success asks for nothing more.
    EXPECT_EQ(server.calls().size(), 1u);
}

TEST_F(QuickServiceTest, TheLoopSendsEachMarkedRowByItsStateThenFetches) {
    struct Case {
        const char* what;
        int serverId;
        std::string status, youStatus;
        std::string call;
        json body;  // the keys of the user's entry
    };
    // Sorted by name, because nlohmann::json walks an object's keys in that order.
    const json plain = json::array({"id", "idType", "image", "name", "status"});
    const json withPlay = json::array({"character", "id", "idType", "image", "name", "score", "status"});
    // The server id picks the request: 77 gives a PUT that ends in /77, while 0 gives a POST. A
    // play adds character and score; matchId is added for a first play, but not for a cancel
    // before issue.
    const Case cases[] = {
        {"declined on the server", 77, "declined", "declined", "PUT /api/tennis/quick/challenge/77", plain},
        {"cancelled on the server", 78, "cancelled", "cancelled", "PUT /api/tennis/quick/challenge/78",
         plain},
        {"completed", 79, "complete", "winner", "PUT /api/tennis/quick/challenge/79", withPlay},
        {"cancelled before issue", 0, "cancelled", "cancelled", kCreate, plain},
        {"played first", 0, "inprogress", "played", kCreate,
         json::array({"character", "id", "idType", "image", "matchId", "name", "score", "status"})},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // The row holds a score and a character in every case, so the plain entries show that the
        // service leaves them out.
        QuickChallenge c = played();
        c.serverId = k.serverId;
        c.status = k.status;
        c.you->status = k.youStatus;
        c = storeMarked(c);
        const auto before = server.seen().size();
        advanceMs(10000);
        service->syncChallenges();
        settle();
        const auto seen = server.seen();
        ASSERT_EQ(seen.size(), before + 2);
        EXPECT_EQ(seen[before].method + " " + seen[before].path, k.call);
        EXPECT_EQ(seen[before + 1].method + " " + seen[before + 1].path, kFetch);
        const json body = seen[before].json();
        EXPECT_EQ(body["status"], k.status);
        json keys = json::array();
        for (const auto& [key, value] : body["players"][0].items())
            keys.push_back(key);
        EXPECT_EQ(keys, k.body);
        EXPECT_EQ(body["players"].size(), k.serverId ? 1u : 2u);
        EXPECT_EQ(body["players"][0]["status"],
                  k.call == kCreate && k.status != "cancelled" ? "played" : k.youStatus);
        auto stored = quick->retrieveChallenge(c.id);
        ASSERT_TRUE(stored);
        EXPECT_FALSE(marked(c.id));
        EXPECT_EQ(stored->serverId, k.serverId ? k.serverId : 41);
        EXPECT_FALSE(service->syncing());
    }
}

// The score handler's create while a fetch runs: nothing goes at once; the fetch's success runs
// the loop, which uploads the row and then asks for a fetch that the throttle holds back.
TEST_F(QuickServiceTest, ACreateDuringAFetchGoesWhenTheFetchEndsAndTheNextFetchIsHeldBack) {
    // The fetch takes the slot and its reply is handled in settle(), so the create below meets a
    // busy slot.
    service->getChallenges("100", "facebook");
    const QuickChallenge c = storeMarked(played());
    service->firstPlayerPlayedChallenge(c);
    EXPECT_TRUE(service->syncing());
    settle();
    EXPECT_EQ(server.calls(), (std::vector<std::string>{kFetch, kCreate}));
    EXPECT_EQ(heard->take(),
              (std::vector<std::string>{"dataUpdated", "challengeComplete", "localChallengesUpdateComplete",
                                        "challengeComplete"}));
    EXPECT_EQ(quick->retrieveChallenge(c.id)->serverId, 41);
    EXPECT_FALSE(service->syncing());
    // The one question for the user comes from the loop after the upload. The first fetch was
    // given its user by the caller.
    EXPECT_EQ(QuickWorld::nativeCalls("FB_getUserInfo"), 1u);
}

// An upload's success leaves the mark of a row changed while it was on its way.
TEST_F(QuickServiceTest, AForfeitWrittenWhileTheCreateRanStaysMarkedAndGoesNext) {
    const QuickChallenge c = storeMarked(played());
    service->firstPlayerPlayedChallenge(c);
    QuickChallenge forfeited = c;
    forfeited.status = "cancelled";
    forfeited.you->status = "cancelled";
    // Written while the create is out: its reply is handled in settle() below.
    quick->forfeitChallenge(forfeited);
    settle();
    auto stored = quick->retrieveChallenge(c.id);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->serverId, 41);
    // The reply's server id is stored, yet the mark stays, since the server has not heard of the
    // forfeit. With 41 now in the row, the next upload is a PUT.
    EXPECT_TRUE(marked(c.id));
    service->syncChallenges();
    settle();
    EXPECT_EQ(server.calls(),
              (std::vector<std::string>{kCreate, "PUT /api/tennis/quick/challenge/41", kFetch}));
    EXPECT_EQ(server.seen()[1].json()["status"], "cancelled");
    EXPECT_FALSE(marked(c.id));
}

TEST_F(QuickServiceTest, ACreateAnsweredWithoutAChallengeIdFailsAndIsNotSentAgainAtOnce) {
    // An id has to be a whole number above zero that fits: "5" is a string, 1.5 a fraction, and
    // 4294967296 is 2 to the 32nd, which would turn into 0 if cut to 32 bits. The list and the
    // empty body have no such key at all.
    for (const char* reply : {"{}", R"({"challengeId": 0})", R"({"challengeId": "5"})",
                              R"({"challengeId": 1.5})", R"({"challengeId": 4294967296})", "[41]", ""}) {
        SCOPED_TRACE(reply);
        server.answer("POST", {{200, reply, std::nullopt}});
        const QuickChallenge c = storeMarked(played());
        const auto before = server.seen().size();
        service->syncChallenges();
        settle();
        // The row is still marked and has no server id, so a loop that went on would pick it again
        // and create it a second time.
        EXPECT_EQ(server.seen().size(), before + 1);  // the loop stopped
        EXPECT_EQ(heard->take(),
                  (std::vector<std::string>{"challengeFailed", "localChallengesUpdateFailed"}));
        auto stored = quick->retrieveChallenge(c.id);
        EXPECT_EQ(stored->serverId, 0);
        EXPECT_TRUE(marked(c.id));
        EXPECT_FALSE(service->syncing());
        quick->pushToServerComplete(c.id);
    }
}

// A row the server refuses for good waits for the next run; the rows after it and the fetch go on.
TEST_F(QuickServiceTest, ARowRefusedForGoodIsParkedAndTheLoopGoesOn) {
    struct Case {
        int status;
        bool parked;
    };
    // 400, 404 and 409 are final answers for the row. 408, 429 and 500 may pass, so the loop stops
    // there, before the second row, and parks nothing.
    for (const Case& k : {Case{400, true}, Case{404, true}, Case{409, true}, Case{408, false},
                          Case{429, false}, Case{500, false}}) {
        SCOPED_TRACE(k.status);
        // A new service has no parked rows and no earlier fetch to wait for, so the cases do not
        // touch one another.
        restartService();
        // The first create gets the refusal, and the second reply stays for whatever follows.
        server.answer("POST", {{k.status, R"({"error": "no"})", std::nullopt},
                               {200, R"({"challengeId": 42})", std::nullopt}});
        const QuickChallenge first = storeMarked(played());
        const QuickChallenge second = storeMarked(played());
        const auto before = server.seen().size();
        service->syncChallenges();
        settle();
        std::vector<std::string> calls = server.calls();
        calls.erase(calls.begin(), calls.begin() + static_cast<std::ptrdiff_t>(before));
        if (k.parked) {
            EXPECT_EQ(calls, (std::vector<std::string>{kCreate, kCreate, kFetch}));
            EXPECT_EQ(service->parked(), std::vector<int>{first.id});
            EXPECT_FALSE(marked(second.id));
        } else {
            EXPECT_EQ(calls, std::vector<std::string>{kCreate});
            EXPECT_TRUE(service->parked().empty());
            EXPECT_TRUE(marked(second.id));
        }
        EXPECT_TRUE(marked(first.id));
        quick->pushToServerComplete(first.id);
        quick->pushToServerComplete(second.id);
    }
}

// A failure without a network waits for it; one with a network leaves the loop off until the
// next start, while requests asked for meanwhile still go.
TEST_F(QuickServiceTest, AFailureWaitsForTheNetworkOnlyWhenThereIsNone) {
    for (bool connected : {true, false}) {
        SCOPED_TRACE(connected ? "connected" : "no network");
        restartService();
        const auto before = server.calls().size();
        world.setConnected(connected);
        server.answer("GET", {{503, "", std::nullopt}, {200, "[]", std::string("1566565800")}});
        service->syncChallenges();
        settle();
        EXPECT_EQ(heard->take(),
                  (std::vector<std::string>{"challengeFailed", "localChallengesUpdateFailed"}));
        EXPECT_FALSE(service->syncing());
        // The network is back in both cases before the clock moves on, so the difference lies in
        // what the failure found.
        world.setConnected(true);
        for (int i = 0; i < 2; ++i) {
            advanceMs(60000);
            // Timers run when called here, with the clock moved on by hand, so the two minutes
            // cost no real time.
            platform::TimerQueue::main().runDue(platform::monotonicMs());
        }
        settle();
        // With a network the failed fetch stays the only one; without one the waiting pass runs
        // again and makes it two.
        EXPECT_EQ(server.calls().size() - before, connected ? 1u : 2u);
        advanceMs(10000);
        // Asked for directly, so it goes even with the loop off and adds one to either count,
        // giving 2 and 3.
        service->getChallenges("100", "facebook");
        settle();
        EXPECT_EQ(server.calls().size() - before, connected ? 2u : 3u);
    }
}

TEST_F(QuickServiceTest, WithFriendChallengesOffTheLoopSendsNothingAndAsksNobody) {
    AppConfig::IsFriendsChallengeEnabled = false;
    storeMarked(played());
    service->syncChallenges();
    settle();
    EXPECT_TRUE(server.calls().empty());
    EXPECT_EQ(QuickWorld::nativeCalls("FB_getUserInfo"), 0u);
    EXPECT_TRUE(heard->take().empty());
}

// One request at a time: a call that meets a busy slot sends nothing and turns the loop on.
TEST_F(QuickServiceTest, ACallThatMeetsABusySlotOnlyTurnsTheLoopOn) {
    // Takes the slot; its create is the one upload of this test. The challenges passed here were
    // not stored, so the loop has no row to send.
    service->forfeitBeforeIssueChallenge(played());
    for (const auto& call :
         std::vector<std::function<void()>>{[&] { service->forfeitChallenge(played()); },
                                            [&] { service->secondPlayerPlayedChallenge(played()); },
                                            [&] { service->firstPlayerPlayedChallenge(played()); },
                                            [&] { service->getChallenges("1", "facebook"); }})
        call();
    EXPECT_TRUE(service->syncing());
    settle();
    // The loop found no row and asked who the user is, then fetched.
    EXPECT_EQ(server.calls(), (std::vector<std::string>{kCreate, kFetch}));
}

TEST_F(QuickServiceTest, WithoutAUserThePassFetchesNothing) {
    // The user request fails, so the pass has no id to fetch with. It ends without a signal, not
    // even a failure.
    world.setUser(std::nullopt);
    service->syncChallenges();
    settle();
    EXPECT_TRUE(server.calls().empty());
    EXPECT_TRUE(heard->take().empty());
}

}  // namespace
}  // namespace lobwick::data::test
