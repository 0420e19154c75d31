#include "menus/friends/ListPlayerInfo.h"

#include "widgets/utils/PlayerRatings.h"

namespace lobwick::menus {

namespace {

widgets::PlayerRatings ratings(const std::shared_ptr<engine::PlayerConfig>& player) {
    return player ? widgets::PlayerRatings::of(*player) : widgets::PlayerRatings{};
}

}  // namespace

double ListPlayerInfo::speed() const {
    return ratings(player).speed;
}

double ListPlayerInfo::accuracy() const {
    return ratings(player).accuracy;
}

double ListPlayerInfo::power() const {
    return ratings(player).power;
}

double ListPlayerInfo::style() const {
    return ratings(player).style;
}

double ListPlayerInfo::barWidth(double rating) {
    return widgets::PlayerRatings::barWidth(rating);
}

std::string ListPlayerInfo::styleTextId(double style) {
    return widgets::PlayerRatings::styleTextId(style);
}

}  // namespace lobwick::menus
