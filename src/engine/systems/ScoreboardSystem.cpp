/*
 * Writes the score into the board's art and runs a small drawer animation beside it. Other code
 * asks for a refresh through `checkForBreak`; the refresh writes the fields and picks a drawer
 * from the score. The drawer's whole state lives in the Scoreboard component: which one is out, a
 * countdown that gives its position, and `hideDrawer`, which lets it leave. A drawer is put out
 * through `show`, which keeps at most one out, and update moves it from there.
 */
#include "engine/systems/ScoreboardSystem.h"

#include <cmath>

#include "engine/components/player/Player.h"
#include "engine/components/player/PlayerEntityWrapper.h"
#include "engine/display/BitmapSprite.h"
#include "engine/display/UpdateableBitmapSprite.h"
#include "engine/utils/ScreenSize.h"
#include "engine/utils/StringsStore.h"
#include "engine/vo/PlayerConfig.h"
#include "engine/vo/Score.h"
#include "platform/art/ArtLibrary.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/ecs/Engine.h"
#include "platform/math/Numbers.h"
#include "platform/text/TextCase.h"
#include "platform/time/TickTime.h"

namespace lobwick::engine {

using platform::ArtLibrary;
using platform::DisplayObject;
using platform::DisplayObjectContainer;

namespace {

// Null for a missing sprite or a source that is no container; callers then skip the writing.
DisplayObjectContainer* artOf(const std::shared_ptr<UpdateableBitmapSprite>& sprite) {
    return sprite ? dynamic_cast<DisplayObjectContainer*>(sprite->source.get()) : nullptr;
}

void setText(DisplayObjectContainer& art, const char* field, const std::string& text) {
    ArtLibrary::textField(art, field)->setText(text);
}

// Writing the current set would win the match for a player with this many sets.
bool oneSetFromMatch(const Score& s, int sets) {
    // Best of 3 gives 1 set, best of 5 gives 2, and a single set gives 0, so there every set point
    // is a match point.
    return s.sets == (sets - 1) / 2.0;
}

// Winning the current game would win the set for p against q.
bool gameDecidesSet(const Score& p, const Score& q, const MatchConfig& config) {
    // With n = 6, leading 5-4 or 6-5 qualifies but 5-5 does not. Under the half-games option a
    // player on 3 games already qualifies, since 3 + 1 is more than 3.
    const int n = config.numberOfGames();
    return (config.endSetWhenWinMoreThanHalfGames && p.games + 1 > n / 2) || n == 1 ||
           (p.games >= n - 1 && p.games > q.games);
}

}  // namespace

ScoreboardSystem::ScoreboardSystem(MessageBus&) {}

std::string ScoreboardSystem::speedText(double mph) {
    // Rounded once as whole tenths, so the carry comes out right: 97.36 becomes 974 and "97.4",
    // while 99.96 becomes 1000 and "100" with no decimal part.
    const long tenths = platform::roundToInt32(mph * 10);
    std::string text = std::to_string(tenths / 10);
    if (tenths % 10 != 0) text += "." + std::to_string(std::labs(tenths % 10));
    return text + " mph";
}

void ScoreboardSystem::addToEngine(platform::ecs::Engine& engine) {
    _nodes = &engine.getNodeList<ScoreboardNode>();
    // Boards already in the list are set up by hand; the signal covers those that join later.
    for (ScoreboardNode& node : *_nodes)
        joined(node);
    _added = _nodes->nodeAdded.add([this](ScoreboardNode& node) { joined(node); });
    _removed = _nodes->nodeRemoved.add([](ScoreboardNode& node) { takeDrawerAway(*node.scoreboard); });
}

void ScoreboardSystem::removeFromEngine(platform::ecs::Engine&) {
    // Drawers are display children of the board's parent, so they are taken out while the nodes
    // can still be reached.
    if (_nodes)
        for (ScoreboardNode& node : *_nodes)
            takeDrawerAway(*node.scoreboard);
    _added.disconnect();
    _removed.disconnect();
    _nodes = nullptr;
}

// The names are written only here, so a change of player shows when the node joins again. The
// zeros and the first server mark stand until the first refresh.
void ScoreboardSystem::joined(ScoreboardNode& node) {
    Scoreboard& board = *node.scoreboard;
    DisplayObjectContainer* art = artOf(board.image);
    if (!art) return;
    const Participants& p = *node.participants;
    const PlayerConfig* one = p.player1 ? p.player1->config() : nullptr;
    const PlayerConfig* two = p.player2 ? p.player2->config() : nullptr;
    setText(*art, "name1", one ? platform::toUpperCase(one->shortName) : std::string());
    setText(*art, "name2", two ? platform::toUpperCase(two->shortName) : std::string());
    for (const char* field : {"points1", "games1", "sets1", "points2", "games2", "sets2"})
        setText(*art, field, "0");
    ArtLibrary::child(*art, "server1")->setVisible(true);
    ArtLibrary::child(*art, "server2")->setVisible(false);
    board.image->update();
}

void ScoreboardSystem::update(double time) {
    if (!_nodes) return;
    for (ScoreboardNode& node : *_nodes) {
        Scoreboard& board = *node.scoreboard;
        // A one-shot request: it is lowered once handled. Refreshing before moveDrawer lets a
        // newly chosen drawer start sliding on the same tick.
        if (board.checkForBreak) {
            refresh(node);
            board.checkForBreak = false;
        }
        if (board.drawer) moveDrawer(board, time);
        // The speed is offered once, then this latch blocks it until code outside this class
        // lowers it. It is set even when serveSpeed declines to show the drawer, so a declined
        // speed does not turn up later.
        if (!board.shownServeSpeed) {
            const auto& server = node.participants->server;
            const Player* state = server ? server->state() : nullptr;
            if (state && state->serveSpeed > 0) {
                serveSpeed(node, state->serveSpeed);
                board.shownServeSpeed = true;
            }
        }
    }
}

void ScoreboardSystem::refresh(ScoreboardNode& node) {
    writeBoard(node);
    chooseDrawer(node);
}

void ScoreboardSystem::writeBoard(ScoreboardNode& node) {
    Scoreboard& board = *node.scoreboard;
    DisplayObjectContainer* art = artOf(board.image);
    const Participants& p = *node.participants;
    // Without art or either score the board keeps its last contents.
    if (!art || !p.player1 || !p.player2 || !p.player1->score() || !p.player2->score()) return;
    const Score& one = *p.player1->score();
    const Score& two = *p.player2->score();
    setText(*art, "points1", one.pointsName());
    setText(*art, "games1", std::to_string(one.games));
    setText(*art, "sets1", std::to_string(one.sets));
    setText(*art, "points2", two.pointsName());
    setText(*art, "games2", std::to_string(two.games));
    setText(*art, "sets2", std::to_string(two.sets));
    // Compares the wrappers themselves, so the mark follows each swap of the server role.
    ArtLibrary::child(*art, "server1")->setVisible(p.server == p.player1);
    ArtLibrary::child(*art, "server2")->setVisible(p.server == p.player2);
    board.image->update();
}

// Judges the point about to be played, so it relies on the score and the server role being up to
// date. When no case matches, the drawer that is out is left as it is.
void ScoreboardSystem::chooseDrawer(ScoreboardNode& node) {
    Scoreboard& board = *node.scoreboard;
    const Participants& p = *node.participants;
    if (!p.server || !p.receiver || !p.server->score() || !p.receiver->score() || !node.match) return;
    const Score& s = *p.server->score();
    const Score& r = *p.receiver->score();
    const MatchConfig& config = *node.match;
    const int sets = config.numberOfSets();
    // A point that would win the set for `who`: a match point when that set wins the match.
    auto setOrMatchPoint = [&](const Score& who, int count) {
        // `count` is the lead, which is the number of chances in a row: 40-15 is 3 against 1 and
        // gives two.
        if (!oneSetFromMatch(who, sets))
            showPressure(node, board.setPoint, "hudSetPoint", "hudSetPointPlural", count);
        else if (config.isChampionship)
            showPressure(node, board.matchPoint, "hudChampPoint", "hudChampPointPlural", count);
        else
            showPressure(node, board.matchPoint, "hudMatchPoint", "hudMatchPointPlural", count);
    };
    // Six points is one short of seven: 6-4 gives two set or match points, while 6-6 falls through
    // to the plain tie-break drawer.
    if (s.tieBreak()) {
        if (r.points >= 6 && r.points > s.points)
            setOrMatchPoint(r, r.points - s.points);
        else if (s.points >= 6 && s.points > r.points)
            setOrMatchPoint(s, s.points - r.points);
        else
            show(board, board.tieBreak);
    } else if (r.points >= 3 && r.points > s.points) {
        // The receiver's lead is a break point unless the game would also give him the set, which
        // ranks higher.
        if (gameDecidesSet(r, s, config))
            setOrMatchPoint(r, r.points - s.points);
        else
            showPressure(node, board.breakPoint, "hudBreakPoint", "hudBreakPointPlural", r.points - s.points);
    } else if (s.points >= 3 && s.points > r.points) {
        // A server ahead gets a drawer only when the game decides the set; an ordinary game point
        // shows nothing new.
        if (gameDecidesSet(s, r, config)) setOrMatchPoint(s, s.points - r.points);
    } else if (s.points == 3 && r.points == 3) {
        if (DisplayObjectContainer* art = artOf(board.deuceDrawer)) {
            std::string text = StringsStore::get("overlayDeuce");
            // The first deuce shows the bare text; from the second on the number follows, as in
            // "(2)".
            if (board.numDeuces >= 2) text += " (" + std::to_string(board.numDeuces) + ")";
            setText(*art, "message", text);
            board.deuceDrawer->update();
        }
        show(board, board.deuceDrawer);
        board.hideDrawer = false;
        // Marks the drawer as one that serveSpeed may replace.
        board.shownNumDeuces = true;
    }
}

void ScoreboardSystem::showPressure(ScoreboardNode& node,
                                    const std::shared_ptr<UpdateableBitmapSprite>& drawer, const char* single,
                                    const char* plural, int count) {
    // The text is written before `show`, so a drawer that is already out changes its count in
    // place without sliding again.
    if (DisplayObjectContainer* art = artOf(drawer)) {
        setText(
            *art, "message",
            count == 1 ? StringsStore::get(single) : std::to_string(count) + " " + StringsStore::get(plural));
        drawer->update();
    }
    show(*node.scoreboard, drawer);
}

void ScoreboardSystem::show(Scoreboard& board, const std::shared_ptr<DisplayObject>& drawer) {
    if (!drawer || !board.image) return;
    // With 0.05 s left of sliding away, the drawer is 0.15 / 0.2, or three quarters, of the way
    // up. The countdown becomes 2.45, which is the same height on the way down, so it does not
    // jump.
    if (board.drawer == drawer) {
        // Already out: one that is sliding away turns back from where it is.
        if (board.hideDrawer && board.drawerCountdown < slideTime)
            board.drawerCountdown = drawerTime - board.drawerCountdown;
        board.hideDrawer = false;
        return;
    }
    // The previous drawer is dropped at once, without sliding back.
    takeDrawerAway(board);
    drawer->setX(board.image->x());
    // Starts fully raised, the position moveDrawer gives for a countdown of `drawerTime`.
    drawer->setY(board.image->y() - slideDistance * ScreenSize::scale);
    // Beneath the board, which covers it while it is raised.
    if (DisplayObjectContainer* parent = board.image->parent())
        parent->addChildAt(drawer, parent->getChildIndex(board.image.get()));
    board.drawer = drawer;
    board.drawerCountdown = drawerTime;
    board.hideDrawer = false;
}

// The countdown is the position: from 2.5 to 2.3 the drawer slides down, then it rests, and in the
// last 0.2 s it slides up if `hideDrawer` is set. At 2.4 it is half way down. Without `hideDrawer`
// it rests on as the countdown goes below zero, and setting the flag then removes it on the next
// move.
void ScoreboardSystem::moveDrawer(Scoreboard& board, double time) {
    board.drawerCountdown -= time;
    const double c = board.drawerCountdown;
    const double top = board.image->y();
    const double distance = slideDistance * ScreenSize::scale;
    if (board.hideDrawer && platform::ticks::ranOut(c)) {
        takeDrawerAway(board);
        board.hideDrawer = false;
    } else if (board.hideDrawer && c < slideTime) {
        board.drawer->setY(top - distance * (slideTime - c) / slideTime);
    } else if (c > drawerTime - slideTime) {
        board.drawer->setY(top - distance * (c - (drawerTime - slideTime)) / slideTime);
    } else {
        board.drawer->setY(top);
    }
}

void ScoreboardSystem::serveSpeed(ScoreboardNode& node, double mph) {
    Scoreboard& board = *node.scoreboard;
    // A pressure or tie-break drawer keeps its place; a deuce drawer gives way.
    if (board.drawer && !board.hideDrawer && !board.shownNumDeuces) return;
    if (DisplayObjectContainer* art = artOf(board.speedDrawer)) {
        setText(*art, "message", speedText(mph));
        board.speedDrawer->update();
    }
    show(board, board.speedDrawer);
    // Set after `show`, which clears it. This makes the speed the one drawer that leaves by
    // itself, once its 2.5 s are over.
    board.hideDrawer = true;
}

// Does nothing when no drawer is out, so it can be called before every change and on teardown. The
// countdown and flags are left for the caller.
void ScoreboardSystem::takeDrawerAway(Scoreboard& board) {
    if (!board.drawer) return;
    if (DisplayObjectContainer* parent = board.drawer->parent()) parent->removeChild(board.drawer.get());
    board.drawer.reset();
}

}  // namespace lobwick::engine
