#include "engine/core/EntityCreator.h"

#include <algorithm>
#include <utility>

#include "engine/components/ball/Ball.h"
#include "engine/components/ball/BallEntityWrapper.h"
#include "engine/components/ball/BounceDisplay.h"
#include "engine/components/ball/FlameTrail.h"
#include "engine/components/ball/PositionInFive.h"
#include "engine/components/common/Audio.h"
#include "engine/components/common/Display.h"
#include "engine/components/common/Pause.h"
#include "engine/components/common/Position.h"
#include "engine/components/match/CourtBackground.h"
#include "engine/components/match/CourtBlur.h"
#include "engine/components/match/GameState.h"
#include "engine/components/match/Match.h"
#include "engine/components/match/MatchEvents.h"
#include "engine/components/match/OverlayText.h"
#include "engine/components/match/Participants.h"
#include "engine/components/match/PauseButtonHeartbeat.h"
#include "engine/components/match/PointState.h"
#include "engine/components/match/Scoreboard.h"
#include "engine/components/match/Scorecard.h"
#include "engine/components/match/ScorecardDisplay1.h"
#include "engine/components/match/ScorecardDisplay3.h"
#include "engine/components/match/ScorecardDisplay5.h"
#include "engine/components/player/HitAi.h"
#include "engine/components/player/HitUser.h"
#include "engine/components/player/Hitting.h"
#include "engine/components/player/Player.h"
#include "engine/components/player/PlayerAnimation.h"
#include "engine/components/player/PlayerEntityWrapper.h"
#include "engine/components/player/PlayerEvents.h"
#include "engine/components/player/Pracometer.h"
#include "engine/config/GameConfig.h"
#include "engine/config/GameDisplayDepths.h"
#include "engine/config/GameSize.h"
#include "engine/config/Surfaces.h"
#include "engine/core/CourtBackgroundCreator.h"
#include "engine/core/MessageBus.h"
#include "engine/core/UserControlOptions.h"
#include "engine/display/BitmapButton.h"
#include "engine/display/BitmapFrames.h"
#include "engine/display/BitmapSprite.h"
#include "engine/display/CenteredBitmap.h"
#include "engine/display/OverlayBitmap.h"
#include "engine/display/RegPointBitmap.h"
#include "engine/display/ScorecardContainer.h"
#include "engine/display/StandardButton.h"
#include "engine/display/UpdateableBitmapSprite.h"
#include "engine/display/fitTextInBox.h"
#include "engine/utils/ScreenSize.h"
#include "engine/utils/StringsStore.h"
#include "engine/vo/MatchConfig.h"
#include "engine/vo/PlayerConfig.h"
#include "engine/vo/Racquet.h"
#include "engine/vo/Score.h"
#include "engine/vo/ScoreConfig.h"
#include "platform/art/ArtLibrary.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"

namespace lobwick::engine {

using platform::ArtLibrary;
using platform::DisplayObjectPtr;
using platform::ecs::Entity;

namespace {

// A scorecard not yet built is never built once the creator has released what it made.
class KeptBuilder final : public Disposable {
  public:
    explicit KeptBuilder(const std::shared_ptr<Scorecard>& scorecard) : _scorecard(scorecard) {}
    void dispose() override {
        if (auto s = _scorecard.lock()) s->builder = s->dialogBuilder = nullptr;
    }

  private:
    std::weak_ptr<Scorecard> _scorecard;
};

// The baked frames of a player, released through the component.
class KeptAnimations final : public Disposable {
  public:
    explicit KeptAnimations(std::shared_ptr<PlayerAnimation> animation) : _animation(std::move(animation)) {}
    void dispose() override {
        for (auto& [label, frames] : _animation->animations)
            if (frames) frames->dispose();
        _animation->dispose();
    }

