/*
 * Turns a character's profile figures into ratings for the stats panel, and a rating into a bar
 * width or a text id. Without a player the ratings are 0.
 */
#include "menus/friends/ListPlayerInfo.h"

#include <algorithm>
#include <cmath>

#include "engine/config/GameSize.h"

namespace lobwick::menus {

namespace {

constexpr double kBarWidth = 140;

// An attribute the profile lacks (NaN) rates 0.
double orZero(double v) {
    // An infinite value also becomes 0, not a full rating.
    return std::isfinite(v) ? v : 0;
}

}  // namespace

double ListPlayerInfo::speed() const {
    if (!player) return 0;
    // A converted speed of 17 gives (17 - 14) / 6 = 0.5.
    return std::clamp((orZero(player->runSpeed) * engine::GameSize::speedConverter - 14) / 6, 0.0, 1.0);
}

double ListPlayerInfo::accuracy() const {
    if (!player) return 0;
    return player->accuracy < 20 ? player->accuracy / 20.0 : 1.0;
}

double ListPlayerInfo::power() const {
    if (!player) return 0;
    const double sum = orZero(player->serveSpeed) + orZero(player->forehandSpeed) +
                       orZero(player->backhandSpeed) + orZero(player->smashSpeed);
    // A converted sum of 400 gives (400 - 300) / 200 = 0.5; a missing speed adds 0 while the
    // others still count.
    return std::clamp((sum * engine::GameSize::speedConverter - 300) / 200, 0.0, 1.0);
}

double ListPlayerInfo::style() const {
    if (!player) return 0;
    const double p = orZero(player->netApproachProbability);
    return p < 1 ? p : 1.0;
}

double ListPlayerInfo::barWidth(double rating) {
    // NaN is replaced first because clamp would not bring it into range.
    return kBarWidth * std::clamp(orZero(rating), 0.0, 1.0);
}

std::string ListPlayerInfo::styleTextId(double style) {
    if (style <= 0.2) return "statsStyle1";
    if (style <= 0.4) return "statsStyle2";
    if (style <= 0.6) return "statsStyle3";
    return "statsStyle5";
}

}  // namespace lobwick::menus
