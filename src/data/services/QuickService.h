#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "data/vo/QuickChallenge.h"
#include "nativeExtensions/facebook/FBFriend.h"
#include "platform/signals/Signal.h"

namespace lobwick::data {

class JsonRequest;
class QuickStore;
class SettingsStore;

// The friend challenges' link to the game server. The store is the upload queue: a caller writes
// its change there (which marks the row) before it asks for the upload. One request slot: a call
// that finds it busy sends nothing and only turns the sync loop on, and the loop finds the marked
// row again once the running request has succeeded. The loop uploads the marked rows one by one
// and ends with a fetch of what changed on the server since the last one.
class QuickService {
  public:
    QuickService(QuickStore* store, SettingsStore* settingsStore);
    ~QuickService();
    QuickService(const QuickService&) = delete;
    QuickService& operator=(const QuickService&) = delete;

    // No fetch is sent sooner than this after the previous one was sent.
    static constexpr std::int64_t fetchIntervalMs = 10000;
    // The connection checks after a failure without a network, in seconds.
    static constexpr int networkCheckSeconds = 60;

    // True while the one request slot holds a request.
    bool challengeRequestInProgress() const { return _challengeRequest != nullptr; }
    // The loop is on: a successful request ends with another pass.
    bool syncing() const { return _syncing; }
    // The app's millisecond clock when the latest fetch was sent; none before the first.
    std::optional<std::int64_t> getChallengesTime() const { return _getChallengesTime; }
    // Rows the server refused for good this run; the loop passes over them.
    const std::vector<int>& parked() const { return _parked; }

    // One pass of the sync loop; nothing at all while friend challenges are switched off.
    void syncChallenges();
    // Fetches the changes since the last fetch for one social network user ("facebook").
    void getChallenges(const std::string& id, const std::string& idType);
    // Asks the social network for the user's record and, when it comes, fetches that user's
    // challenges (one fetch for every wait the record ends) and runs `onRecord` with the id. The
    // wait is the service's, so a record that comes after the screen that asked has gone still
    // fetches and reaches nothing of that screen. A failed answer ends the wait unless
    // `untilRecord`: such a wait lasts until a record comes, and a newer one replaces it.
    void fetchForUser(bool untilRecord = false, std::function<void(const std::string& id)> onRecord = {});
    // A wait that lasts until a record comes has not ended yet.
    bool waitingUntilRecord() const {
        for (const auto& w : _userWaits)
            if (w.untilRecord) return true;
        return false;
    }

    // Creates the challenge on the server (POST).
    void firstPlayerPlayedChallenge(const QuickChallenge& challenge);
    void forfeitBeforeIssueChallenge(const QuickChallenge& challenge);
    // Updates a challenge the server knows, by its server id (PUT).
    void secondPlayerPlayedChallenge(const QuickChallenge& challenge);
    void forfeitChallenge(const QuickChallenge& challenge);

    // A request succeeded / failed.
    platform::Signal<> challengeComplete;
    platform::Signal<> challengeFailed;
    // A fetched list has been merged into the store.
    platform::Signal<> dataUpdated;
    // A fetch ended well / a request failed (sent last).
    platform::Signal<> localChallengesUpdateComplete;
    platform::Signal<> localChallengesUpdateFailed;

  private:
    enum class Kind { create, update, fetch };

    bool slotBusy();
    void upload(Kind kind, const QuickChallenge& challenge, const std::string& url, const std::string& method,
                const nlohmann::json& body);
    void start(Kind kind, const std::string& url, const std::string& method, const nlohmann::json& body);
    void onComplete(const nlohmann::json& value);
    void onFailed();
    void endCreate(const nlohmann::json& value);
    void endUpdate();
    void endFetch(const nlohmann::json& value);
    // Empties the slot and forgets the upload; the request itself lives until the caller returns.
    std::unique_ptr<JsonRequest> takeRequest();
    void fail(const std::string& why, bool rejectedForGood);
    void onUserInfo(const nativeExtensions::FBFriend& user);
    void onUserInfoFailed();
    void onNetworkStatusChanged(bool connected);

    QuickStore* _store;
    SettingsStore* _settings;
    std::unique_ptr<JsonRequest> _challengeRequest;
    Kind _kind = Kind::fetch;
    int _requestChallengeId = 0;
    // What the upload in flight carried: its success clears the row's mark only while the row
    // still holds it.
    std::optional<QuickChallenge> _sent;
    std::string _idSent;
    std::string _idTypeSent;
    bool _syncing = false;
    std::optional<std::int64_t> _getChallengesTime;
    std::vector<int> _parked;
    struct UserWait {
        bool untilRecord = false;
        std::function<void(const std::string&)> onRecord;
    };
    void waitForUser(UserWait wait);
    std::vector<UserWait> _userWaits;
    platform::ConnectionSet _userInfo;
    platform::ScopedConnection _networkWait;
    // Last, so that no listener outlives the members it uses.
    platform::ConnectionSet _requestListeners;
};

}  // namespace lobwick::data
