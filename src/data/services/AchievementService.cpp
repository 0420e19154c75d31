#include "data/services/AchievementService.h"

#include <exception>

#include "data/db/AchievementsStore.h"
#include "data/utils/ErrorLog.h"
#include "nativeExtensions/gameCenter/GameCenter.h"
#include "platform/analytics/Analytics.h"

namespace lobwick::data {

using nativeExtensions::GameCenter;

namespace {

// The service reads support and sign-in before each request, so a guard fails only when the
// game service changed under it; that is logged, never thrown at the game.
template <class Request>
bool guarded(const char* title, Request request) {
    try {
        request();
        return true;
    } catch (const std::exception& e) {
        ErrorLog::logErrorMsg(title, e.what());
        return false;
    }
}

}  // namespace

AchievementService::AchievementService(AchievementsStore& store, nativeExtensions::PlayGames* playGames)
    : _store(store), _playGames(playGames) {
    startUp();
}

AchievementService::~AchievementService() = default;

bool AchievementService::gameCenterSupported() const {
    return GameCenter::isSupported();
}

template <class Signal, class Member>
void AchievementService::listen(Signal& signal, Member member) {
    if (!signal.has(this, member)) _listeners += signal.add(this, member);
}

void AchievementService::returnFromBackground() {
    startUp();
}

void AchievementService::startUp() {
    _cache.clear();
    if (gameCenterSupported()) {
        listen(GameCenter::localPlayerAchievementReported, &AchievementService::onReported);
        listen(GameCenter::localPlayerAchievementReportFailed, &AchievementService::onReportFailed);
        listen(GameCenter::localPlayerAuthenticated, &AchievementService::onAuthenticated);
        listen(GameCenter::localPlayerNotAuthenticated, &AchievementService::onNotAuthenticated);
        listen(GameCenter::achievementsLoadComplete, &AchievementService::onLoaded);
        listen(GameCenter::achievementsLoadFailed, &AchievementService::onLoadFailed);
        _loading = true;
        guarded("AchievementService.authenticateLocalPlayer", [] { GameCenter::authenticateLocalPlayer(); });
    }
    _queue.clear();
    // A report whose answer never came must not hold back every later one.
    _sending.reset();
}

void AchievementService::onAuthenticated() {
    platform::Analytics::main().logEvent("Game Center", {{"enabled", std::string("yes")}});
    guarded("AchievementService.getAchievements", [] { GameCenter::getAchievements(); });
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
    if (gameCenterSupported() && GameCenter::isAuthenticated()) {
        while (!_queue.empty() && !_sending) {
            std::string id = std::move(_queue.front());
            _queue.pop_front();
            if (_cache[id]) continue;
            _sending = id;
            bool reportedBefore = _store.retrieve(id) == 1;
            const bool sent = guarded("AchievementService.reportAchievement",
                                      [&] { GameCenter::reportAchievement(id, 1, !reportedBefore); });
            if (!sent) {
                // No answer follows a refused request: nothing may wait for one.
                _sending.reset();
                _queue.clear();
                return;
            }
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
