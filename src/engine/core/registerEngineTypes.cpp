/*
 * Tells an EngineCodec the name and the fields of the types it meets when a match is saved or
 * restored. registerEngineTypes is the entry point and passes one codec through a helper for each
 * group: plain values, records, then common, ball, player and match components. Each helper is a
 * list of declare calls, which put together a type's full name and return a Reflection, on which
 * field pairs a text name with a pointer to a member. The codec is the only state the steps share.
 * A member missing from these lists is not made known to the codec here.
 */
#include "engine/core/registerEngineTypes.h"

#include "engine/components/ball/Ball.h"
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
#include "engine/components/match/TutorialState.h"
#include "engine/components/player/HitAi.h"
#include "engine/components/player/HitUser.h"
#include "engine/components/player/Hitting.h"
#include "engine/components/player/Player.h"
#include "engine/components/player/PlayerAnimation.h"
#include "engine/components/player/PlayerEvents.h"
#include "engine/components/player/Pracometer.h"
#include "engine/components/player/Reaction.h"
#include "engine/components/player/Running.h"
#include "engine/vo/MatchConfig.h"
#include "engine/vo/PlayerConfig.h"
#include "engine/vo/Racquet.h"
#include "engine/vo/Score.h"
#include "engine/vo/ScoreConfig.h"
#include "engine/vo/VenueConfig.h"
#include "platform/ecs/Reflection.h"
#include "platform/math/Point.h"
#include "platform/math/Vector3D.h"

