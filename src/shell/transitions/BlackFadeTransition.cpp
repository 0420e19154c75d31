#include "shell/transitions/BlackFadeTransition.h"

namespace lobwick::shell {

// The fade's steps come with the navigator's screen changes.
BlackFadeTransition::BlackFadeTransition(platform::DisplayObjectContainer& root,
                                         platform::Signal<double>& tick)
    : _root(root), _tick(tick) {}
BlackFadeTransition::~BlackFadeTransition() = default;

}  // namespace lobwick::shell
