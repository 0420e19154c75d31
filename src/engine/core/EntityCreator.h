#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ScreenMessages.h"
#include "engine/display/AnimationCreator.h"
#include "engine/utils/Disposable.h"
#include "platform/ecs/Entity.h"

namespace lobwick::engine {

struct MessageBus;
struct MatchConfig;
struct PlayerConfig;
struct Racquet;
struct ScoreConfig;
class BitmapSprite;
class Scorecard;
class CourtBackgroundCreator;

// Makes every entity of a match with its components, start values, pictures and bus wiring, and
// keeps every picture, button and baked animation it made until disposeAll. Entities are returned
// named and added to no engine.
class EntityCreator {
  public:
    using EntityPtr = std::shared_ptr<platform::ecs::Entity>;

    explicit EntityCreator(MessageBus& bus, bool autoPlay = false);
    // Read by createPlayer: a creator made ahead of the start learns it there.
    void setAutoPlay(bool autoPlay) { isAutoPlayMode = autoPlay; }
    virtual ~EntityCreator();
    EntityCreator(const EntityCreator&) = delete;
    EntityCreator& operator=(const EntityCreator&) = delete;

    EntityPtr createBall(const std::string& surface);
    EntityPtr createBounceIndicator(platform::ecs::Entity& ball);
    EntityPtr createBallFlame(platform::ecs::Entity& ball);
    EntityPtr createNet(const std::shared_ptr<BitmapSprite>& net);
    // Starts baking the animations a player shows before the serve on `pool`, for the createPlayer
    // of that court side and profile to pick up (it bakes them itself otherwise). The rally's are
    // queued by queueRallyAnimations, the ones shown only after a point when the match starts, so
    // `pool` must outlive the match's entities, or disposeAll.
    void prepareAnimations(int courtSide, const std::shared_ptr<PlayerConfig>& profile,
                           const Racquet& racquet, int celebrationLevel, platform::WorkerPool& pool);
    // Once the start is done with the machine: the prepared players' rally clips go on the pool. A
    // rally clip asked for before then queues its player's at once.
    void queueRallyAnimations();
    // As queueRallyAnimations, one player's a call, in the same order: a start spread over frames
    // queues them a frame each. False once none is left to queue.
    bool queueNextRallyAnimations();
    // Whether the prepared players' before-serve clips are baked, waiting no later than `until`.
    bool animationsReady(std::chrono::steady_clock::time_point until) const;
    // Court side 1 is the far end ("opponent"); anything else the near end ("player").
    EntityPtr createPlayer(platform::ecs::Entity& ball, int courtSide, std::shared_ptr<PlayerConfig> profile,
                           std::shared_ptr<Racquet> racquet, std::shared_ptr<ScoreConfig> statistics,
                           const MatchConfig& config);
    virtual EntityPtr createMatch(std::shared_ptr<MatchConfig> config, platform::ecs::Entity& user,
                                  platform::ecs::Entity& opponent, platform::ecs::Entity& ball,
                                  CourtBackgroundCreator& court);
    // The card's pictures and buttons are drawn when it is first shown (Scorecard::build).
    EntityPtr createScorecard(platform::ecs::Entity& match, std::shared_ptr<MatchConfig> config,
                              ScreenMessages::Heard screen, bool debug);
    EntityPtr createPauseButtonHeartbeat();
    EntityPtr createPauseButton();
    EntityPtr createScoreboard(platform::ecs::Entity& match, const MatchConfig& config);
    EntityPtr createCourtBlur(CourtBackgroundCreator& court);
    EntityPtr createPracometer(platform::ecs::Entity& user);
    EntityPtr createUmpire(const MatchConfig& config);
    EntityPtr createCourt(CourtBackgroundCreator& court);

    // Releases everything kept, in the order made; the creator's last use.
    void disposeAll();

    const std::vector<std::shared_ptr<Disposable>>& kept() const { return disposable; }

  protected:
    void buildScorecard(Scorecard& scorecard, const MatchConfig& config, bool debug);
    void buildForfeitDialog(Scorecard& scorecard, const MatchConfig& config);

    // Appends to the release list and hands the object back.
    template <class T>
    std::shared_ptr<T> keep(std::shared_ptr<T> object) {
        disposable.push_back(object);
        return object;
    }

    MessageBus& messageBus;
    AnimationCreator animationCreator;
    class RallyAnimations;
    class LateAnimations;
    struct PreparedAnimations {
        int courtSide;
        std::shared_ptr<PlayerConfig> profile;
        std::unique_ptr<AnimationCreator::Pending> pending;
        std::shared_ptr<RallyAnimations> rally;
        std::shared_ptr<LateAnimations> late;
    };
    std::vector<PreparedAnimations> preparedAnimations;
    std::vector<std::shared_ptr<RallyAnimations>> rallyQueue;
    std::vector<std::shared_ptr<Disposable>> disposable;
    bool isAutoPlayMode;
};

}  // namespace lobwick::engine
