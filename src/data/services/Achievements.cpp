/*
 * Builds each achievement id during static initialisation by joining the build's prefix to a fixed
 * suffix, and offers them all as one list of pointers. Static initialisers in other source files
 * must not read these strings, as the order between files is not fixed.
 */
#include "data/services/Achievements.h"

#include "data/config/BuildSettings.h"

namespace lobwick::data {

namespace {
std::string id(const char* suffix) {
    return std::string(buildconfig::achievementIdPrefix) + suffix;
}
}  // namespace

const std::string Achievements::ace = id("Ag");
const std::string Achievements::hitWinner = id("Aw");
const std::string Achievements::bagel = id("BA");
const std::string Achievements::breadstick = id("BQ");
const std::string Achievements::firstServe = id("Bg");
const std::string Achievements::tennisClub = id("Bw");
const std::string Achievements::firstRound = id("CA");
const std::string Achievements::topDog = id("CQ");
const std::string Achievements::dblBagel = id("Cg");
const std::string Achievements::dailyChallenge3Days = id("Cw");
const std::string Achievements::seed16th = id("DA");
const std::string Achievements::trpBagel = id("DQ");
const std::string Achievements::seedSlam = id("Dg");
const std::string Achievements::dominate = id("Dw");
const std::string Achievements::triStar = id("EA");

const std::array<const std::string*, 15>& Achievements::all() {
    // The pointers refer to static members and stay valid while the program runs. A new
    // achievement must be added here and the array size raised with it.
    static const std::array<const std::string*, 15> list{
        &ace,        &hitWinner,  &bagel,    &breadstick, &firstServe,
        &tennisClub, &firstRound, &topDog,   &dblBagel,   &dailyChallenge3Days,
        &seed16th,   &trpBagel,   &seedSlam, &dominate,   &triStar};
    return list;
}

}  // namespace lobwick::data
