#include "data/services/QuickService.h"

#include "data/config/AppConfig.h"
#include "data/db/QuickStore.h"

namespace lobwick::data {

void QuickService::syncChallenges() {
    if (!AppConfig::IsFriendsChallengeEnabled) return;
    if (_inFlight) {
        syncDue = true;
        return;
    }
    if (sync) sync();
}

void QuickService::firstPlayerPlayedChallenge(const QuickChallenge& challenge) {
    request(challenge, true);
}

void QuickService::secondPlayerPlayedChallenge(const QuickChallenge& challenge) {
    request(challenge, false);
}

void QuickService::forfeitChallenge(const QuickChallenge& challenge) {
    request(challenge, false);
}

void QuickService::forfeitBeforeIssueChallenge(const QuickChallenge& challenge) {
    request(challenge, true);
}

// Stand-in until the whole service lands: nothing is fetched.
void QuickService::getChallenges(const std::string&, const std::string&) {}

void QuickService::storeForfeit(const QuickChallenge& challenge) {
    if (_store) _store->forfeitChallenge(challenge);
}

void QuickService::request(const QuickChallenge& challenge, bool first) {
    if (_inFlight) {
        syncDue = true;
        return;
    }
    if (!send) {
        challengeFailed.dispatch();
        return;
    }
    _inFlight = true;
    int localId = challenge.id;
    send(challenge, first, [this, localId, first](std::optional<int> serverId) {
        _inFlight = false;
        if (!serverId) {
            challengeFailed.dispatch();
            return;
        }
        if (_store) {
            if (first && *serverId != 0)
                _store->pushToServerComplete(localId, *serverId);
            else if (!first)
                _store->pushToServerComplete(localId);
        }
        challengeComplete.dispatch();
    });
}

}  // namespace lobwick::data
