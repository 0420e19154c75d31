/*
 * Plain value type for one racquet's identity, colours and play numbers, either default-built or
 * filled in one call through the long constructor. The two localised texts start empty and are set
 * separately.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace lobwick::engine {

struct Racquet {
    // Gives the same colours and numbers as calling the other constructor with an id alone,
    // because the member defaults below repeat its default arguments; a change to one set needs
    // the same change in the other.
    Racquet() = default;
    // Every field but the two localised texts, in declaration order.
    explicit Racquet(std::string id_, std::string name_ = "", std::string description_ = "",
                     std::uint32_t highlightColour_ = 0xFF0000, std::uint32_t lowlightColour_ = 0x9A1A1A,
                     double serveOptimalReach_ = 0.05, double optimalReach_ = 1, double maximumReach_ = 3,
                     double optimalWindow_ = 4, double maximumWindow_ = 16, double powerFactor_ = 1,
                     double accuracyFactor_ = 1, double displayPower_ = 0, double displayAccuracy_ = 0,
                     int level_ = 0)
        : id(std::move(id_)),
          name(std::move(name_)),
          description(std::move(description_)),
          highlightColour(highlightColour_),
          lowlightColour(lowlightColour_),
          serveOptimalReach(serveOptimalReach_),
          optimalReach(optimalReach_),
          maximumReach(maximumReach_),
          optimalWindow(optimalWindow_),
          maximumWindow(maximumWindow_),
          powerFactor(powerFactor_),
          accuracyFactor(accuracyFactor_),
          displayPower(displayPower_),
          displayAccuracy(displayAccuracy_),
          level(level_) {}

    std::string id;
    std::string name;
    std::string nameLocalised;
    std::string description;
    std::string descriptionLocalised;
    std::uint32_t highlightColour = 0xFF0000;
    std::uint32_t lowlightColour = 0x9A1A1A;
    double serveOptimalReach = 0.05;
    // In both pairs the default optimum lies below the maximum: 1 against 3 for reach, 4 against
    // 16 for window. Values are stored as given, so callers keep that order.
    double optimalReach = 1;
    double maximumReach = 3;
    double optimalWindow = 4;
    double maximumWindow = 16;
    double powerFactor = 1;
    double accuracyFactor = 1;
    double displayPower = 0;
    double displayAccuracy = 0;
    int level = 0;
};

}  // namespace lobwick::engine