  private:
    std::shared_ptr<PlayerAnimation> _animation;
};

// Art that names its children; a placeholder container when the class is missing.
std::shared_ptr<platform::DisplayObjectContainer> art(std::string_view className) {
    return ArtLibrary::createContainer(className);
}

void setLabel(platform::DisplayObjectContainer& container, const std::string& field,
              const std::string& text) {
    ArtLibrary::textField(container, field)->setText(text);
}

// The top-right corner of the safe area, from the centre of the display.
platform::Point cornerPoint() {
    return {ScreenSize::safeDisplayWidth / 2, -ScreenSize::safeDisplayHeight / 2};
}

std::shared_ptr<Display> fixedDisplay(DisplayObjectPtr object, bool visible = true) {
    auto d = std::make_shared<Display>();
    d->displayObject = std::move(object);
    d->noUpdate = true;
    d->visible = visible;
    return d;
}

std::shared_ptr<Position> depth(double key) {
    return std::make_shared<Position>(0, key, 0);
}

template <class T>
void wirePause(MessageBus& bus, const std::shared_ptr<T>& pause) {
    bus.pause.add([pause] { pause->pause(); });
    bus.resume.add([pause] { pause->resume(); });
}

}  // namespace

EntityCreator::EntityCreator(MessageBus& bus, bool autoPlay) : messageBus(bus), isAutoPlayMode(autoPlay) {
    // The players' clips are most of a match's pictures; trimmed they take about 40 % less.
    animationCreator.trimFrames = true;
}

EntityCreator::~EntityCreator() = default;

EntityCreator::EntityPtr EntityCreator::createBall(const std::string& surface) {
    auto entity = std::make_shared<Entity>("ball");
    auto display = std::make_shared<Display>();
    display->displayObject = keep(std::make_shared<BitmapSprite>(ArtLibrary::create("BallSprite"), 0.64));
    display->shadow = keep(std::make_shared<BitmapSprite>(ArtLibrary::create("BallShadowSprite"), 0.64));
    display->visible = false;
    auto ball = std::make_shared<Ball>();
    if (surface == Surfaces::clay) {
        ball->bounciness = GameConfig::clayBallBounciness;
        ball->friction = GameConfig::clayBallFriction;
    } else if (surface == Surfaces::grass) {
        ball->bounciness = GameConfig::grassBallBounciness;
        ball->friction = GameConfig::grassBallFriction;
    } else {
        // Every venue names a surface; anything else plays as hard court.
        ball->bounciness = GameConfig::hardBallBounciness;
        ball->friction = GameConfig::hardBallFriction;
    }
    auto pause = std::make_shared<Pause>();
    entity->add(display);
    entity->add(std::make_shared<Position>(0, -35, 3.5));
    entity->add(std::make_shared<PositionInFive>());
    entity->add(std::make_shared<Audio>());
    entity->add(ball);
    entity->add(pause);
    wirePause(messageBus, pause);
    messageBus.preparePoint.add([ball] { ball->reset(); });
    return entity;
}

EntityCreator::EntityPtr EntityCreator::createBounceIndicator(Entity&) {
    auto entity = std::make_shared<Entity>("bounce");
    auto display = std::make_shared<Display>();
    display->displayObject =
        keep(std::make_shared<BitmapSprite>(ArtLibrary::create("BallShadowSprite"), 0.64));
    display->visible = false;
    auto bounce = std::make_shared<BounceDisplay>();
    bounce->duration = 1;
    auto pause = std::make_shared<Pause>();
    entity->add(display);
    entity->add(std::make_shared<Position>(0, 0, 0));
    entity->add(bounce);
    entity->add(pause);
    wirePause(messageBus, pause);
    messageBus.bounce.add([bounce](const platform::Vector3D& at, int count, bool inPlay) {
        bounce->bounceMessage(at, count, inPlay);
    });
    return entity;
}

EntityCreator::EntityPtr EntityCreator::createBallFlame(Entity& ball) {
    auto entity = std::make_shared<Entity>("flame");
    auto trail = std::make_shared<FlameTrail>();
    auto display = std::make_shared<Display>();
    display->displayObject = keep(std::make_shared<CenteredBitmap>(trail->data));
    display->visible = false;
    auto pause = std::make_shared<Pause>();
    entity->add(trail);
    entity->add(display);
    // The trail follows the ball itself, not a copy of its place.
    entity->add(ball.getShared<Position>());
    entity->add(pause);
    wirePause(messageBus, pause);
    messageBus.hitBall.add([trail](bool flaming) { trail->hitBallMessage(flaming); });
    messageBus.hitNetAndOver.add([trail] { trail->flameOff(); });
    messageBus.stopPoint.add([trail] { trail->trailOff(); });
    messageBus.preparePoint.add([trail] { trail->trailOff(); });
    return entity;
}

EntityCreator::EntityPtr EntityCreator::createNet(const std::shared_ptr<BitmapSprite>& net) {
    auto entity = std::make_shared<Entity>("net");
    if (net->parent()) net->parent()->removeChild(net.get());
    entity->add(fixedDisplay(keep(net)));
    // At y 0 it is ordered between the two ends.
    entity->add(std::make_shared<Position>(0, 0, 0));
    return entity;
}

// A player's rally animations, baked on the world's pool once the match has started; take() waits
// for them. A bake that was begun is finished even when the match goes first, so the cache holds
// the whole player for the next start.
class EntityCreator::RallyAnimations final : public Disposable {
  public:
    using Start = std::function<std::unique_ptr<AnimationCreator::Pending>()>;
    explicit RallyAnimations(Start start) : _start(std::move(start)) {}