namespace lobwick::engine {

namespace {

// T has to be written out at each call, because no argument mentions it. The Reflection comes back
// by value so that field calls can be chained on it. The callers keep no copy, so it lives only
// until the semicolon that ends its chain.
template <class T>
platform::ecs::Reflection<T> declare(platform::ecs::EngineCodec& codec, const char* package,
                                     const char* name) {
    // Package engine.vo and name Score give engine.vo::Score after the prefix. The package is
    // plain text that follows the directory of the header, not the C++ namespace: Score itself
    // lives in lobwick::engine. The first operand is made a std::string so that each + joins text.
    return platform::ecs::Reflection<T>(codec, std::string(engineTypePrefix) + package + "::" + name);
}

// These two types belong to the platform and not to the engine, hence the package platform.math.
// The using lines hold for this function only.
void registerValues(platform::ecs::EngineCodec& c) {
    using platform::Point;
    using platform::Vector3D;
    // The compiler checks the pointer but not the text. Renaming a member breaks the build here,
    // while a misspelt name in quotes compiles and gives the codec a different field name.
    declare<Vector3D>(c, "platform.math", "Vector3D")
        .field("x", &Vector3D::x)
        .field("y", &Vector3D::y)
        .field("z", &Vector3D::z);
    // Field names belong to the type that declares them. x and y here are bound on Point's own
    // Reflection and do not meet those of Vector3D; the same goes for names such as timeRemaining
    // and bounce that recur further down.
    declare<Point>(c, "platform.math", "Point").field("x", &Point::x).field("y", &Point::y);
}

// Records from engine/vo, which are not components but need names all the same. WorldCore reads
// several of them when it builds the court's entities.
void registerRecords(platform::ecs::EngineCodec& c) {
    // createCourtEntities makes one for each player and sets playerId from that player's
    // configuration, so id and playerId are different values and both are listed. Each of the five
    // sets has a field of its own, not a place in a list, so a sixth would need a new member and a
    // new line here.
    declare<ScoreConfig>(c, "engine.vo", "ScoreConfig")
        .field("id", &ScoreConfig::id)
        .field("playerId", &ScoreConfig::playerId)
        .field("set1", &ScoreConfig::set1)
        .field("set2", &ScoreConfig::set2)
        .field("set3", &ScoreConfig::set3)
        .field("set4", &ScoreConfig::set4)
        .field("set5", &ScoreConfig::set5)
        .field("aces", &ScoreConfig::aces)
        .field("doubleFaults", &ScoreConfig::doubleFaults)
        .field("serve1In", &ScoreConfig::serve1In)
        .field("serve1Total", &ScoreConfig::serve1Total)
        .field("serve1Won", &ScoreConfig::serve1Won)
        .field("serve2Won", &ScoreConfig::serve2Won)
        .field("breakpointsExposed", &ScoreConfig::breakpointsExposed)
        .field("breakpointsSaved", &ScoreConfig::breakpointsSaved)
        .field("serviceGames", &ScoreConfig::serviceGames)
        .field("winners", &ScoreConfig::winners);
    // Separate from ScoreConfig: PostMatchScoreHandler::storeScore takes one of each for both
    // players. No field here names a player, so whose score it is must come from whatever holds
    // the object.
    declare<Score>(c, "engine.vo", "Score")
        .field("points", &Score::points)
        .field("games", &Score::games)
        .field("sets", &Score::sets)
        .field("tieBreakInternal", &Score::tieBreakInternal)
        .field("fastestServe", &Score::fastestServe)
        .field("won", &Score::won)
        .field("totalPoints", &Score::totalPoints)
        .field("totalGames", &Score::totalGames);
    // displayPower and displayAccuracy are declared apart from powerFactor and accuracyFactor, and
    // nothing here derives one from the other. A change to a factor therefore does not carry over
    // to its display value.
    declare<Racquet>(c, "engine.vo", "Racquet")
        .field("id", &Racquet::id)
        .field("name", &Racquet::name)
        .field("nameLocalised", &Racquet::nameLocalised)
        .field("description", &Racquet::description)
        .field("descriptionLocalised", &Racquet::descriptionLocalised)
        .field("highlightColour", &Racquet::highlightColour)
        .field("lowlightColour", &Racquet::lowlightColour)
        .field("serveOptimalReach", &Racquet::serveOptimalReach)
        .field("optimalReach", &Racquet::optimalReach)
        .field("maximumReach", &Racquet::maximumReach)
        .field("optimalWindow", &Racquet::optimalWindow)
        .field("maximumWindow", &Racquet::maximumWindow)
        .field("powerFactor", &Racquet::powerFactor)
        .field("accuracyFactor", &Racquet::accuracyFactor)
        .field("displayPower", &Racquet::displayPower)
        .field("displayAccuracy", &Racquet::displayAccuracy)
        .field("level", &Racquet::level);
    // id is the value that createCourtEntities copies into ScoreConfig::playerId. Statistics and
    // player can be matched by it only while both fields stay in their lists.
    declare<PlayerConfig>(c, "engine.vo", "PlayerConfig")
        .field("userControlled", &PlayerConfig::userControlled)
        .field("id", &PlayerConfig::id)
        .field("shortName", &PlayerConfig::shortName)
        .field("fullName", &PlayerConfig::fullName)
        .field("female", &PlayerConfig::female)
        .field("leftHanded", &PlayerConfig::leftHanded)
        .field("twoHandedBackhand", &PlayerConfig::twoHandedBackhand)
        .field("runSpeed", &PlayerConfig::runSpeed)
        .field("serveSpeed", &PlayerConfig::serveSpeed)
        .field("smashSpeed", &PlayerConfig::smashSpeed)
        .field("forehandSpeed", &PlayerConfig::forehandSpeed)
        .field("backhandSpeed", &PlayerConfig::backhandSpeed)
        .field("followThroughTime", &PlayerConfig::followThroughTime)
        .field("reactionTime", &PlayerConfig::reactionTime)
        .field("accuracy", &PlayerConfig::accuracy)
        .field("netApproachProbability", &PlayerConfig::netApproachProbability)
        .field("shotPlacement", &PlayerConfig::shotPlacement)
        .field("timingAccuracy", &PlayerConfig::timingAccuracy)
        .field("hairStyle", &PlayerConfig::hairStyle)
        .field("headGear", &PlayerConfig::headGear)
        .field("skinColour", &PlayerConfig::skinColour)
        .field("hairColour", &PlayerConfig::hairColour)
        .field("hatColour", &PlayerConfig::hatColour)
        .field("kitColour", &PlayerConfig::kitColour)
        .field("kitSecondaryColour", &PlayerConfig::kitSecondaryColour)
        .field("grunt", &PlayerConfig::grunt);
    // WorldCore passes surface to createBall and the whole record to the court's background
    // creator, so a change to this type touches both the ball and the court.
    declare<VenueConfig>(c, "engine.vo", "VenueConfig")
        .field("id", &VenueConfig::id)
        .field("surface", &VenueConfig::surface)
        .field("display1", &VenueConfig::display1)
        .field("display2", &VenueConfig::display2)
        .field("crowd", &VenueConfig::crowd)
        .field("umpire", &VenueConfig::umpire)
        .field("french", &VenueConfig::french);
    // Never saved with a match: a restore takes it from a rebuilt configuration.
    declare<MatchConfig>(c, "engine.vo", "MatchConfig")
        .field("id", &MatchConfig::id)
        .field("gameMode", &MatchConfig::gameMode)
        .field("gameLevel", &MatchConfig::gameLevel)
        .field("title", &MatchConfig::title)
        .field("description", &MatchConfig::description)
        .field("celebrationLevel", &MatchConfig::celebrationLevel)
        .field("pracometer", &MatchConfig::pracometer)
        .field("initialVolume", &MatchConfig::initialVolume)
        .field("isChampionship", &MatchConfig::isChampionship)
        .field("gameModeLogoName", &MatchConfig::gameModeLogoName)
        .field("endSetWhenWinMoreThanHalfGames", &MatchConfig::endSetWhenWinMoreThanHalfGames)
        .field("isReplay", &MatchConfig::isReplay)
        .field("userControlMethod", &MatchConfig::userControlMethod);
}

// Components from engine/components/common. One added to that directory belongs in this helper,
// with the same package text, or its name would no longer follow its place.
void registerCommon(platform::ecs::EngineCodec& c) {
    // Even a type with one member needs its field call: declare alone would give the codec a name
    // without any fields.
    declare<Position>(c, "engine.components.common", "Position").field("point", &Position::point);
    // displayObject and shadow are listed beside noUpdate and visible, so this declaration covers
    // the pictures as well as their state, whereas PlayerAnimation leaves its baked frames out.
    declare<Display>(c, "engine.components.common", "Display")
        .field("displayObject", &Display::displayObject)
        .field("shadow", &Display::shadow)
        .field("noUpdate", &Display::noUpdate)
        .field("visible", &Display::visible);
    // Scorecard lists a paused field as well. They are members of two components, and nothing here
    // keeps them equal.
    declare<Pause>(c, "engine.components.common", "Pause").field("paused", &Pause::paused);
    // Only the volumes are saved; the queues and channels belong to the running audio.
    declare<Audio>(c, "engine.components.common", "Audio")
        .field("volume", &Audio::volume)
        .field("currentVolume", &Audio::currentVolume);
}

// Components from engine/components/ball. The bounce mark and the flame are built from the ball in
// WorldCore, but here each type is declared on its own, with no reference to another.
void registerBall(platform::ecs::EngineCodec& c) {
    // Lists a velocity but no place: points are declared separately, in Position and
    // PositionInFive.
    declare<Ball>(c, "engine.components.ball", "Ball")
        .field("active", &Ball::active)
        .field("inPlay", &Ball::inPlay)
        .field("bounciness", &Ball::bounciness)
        .field("friction", &Ball::friction)
        .field("backSpin", &Ball::backSpin)
        .field("runningAlongGround", &Ball::runningAlongGround)
        .field("bounces", &Ball::bounces)
        .field("velocity", &Ball::velocity);
    // Has a point like Position and a velocity like Ball, yet it is a type of its own. A field
    // added to either of those has to be added here separately if it is wanted in both.
    declare<PositionInFive>(c, "engine.components.ball", "PositionInFive")
        .field("point", &PositionInFive::point)
        .field("velocity", &PositionInFive::velocity);
    // duration and timeRemaining are both listed, since neither can be worked out from the other
    // fields.
    declare<BounceDisplay>(c, "engine.components.ball", "BounceDisplay")
        .field("duration", &BounceDisplay::duration)
        .field("timeRemaining", &BounceDisplay::timeRemaining)
        .field("bounce", &BounceDisplay::bounce)
        .field("bounceLocation", &BounceDisplay::bounceLocation);
    // locationSet goes with location. Taking one out of the list and leaving the other would let
    // the two get out of step.
    declare<FlameTrail>(c, "engine.components.ball", "FlameTrail")
        .field("trailOn", &FlameTrail::trailOn)
        .field("flameOn", &FlameTrail::flameOn)
        .field("locationSet", &FlameTrail::locationSet)
        .field("data", &FlameTrail::data)
        .field("location", &FlameTrail::location);
}

// Components from engine/components/player. HitUser and HitAi are both declared, whichever of them
// a given player entity carries.
void registerPlayer(platform::ecs::EngineCodec& c) {
    // createCourtEntities sets opponent to a wrapper round the other player's entity, on both
    // sides. Following this field from one player therefore leads to the other and back again, so
    // these references form a circle.
    declare<Player>(c, "engine.components.player", "Player")
        .field("leftHanded", &Player::leftHanded)
        .field("bounds", &Player::bounds)
        .field("courtSide", &Player::courtSide)
        .field("isServing", &Player::isServing)
        .field("secondServe", &Player::secondServe)
        .field("serviceSide", &Player::serviceSide)
        .field("approachingNet", &Player::approachingNet)
        .field("serveSpeed", &Player::serveSpeed)
        .field("ball", &Player::ball)
        .field("opponent", &Player::opponent)
        .field("hitBall", &Player::hitBall);
    // hitBall is also a member of Player, and outOfBounds of PointState. The class written before
    // the :: in the pointer decides which member is bound, so check it when a line is copied from
    // another list.
    declare<PlayerEvents>(c, "engine.components.player", "PlayerEvents")
        .field("prepareServe", &PlayerEvents::prepareServe)
        .field("startServe", &PlayerEvents::startServe)
        .field("prepareReceiveServe", &PlayerEvents::prepareReceiveServe)
        .field("tossBall", &PlayerEvents::tossBall)
        .field("releaseBall", &PlayerEvents::releaseBall)
        .field("swingRacquet", &PlayerEvents::swingRacquet)
        .field("hitBall", &PlayerEvents::hitBall)
        .field("setRunTargetWaiting", &PlayerEvents::setRunTargetWaiting)
        .field("setRunTargetHitting", &PlayerEvents::setRunTargetHitting)
        .field("resetRunTargetHitting", &PlayerEvents::resetRunTargetHitting)
        .field("pointWon", &PlayerEvents::pointWon)
        .field("pointLost", &PlayerEvents::pointLost)
        .field("pointFinished", &PlayerEvents::pointFinished)
        .field("matchWon", &PlayerEvents::matchWon)
        .field("matchLost", &PlayerEvents::matchLost)
        .field("outOfBounds", &PlayerEvents::outOfBounds);
    // swipeDirection here is a member of the component. The function of the same name in
    // UserControl returns a point that is refilled on every call.
    declare<Hitting>(c, "engine.components.player", "Hitting")
        .field("hitTimingY", &Hitting::hitTimingY)
        .field("hitting", &Hitting::hitting)
        .field("dropShot", &Hitting::dropShot)
        .field("hitTimingOffset", &Hitting::hitTimingOffset)
        .field("target", &Hitting::target)
        .field("swipeDirection", &Hitting::swipeDirection);
    // The input control, with its latched keys or pending press, is not declared to the codec in
    // these lists; nextAction is the one field given for this component.
    declare<HitUser>(c, "engine.components.player", "HitUser").field("nextAction", &HitUser::nextAction);
    // Shares nextAction with HitUser by name only: each declaration binds the member of its own
    // class, and the other two fields have no counterpart there.
    declare<HitAi>(c, "engine.components.player", "HitAi")
        .field("nextAction", &HitAi::nextAction)
        .field("timeRemaining", &HitAi::timeRemaining)
        .field("hitOffset", &HitAi::hitOffset);
    // Only the target is listed; the runSpeed of a player is a field of PlayerConfig.
    declare<Running>(c, "engine.components.player", "Running").field("target", &Running::target);
    // The two fields belong together: a remaining time without eventName would not tell what it
    // was counted for.
    declare<Reaction>(c, "engine.components.player", "Reaction")
        .field("timeRemaining", &Reaction::timeRemaining)
        .field("eventName", &Reaction::eventName);
    // The baked frames and their container are rebuilt with the match, not saved.
    declare<PlayerAnimation>(c, "engine.components.player", "PlayerAnimation")
        .field("label", &PlayerAnimation::label)
        .field("currentLabel", &PlayerAnimation::currentLabel)
        .field("animationTime", &PlayerAnimation::animationTime)
        .field("animationFrame", &PlayerAnimation::animationFrame)
        .field("totalFrames", &PlayerAnimation::totalFrames)
        .field("hitDispatched", &PlayerAnimation::hitDispatched);
    // A type name, with the package in front of it, and so distinct from the field called
    // pracometer in MatchConfig.
    declare<Pracometer>(c, "engine.components.player", "Pracometer")
        .field("needle", &Pracometer::needle)
        .field("update", &Pracometer::update);
}

// Components from engine/components/match, the longest group. TutorialState is among them because
// TutorialEntityCreator adds it to the match entity; a match from the base creator does not get it
// from there.
void registerMatch(platform::ecs::EngineCodec& c) {
    // A match is created with one user and one opponent, so server, receiver, lastHitBy and toHit
    // name again players already listed as player1 and player2. Several of these fields can refer
    // to the same player at once.
    declare<Participants>(c, "engine.components.match", "Participants")
        .field("player1", &Participants::player1)
        .field("player2", &Participants::player2)
        .field("ball", &Participants::ball)
        .field("server", &Participants::server)
        .field("receiver", &Participants::receiver)
        .field("lastHitBy", &Participants::lastHitBy)
        .field("toHit", &Participants::toHit);
    // numberOfGames and numberOfSets are fields of the component itself, so they are declared here
    // and not left to the configuration that a restore rebuilds.
    declare<Match>(c, "engine.components.match", "Match")
        .field("numberOfGames", &Match::numberOfGames)
        .field("numberOfSets", &Match::numberOfSets)
        .field("startMatch", &Match::startMatch)
        .field("restartMatch", &Match::restartMatch)
        .field("preparePoint", &Match::preparePoint)
        .field("startPoint", &Match::startPoint)
        .field("startGame", &Match::startGame);
    // hitNet, hitNetAndOver and serveHitNetAndOver are three members with similar names. Text and
    // pointer must agree on the same one, because a mix-up compiles without complaint.
    declare<PointState>(c, "engine.components.match", "PointState")
        .field("serveHitNetAndOver", &PointState::serveHitNetAndOver)
        .field("pointCompleteState", &PointState::pointCompleteState)
        .field("pointCompleteCountdown", &PointState::pointCompleteCountdown)
        .field("pointCompleteAnimated", &PointState::pointCompleteAnimated)
        .field("bounce", &PointState::bounce)
        .field("bounceCount", &PointState::bounceCount)
        .field("hitNet", &PointState::hitNet)
        .field("hitNetAndOver", &PointState::hitNetAndOver)
        .field("outOfBounds", &PointState::outOfBounds)
        .field("winner", &PointState::winner)
        .field("playerSwungAtBall", &PointState::playerSwungAtBall)
        .field("bounceLocation", &PointState::bounceLocation);
    // These name the side by its part in the serve, as in pointWonServer and pointWonReceiver,
    // where PlayerEvents has pointWon and pointLost for a single player.
    declare<MatchEvents>(c, "engine.components.match", "MatchEvents")
        .field("pointWonServer", &MatchEvents::pointWonServer)
        .field("pointWonReceiver", &MatchEvents::pointWonReceiver)
        .field("serveOut", &MatchEvents::serveOut)
        .field("serveNetCord", &MatchEvents::serveNetCord)
        .field("serveNoSwing", &MatchEvents::serveNoSwing);
    // Scoreboard has a numDeuces of its own. Each component lists its own count, and neither is
    // filled from the other here.
    declare<GameState>(c, "engine.components.match", "GameState").field("numDeuces", &GameState::numDeuces);
    // numDeuces and shownNumDeuces are both listed because they can differ, say 2 and 1, so
    // neither can stand in for the other.
    declare<Scoreboard>(c, "engine.components.match", "Scoreboard")
        .field("image", &Scoreboard::image)
        .field("breakPoint", &Scoreboard::breakPoint)
        .field("setPoint", &Scoreboard::setPoint)
        .field("matchPoint", &Scoreboard::matchPoint)
        .field("tieBreak", &Scoreboard::tieBreak)
        .field("speedDrawer", &Scoreboard::speedDrawer)
        .field("deuceDrawer", &Scoreboard::deuceDrawer)
        .field("drawer", &Scoreboard::drawer)
        .field("hideDrawer", &Scoreboard::hideDrawer)
        .field("drawerCountdown", &Scoreboard::drawerCountdown)
        .field("shownServeSpeed", &Scoreboard::shownServeSpeed)
        .field("checkForBreak", &Scoreboard::checkForBreak)
        .field("numDeuces", &Scoreboard::numDeuces)
        .field("shownNumDeuces", &Scoreboard::shownNumDeuces);
    // tieBreak is this component's own member, separate from the one in Scoreboard; changing the
    // text name of one leaves the other as it was.
    declare<OverlayText>(c, "engine.components.match", "OverlayText")
        .field("score1", &OverlayText::score1)
        .field("score2", &OverlayText::score2)
        .field("tieBreak", &OverlayText::tieBreak)
        .field("message", &OverlayText::message)
        .field("bitmap", &OverlayText::bitmap)
        .field("timeRemaining", &OverlayText::timeRemaining);
    declare<CourtBackground>(c, "engine.components.match", "CourtBackground")
        .field("image", &CourtBackground::image)
        .field("data1", &CourtBackground::data1)
        .field("data2", &CourtBackground::data2);
    // The numbering is uneven: blur1 goes with blur2, but overlay goes with overlay2, and there is
    // no overlay1 in the list.
    declare<CourtBlur>(c, "engine.components.match", "CourtBlur")
        .field("overlay", &CourtBlur::overlay)
        .field("overlay2", &CourtBlur::overlay2)
        .field("blur1", &CourtBlur::blur1)
        .field("blur2", &CourtBlur::blur2)
        .field("blurTime", &CourtBlur::blurTime)
        .field("unBlurTime", &CourtBlur::unBlurTime)
        .field("changeEndsTime", &CourtBlur::changeEndsTime);
    // gamePaused is a third paused state, beside those of Pause and Scorecard, and is declared
    // under its own name.
    declare<PauseButtonHeartbeat>(c, "engine.components.match", "PauseButtonHeartbeat")
        .field("image", &PauseButtonHeartbeat::image)
        .field("countdown", &PauseButtonHeartbeat::countdown)
        .field("gamePaused", &PauseButtonHeartbeat::gamePaused);
    // The pictures and buttons are rebuilt with the match; the flags and times are saved.
    declare<Scorecard>(c, "engine.components.match", "Scorecard")
        .field("container", &Scorecard::container)
        .field("card", &Scorecard::card)
        .field("forfeitDialog", &Scorecard::forfeitDialog)
        .field("forfeitConfirm", &Scorecard::forfeitConfirm)
        .field("startShow", &Scorecard::startShow)
        .field("showTime", &Scorecard::showTime)
        .field("startHide", &Scorecard::startHide)
        .field("hideTime", &Scorecard::hideTime)
        .field("paused", &Scorecard::paused)
        .field("restartGameOnHide", &Scorecard::restartGameOnHide)
        .field("saveGameOnHide", &Scorecard::saveGameOnHide)
        .field("dispatchGameComplete", &Scorecard::dispatchGameComplete)
        .field("forfeit", &Scorecard::forfeit)
        .field("forfeitConfirmed", &Scorecard::forfeitConfirmed)
        .field("forfeitCancelled", &Scorecard::forfeitCancelled)
        .field("soundOn", &Scorecard::soundOn)
        .field("soundOff", &Scorecard::soundOff)
        .field("mouseControl", &Scorecard::mouseControl)
        .field("trackpadControl", &Scorecard::trackpadControl)
        .field("continueBtnPressed", &Scorecard::continueBtnPressed)
        .field("cheatWin", &Scorecard::cheatWin)
        .field("cheatLose", &Scorecard::cheatLose);
    // The tutorial is never saved; declared so that every component has its name.
    declare<TutorialState>(c, "engine.components.match", "TutorialState")
        .field("showToss", &TutorialState::showToss)
        .field("testToss", &TutorialState::testToss)
        .field("shouldServe", &TutorialState::shouldServe)
        .field("testServe", &TutorialState::testServe)
        .field("preHit", &TutorialState::preHit)
        .field("shouldHit", &TutorialState::shouldHit)
        .field("testHit", &TutorialState::testHit)
        .field("preDrop", &TutorialState::preDrop)
        .field("shouldDrop", &TutorialState::shouldDrop)
        .field("testDrop", &TutorialState::testDrop)
        .field("showEnd", &TutorialState::showEnd)
        .field("testExit", &TutorialState::testExit)
        .field("countdown", &TutorialState::countdown);
}

}  // namespace

// Call this on a codec before it has to save or restore a match. The helpers are private to this
// source file, so a new group takes effect only once it is called from here.
void registerEngineTypes(platform::ecs::EngineCodec& codec) {
    // Values and records go ahead of the components. None of these calls returns a result or
    // reports a failure; all they produce goes into the codec.
    registerValues(codec);
    registerRecords(codec);
    registerCommon(codec);
    registerBall(codec);
    registerPlayer(codec);
    registerMatch(codec);
}

}  // namespace lobwick::engine
