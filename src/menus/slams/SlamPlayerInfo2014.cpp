/*
 * Reads a tile's four ratings from its seeded player's profile, worked out afresh on each call so
 * that they follow the player the tile holds.
 */
#include "menus/slams/SlamPlayerInfo2014.h"

#include "widgets/utils/PlayerRatings.h"

namespace lobwick::menus {

namespace {

widgets::PlayerRatings ratingsOf(const std::shared_ptr<data::SeedConfig>& seed) {
    // The seed is tested before its profile, since either may be null.
    return seed && seed->player ? widgets::PlayerRatings::of(*seed->player) : widgets::PlayerRatings{};
}

}  // namespace

double SlamPlayerInfo2014::speed() const {
    return ratingsOf(player).speed;
}
double SlamPlayerInfo2014::accuracy() const {
    return ratingsOf(player).accuracy;
}
double SlamPlayerInfo2014::power() const {
    return ratingsOf(player).power;
}
double SlamPlayerInfo2014::style() const {
    return ratingsOf(player).style;
}

}  // namespace lobwick::menus