    void queue() {
        if (_start) _pending = std::exchange(_start, {})();
    }

    static std::vector<std::string> labels(const AnimationCreator& creator) {
        std::vector<std::string> out;
        for (const std::string& label : creator.names)
            if (!AnimationCreator::shownAfterPoint(label) && !AnimationCreator::shownBeforeServe(label))
                out.push_back(label);
        return out;
    }

    // Main thread, once.
    AnimationCreator::Animations take() {
        queue();
        AnimationCreator::Animations out;
        if (_pending) out = _pending->take();
        _pending.reset();
        return out;
    }
    void dispose() override {
        _start = {};
        for (auto& [label, frames] : take())
            if (frames) frames->dispose();
    }

  private:
    Start _start;
    std::unique_ptr<AnimationCreator::Pending> _pending;
};

// A player's animations shown only after a point, baked on the world's pool from the match's start;
// take() waits for them. The player and racquet are copied when the match is built, as the
// animations before the first serve were baked from them.
class EntityCreator::LateAnimations final : public Disposable {
  public:
    LateAnimations(const AnimationCreator& creator, const PlayerConfig& player, const Racquet& racquet,
                   int end, int celebrationLevel, platform::WorkerPool& pool)
        : _creator(creator),
          _player(player),
          _racquet(racquet),
          _end(end),
          _celebrationLevel(celebrationLevel),
          _pool(&pool) {}

    static std::vector<std::string> labels(const AnimationCreator& creator) {
        std::vector<std::string> out;
        for (const std::string& label : creator.names)
            if (AnimationCreator::shownAfterPoint(label)) out.push_back(label);
        return out;
    }

    void queue() {
        if (_pending || !_pool) return;
        _pending =
            _creator.startAnimations(_player, _racquet, _end, _celebrationLevel, *_pool, labels(_creator));
    }
    // Main thread, once; nothing after dispose.
    AnimationCreator::Animations take() {
        queue();
        AnimationCreator::Animations out;
        if (_pending) out = _pending->take();
        dispose();
        return out;
    }
    // Drops what is still queued; the pool is not touched again.
    void dispose() override {
        _pending.reset();
        _pool = nullptr;
    }

