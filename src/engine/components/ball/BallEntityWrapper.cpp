/*
 * Each getter fills its own slot on the first successful lookup and returns null until then;
 * position goes through cachedPosition because callers want the point, not the component.
 */
#include "engine/components/ball/BallEntityWrapper.h"

#include "engine/components/ball/Ball.h"
#include "engine/components/ball/PositionInFive.h"
#include "engine/components/common/Display.h"

namespace lobwick::engine {

Ball* BallEntityWrapper::state() {
    return cached(_state);
}
platform::Vector3D* BallEntityWrapper::position() {
    return cachedPosition(_position);
}
PositionInFive* BallEntityWrapper::positionInFive() {
    return cached(_positionInFive);
}
Display* BallEntityWrapper::display() {
    return cached(_display);
}

}  // namespace lobwick::engine
