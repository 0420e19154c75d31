#include "data/services/QuickService.h"

#include "data/config/AppConfig.h"
#include "data/db/QuickStore.h"

namespace lobwick::data {

void QuickService::syncChallenges() {
    if (!AppConfig::IsFriendsChallengeEnabled) return;
    if (challengeRequestInProgress) {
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

void QuickService::storeForfeit(const QuickChallenge& challenge) {
    if (_store) _store->forfeitChallenge(challenge);
}

void QuickService::request(const QuickChallenge& challenge, bool first) {
    if (challengeRequestInProgress) {
        syncDue = true;
        return;
    }
    if (!send) {
        challengeFailed.dispatch();
        return;
    }
    challengeRequestInProgress = true;
    int localId = challenge.id;
    send(challenge, first, [this, localId, first](std::optional<int> serverId) {
        challengeRequestInProgress = false;
        if (!serverId) {
            challengeFailed.dispatch();
            return;
        }
        if (_store) {
            if (first && *serverId != 0)
                _store->setServerId(localId, *serverId);
            else if (!first)
                _store->markSynced(localId);
        }
        challengeComplete.dispatch();
    });
}

}  // namespace lobwick::data
