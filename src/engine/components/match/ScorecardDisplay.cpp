/*
 * Fills a statistics card by looking up the art's children by name and writing the two players'
 * figures into them. setScore() writes the captions first, then the names, set games and
 * statistics, which need both players with their score and statistics present. The button makers
 * lift a child out of the art and return it as a scaled button, so later lookups must cope with
 * that child being gone. The badge is fitted separately and remembers its original font size
 * between calls.
 */
#include "engine/components/match/ScorecardDisplay.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/components/match/Participants.h"
#include "engine/components/player/PlayerEntityWrapper.h"
#include "engine/display/BitmapButton.h"
#include "engine/display/fitTextInBox.h"
#include "engine/display/fitTextInCircle.h"
#include "engine/utils/ScreenSize.h"
#include "engine/utils/StringsStore.h"
#include "engine/vo/PlayerConfig.h"
#include "engine/vo/Score.h"
#include "engine/vo/ScoreConfig.h"
#include "platform/art/ArtLibrary.h"
#include "platform/display/MovieClip.h"
#include "platform/math/Numbers.h"
#include "platform/text/TextCase.h"
#include "platform/text/TextField.h"

namespace lobwick::engine {

using platform::ArtLibrary;

namespace {

// Halves go up: 2.5 gives 3. The figures may come from a saved match, so nothing out of range
// reaches a cast.
long roundHalfUp(double v) {
    return platform::roundToInt32(v);
}

// The zero check also guards the division. Example: 5 of 8 first serves in is 62.5, shown as "63
// %".
std::string firstServe(const ScoreConfig& s) {
    if (s.serve1Total <= 0) return "-";
    return std::to_string(roundHalfUp(100.0 * s.serve1In / s.serve1Total)) + " %";
}

// Tenths of a mile per hour in the shortest form: 98.0 is written 98. A player who has not served
// has no fastest serve, and shows "-" as for serves in.
std::string fastest(const ScoreConfig& s, double mph) {
    if (s.serve1Total <= 0) return "-";
    // Rounding to whole tenths first lets a carry reach the miles: 97.96 gives 980 tenths and "98
    // mph", while 97.46 gives 975 and "97.5 mph".
    const long tenths = roundHalfUp(mph * 10);
    std::string text = std::to_string(tenths / 10);
    if (tenths % 10 != 0) text += "." + std::to_string(std::labs(tenths % 10));
    return text + " mph";
}

// Sets count from 1; a number outside 1 to 4 reads the fifth set.
int setGames(const ScoreConfig& s, int set) {
    switch (set) {
        case 1:
            return s.set1;
        case 2:
            return s.set2;
        case 3:
            return s.set3;
        case 4:
            return s.set4;
        default:
            return s.set5;
    }
}

}  // namespace

ScorecardDisplay::ScorecardDisplay(const char* artClass, int maxSets) : _maxSets(maxSets) {
    _art = ArtLibrary::createContainer(artClass);
    addChild(_art);
}

ScorecardDisplay::~ScorecardDisplay() = default;

platform::DisplayObjectPtr ScorecardDisplay::child(const std::string& name) const {
    return ArtLibrary::child(*_art, name);
}

void ScorecardDisplay::setText(const std::string& field, const std::string& text) const {
    ArtLibrary::textField(*_art, field)->setText(text);
}

void ScorecardDisplay::removeReplayBtn() {
    // Looks the child up directly instead of through child(), which would give a placeholder; a
    // second call therefore does nothing.
    if (auto replay = _art->getChildByName("replayBtn")) _art->removeChild(replay.get());
}

// The label is written and fitted before the art is wrapped and measured, so the button is made
// from the finished picture. Art that is not a container gets no label.
std::shared_ptr<BitmapButton> ScorecardDisplay::buttonOf(const std::string& name, const std::string& textId) {
    auto art = child(name);
    if (auto* box = dynamic_cast<platform::DisplayObjectContainer*>(art.get())) {
        auto tap = ArtLibrary::textField(*box, "tap");
        tap->setText(StringsStore::get(textId));
        fitTextInBox(*tap);
    }
    // Size and position are both multiplied: at a scale of 1.5, a child 100 wide at x 40 becomes a
    // button 150 wide at x 60.
    const double scale = ScreenSize::scale;
    auto button = std::make_shared<BitmapButton>(art);
    // Named as its art, so a script finds it as a user sees it.
    button->setName(name);
    button->blockEvents();
    button->setWidth(art->width() * scale);
    button->setHeight(art->height() * scale);
    button->setX(art->x() * scale);
    button->setY(art->y() * scale);
    // The local pointer keeps the art alive while its parent lets go of it.
    if (art->parent()) art->parent()->removeChild(art.get());
    return button;
}

std::shared_ptr<BitmapButton> ScorecardDisplay::createReplayBtn() {
    return buttonOf("replayBtn", "MulliganReplayBtn");
}

std::shared_ptr<BitmapButton> ScorecardDisplay::createContinueBtn() {
    return buttonOf("continueBtn", "scorecardTap");
}

void ScorecardDisplay::showPersonalBest(const std::string& text) {
    auto badge = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(child("personalBest"));
    if (!badge) return;
    badge->setVisible(!text.empty());
    if (text.empty()) return;
    auto face = ArtLibrary::textField(*badge, "label2");
    auto shadow = ArtLibrary::textField(*badge, "label1");
    // Taken once, before the first fit. Each later text starts again from the art's size;
    // otherwise a long text would leave every shorter one after it small.
    if (_badgeFontSize <= 0) _badgeFontSize = face->fontSize();
    // The shadow keeps its offset from the face.
    const double dx = shadow->x() - face->x();
    // The offset is measured before the fit, which may move the face.
    const double dy = shadow->y() - face->y();
    face->setText(text);
    shadow->setText(text);
    // Bounds are asked for in the badge's own space, where the face and shadow are placed. The
    // smaller side sets the radius: a disc 100 by 80 allows 0.85 * 80 / 2 = 34.
    const platform::Rectangle disc = ArtLibrary::child(*badge, "disc")->getBounds(badge.get());
    // Kept to 85% of the disc's radius: clear of its rim, with air around the words.
    const double radius = 0.85 * std::min(disc.width, disc.height) / 2;
    const double size =
        fitTextInCircle(*face, disc.x + disc.width / 2, disc.y + disc.height / 2, radius, _badgeFontSize);
    // The shadow copies the face's fitted layout instead of being fitted itself, so both break
    // their lines alike.
    shadow->setFontSize(size);
    shadow->setMultiline(face->multiline());
    shadow->setWordWrap(face->wordWrap());
    shadow->setBoxWidth(face->boxWidth());
    shadow->setBoxHeight(face->boxHeight());
    shadow->setX(face->x() + dx);
    shadow->setY(face->y() + dy);
}

void ScorecardDisplay::setScore(Participants& participants, const std::string& logoName) {
    setText("first", StringsStore::get("scorecardFirstServe"));
    setText("ace", StringsStore::get("scorecardAces"));
    setText("fastest", StringsStore::get("scorecardFastestServe"));
    setText("winner", StringsStore::get("scorecardWinners"));
    setText("won", StringsStore::get("scorecardTotalPointsWon"));
    setText("breaks", StringsStore::get("scorecardBreakPointsConv"));
    // The continue child is gone once it became a button.
    if (auto tap = _art->getChildByPath("continueBtn/tap"))
        if (auto* field = dynamic_cast<platform::TextField*>(tap.get()))
            field->setText(StringsStore::get("scorecardTap"));

    // From here on everything depends on the players; without them the card keeps its captions and
    // whatever figures it already had.
    if (!participants.player1 || !participants.player2) return;
    PlayerEntityWrapper* players[2] = {participants.player1.get(), participants.player2.get()};
    const Score* scores[2] = {players[0]->score(), players[1]->score()};
    const ScoreConfig* stats[2] = {players[0]->scoreConfig(), players[1]->scoreConfig()};
    // Checked before the first name is written, so the card never shows one player's figures
    // without the other's.
    if (!scores[0] || !scores[1] || !stats[0] || !stats[1]) return;

    for (int i = 0; i < 2; ++i) {
        const std::string p = "p" + std::to_string(i + 1);
        const PlayerConfig* profile = players[i]->config();
        // A player without a profile gets an empty name.
        const std::string name = profile ? platform::toUpperCase(profile->shortName) : std::string();
        setText(p + "name1", name);
        setText(p + "name2", name);
    }

    // A set that has begun shows its games; later ones show "-".
    const bool decided = scores[0]->won || scores[1]->won;
    // Sets won by both, plus the one in play unless the match is decided. At one set all this is
    // 3, so the third column shows games; after a 2-0 win it is 2 and the third shows "-".
    const int shown = scores[0]->sets + scores[1]->sets + (decided ? 0 : 1);
    for (int set = 1; set <= _maxSets; ++set)
        for (int i = 0; i < 2; ++i) {
            const std::string field = "p" + std::to_string(i + 1) + "set" + std::to_string(set);
            // The first set shows its games even when shown is 0, as in a match decided before any
            // set was won.
            setText(field, set == 1 || shown >= set ? std::to_string(setGames(*stats[i], set)) : "-");
        }

    for (int i = 0; i < 2; ++i) {
        const ScoreConfig& own = *stats[i];
        const ScoreConfig& other = *stats[1 - i];
        const std::string p = "p" + std::to_string(i + 1);
        setText(p + "first", firstServe(own));
        setText(p + "ace", std::to_string(own.aces));
        setText(p + "fastest", fastest(own, scores[i]->fastestServe));
        setText(p + "winner", std::to_string(own.winners));
        // Points won are those won on the player's own serve plus those the other lost on theirs:
        // 30 and 12 make 42.
        setText(p + "won", std::to_string(own.serveWon() + other.serveLost()));
        // Conversions are read from the opponent's side: an opponent who faced 5 break points and
        // lost 2 gives this player "2/5".
        setText(p + "break",
                std::to_string(other.breakpointsLost()) + "/" + std::to_string(other.breakpointsExposed));
    }

    // The frame name goes through logoFrame(), which a card may override to swap one logo for
    // another. A logo child that is not a MovieClip is left as it is.
    if (auto* logo = dynamic_cast<platform::MovieClip*>(child("logo").get()))
        logo->gotoAndStop(logoFrame(logoName));
}

}  // namespace lobwick::engine
