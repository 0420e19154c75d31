/*
 * Announcements wait on the overlay component as a message id or a pair of point counts, and are
 * taken up only while no text is visible. Taking one clears it, looks up the text and the sound,
 * and may start the display countdown. While that countdown runs, each tick only adjusts the
 * opacity, and the tick that ends it hides the text, so the next announcement starts a tick later
 * at the earliest. The deuce flag is carried from one score to the next to choose between the two
 * French deuce calls.
 */
#include "engine/systems/OverlayTextSystem.h"

#include "engine/display/OverlayBitmap.h"
#include "engine/utils/StringsStore.h"
#include "engine/vo/Score.h"
#include "platform/ecs/Engine.h"
#include "platform/time/TickTime.h"

namespace lobwick::engine {

namespace {

// The name of a point count as the umpire shows it; counts beyond the table as the number.
std::string pointName(int points) {
    if (points >= 0 && points < static_cast<int>(Score::pointNames.size()))
        return Score::pointNames[static_cast<std::size_t>(points)];
    return std::to_string(points);
}

}  // namespace

// The French set uses the same sound names with a suffix. The cyclops sound takes none and is
// shared by both sets.
OverlayTextSystem::OverlayTextSystem(bool french) : frenchDeuce(french) {
    const std::string suffix = french ? "RolandGarros" : "";
    soundAdvantageReceiver = "AdvantageReceiver" + suffix;
    soundAdvantageServer = "AdvantageServer" + suffix;
    soundAll = "All" + suffix;
    soundDeuce = "Deuce" + suffix;
    soundFault = "Fault" + suffix;
    soundFifteen = "Fifteen" + suffix;
    soundForty = "Forty" + suffix;
    soundGame = "Game" + suffix;
    soundGameSetMatch = "GameSetMatch" + suffix;
    soundLove = "Love" + suffix;
    soundOut = "Out" + suffix;
    soundQuiet = "Quiet" + suffix;
    soundThirty = "Thirty" + suffix;
}

void OverlayTextSystem::addToEngine(platform::ecs::Engine& engine) {
    _nodes = &engine.getNodeList<OverlayTextNode>();
}

void OverlayTextSystem::removeFromEngine(platform::ecs::Engine&) {
    _nodes = nullptr;
}

void OverlayTextSystem::update(double time) {
    if (!_nodes) return;
    for (OverlayTextNode& node : *_nodes) {
        // A text on screen holds its opacity through a pause, and waiting announcements stay in
        // place.
        if (node.pause->paused) continue;
        OverlayText& overlay = *node.overlay;
        if (node.display->visible) {
            // Nothing new while a text is up.
            fade(node, time);
        } else if (!overlay.message.empty()) {
            const std::string id = std::move(overlay.message);
            // A moved-from string has no guaranteed content, so it is cleared explicitly; anything
            // left in it would be announced again.
            overlay.message.clear();
            announceCall(node, id);
        } else if (overlay.score1 != 0 || overlay.score2 != 0) {
            // Two zeros mean that no score is waiting, so 0-0 is never announced. Both counts are
            // zeroed once read, so the score is called once.
            const int server = overlay.score1;
            const int receiver = overlay.score2;
            overlay.score1 = 0;
            overlay.score2 = 0;
            announceScore(node, server, receiver, overlay.tieBreak);
        }
    }
}

void OverlayTextSystem::fade(OverlayTextNode& node, double time) {
    OverlayText& overlay = *node.overlay;
    // Opacity rises over the first 0.2 s, holds at 1, and falls over the last 0.2 s. With 0.9 s
    // left it is 5 * 0.1 = 0.5, with 0.5 s left it is 1, and with 0.1 s left it is 0.5 again.
    overlay.timeRemaining -= time;
    const double t = overlay.timeRemaining;
    const double speed = 1 / overlayTransitionTime;
    double alpha = 1;
    // Tested first, because the fade-out formula would turn negative once the time drops below
    // zero.
    if (platform::ticks::ranOut(t)) {
        node.display->visible = false;
        alpha = 0;
    } else if (t < overlayTransitionTime) {
        alpha = speed * t;
    } else if (t > totalTime - overlayTransitionTime) {
        alpha = speed * (totalTime - t);
    }
    if (overlay.bitmap) overlay.bitmap->setAlpha(alpha);
}

void OverlayTextSystem::showText(OverlayTextNode& node, const std::string& text) {
    OverlayText& overlay = *node.overlay;
    // Without a bitmap the countdown still runs, so the pace of the announcements stays the same.
    // The text starts at opacity 0 so that it does not flash before the first fade step.
    if (overlay.bitmap) {
        overlay.bitmap->showMessage(text);
        overlay.bitmap->setAlpha(0);
    }
    overlay.timeRemaining = totalTime;
    node.display->visible = true;
}

void OverlayTextSystem::announceCall(OverlayTextNode& node, const std::string& id) {
    // Null where there is no voice to play, hence the test before each call. An id that matches no
    // branch is dropped silently.
    Audio* voice = node.audio();
    if (id == "overlayGameSetMatch") {
        showText(node, StringsStore::get("overlayGameSetMatch"));
        if (voice) voice->play(soundGameSetMatch);
    } else if (id == "overlayGame") {
        // Voice only: the display stays hidden, so the next announcement can follow on the very
        // next tick.
        if (voice) voice->play(soundGame);
    } else if (id == "overlayFaultLong") {
        // The electronic line call and the umpire together.
        showText(node, StringsStore::get("overlayFault"));
        if (voice) {
            voice->play(cyclops);
            voice->play(soundFault);
        }
    } else if (id == "overlayFault") {
        showText(node, StringsStore::get("overlayFault"));
        if (voice) voice->play(soundFault);
    } else if (id == "overlayNet") {
        // The voice sets hold no let call.
        showText(node, StringsStore::get("overlayNet"));
    } else if (id == "overlayOut") {
        showText(node, StringsStore::get("overlayOut"));
        if (voice) voice->play(soundOut);
    } else if (id == "overlayQuiet") {
        if (voice) voice->play(soundQuiet);
    }
}

const std::string& OverlayTextSystem::word(int points) const {
    // Three points and every other count give "forty"; announceScore handles a count of 4 before
    // it gets here.
    switch (points) {
        case 0:
            return soundLove;
        case 1:
            return soundFifteen;
        case 2:
            return soundThirty;
        default:
            return soundForty;
    }
}

void OverlayTextSystem::announceScore(OverlayTextNode& node, int server, int receiver, bool tieBreak) {
    Audio* voice = node.audio();
    // Tested first, since 3 and 4 are plain point counts in a tie-break and must not read as deuce
    // or advantage.
    if (tieBreak) {
        showText(node, std::to_string(server) + "-" + std::to_string(receiver));
    } else if (server == 4) {
        showText(node, StringsStore::get("overlayAdvantage"));
        if (voice) voice->play(soundAdvantageServer);
    } else if (receiver == 4) {
        showText(node, StringsStore::get("overlayAdvantage"));
        if (voice) voice->play(soundAdvantageReceiver);
    } else if (server == 3 && receiver == 3) {
        // In French, 3-3 shows "40-40", 4-3 shows the advantage, and a return to 3-3 is called
        // deuce, because the advantage branches leave deuceCalled set. An ordinary score such as
        // 1-0 clears it.
        if (frenchDeuce && !deuceCalled) {
            showText(node, "40-40");
            if (voice) voice->playSequence({soundForty, soundAll});
        } else {
            showText(node, StringsStore::get("overlayDeuce"));
            if (voice) voice->play(soundDeuce);
        }
        deuceCalled = true;
    } else {
        showText(node, pointName(server) + "-" + pointName(receiver));
        // Level scores end in "all": 1-1 is fifteen, all, while 1-0 is fifteen, love.
        if (voice) voice->playSequence({word(server), server == receiver ? soundAll : word(receiver)});
        deuceCalled = false;
    }
}

}  // namespace lobwick::engine
