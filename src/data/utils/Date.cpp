/*
 * Scales the time source's wall seconds to milliseconds: 1.5 becomes 1500.
 */
#include "data/utils/Date.h"

#include "platform/time/TimeSource.h"

namespace lobwick::data {

Date Date::now() {
    return Date{platform::timeSource().wallSeconds() * 1000.0};
}

}  // namespace lobwick::data
