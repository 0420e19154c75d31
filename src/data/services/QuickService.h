#pragma once

#include <functional>
#include <optional>
#include <string>

#include "data/vo/QuickChallenge.h"
#include "platform/signals/Signal.h"

namespace lobwick::data {

class QuickStore;
class SettingsStore;

// The friend challenges' link to the game server, one request at a time. What is here carries a
// played challenge to whoever sends it (`send`); the requests themselves arrive with the friend
// challenges' screens. Without a sender a request fails at once and the row stays marked for
// upload.
class QuickService {
  public:
    QuickService(QuickStore* store, SettingsStore* settingsStore) : _store(store), _settings(settingsStore) {}

    // Sends one request; `done` is called once, with the server's challenge id (0 when the
    // answer carries none), or none when it failed.
    using Sender =
        std::function<void(const QuickChallenge&, bool first, std::function<void(std::optional<int>)> done)>;
    Sender send;

    // True while the one request slot holds a request.
    bool challengeRequestInProgress() const { return _inFlight; }
    bool syncDue = false;
    // A request succeeded / failed.
    platform::Signal<> challengeComplete;
    platform::Signal<> challengeFailed;
    // A fetched list has been merged into the store.
    platform::Signal<> dataUpdated;
    // A fetch ended well / a request failed (sent last).
    platform::Signal<> localChallengesUpdateComplete;
    platform::Signal<> localChallengesUpdateFailed;

    // Returns at once while friend challenges are switched off; while a request runs it only
    // marks a synchronisation as due. Safe to call at any time.
    void syncChallenges();
    // Whoever synchronises the stored challenges with the server; the uploads and the fetch of
    // the user's challenges arrive with the friend challenges' screens. Unset, nothing is sent.
    std::function<void()> sync;

    // Fetches the changes since the last fetch for one social network user ("facebook"); held
    // back within 10 s of the last fetch sent.
    void getChallenges(const std::string& id, const std::string& idType);

    void firstPlayerPlayedChallenge(const QuickChallenge& challenge);
    void secondPlayerPlayedChallenge(const QuickChallenge& challenge);
    // The user forfeited a challenge the friend has already played: its status goes to the
    // server's copy.
    void forfeitChallenge(const QuickChallenge& challenge);
    // The user forfeited a new challenge: it is issued to the server already forfeited.
    void forfeitBeforeIssueChallenge(const QuickChallenge& challenge);
    // The forfeit in the local store (QuickStore::forfeitChallenge).
    void storeForfeit(const QuickChallenge& challenge);

  private:
    void request(const QuickChallenge& challenge, bool first);

    bool _inFlight = false;
    QuickStore* _store;
    SettingsStore* _settings;
};

}  // namespace lobwick::data
