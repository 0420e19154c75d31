#pragma once

#include <map>
#include <string>

namespace lobwick::data {

// The value each missing key receives when the settings store opens.
class Defaults {
  public:
    static const std::map<std::string, double>& settings();
    static const std::map<std::string, std::string>& textSettings();
    // Forgets the built map, as a new run would (tests).
    static void reset();
};

}  // namespace lobwick::data
