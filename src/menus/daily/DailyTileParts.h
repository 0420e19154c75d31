#pragma once

#include <memory>
#include <string>

#include "data/vo/DailyMatchConfig.h"
#include "engine/vo/PlayerConfig.h"
#include "platform/display/DisplayObjectContainer.h"

// What the daily challenge's tiles and the history's tiles fill the same way in their art.
namespace lobwick::menus::dailyTile {

// The theme logo's `arrows`: shown, hidden, or left as the art draws them.
enum class Arrows { Shown, Hidden, AsDrawn };

// `logo` at the theme's frame; a theme the art has no frame for shows "special".
void showLogo(platform::DisplayObjectContainer& tile, const std::string& theme, Arrows arrows);
// `court` at a venue id's frame (or "unknown"); a frame the art lacks is logged and the court stays
// as drawn.
void showCourt(platform::DisplayObjectContainer& tile, const std::string& frame);
// Dresses the clip for the player and puts it in the placeholder's place.
void placeCharacter(platform::DisplayObjectContainer& tile, const std::string& placeholderName,
                    const std::shared_ptr<platform::DisplayObjectContainer>& clip,
                    const engine::PlayerConfig& player);
// "21st", or "21st in Europe" when a region is given.
std::string positionText(int position, const std::string& region);
// The players' short names and the games of each set the stored score lists; the cells of sets it
// lacks stay empty.
void fillScore(platform::DisplayObjectContainer& score, const data::DailyMatchConfig& match);

// The needle of the current graph in graph units: 0 for the last place, -163 for the first, with
// the gold, silver, bronze and rest bands at fixed places whatever the total.
double graphNeedleY(int position, int total);
// The older graph's needle: linear from -158.6 (first) to 0 (last).
double oldGraphNeedleY(int position, int total);
// The graph at the theme's frame ("special" when the art lacks it), its needle at y and its arrow
// reaching up to it.
void placeNeedle(platform::DisplayObjectContainer& graph, const std::string& theme, double y);
// `trophy` replaced by the gold or silver cup, left as the drawn bronze, or hidden for no trophy.
void placeTrophy(platform::DisplayObjectContainer& tile, int trophy);

}  // namespace lobwick::menus::dailyTile
