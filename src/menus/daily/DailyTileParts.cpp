/*
 * Fills in the drawn art of a daily challenge tile: logo, court, characters, score, ranking graph
 * and trophy. The functions that draw take a container and find its pieces by child name; no state
 * is kept between calls. Where a piece has a frame for each theme, the frame is chosen before the
 * children inside it are changed. graphNeedleY and oldGraphNeedleY only compute a y value, in the
 * form that placeNeedle applies to a graph.
 */
#include "menus/daily/DailyTileParts.h"

#include <algorithm>
#include <cmath>

#include "data/config/Trophy.h"
#include "engine/utils/StringsStore.h"
#include "match/utils/configureMenuCharacter.h"
#include "platform/art/ArtLibrary.h"
#include "platform/core/Log.h"
#include "platform/display/MovieClip.h"
#include "widgets/labelledArt.h"
#include "widgets/utils/clipHasFrameLabel.h"
#include "widgets/utils/ordinalNumber.h"

namespace lobwick::menus::dailyTile {

using platform::ArtLibrary;

namespace {

constexpr const char* kLog = "DailyTile";
// First place is at these heights and the foot of the graph at 0; negative values lie higher.
constexpr double kGraphTop = -163;
constexpr double kOldGraphTop = -158.6;

// Null, with a warning, when the child is missing or is not a MovieClip; the callers then leave
// the piece as it is.
std::shared_ptr<platform::MovieClip> clipNamed(platform::DisplayObjectContainer& art, const char* name) {
    auto clip = std::dynamic_pointer_cast<platform::MovieClip>(ArtLibrary::child(art, name));
    if (!clip) platform::log::warning(kLog, std::string("\"") + name + "\" has no frames to choose from");
    return clip;
}

// A share of the total to the nearest whole place, halves upward, never below `least`.
int bound(int total, double share, int least) {
    return std::max(least, static_cast<int>(std::floor(total * share + 0.5)));
}

void setCell(platform::DisplayObjectContainer& score, const std::string& field,
             const std::optional<std::vector<int>>& games, std::size_t set) {
    // The set index counts from 0. A set without a result writes an empty text, which clears what
    // the field held.
    const bool has = games && games->size() > set;
    widgets::setFittedText(score, field, has ? std::to_string((*games)[set]) : std::string());
}

}  // namespace

void showLogo(platform::DisplayObjectContainer& tile, const std::string& theme, Arrows arrows) {
    auto logo = clipNamed(tile, "logo");
    if (!logo) return;
    logo->gotoAndStop(widgets::clipHasFrameLabel(*logo, theme) ? theme : std::string("special"));
    if (arrows == Arrows::AsDrawn) return;
    // Looked up after the jump, since a change of frame can change the clip's children.
    if (auto shown = logo->getChildByName("arrows")) shown->setVisible(arrows == Arrows::Shown);
}

void showCourt(platform::DisplayObjectContainer& tile, const std::string& frame) {
    auto court = clipNamed(tile, "court");
    if (!court) return;
    // Unlike the logo, an unknown frame has no replacement: the clip stays on the frame it is on.
    if (widgets::clipHasFrameLabel(*court, frame))
        court->gotoAndStop(frame);
    else
        platform::log::warning(kLog, "no court drawn for \"" + frame + "\": the first one shows");
}

void placeCharacter(platform::DisplayObjectContainer& tile, const std::string& placeholderName,
                    const std::shared_ptr<platform::DisplayObjectContainer>& clip,
                    const engine::PlayerConfig& player) {
    auto place = ArtLibrary::child(tile, placeholderName);
    // Without a clip the drawn placeholder stays in the tile.
    if (!clip) return;
    match::configureMenuCharacter(*clip, player);
    match::replaceDisplayObject(*place, clip);
}

std::string positionText(int position, const std::string& region) {
    // A negative place cast to unsigned would become a huge number, so it is raised to 0 first.
    std::string text = widgets::ordinalNumber(static_cast<unsigned>(std::max(position, 0)));
    if (!region.empty()) text += " " + engine::StringsStore::get("in") + " " + region;
    return text;
}

// Writes all five set columns, however many sets were played. A playerScore of {6, 4} puts 6 in
// p1_s1, 4 in p1_s2 and nothing in p1_s3 to p1_s5.
void fillScore(platform::DisplayObjectContainer& score, const data::DailyMatchConfig& match) {
    const auto* m = match.match.get();
    widgets::setFittedText(score, "player1", m && m->player ? m->player->shortName : std::string());
    widgets::setFittedText(score, "player2", m && m->opponent ? m->opponent->shortName : std::string());
    for (std::size_t set = 0; set < 5; ++set) {
        const std::string n = std::to_string(set + 1);
        setCell(score, "p1_s" + n, match.playerScore, set);
        setCell(score, "p2_s" + n, match.opponentScore, set);
    }
}

// The graph has bands for first place, the top 1%, the top 10% and the rest, each with its own
// linear scale. With a total of 1000, silver ends at place 10 and bronze at 100. Place 1 gives
// -163, places 2 to 10 run from -152.5 to -141, places 11 to 100 from -133.25 to -112, and places
// 101 to 1000 from -104 to 0.
double graphNeedleY(int position, int total) {
    const double p = position;
    const double t = total;
    const int silver = bound(total, 0.01, 2);
    const int bronze = bound(total, 0.1, 3);
    double y;
    // A band of a single place would divide by zero, so it takes a fixed height. With a total of
    // 4, silver is 2 and bronze 3, and places 2, 3 and 4 give -152.5, -133.25 and -104.
    if (position <= 1)
        y = kGraphTop;
    else if (position <= silver)
        y = silver <= 2 ? -152.5 : 11.5 * (p - 2) / (silver - 2) - 152.5;
    else if (position <= bronze)
        y = bronze <= silver + 1 ? -133.25 : 21.25 * (p - silver - 1) / (bronze - silver - 1) - 133.25;
    else
        y = t <= bronze + 1 ? -104 : 104 * (p - bronze - 1) / (t - bronze - 1) - 104;
    // A position past the total (or a total of 0) would put the needle off the graph.
    return std::clamp(y, kGraphTop, 0.0);
}

double oldGraphNeedleY(int position, int total) {
    // Avoids a division by zero when there is one player. Otherwise the scale is a single straight
    // line: place 51 of 101 gives -79.3, half way down.
    if (total <= 1) return kOldGraphTop;
    const double y = -kOldGraphTop * (position - 1.0) / (total - 1.0) + kOldGraphTop;
    return std::clamp(y, kOldGraphTop, 0.0);
}

void placeNeedle(platform::DisplayObjectContainer& graph, const std::string& theme, double y) {
    if (auto clip = dynamic_cast<platform::MovieClip*>(&graph)) {
        if (widgets::clipHasFrameLabel(*clip, theme)) {
            clip->gotoAndStop(theme);
        } else {
            // The logo shows "special" for such a theme; the graph keeps to the same colours.
            platform::log::warning(kLog, "no graph drawn for the theme \"" + theme + "\": \"special\" shows");
            clip->gotoAndStop("special");
        }
    }
    auto needle = graph.getChildByName("needle");
    if (!needle) return;
    needle->setY(y);
    // Stretches the arrow from its own y up to the needle: an arrow at 0 with the needle at -104
    // becomes 104 high.
    if (auto arrow = graph.getChildByName("arrow")) arrow->setHeight(arrow->y() - needle->y());
}

// Bronze keeps the trophy already drawn in the tile, gold and silver put their own cup in its
// place, and any other value hides it.
void placeTrophy(platform::DisplayObjectContainer& tile, int trophy) {
    auto drawn = ArtLibrary::child(tile, "trophy");
    if (trophy == data::Trophy::gold || trophy == data::Trophy::silver) {
        auto cup = ArtLibrary::create(trophy == data::Trophy::gold ? "DailyChallengeTrophyGold"
                                                                   : "DailyChallengeTrophySilver");
        match::replaceDisplayObject(*drawn, cup);
    } else if (trophy != data::Trophy::bronze) {
        drawn->setVisible(false);
    }
}

}  // namespace lobwick::menus::dailyTile
