#pragma once

#include <string>

namespace lobwick::engine {
struct PlayerConfig;
}

namespace lobwick::widgets {

// A player's ratings as the menus' stats panels show them: speed, accuracy and power as bars from
// 0 to 1, the style as a word. An attribute the profile lacks (NaN) rates 0.
struct PlayerRatings {
    static PlayerRatings of(const engine::PlayerConfig& player);

    double speed = 0;
    double accuracy = 0;
    double power = 0;
    double style = 0;

    // The text id of the style's word: "statsStyle1" up to 0.2, "statsStyle2" up to 0.4,
    // "statsStyle3" up to 0.6, "statsStyle4" up to 0.8, "statsStyle5" above (each bound belongs
    // to the lower band).
    static std::string styleTextId(double style);
    // A bar's width in art units: 140 at a rating of 1, never below 0 (accuracy and style have no
    // lower limit, a bar has).
    static double barWidth(double rating);
};

}  // namespace lobwick::widgets
