#pragma once

#include "engine/vo/VenueConfig.h"

#include <array>
#include <memory>
#include <string_view>

namespace lobwick::data {

// The ten venues; a venue's id is its member name, so ids from databases and servers are looked
// up by name.
class Venues {
  public:
    static const std::shared_ptr<engine::VenueConfig> training;
    static const std::shared_ptr<engine::VenueConfig> park;
    static const std::shared_ptr<engine::VenueConfig> wimbledon;
    static const std::shared_ptr<engine::VenueConfig> rolandGarros;
    static const std::shared_ptr<engine::VenueConfig> melbournePark;
    static const std::shared_ptr<engine::VenueConfig> flushingMeadows;
    static const std::shared_ptr<engine::VenueConfig> masters;
    static const std::shared_ptr<engine::VenueConfig> madrid;
    static const std::shared_ptr<engine::VenueConfig> parkGrass;
    static const std::shared_ptr<engine::VenueConfig> queens;

    // Where each new friend challenge draws its venue, in this order.
    static const std::array<std::shared_ptr<engine::VenueConfig>, 4>& quickChallengeVenues();

    // The venue of that id; null for an id that names no venue.
    static std::shared_ptr<engine::VenueConfig> byId(std::string_view id);
};

}  // namespace lobwick::data
