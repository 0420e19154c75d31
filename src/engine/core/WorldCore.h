#pragma once

#include <memory>

#include "engine/core/MessageBus.h"
#include "engine/core/Messenger.h"
#include "engine/core/ScreenMessages.h"
#include "engine/core/WorldAnnouncements.h"
#include "engine/utils/Disposable.h"
#include "platform/ecs/Engine.h"
#include "platform/random/RandomSource.h"
#include "platform/time/FrameTick.h"

namespace lobwick::platform {
class DisplayObjectContainer;
class Stage;
}  // namespace lobwick::platform

namespace lobwick::engine {

struct MatchConfig;
class BitmapSprite;
class CourtBackgroundCreator;
class CursorManager;
class EntityCreator;
class UserControl;

// What the match world and the tutorial world are both made of: an engine on a capped tick, the
// bus inside, the input control, the court's objects and entities, and the order in which they
// are built around each world's own systems and torn down. Create a world with std::make_shared:
// a screen that drops it from inside one of its reports is then safe.
class WorldCore : public Disposable, public std::enable_shared_from_this<WorldCore> {
  protected:
    // Before the messenger, which is their face to the screen.
    WorldAnnouncements _announcements;
    ScreenMessages _screenMessages;

  public:
    static constexpr double maxStep = 0.05;

    ~WorldCore() override;
    WorldCore(const WorldCore&) = delete;
    WorldCore& operator=(const WorldCore&) = delete;

    // Asked for during the world's own update, it runs when that update returns.
    void dispose() override;

    Messenger messenger{_announcements, _screenMessages};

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

  protected:
    // The tick follows `frames` (null: driven by gameTick().frame); faults are logged under
    // `logCategory`.
    WorldCore(const char* logCategory, std::shared_ptr<platform::DisplayObjectContainer> container,
              platform::Signal<double>* frames);

    // Logs why a world cannot be built from `config` here: a configuration fault or no container.
    bool configUsable(const MatchConfig* config) const;
    void createControl(platform::Stage* stage);
    // The net picture and the court's creator; the world draws the court's displays its own way.
    void createCourtObjects();
    // Only for a pointer control on a platform that has a cursor of its own.
    void createCursorManager(bool restoreOnDispose);
    // The ball and its marks, the net, both players facing each other and the match entity, made by
    // the world's entity creator.
    void createCourtEntities();
    // Adds what createCourtEntities made, with the court, in the order they are drawn and updated.
    void addCourtEntities();
    // Marks the world built and ticks it once: every later tick updates it.
    void startTicking();
    // Every engine update of the world goes through here, so a dispose asked for inside runs after.
    void update(double time);
    // For a destructor: a built world not yet disposed is disposed at once, even inside an update.
    void disposeNow();
    // The world's own state, cleared once by dispose after the shared parts.
    virtual void disposeOwn() {}

    const char* _logCategory;
    std::shared_ptr<platform::DisplayObjectContainer> _root;
    platform::ecs::Engine _engine;
    platform::FrameTick _gameTick;
    MessageBus _messageBus;
    platform::SeededRandomSource _random{0};
    std::shared_ptr<UserControl> _hitControl;
    std::shared_ptr<MatchConfig> _matchConfig;
    std::shared_ptr<BitmapSprite> _netBitmap;
    std::unique_ptr<EntityCreator> _entityCreator;
    std::unique_ptr<CourtBackgroundCreator> _bgCreator;
    std::unique_ptr<CursorManager> _cursorManager;

    std::shared_ptr<platform::ecs::Entity> _net, _ball, _bounce, _flame, _player, _opponent, _match;

    bool _initialised = false;
    bool _disposed = false;

  private:
    bool _disposeRequested = false;
    int _updateDepth = 0;
};

}  // namespace lobwick::engine
