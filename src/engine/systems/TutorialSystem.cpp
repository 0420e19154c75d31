/*
 * Runs the tutorial as a chain of flags in TutorialState, with at most one card on screen. A
 * waiting flag (showToss, shouldServe, shouldHit, shouldDrop) lets update call show when the
 * moment comes; show puts up the card, pauses play and swaps that flag for the step's test flag.
 * While the test flag stands and the minimum time has run out, pass asks the control for the
 * gesture, then removes the card, sets the flag for the next step and resumes play. The showEnd
 * flag cuts across the chain and leads to the closing card.
 */
#include "engine/systems/TutorialSystem.h"

#include <cmath>
#include <string>

#include "engine/components/ball/Ball.h"
#include "engine/components/ball/PositionInFive.h"
#include "engine/components/player/Player.h"
#include "engine/components/player/PlayerEvents.h"
#include "engine/core/UserControlOptions.h"
#include "engine/display/BitmapSprite.h"
#include "engine/utils/ScreenSize.h"
#include "engine/utils/StringsStore.h"
#include "platform/analytics/Analytics.h"
#include "platform/art/ArtLibrary.h"
#include "platform/core/Log.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Mouse.h"
#include "platform/display/MovieClip.h"
#include "platform/ecs/Engine.h"
#include "platform/time/TickTime.h"

