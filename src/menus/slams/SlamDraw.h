#pragma once

#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/vo/SeedConfig.h"
#include "data/vo/SlamStatus.h"
#include "engine/display/BitmapFrame.h"
#include "engine/vo/MatchConfig.h"
#include "platform/signals/Signal.h"
#include "shell/App.h"
#include "shell/ScreenRoles.h"
#include "shell/ViewContainer.h"

namespace lobwick::engine {
class SteppedBitmap;
class BitmapButton;
class StandardButton;
class UpdateableBitmapSprite;
struct VenueConfig;
}  // namespace lobwick::engine

namespace lobwick::platform {
class DisplayObjectContainer;
class Sprite;
class WorkerPool;
}  // namespace lobwick::platform

namespace lobwick::menus {

// One slam's sixteen-player bracket: the round's computer matches one every half second with their
// two names highlighted, then the user's match with its round and opponent, the forfeit panel and,
// for the 2014-and-later editions, save and leave. It is the return screen of every match it
// starts and rebuilds itself from the draw state the match's score handler moved on.
class SlamDraw : public shell::ViewContainer, public shell::SlamDrawScreen {
  public:
    static constexpr double matchTime = 0.5;  // s between computer matches

    // A chosen seed starts a new draw; a state with its sixteen seeds (in seed order) shows that
    // draw.
    SlamDraw(platform::Signal<double>* tick, shell::App* app, data::StoreManager* storeManager,
             std::shared_ptr<data::SeedConfig> you, std::shared_ptr<data::SlamStatus> status = nullptr,
             std::vector<std::shared_ptr<data::SeedConfig>> seeds = {});
    ~SlamDraw() override;

    // Makes the screen from a show operation's arguments: the stored draw when there is one, else
    // a new draw for the chosen seed.
    static shell::ScreenFactory factory();

    void prepare() override;
    // The bracket's art and records, its buttons, its names, then its picture a few parts at a
    // time, then the screen's children.
    bool prepareAhead() override;
    void start() override;
    void stop() override;
    void dispose() override;

    std::string slamId() const override;
    std::string slamGender() const override;

    // --- what a look at the screen needs (tests) ---
    const std::shared_ptr<data::SlamStatus>& status() const { return _status; }
    int setsPerMatch() const { return _setsPerMatch; }
    // The user's next match, once it is offered.
    const std::shared_ptr<engine::MatchConfig>& nextMatch() const { return _match; }
    // How often the background was baked since the last prepare.
    int bakes() const { return _bakes; }
    bool panelOpen() const { return _panel != nullptr; }
    // The bracket art behind the baked background, as last baked or about to be.
    platform::DisplayObjectContainer* bracket() const { return _bracket.get(); }

  protected:
    void handleBackButton(platform::Event& event) override;

  private:
    void drawBackdropAhead(const std::string& className);
    void takeBackdrop();
    void buildDraw();
    void fillDraw();
    void placeBackground();
    void readSeeds();
    void placeButtons(platform::DisplayObjectContainer& bracket);
    void writeNames(platform::DisplayObjectContainer& bracket);
    void bake();
    void step(double seconds);
    void startStep();
    void stopStep();
    void setHighlight(const std::shared_ptr<data::SeedConfig>& player, bool on);
    void offerUserMatch();
    void onPlay();
    void openPanel();
    void closePanel();
    void forfeit();
    void saveAndLeave();
    void leaveFinishedDraw();
    void showPlayerMenu();

    std::shared_ptr<data::SeedConfig> _you;
    std::shared_ptr<data::SlamStatus> _status;
    std::vector<std::shared_ptr<data::SeedConfig>> _seeds;
    int _setsPerMatch = 1;
    std::shared_ptr<engine::VenueConfig> _venue;
    std::shared_ptr<engine::MatchConfig> _match;
    double _countdown = matchTime;
    std::optional<data::SlamMatchResult> _lastMatch;
    // The draw was already over when the screen was prepared: it leaves for the player menu.
    bool _over = false;
    int _bakes = 0;

    std::shared_ptr<platform::DisplayObjectContainer> _art;
    std::shared_ptr<platform::DisplayObjectContainer> _bracket;
    // The name clip of each first-round position (1..16; the user's tag at the user's).
    std::vector<std::shared_ptr<platform::DisplayObjectContainer>> _names;
    std::shared_ptr<engine::UpdateableBitmapSprite> _background;
    // The background being drawn by prepareAhead, until placed.
    std::unique_ptr<engine::SteppedBitmap> _baking;
    // Its backdrop, the art's first part and its one big drawing, drawn on a worker from the first
    // frame of the fade on, from a tree of the worker's own; until the steps take it.
    std::unique_ptr<platform::WorkerPool> _worker;
    std::future<engine::BitmapFrame> _backdrop;
    // The pieces of prepare done so far.
    int _prepared = 0;
    std::shared_ptr<engine::BitmapButton> _forfeitBtn;
    std::shared_ptr<engine::BitmapButton> _saveBtn;
    std::shared_ptr<engine::StandardButton> _playBtn;
    std::shared_ptr<platform::Sprite> _panel;
    std::shared_ptr<engine::BitmapButton> _panelArt;
    std::shared_ptr<engine::StandardButton> _yesBtn;
    std::shared_ptr<engine::StandardButton> _noBtn;

    platform::ScopedConnection _step;
    platform::ConnectionSet _playListener;
    platform::ConnectionSet _panelListeners;
};

}  // namespace lobwick::menus
