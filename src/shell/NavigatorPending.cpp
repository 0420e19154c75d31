// Weak stand-ins for the navigator's operations that start-up calls, until the navigator's own
// definitions are linked in (theirs are strong and replace these).
#include "shell/App.h"
#include "shell/transitions/FadeUnderTransition.h"

namespace lobwick::shell {

__attribute__((weak)) void App::endMatch(const engine::Score*, const engine::Score*, bool) {}
__attribute__((weak)) void App::showDailyChallenge() {}
__attribute__((weak)) void FadeUnderTransition::start(std::shared_ptr<platform::DisplayObject>,
                                                      std::shared_ptr<platform::DisplayObject>, int) {}

}  // namespace lobwick::shell