  private:
    const AnimationCreator _creator;
    const PlayerConfig _player;
    const Racquet _racquet;
    const int _end;
    const int _celebrationLevel;
    platform::WorkerPool* _pool;
    std::unique_ptr<AnimationCreator::Pending> _pending;
};

void EntityCreator::prepareAnimations(int courtSide, const std::shared_ptr<PlayerConfig>& profile,
                                      const Racquet& racquet, int celebrationLevel,
                                      platform::WorkerPool& pool) {
    // What the first frame shows goes ahead of the rally's clips, which the start does not wait for.
    std::vector<std::string> beforeServe;
    for (const std::string& label : animationCreator.names)
        if (AnimationCreator::shownBeforeServe(label)) beforeServe.push_back(label);
    auto first = animationCreator.startAnimations(*profile, racquet, courtSide, celebrationLevel, pool,
                                                  beforeServe, true);
    // Copies: the bake may be queued by a rally clip asked for at any time.
    auto rally = keep(std::make_shared<RallyAnimations>(
        [creator = animationCreator, player = *profile, racquet, courtSide, celebrationLevel, &pool] {
            return creator.startAnimations(player, racquet, courtSide, celebrationLevel, pool,
                                           RallyAnimations::labels(creator));
        }));
    rallyQueue.push_back(rally);
    preparedAnimations.push_back({courtSide, profile, std::move(first), std::move(rally),
                                  keep(std::make_shared<LateAnimations>(animationCreator, *profile, racquet,
                                                                        courtSide, celebrationLevel, pool))});
}

bool EntityCreator::animationsReady(std::chrono::steady_clock::time_point until) const {
    for (const auto& prepared : preparedAnimations)
        if (prepared.pending && !prepared.pending->ready(until)) return false;
    return true;
}

void EntityCreator::queueRallyAnimations() {
    for (const auto& rally : std::exchange(rallyQueue, {}))
        rally->queue();
}

bool EntityCreator::queueNextRallyAnimations() {
    if (rallyQueue.empty()) return false;
    const std::shared_ptr<RallyAnimations> rally = rallyQueue.front();
    rallyQueue.erase(rallyQueue.begin());
    rally->queue();
    return !rallyQueue.empty();
}

EntityCreator::EntityPtr EntityCreator::createPlayer(Entity& ball, int courtSide,
                                                     std::shared_ptr<PlayerConfig> profile,
                                                     std::shared_ptr<Racquet> racquet,
                                                     std::shared_ptr<ScoreConfig> statistics,
                                                     const MatchConfig& config) {
    const bool far = courtSide == 1;
    auto entity = std::make_shared<Entity>(far ? "opponent" : "player");

    auto animation = std::make_shared<PlayerAnimation>();
    animation->reset();
    if (!animation->container)
        animation->container =
            std::make_shared<RegPointBitmap>(nullptr, platform::PixelSnapping::Always, false);
    auto prepared = std::find_if(preparedAnimations.begin(), preparedAnimations.end(), [&](const auto& p) {
        return p.courtSide == courtSide && p.profile == profile;
    });
    if (prepared != preparedAnimations.end()) {
        animation->animations = prepared->pending->take();
        std::shared_ptr<RallyAnimations> rally = std::move(prepared->rally);
        std::shared_ptr<LateAnimations> late = std::move(prepared->late);
        animation->deferred = {[rally] { return rally->take(); }, [late] { return late->take(); }};
        messageBus.startMatch.add([late] { late->queue(); });
        messageBus.restartMatch.add([late] { late->queue(); });
        preparedAnimations.erase(prepared);
    } else {
        animation->animations =
            animationCreator.createAnimations(*profile, *racquet, courtSide, config.celebrationLevel);
    }
    keep(std::make_shared<KeptAnimations>(animation));

    auto display = std::make_shared<Display>();
    display->displayObject = animation->container;
    display->shadow = keep(std::make_shared<BitmapSprite>(ArtLibrary::create("PlayerShadow")));

    auto audio = std::make_shared<Audio>();
    audio->volume = far ? 0.6 : 1;

    auto player = std::make_shared<Player>();
    player->leftHanded = profile->leftHanded;
    player->courtSide = courtSide;
    player->serviceSide = 1;
    player->bounds = far ? GameSize::farBounds : GameSize::nearBounds;
    player->ball = std::make_shared<BallEntityWrapper>(&ball);

    auto events = std::make_shared<PlayerEvents>();
    auto score = std::make_shared<Score>();
    score->reset();
    auto pause = std::make_shared<Pause>();
    const bool userHits = !isAutoPlayMode && profile->userControlled;

    entity->add(profile);
    entity->add(racquet);
    entity->add(animation);
    entity->add(display);
    entity->add(audio);
    entity->add(player);
    entity->add(events);
    entity->add(std::make_shared<Hitting>());
    entity->add(score);
    if (userHits)
        entity->add(std::make_shared<HitUser>());
    else
        entity->add(std::make_shared<HitAi>());
    if (far)
        entity->add(std::make_shared<Position>(-GameConfig::receiveStand.x, GameConfig::receiveStand.y, 0));
    else
        entity->add(std::make_shared<Position>(GameConfig::serveStand.x, -GameConfig::serveStand.y, 0));
    entity->add(std::move(statistics));
    entity->add(pause);

    wirePause(messageBus, pause);
    messageBus.outOfBounds.add([events] { events->ballOutOfBounds(); });
    return entity;
}

EntityCreator::EntityPtr EntityCreator::createMatch(std::shared_ptr<MatchConfig> config, Entity& user,
                                                    Entity& opponent, Entity& ball, CourtBackgroundCreator&) {
    auto entity = std::make_shared<Entity>("match");
    auto match = std::make_shared<Match>();
    match->numberOfSets = config->numberOfSets();
    match->numberOfGames = config->numberOfGames();
    auto point = std::make_shared<PointState>();
    auto participants = std::make_shared<Participants>();
    participants->player1 = std::make_shared<PlayerEntityWrapper>(&user);
    participants->player2 = std::make_shared<PlayerEntityWrapper>(&opponent);
    participants->server = participants->player1;
    participants->receiver = participants->player2;
    participants->ball = std::make_shared<BallEntityWrapper>(&ball);
    auto events = std::make_shared<MatchEvents>();
    events->reset();
    auto pause = std::make_shared<Pause>();

    entity->add(std::move(config));
    entity->add(match);
    entity->add(point);
    entity->add(participants);
    entity->add(events);
    entity->add(std::make_shared<Audio>());
    entity->add(pause);
    entity->add(std::make_shared<GameState>());

    wirePause(messageBus, pause);
    MessageBus& bus = messageBus;
    bus.bounce.add([point](const platform::Vector3D& at, int count, bool inPlay) {
        point->bounceMessage(at, count, inPlay);
    });
    bus.hitNet.add([point] { point->hitNetMessage(); });
    bus.hitNetAndOver.add([point] { point->hitNetAndOverMessage(); });
    bus.outOfBounds.add([point] { point->outOfBoundsMessage(); });
    bus.preparePoint.add([match] { match->setPreparePoint(); });
    bus.startPoint.add([match] { match->setStartPoint(); });
    bus.gameComplete.add([match](bool won) { match->gameComplete(won); });
    bus.hitBall.add([point](bool flaming) { point->swingAtBall(flaming); });
    bus.missBall.add([point] { point->swingAtBall(); });
    bus.startMatch.add([match] { match->startTheMatch(); });
    bus.restartMatch.add([match] { match->restartTheMatch(); });
    return entity;
}

void EntityCreator::buildScorecard(Scorecard& card, const MatchConfig& config, bool debug) {
    Scorecard* scorecard = &card;
    const double scale = ScreenSize::scale;
    const platform::Point corner = cornerPoint();

    // Buttons are snapshots, so labels are written before they are made.
    auto labelled = [&](const char* up, const char* down, const std::string& text) {
        auto upArt = art(up);
        auto downArt = art(down);
        // A longer translation is made smaller rather than cut at the button's edge.
        for (auto* state : {upArt.get(), downArt.get()}) {
            setLabel(*state, "label", text);
            fitTextInBox(*ArtLibrary::textField(*state, "label"));
        }
        auto button = keep(std::make_shared<BitmapButton>(upArt, downArt));
        button->blockEvents();
        return std::make_pair(button, upArt);
    };

    platform::Point debugAnchor = corner;
    if (config.gameMode != "tutorial") {
        auto [forfeit, upArt] =
            labelled("ScorecardForfeit", "ScorecardForfeitDown", StringsStore::get("scorecardForfeit"));
        forfeit->setX(corner.x);
        forfeit->setY(corner.y);
        scorecard->setForfeitBtn(forfeit);
        debugAnchor.x -= upArt->width() * scale;
    }
    if (debug) {
        auto [win, winArt] = labelled("ScorecardForfeit", "ScorecardForfeitDown", "Win");
        auto [lose, loseArt] = labelled("ScorecardForfeit", "ScorecardForfeitDown", "Lose");
        win->setX(debugAnchor.x);
        win->setY(debugAnchor.y);
        lose->setX(debugAnchor.x - winArt->width() * scale);
        lose->setY(debugAnchor.y);
        scorecard->setCheatWinBtn(win);
        scorecard->setCheatLoseBtn(lose);
    }
    const std::string sound = StringsStore::get("scorecardSound");
    for (auto [button, upArt] : {labelled("ScorecardSoundOn", "ScorecardSoundOnDown", sound),
                                 labelled("ScorecardSoundOff", "ScorecardSoundOffDown", sound)}) {
        button->setX(corner.x);
        button->setY(corner.y);
        if (!scorecard->soundOnBtn())
            scorecard->setSoundOnBtn(button);
        else
            scorecard->setSoundOffBtn(button);
    }
    const int method = config.userControlMethod;
    if (method == UserControlOptions::mouse || method == UserControlOptions::trackpad) {
        const std::string control = StringsStore::get("scorecardControl");
        auto [mouse, mouseArt] = labelled("ScorecardMouse", "ScorecardMouseDown", control);
        auto [trackpad, trackpadArt] = labelled("ScorecardTrackpad", "ScorecardTrackpadDown", control);
        for (auto& b : {mouse, trackpad}) {
            b->setX(corner.x);
            b->setY(corner.y);
        }
        scorecard->setMouseBtn(mouse);
        scorecard->setTrackpadBtn(trackpad);
    }

    std::shared_ptr<ScorecardDisplay> statistics;
    if (config.numberOfSets() == 1)
        statistics = std::make_shared<ScorecardDisplay1>();
    else if (config.numberOfSets() == 3)
        statistics = std::make_shared<ScorecardDisplay3>();
    else
        statistics = std::make_shared<ScorecardDisplay5>();
    statistics->child("personalBest")->setVisible(false);
    if (auto* logo = dynamic_cast<platform::MovieClip*>(statistics->child("logo").get())) logo->stop();
    // The card and its buttons share one origin, so each button lies where its child was.
    auto replay = keep(statistics->createReplayBtn());
    auto proceed = keep(statistics->createContinueBtn());
    scorecard->card = keep(std::make_shared<UpdateableBitmapSprite>(statistics));

    replay->setVisible(false);
    scorecard->setReplayBtn(replay);
    scorecard->setContinueBtn(proceed);
    auto& box = *scorecard->container;
    box.addChild(replay);
    box.addChild(proceed);
    box.addChild(scorecard->card);
    if (scorecard->forfeitBtn()) box.addChild(scorecard->forfeitBtn());
    if (scorecard->cheatWinBtn()) box.addChild(scorecard->cheatWinBtn());
    if (scorecard->cheatLoseBtn()) box.addChild(scorecard->cheatLoseBtn());
    box.addChild(config.initialVolume > 0 ? scorecard->soundOnBtn() : scorecard->soundOffBtn());
    if (method == UserControlOptions::mouse) box.addChild(scorecard->mouseBtn());
    if (method == UserControlOptions::trackpad) box.addChild(scorecard->trackpadBtn());
}

void EntityCreator::buildForfeitDialog(Scorecard& card, const MatchConfig& config) {
    Scorecard* scorecard = &card;
    const double scale = ScreenSize::scale;
    // The dialog's art comes from the match set-up with its message filled in.
    DisplayObjectPtr dialogArt =
        config.forfeitScorecard ? config.forfeitScorecard : art("ScorecardForfeitConfirm");
    // A screen-sized picture that most matches never show: drawn when first shown.
    auto confirm = keep(std::make_shared<BitmapButton>(BitmapSprite::drawnWhenUsed(dialogArt)));
    confirm->blockEvents();
    scorecard->forfeitConfirm = confirm;
    auto placeAt = [&](const std::shared_ptr<StandardButton>& button, const char* marker) {
        DisplayObjectPtr where;
        if (auto* c = dynamic_cast<platform::DisplayObjectContainer*>(dialogArt.get()))
            where = ArtLibrary::child(*c, marker);
        if (where) {
            button->setX(where->x() * scale);
            button->setY(where->y() * scale);
        }
        button->blockEvents();
    };
    auto yes = keep(std::make_shared<StandardButton>(StringsStore::get("scorecardForfeitConfirm")));
    auto no = keep(std::make_shared<StandardButton>(StringsStore::get("scorecardForfeitCancel")));
    placeAt(yes, "yesBtn");
    placeAt(no, "noBtn");
    scorecard->setForfeitYes(yes);
    scorecard->setForfeitNo(no);
    scorecard->forfeitDialog = std::make_shared<platform::Sprite>();
    scorecard->forfeitDialog->addChild(confirm);
    scorecard->forfeitDialog->addChild(yes);
    scorecard->forfeitDialog->addChild(no);
}

EntityCreator::EntityPtr EntityCreator::createScorecard(Entity& matchEntity,
                                                        std::shared_ptr<MatchConfig> config,
                                                        ScreenMessages::Heard screen, bool debug) {
    auto entity = std::make_shared<Entity>("scorecard");
    auto scorecard = std::make_shared<Scorecard>();
    scorecard->container = std::make_shared<ScorecardContainer>();
    scorecard->container->ignoreFirstPause = config->isReplay;
    // Hidden like its Display until the renderer shows it.
    scorecard->container->setVisible(false);
    // Most points end with no card: it is drawn when first shown. Released with the rest, the
    // creator is not called on after.
    std::shared_ptr<const MatchConfig> setUp = config;
    scorecard->builder = [this, setUp, debug](Scorecard& card) { buildScorecard(card, *setUp, debug); };
    scorecard->dialogBuilder = [this, setUp](Scorecard& card) { buildForfeitDialog(card, *setUp); };
    keep(std::make_shared<KeptBuilder>(scorecard));

    entity->add(scorecard);
    entity->add(fixedDisplay(scorecard->container, false));
    entity->add(depth(GameDisplayDepths::scoreCard));
    entity->add(matchEntity.getShared<Participants>());
    entity->add(std::move(config));

    messageBus.showScorecard.add([scorecard] { scorecard->showScorecard(); });
    messageBus.gameComplete.add([scorecard](bool won) { scorecard->onGameCompleted(won); });
    messageBus.togglePause.add([scorecard] { scorecard->togglePause(); });
    messageBus.backButton.add([scorecard] { scorecard->handleBackButton(); });
    screen.rewardVideoAvailable.add(
        [scorecard](bool available) { scorecard->onRewardVideoAvailable(available); });
    screen.rewardVideoStarted.add([scorecard] { scorecard->onRewardVideoStarted(); });
    screen.rewardVideoPlayed.add([scorecard](bool watched) { scorecard->onRewardVideoPlayed(watched); });
    return entity;
}

EntityCreator::EntityPtr EntityCreator::createPauseButtonHeartbeat() {
    auto entity = std::make_shared<Entity>("pausebuttonheartbeat");
    auto heartbeat = std::make_shared<PauseButtonHeartbeat>();
    heartbeat->image = keep(std::make_shared<BitmapSprite>(ArtLibrary::create("PauseButtonFlash")));
    const platform::Point corner = cornerPoint();
    heartbeat->image->setX(corner.x);
    heartbeat->image->setY(corner.y);
    entity->add(heartbeat);
    entity->add(fixedDisplay(heartbeat->image, false));
    entity->add(depth(GameDisplayDepths::pauseButtonHeartbeat));
    messageBus.pause.add([heartbeat] { heartbeat->pause(); });
    messageBus.resume.add([heartbeat] { heartbeat->resume(); });
    return entity;
}

EntityCreator::EntityPtr EntityCreator::createPauseButton() {
    auto entity = std::make_shared<Entity>("pausebutton");
    // The pressed picture is also the touch area.
    auto down = std::make_shared<BitmapSprite>(ArtLibrary::create("PauseButtonDown"));
    auto button = keep(std::make_shared<BitmapButton>(ArtLibrary::create("PauseButton"), down, down));
    const platform::Point corner = cornerPoint();
    button->setX(corner.x);
    button->setY(corner.y);
    button->blockEvents();
    MessageBus& bus = messageBus;
    button->click.add([&bus] { bus.togglePause.dispatch(); });
    entity->add(fixedDisplay(button));
    entity->add(depth(GameDisplayDepths::pauseButton));
    std::weak_ptr<BitmapButton> weak = button;
    bus.showScorecard.add([weak] {
        if (auto b = weak.lock()) b->disable();
    });
    bus.hideScorecardComplete.add([weak] {
        if (auto b = weak.lock()) b->enable();
    });
    return entity;
}

EntityCreator::EntityPtr EntityCreator::createScoreboard(Entity& matchEntity, const MatchConfig& config) {
    auto entity = std::make_shared<Entity>("scoreboard");
    auto board = std::make_shared<Scoreboard>();
    board->image = keep(std::make_shared<UpdateableBitmapSprite>(ArtLibrary::create("ScoreboardHud")));
    board->image->setX(-ScreenSize::safeDisplayWidth / 2);
    board->image->setY(-ScreenSize::safeDisplayHeight / 2);
    auto drawer = [this](const char* className) {
        return keep(std::make_shared<UpdateableBitmapSprite>(ArtLibrary::create(className)));
    };
    board->breakPoint = drawer("ScoreboardBreak");
    board->setPoint = drawer("ScoreboardSet");
    board->matchPoint = drawer(config.isChampionship ? "ScoreboardChamp" : "ScoreboardMatch");
    auto tieBreakArt = art("ScoreboardTieBreak");
    setLabel(*tieBreakArt, "message", StringsStore::get("hudTieBreak"));
    board->tieBreak = keep(std::make_shared<BitmapSprite>(tieBreakArt));
    board->speedDrawer = drawer("ScoreboardSpeed");
    board->deuceDrawer = drawer("ScoreboardSpeed");

    entity->add(board);
    entity->add(fixedDisplay(board->image));
    entity->add(depth(GameDisplayDepths::scoreBoard));
    entity->add(matchEntity.getShared<MatchConfig>());
    entity->add(matchEntity.getShared<Participants>());

    messageBus.pointComplete.add([board] { board->pointComplete(); });
    messageBus.startPoint.add([board] { board->startPoint(); });
    messageBus.notifyDeuces.add([board](int count) { board->notifyDeuces(count); });
    messageBus.gameComplete.add([board](bool won) { board->gameComplete(won); });
    return entity;
}

EntityCreator::EntityPtr EntityCreator::createCourtBlur(CourtBackgroundCreator& court) {
    auto entity = std::make_shared<Entity>("courtBlur");
    auto blur = std::make_shared<CourtBlur>();
    blur->overlay = court.foregroundBitmap;
    blur->overlay2 = court.otherBitmap;
    blur->blur1 = court.blur1;
    blur->blur2 = court.blur2;
    blur->pictures = court.pictures;
    // Waits for the worker that makes the blurs, then frees all four pictures.
    if (court.pictures) keep(court.pictures);
    entity->add(blur);
    entity->add(fixedDisplay(blur->overlay, false));
    entity->add(depth(GameDisplayDepths::courtBlur));
    messageBus.blurCourt.add([blur] { blur->blur(); });
    messageBus.unBlurCourt.add([blur] { blur->unBlur(); });
    messageBus.changeEnds.add([blur](bool around) { blur->changeEnds(around); });
    return entity;
}

EntityCreator::EntityPtr EntityCreator::createPracometer(Entity& user) {
    auto entity = std::make_shared<Entity>("pracometer");
    auto meter = art("PracometerDisplay");
    setLabel(*meter, "early", StringsStore::get("pracometerEarly"));
    setLabel(*meter, "late", StringsStore::get("pracometerLate"));
    DisplayObjectPtr needleArt = ArtLibrary::child(*meter, "needle");
    auto pracometer = std::make_shared<Pracometer>();
    pracometer->needle = keep(std::make_shared<BitmapSprite>(needleArt));
    pracometer->needle->setX(needleArt->x() * ScreenSize::scale);
    pracometer->needle->setY(0);
    needleArt->setVisible(false);
    auto body = keep(std::make_shared<BitmapSprite>(meter));
    auto holder = std::make_shared<platform::Sprite>();
    holder->addChild(body);
    holder->addChild(pracometer->needle);
    holder->setX(-ScreenSize::safeDisplayWidth / 2);
    holder->setY(0);

    entity->add(user.getShared<Hitting>());
    entity->add(pracometer);
    entity->add(fixedDisplay(holder));
    entity->add(depth(GameDisplayDepths::pracometer));
    messageBus.hitBall.add([pracometer](bool flaming) { pracometer->hitOrMiss(flaming); });
    messageBus.missBall.add([pracometer] { pracometer->hitOrMiss(); });
    return entity;
}

EntityCreator::EntityPtr EntityCreator::createUmpire(const MatchConfig& config) {
    auto entity = std::make_shared<Entity>("umpire");
    auto text = std::make_shared<OverlayText>();
    text->bitmap = keep(std::make_shared<OverlayBitmap>());
    text->message = "";
    auto pause = std::make_shared<Pause>();
    entity->add(text);
    entity->add(fixedDisplay(text->bitmap, false));
    entity->add(depth(GameDisplayDepths::textOverlay));
    // No umpire at the venue: the texts show and no call is heard.
    if (config.venue && config.venue->umpire) entity->add(std::make_shared<Audio>());
    entity->add(pause);
    wirePause(messageBus, pause);
    messageBus.notifyScore.add(
        [text](int server, int receiver, bool tieBreak) { text->notifyScore(server, receiver, tieBreak); });
    messageBus.notifyMessage.add([text](const std::string& id) { text->notifyMessage(id); });
    return entity;
}

EntityCreator::EntityPtr EntityCreator::createCourt(CourtBackgroundCreator& court) {
    auto entity = std::make_shared<Entity>("court");
    auto background = std::make_shared<CourtBackground>();
    background->image = court.backgroundBitmap;
    background->data1 = court.data1;
    background->data2 = court.data2;
    background->pictures = court.pictures;
    if (court.pictures) keep(court.pictures);
    entity->add(background);
    entity->add(fixedDisplay(background->image));
    entity->add(depth(GameDisplayDepths::court));
    messageBus.changeEndsNow.add([background] { background->changeEnds(); });
    return entity;
}

void EntityCreator::disposeAll() {
    for (auto& object : disposable)
        object->dispose();
}

}  // namespace lobwick::engine