namespace lobwick::engine {

namespace {

constexpr const char* logCategory = "TutorialSystem";

// The step's art, its texts and its swipe hint. The serve hint and the rally hint are one clip,
// the second mirrored.
struct Card {
    // Name under which the art library builds the card; its text fields are then looked up by
    // name.
    const char* art;
    const char* message;
    // Second text, null where the card has no such field to fill.
    const char* messageb;
    const char* instruction;
    // Name of the hint clip, or null for a card that asks for no swipe.
    const char* swipe;
    bool mirrored;
};

// Indexed by step - 1, so the rows must stay in step order.
const Card cards[] = {
    {"Tutorial1", "tutorialOverlay1", nullptr, "tutorialInstruction1", nullptr, false},
    {"Tutorial2", "tutorialOverlay2", nullptr, "tutorialInstruction2", "TutorialSwipe", false},
    {"Tutorial3", "tutorialOverlay3", nullptr, "tutorialInstruction3", "TutorialSwipe", true},
    {"Tutorial4", "tutorialOverlay4", nullptr, "tutorialInstruction4", "TutorialSwipeDown", false},
    {"Tutorial5", "tutorialOverlay5a", "tutorialOverlay5b", "tutorialInstruction5", nullptr, false},
};

void detachFromParent(const platform::DisplayObjectPtr& object) {
    if (object && object->parent()) object->parent()->removeChild(object.get());
}

}  // namespace

TutorialSystem::TutorialSystem(MessageBus& bus, platform::DisplayObjectContainer& container,
                               std::shared_ptr<UserControl> control)
    : _bus(bus), _container(container), _control(std::move(control)) {}

void TutorialSystem::addToEngine(platform::ecs::Engine& engine) {
    _nodes = &engine.getNodeList<TutorialNode>();
    // A world disposed mid-step leaves no instruction behind.
    _removed = _nodes->nodeRemoved.add([this](TutorialNode& node) { clear(*node.tutorial); });
}

void TutorialSystem::removeFromEngine(platform::ecs::Engine&) {
    // The handler holds a pointer to this system, so it is disconnected before the list is let go.
    _removed.disconnect();
    _nodes = nullptr;
}

bool TutorialSystem::swipePasses(const platform::Point& swipe, Swipe direction, double scale) {
    // The length must exceed the limit, not just meet it. At scale 2 the limit is 40: (-30, 25) is
    // about 39 long and fails, while (-40, 25) is about 47 long and passes as left. An exact
    // diagonal fits no direction, since the main axis must be strictly greater.
    if (std::hypot(swipe.x, swipe.y) <= swipeLength * scale) return false;
    const double across = std::abs(swipe.x), along = std::abs(swipe.y);
    switch (direction) {
        case Swipe::left:
            return swipe.x < 0 && across > along;
        case Swipe::right:
            return swipe.x > 0 && across > along;
        case Swipe::down:
            return swipe.y < 0 && along > across;
    }
    return false;
}

void TutorialSystem::update(double time) {
    if (!_nodes) return;
    for (TutorialNode& node : *_nodes) {
        TutorialState& s = *node.tutorial;
        const Participants& p = *node.participants;
        // The countdown runs on while play is paused, because it is what times the card on screen.
        s.countdown -= time;
        const bool due = platform::ticks::ranOut(s.countdown);

        // Once the point is over only the closing card may come, a second after the end: a
        // step still waiting must neither show its card nor restart the countdown.
        if (!s.showEnd) {
            const PlayerEvents* server = p.server ? p.server->events() : nullptr;
            // The first update that sees startServe just sets the flag; the card follows on the
            // next one.
            if (server && server->startServe && !s.showToss)
                s.showToss = true;
            else if (s.showToss)
                show(s, 1);
            if (s.testToss && due) pass(s, 1);

            Ball* ball = p.ball ? p.ball->state() : nullptr;
            const PositionInFive* ahead = p.ball ? p.ball->positionInFive() : nullptr;
            const bool tracking = ball && ahead && ball->active;
            // Either condition will do: a ball predicted at height 9 or more counts even while
            // rising, and one at 7 counts once it is falling, so a low toss still brings up the
            // card.
            if (s.shouldServe && tracking && (ahead->point.z >= 9 || ahead->velocity.z < 0)) show(s, 2);
            if (s.testServe && due) pass(s, 2);

            const Player* receiver = p.receiver ? p.receiver->state() : nullptr;
            const platform::Vector3D* user = p.player1 ? p.player1->position() : nullptr;
            // The opponent's ball arrives within 2 feet of the user's line.
            const bool arriving = tracking && user && ahead->point.y <= user->y + 2 && ahead->velocity.y < 0;

            // The card for the rally shot waits for the receiver to strike the ball; until then an
            // approaching ball does not count.
            if (s.preHit && receiver && receiver->hitBall) {
                s.preHit = false;
                s.shouldHit = true;
            }
            // With the user at y -39, a ball predicted at -37.5 and moving towards negative y is
            // within the limit of -37 and brings up the card.
            if (s.shouldHit && arriving) show(s, 3);
            if (s.testHit && due) pass(s, 3);

            // preDrop is set when step 3 passes, so this takes the receiver's next hit after the
            // user's rally shot.
            if (s.preDrop && receiver && receiver->hitBall) {
                s.preDrop = false;
                s.shouldDrop = true;
            }
            if (s.shouldDrop && arriving) show(s, 4);
            if (s.testDrop && due) pass(s, 4);
        }

        if (s.showEnd && due) show(s, 5);
        if (s.testExit && due) pass(s, 5);
    }
}

void TutorialSystem::show(TutorialState& s, int step) {
    const Card& card = cards[step - 1];
    // Removes what an earlier step may have left, for instance when the point ends while a card is
    // still up.
    clear(s);
    auto art = platform::ArtLibrary::createContainer(card.art);
    platform::ArtLibrary::textField(*art, "message")->setText(StringsStore::get(card.message));
    if (card.messageb)
        platform::ArtLibrary::textField(*art, "messageb")->setText(StringsStore::get(card.messageb));
    platform::ArtLibrary::textField(*art, "instruction")->setText(StringsStore::get(card.instruction));
    s.overlay = std::make_shared<BitmapSprite>(art);
    _container.addChild(s.overlay);
    if (card.swipe) {
        // The cast gives null if the art is not a movie clip. The step then goes on without a
        // hint, and clear finds nothing to remove.
        s.swipe = std::dynamic_pointer_cast<platform::MovieClip>(platform::ArtLibrary::create(card.swipe));
        if (s.swipe) {
            const double scale = ScreenSize::scale;
            s.swipe->setScaleX(card.mirrored ? -scale : scale);
            s.swipe->setScaleY(scale);
            s.swipe->gotoAndPlay(1);
            _container.addChild(s.swipe);
        } else {
            platform::log::error(logCategory, std::string("the swipe hint ") + card.swipe + " is no clip");
        }
    }
    // Each pause is matched by the resume in pass, except for the closing card, which leaves play
    // frozen.
    _bus.pause.dispatch();
    // Swapping the waiting flag for the test flag keeps update from building the same card again
    // on the next tick.
    switch (step) {
        case 1:
            s.showToss = false, s.testToss = true;
            break;
        case 2:
            s.shouldServe = false, s.testServe = true;
            break;
        case 3:
            s.shouldHit = false, s.testHit = true;
            break;
        case 4:
            s.shouldDrop = false, s.testDrop = true;
            break;
        default: {
            // Whatever step the point ended at, nothing more follows the closing card.
            const double countdown = s.countdown;
            // The card just built must outlive the state reset; otherwise clear would have no
            // handle to take it off the screen.
            auto overlay = std::move(s.overlay);
            auto swipe = std::move(s.swipe);
            s = TutorialState{};
            s.overlay = std::move(overlay);
            s.swipe = std::move(swipe);
            s.countdown = countdown;
            s.testExit = true;
            platform::Mouse::setCursor(platform::Mouse::autoCursor);
            break;
        }
    }
    // A finger already down does not count: only a new touch does.
    if (_control) _control->reset();
    s.countdown = minimumShowTime;
}

// Asks the control what it would do without taking the press. Step 1 needs a toss, step 5 any hit
// press, and steps 2, 3 and 4 a swipe left, right and down. Without a control no step passes.
bool TutorialSystem::passes(int step) {
    if (!_control) return false;
    if (step == 1) return _control->wouldToss();
    if (!_control->wouldHit()) return false;
    if (step == 5) return true;
    const Swipe direction = step == 2 ? Swipe::left : step == 3 ? Swipe::right : Swipe::down;
    if (swipePasses(_control->swipeDirection(), direction, ScreenSize::scale)) return true;
    // A touch may go on dragging; a latched arrow that does not fit is dropped so another can be tried.
    if (isControlOfMethod(*_control, UserControlOptions::keyboard)) _control->reset();
    return false;
}

void TutorialSystem::pass(TutorialState& s, int step) {
    // A failed check changes nothing in the state, so the same step is tried again on the next
    // update.
    if (!passes(step)) return;
    if (step == 5) {
        // Play stays frozen and the card stays up until the screen goes.
        s.testExit = false;
        _bus.exitMatch.dispatch();
        return;
    }
    clear(s);
    switch (step) {
        case 1:
            s.testToss = false, s.shouldServe = true;
            break;
        case 2:
            s.testServe = false, s.preHit = true;
            break;
        case 3:
            s.testHit = false, s.preDrop = true;
            break;
        // The drop shot sets no further flag, since the closing card depends on showEnd alone.
        default:
            s.testDrop = false;
            break;
    }
    if (step == 1) platform::Analytics::main().logEvent(tossEvent);
    // Comes last, so the card is gone and the next step is set before play moves again.
    _bus.resume.dispatch();
}

// Both handles are emptied, so a repeated call does nothing; show, pass and the node's removal can
// all call it in any order.
void TutorialSystem::clear(TutorialState& s) {
    if (s.overlay) {
        detachFromParent(s.overlay);
        s.overlay->dispose();
        s.overlay.reset();
    }
    if (s.swipe) {
        s.swipe->stop();
        detachFromParent(s.swipe);
        s.swipe.reset();
    }
}

}  // namespace lobwick::engine
