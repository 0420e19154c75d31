/*
 * Plain description of a venue, either default-built and filled later or set in one constructor
 * call.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace lobwick::engine {

// Where a match is played. Art and sound classes are held by class name.
struct VenueConfig {
    VenueConfig() = default;
    // Only the id is required, and explicit keeps a lone string from turning into a venue by
    // itself. Texts and the sound list are taken by value and moved in, so a temporary argument is
    // not copied.
    explicit VenueConfig(std::string id_, std::string surface_ = "", std::string display1_ = "",
                         std::string display2_ = "", bool crowd_ = false, bool umpire_ = false,
                         bool french_ = false, std::vector<std::string> ambientSounds_ = {})
        : id(std::move(id_)),
          surface(std::move(surface_)),
          display1(std::move(display1_)),
          display2(std::move(display2_)),
          crowd(crowd_),
          umpire(umpire_),
          french(french_),
          ambientSounds(std::move(ambientSounds_)) {}

    std::string id;
    std::string surface;
    std::string display1;
    std::string display2;
    bool crowd = false;
    bool umpire = false;
    bool french = false;
    std::vector<std::string> ambientSounds;
};

}  // namespace lobwick::engine
