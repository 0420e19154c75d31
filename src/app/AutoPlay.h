#pragma once

#include "app/CommandLine.h"

namespace lobwick::platform {
class HeadlessHost;
}

namespace lobwick {

// --autoplay --points N: the computer plays both ends of seeded matches for N points; prints the
// count of each outcome and the rally lengths. Returns the exit status: 1 when the world was not
// built or a point never ended.
int runAutoPlay(platform::HeadlessHost& host, const CommandLine& cl);

}  // namespace lobwick
