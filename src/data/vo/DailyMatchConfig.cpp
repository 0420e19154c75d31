/*
 * Decides whether a stored daily challenge is complete enough to play, testing the match pointer
 * before reading through it.
 */
#include "data/vo/DailyMatchConfig.h"

namespace lobwick::data {

bool DailyMatchConfig::isPlayable() const {
    return match && match->venue && match->player && match->opponent && !match->title.empty() &&
           !match->description.empty() && match->numberOfSets() != 0;
}

}  // namespace lobwick::data
