#pragma once

#include <memory>

#include "engine/core/Disposable.h"
#include "engine/core/MessageBus.h"
#include "engine/core/Messenger.h"
#include "platform/ecs/Engine.h"
#include "platform/random/RandomSource.h"
#include "platform/time/FrameTick.h"

namespace lobwick::platform {
class DisplayObjectContainer;
}

namespace lobwick::engine {

struct MatchConfig;
class BitmapSprite;
class CourtBackgroundCreator;
class CursorManager;
class TutorialEntityCreator;
class UserControl;

// The world of the swipe tutorial: a match world reduced to one scripted rally, with no score,
// scoreboard, scorecard, umpire or pause button, guided by the tutorial system. Its only report
// to the screen is matchComplete, without scores, when the user finishes. Create it with
// std::make_shared, like the match world.
class Tutorial : public Disposable, public std::enable_shared_from_this<Tutorial> {
  public:
    static constexpr double maxStep = 0.05;
    static constexpr double hideFade = 0.2;

    // The tick follows `frames` (the program's frames by default; null: driven by gameTick().frame).
    explicit Tutorial(std::shared_ptr<platform::DisplayObjectContainer> container,
                      platform::Signal<double>* frames = &platform::frameSignal());
    ~Tutorial() override;
    Tutorial(const Tutorial&) = delete;
    Tutorial& operator=(const Tutorial&) = delete;

    // An incomplete configuration is logged and builds nothing; every later call then does nothing.
    void initialise(std::shared_ptr<MatchConfig> config);
    void start();
    void pause();
    void resume();
    void prepareToHide();
    // Asked for during the world's own update, it runs when that update returns.
    void dispose() override;

    Messenger messenger;

    platform::ecs::Engine& gameEngine() { return _engine; }
    platform::FrameTick& gameTick() { return _gameTick; }
    MessageBus& messageBus() { return _messageBus; }
    // Every draw of the match; seeded from the configuration at initialise.
    platform::SeededRandomSource& random() { return _random; }
    const std::shared_ptr<UserControl>& hitControl() const { return _hitControl; }
    CursorManager* cursorManager() const { return _cursorManager.get(); }
    const std::shared_ptr<MatchConfig>& matchConfig() const { return _matchConfig; }
    bool initialised() const { return _initialised; }
    bool disposed() const { return _disposed; }

  private:
    void createObjects();
    void createSystems();
    void createEntities();
    void update(double time);
    void exit();

    std::shared_ptr<platform::DisplayObjectContainer> _root;
    platform::ecs::Engine _engine;
    platform::FrameTick _gameTick;
    MessageBus _messageBus;
    platform::SeededRandomSource _random{0};
    std::shared_ptr<UserControl> _hitControl;
    std::shared_ptr<MatchConfig> _matchConfig;
    std::shared_ptr<BitmapSprite> _netBitmap;
    std::unique_ptr<TutorialEntityCreator> _entityCreator;
    std::unique_ptr<CourtBackgroundCreator> _bgCreator;
    std::unique_ptr<CursorManager> _cursorManager;

    std::shared_ptr<platform::ecs::Entity> _net, _ball, _bounce, _flame, _player, _opponent, _match;

    bool _initialised = false;
    bool _disposed = false;
    bool _disposeRequested = false;
    int _updateDepth = 0;
};

}  // namespace lobwick::engine
