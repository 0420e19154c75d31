/*
 * Scales a player's raw attributes into ratings for display, then turns a rating into a bar width
 * or a style text id.
 */
#include "widgets/utils/PlayerRatings.h"

#include <algorithm>
#include <cmath>

#include "engine/config/GameSize.h"
#include "engine/vo/PlayerConfig.h"

namespace lobwick::widgets {

namespace {

double orZero(double v) {
    return std::isfinite(v) ? v : 0;
}

}  // namespace

PlayerRatings PlayerRatings::of(const engine::PlayerConfig& p) {
    constexpr double c = engine::GameSize::speedConverter;
    PlayerRatings r;
    // A converted speed of 14 rates 0, 17 rates 0.5, and 20 or more rates 1.
    r.speed = std::clamp((orZero(p.runSpeed) * c - 14) / 6, 0.0, 1.0);
    r.accuracy = p.accuracy < 20 ? p.accuracy / 20.0 : 1.0;
    const double summed =
        orZero(p.serveSpeed) + orZero(p.forehandSpeed) + orZero(p.backhandSpeed) + orZero(p.smashSpeed);
    // The four strokes are summed, not averaged: a converted total of 400 rates 0.5. A missing
    // stroke adds 0 and so lowers the rating.
    r.power = std::clamp((summed * c - 300) / 200, 0.0, 1.0);
    const double style = orZero(p.netApproachProbability);
    r.style = style < 1 ? style : 1.0;
    return r;
}

double PlayerRatings::barWidth(double rating) {
    return 140 * std::clamp(orZero(rating), 0.0, 1.0);
}

// NaN would fail every comparison and land in the last band; of() has already turned it into 0.
std::string PlayerRatings::styleTextId(double style) {
    if (style <= 0.2) return "statsStyle1";
    if (style <= 0.4) return "statsStyle2";
    if (style <= 0.6) return "statsStyle3";
    if (style <= 0.8) return "statsStyle4";
    return "statsStyle5";
}

}  // namespace lobwick::widgets
