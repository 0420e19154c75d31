#include "shell/transitions/FadeUnderTransition.h"

namespace lobwick::shell {

// The fade's steps come with the navigator's screen changes.
FadeUnderTransition::FadeUnderTransition(platform::DisplayObjectContainer& root,
                                         platform::Signal<double>& tick)
    : _root(root), _tick(tick) {}
FadeUnderTransition::~FadeUnderTransition() = default;

}  // namespace lobwick::shell
