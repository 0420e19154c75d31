#pragma once

#include <array>
#include <memory>
#include <vector>

#include "data/vo/DailyMatchConfig.h"
#include "data/vo/DailyMatchPosition.h"
#include "menus/daily/DailyChallengeTileData.h"
#include "platform/signals/Signal.h"
#include "shell/ScreenRoles.h"
#include "shell/ViewContainer.h"

namespace lobwick::engine {
class BitmapSprite;
class StandardButton;
class UpdateableBitmapSprite;
}  // namespace lobwick::engine

namespace lobwick::platform {
class DisplayObjectContainer;
}

namespace lobwick::data {
class DailyService;
class DailyStore;
}  // namespace lobwick::data

namespace lobwick::widgets {
class BackButton;
class CentredHList;
class LoadingAnimation;
class PageIndicator;
}  // namespace lobwick::widgets

namespace lobwick::menus {

// The daily challenge: a carousel of the trophy cabinet and the days from yesterday to four days
// after tomorrow. While open it keeps the stored week in step with the game server in one pass of
// fetch, submit and confirm, announces trophies won since it was last left, and plays today's
// challenge.
class DailyChallengeMenu : public shell::ViewContainer, public shell::ForegroundScreen {
  public:
    static constexpr int tileCount = 8;
    static constexpr double millisecondsInADay = 86400000.0;

    DailyChallengeMenu(platform::Signal<double>* tick, shell::App* app, data::StoreManager* storeManager);
    ~DailyChallengeMenu() override;

    void prepare() override;
    bool prepareAhead() override;
    void start() override;
    void stop() override;
    void dispose() override;
    // Reads the window again and synchronises anew.
    void returnFromBackground() override;

    widgets::CentredHList* menu() const { return _menu.get(); }
    widgets::PageIndicator* pageIndicator() const { return _pageIndicator.get(); }

    // The tile a challenge starting at `startMs` goes on, read at `nowMs`: 1 yesterday ... 7.
    static int tileIndexFor(double startMs, double nowMs);

  protected:
    void handleBackButton(platform::Event& event) override;

  private:
    data::DailyStore* store() const;
    data::DailyService* service() const;

    void buildControls();
    std::vector<data::DailyMatchConfig> readWindow() const;
    static bool fetchDue(const std::vector<data::DailyMatchConfig>& rows);
    std::shared_ptr<DailyChallengeTileData> historyData() const;
    void setMenuData();
    void startSync();
    void testMenuData();
    void updateTiles();
    void setTileData(int index, std::shared_ptr<DailyChallengeTileData> data);

    void fetchChallenges();
    bool testSubmitScores();
    bool testConfirmScores();
    bool testInProgressScores();
    void challengesLoaded();
    void challengesFailed();
    void scoreSubmitComplete(const std::vector<data::DailyMatchPosition>& positions);
    void scoreSubmitFailed();
    void scoreConfirmComplete(const std::vector<data::DailyMatchPosition>& positions);
    void scoreConfirmFailed();
    void scoreInProgressComplete(const std::vector<data::DailyMatchPosition>& positions);
    void scoreInProgressFailed();
    void disconnectService();

    void syncOn();
    void syncOff();
    void updateNewTrophies();
    void checkForHostessOverlay();
    void playMatch(const std::shared_ptr<DailyChallengeTileData>& data);

    double setting(std::string_view key) const;
    void storeSetting(std::string_view key, double value);

    // The screen's two handlers on one kind of answer of the service.
    struct HandlerPair {
        platform::ScopedConnection done;
        platform::ScopedConnection failed;
        void clear() {
            done.disconnect();
            failed.disconnect();
        }
    };

    std::array<std::shared_ptr<DailyChallengeTileData>, tileCount> _tiles;
    HandlerPair _fetch;
    HandlerPair _submit;
    HandlerPair _confirm;
    HandlerPair _wait;
    bool _scoresSubmitted = false;
    bool _scoresConfirmed = false;

    std::shared_ptr<engine::BitmapSprite> _background;
    std::shared_ptr<widgets::BackButton> _backBtn;
    std::shared_ptr<widgets::CentredHList> _menu;
    std::shared_ptr<widgets::PageIndicator> _pageIndicator;
    std::shared_ptr<engine::StandardButton> _syncBtn;
    std::shared_ptr<widgets::LoadingAnimation> _spinner;
    std::shared_ptr<platform::DisplayObjectContainer> _badgeArt;
    std::shared_ptr<engine::UpdateableBitmapSprite> _badge;
    // The carousel's moves, heard from prepare to dispose.
    platform::ConnectionSet _layout;
    // The pieces of prepare done so far, and the tiles baked ahead of the middle of the fade.
    int _prepared = 0;
    int _tilesBaked = 0;
    // The stored week needs the server's: prepare fetches it.
    bool _fetchDue = false;
};

}  // namespace lobwick::menus
