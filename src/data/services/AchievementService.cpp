#include "data/services/AchievementService.h"

#include "data/db/AchievementsStore.h"
#include "platform/analytics/Analytics.h"

namespace lobwick::data {

AchievementService::AchievementService(AchievementsStore& store, nativeExtensions::GameCenter* gameCenter,
                                       nativeExtensions::PlayGames* playGames)
    : _store(store), _gameCenter(gameCenter), _playGames(playGames) {
    startUp();
}

AchievementService::~AchievementService() {
    if (!_gameCenter) return;
    _gameCenter->localPlayerAuthenticated.remove(this, &AchievementService::onAuthenticated);
    _gameCenter->localPlayerNotAuthenticated.remove(this, &AchievementService::onNotAuthenticated);
    _gameCenter->achievementsLoadComplete.remove(this, &AchievementService::onLoaded);
    _gameCenter->achievementsLoadFailed.remove(this, &AchievementService::onLoadFailed);
    _gameCenter->localPlayerAchievementReported.remove(this, &AchievementService::onReported);
    _gameCenter->localPlayerAchievementReportFailed.remove(this, &AchievementService::onReportFailed);
}

bool AchievementService::gameCenterSupported() const {
    return _gameCenter && _gameCenter->isSupported();
}

void AchievementService::returnFromBackground() {
    startUp();
}

void AchievementService::startUp() {
    _cache.clear();
    if (gameCenterSupported()) {
        _gameCenter->localPlayerAuthenticated.add(this, &AchievementService::onAuthenticated);
        _gameCenter->localPlayerNotAuthenticated.add(this, &AchievementService::onNotAuthenticated);
        _gameCenter->achievementsLoadComplete.add(this, &AchievementService::onLoaded);
        _gameCenter->achievementsLoadFailed.add(this, &AchievementService::onLoadFailed);
        _gameCenter->localPlayerAchievementReported.add(this, &AchievementService::onReported);
        _gameCenter->localPlayerAchievementReportFailed.add(this, &AchievementService::onReportFailed);
        _loading = true;
        _gameCenter->authenticateLocalPlayer();
    }
    _queue.clear();
    // A report whose answer never came must not hold back every later one.
    _sending.reset();
}

void AchievementService::onAuthenticated() {
    platform::Analytics::main().logEvent("Game Center", {{"enabled", std::string("yes")}});
    _gameCenter->getAchievements();
}

void AchievementService::onNotAuthenticated() {
    platform::Analytics::main().logEvent("Game Center", {{"enabled", std::string("no")}});
    // `_loading` stays set: what is reached now waits and is dropped at the next start-up.
}

void AchievementService::onLoaded(const std::vector<nativeExtensions::GCAchievement>& list) {
    for (const auto& a : list) {
        bool unlocked = a.value > 0.5;
        _cache[a.id] = unlocked;
        if (unlocked) _store.store(a.id, 1);
    }
    _loading = false;
    drainQueue();
}

void AchievementService::onLoadFailed() {
    _loading = false;
    drainQueue();
}

void AchievementService::onReported() {
    if (_sending) _cache[*_sending] = true;
    _sending.reset();
    drainQueue();
}

void AchievementService::onReportFailed() {
    _sending.reset();
    drainQueue();
}

void AchievementService::drainQueue() {
    if (_queue.empty()) return;
    if (gameCenterSupported() && _gameCenter->isAuthenticated()) {
        while (!_queue.empty() && !_sending) {
            std::string id = std::move(_queue.front());
            _queue.pop_front();
            if (_cache[id]) continue;
            _sending = id;
            bool reportedBefore = _store.retrieve(id) == 1;
            _gameCenter->reportAchievement(id, 1, !reportedBefore);
            if (!reportedBefore) {
                _store.store(id, 1);
                platform::Analytics::main().logEvent("Achievements", {{"achievement", id}});
            }
        }
    } else {
        _queue.clear();
    }
}

void AchievementService::achievementComplete(const std::string& id) {
    if (auto it = _cache.find(id); it != _cache.end() && it->second) return;
    // The report-list service takes every achievement through the queue, not only those reached
    // while another report is in flight.
    if (gameCenterSupported()) {
        _queue.push_back(id);
        if (!_sending && !_loading) drainQueue();
        return;
    }
    if (_sending || _loading) {
        _queue.push_back(id);
        return;
    }
    if (_playGames && _playGames->isAvailable() && _playGames->isSignedIn())
        _playGames->unlockAchievement(id);
}

}  // namespace lobwick::data
