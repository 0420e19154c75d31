#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "nativeExtensions/gameCenter/GCAchievement.h"
#include "nativeExtensions/gameCenter/PlayGames.h"
#include "platform/signals/Signal.h"

namespace lobwick::data {

class AchievementsStore;

// Passes each achievement the game reaches to the device's game service: the report-list
// service (GameCenter) where the device offers it (one report in flight, the rest queued), else
// the unlock-only one. Nothing fails towards the callers.
class AchievementService {
  public:
    // The unlock-only service may be null: the device does not have it.
    AchievementService(AchievementsStore& store, nativeExtensions::PlayGames* playGames);
    ~AchievementService();
    AchievementService(const AchievementService&) = delete;
    AchievementService& operator=(const AchievementService&) = delete;

    void returnFromBackground();
    void achievementComplete(const std::string& id);

    const std::deque<std::string>& queue() const { return _queue; }
    const std::optional<std::string>& sending() const { return _sending; }
    bool loading() const { return _loading; }

  private:
    void startUp();
    bool gameCenterSupported() const;
    void onAuthenticated();
    void onNotAuthenticated();
    void onLoaded(const std::vector<nativeExtensions::GCAchievement>& list);
    void onLoadFailed();
    void onReported();
    void onReportFailed();
    void drainQueue();
    template <class Signal, class Member>
    void listen(Signal& signal, Member member);

    AchievementsStore& _store;
    nativeExtensions::PlayGames* _playGames;
    std::map<std::string, bool> _cache;
    std::optional<std::string> _sending;
    bool _loading = false;
    std::deque<std::string> _queue;
    // The report-list service's listeners; leaving with the service, none is called after it.
    platform::ConnectionSet _listeners;
};

}  // namespace lobwick::data
