#pragma once

#include <array>
#include <string>

namespace lobwick::data {

// The game service's ids of the fifteen achievements: the build's shared prefix and two
// characters each.
class Achievements {
  public:
    static const std::string ace;
    static const std::string hitWinner;
    static const std::string bagel;
    static const std::string breadstick;
    static const std::string firstServe;
    static const std::string tennisClub;
    static const std::string firstRound;
    static const std::string topDog;
    static const std::string dblBagel;
    static const std::string dailyChallenge3Days;
    static const std::string seed16th;
    static const std::string trpBagel;
    static const std::string seedSlam;
    static const std::string dominate;
    static const std::string triStar;

    static const std::array<const std::string*, 15>& all();
};

}  // namespace lobwick::data
