#include "app/TutorialGestures.h"

#include "engine/components/match/TutorialState.h"
#include "engine/utils/ScreenSize.h"
#include "platform/display/Stage.h"
#include "platform/host/HeadlessHost.h"

namespace lobwick {

namespace {

// Frames the finger takes to travel a swipe.
constexpr int kSwipeFrames = 12;
// Frames the finger stays down after its card closed, so the game takes the same press.
constexpr int kHoldAfter = 4;

}  // namespace

TutorialGestures::TutorialGestures(platform::HeadlessHost& host) : _host(host) {}

int TutorialGestures::cardUp(const engine::TutorialState& s) {
    const bool up[] = {s.testToss, s.testServe, s.testHit, s.testDrop, s.testExit};
    for (int k = 0; k < 5; ++k)
        if (up[k]) return k + 1;
    return 0;
}

void TutorialGestures::step(const engine::TutorialState& s) {
    platform::Stage& stage = _host.stage();
    const double reach = 160 * engine::ScreenSize::scale;
    const platform::Point moves[] = {{0, 0}, {-reach, 0}, {reach, 0}, {0, reach}, {0, 0}};
    const platform::Point start{stage.stageWidth() * 0.62, stage.stageHeight() * 0.55};
    if (!_gesture) {
        // A card takes a touch only once it has been up for its minimum time.
        if (const int card = cardUp(s); card && s.countdown <= 0) {
            _gesture = card;
            _frame = _held = 0;
            _host.post([&stage, start] { stage.pointerDown(start.x, start.y); });
        }
        return;
    }
    const platform::Point to = moves[_gesture - 1];
    if (++_frame <= kSwipeFrames) {
        const double t = static_cast<double>(_frame) / kSwipeFrames;
        _host.post([&stage, start, to, t] { stage.pointerMove(start.x + to.x * t, start.y + to.y * t); });
    }
    if (cardUp(s) != _gesture && ++_held > kHoldAfter) {
        _host.post([&stage, start, to] { stage.pointerUp(start.x + to.x, start.y + to.y); });
        _gesture = 0;
    }
}

}  // namespace lobwick
