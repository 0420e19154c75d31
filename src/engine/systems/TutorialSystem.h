#pragma once

#include <memory>

#include "engine/core/MessageBus.h"
#include "engine/core/UserControl.h"
#include "engine/nodes/TutorialNode.h"
#include "platform/ecs/NodeList.h"
#include "platform/ecs/System.h"
#include "platform/signals/Signal.h"

namespace lobwick::platform {
class DisplayObjectContainer;
}

namespace lobwick::engine {

// Guides the user through the tutorial's one rally: at the toss, the serve, the rally shot and the
// drop shot it freezes play, shows an instruction and waits for the gesture it asks for, which
// then makes the move once play resumes; after the point it shows the closing card and ends the
// tutorial on the next press. The control is only peeked at, so the hitting system takes the
// same press afterwards.
class TutorialSystem : public platform::ecs::System {
  public:
    // The least time an instruction stays up before a gesture can close it.
    static constexpr double minimumShowTime = 0.2;
    // The delay between the end of the point and the closing card.
    static constexpr double endDelay = 1;
    // A swipe must be longer than this many times the UI scale, in stage pixels.
    static constexpr double swipeLength = 20;
    static constexpr const char* tossEvent = "OB_Tap_To_Toss_Button_Pressed";

    TutorialSystem(MessageBus& bus, platform::DisplayObjectContainer& container,
                   std::shared_ptr<UserControl> control);

    void addToEngine(platform::ecs::Engine& engine) override;
    void removeFromEngine(platform::ecs::Engine& engine) override;
    void update(double time) override;

    enum class Swipe { left, right, down };
    // Whether a swipe vector (x right, y up) is long enough and points clearly that way.
    static bool swipePasses(const platform::Point& swipe, Swipe direction, double scale);

  private:
    void show(TutorialState& state, int step);
    // Removes the instruction and its swipe hint and frees the instruction's picture.
    void clear(TutorialState& state);
    bool passes(int step);
    void pass(TutorialState& state, int step);

    MessageBus& _bus;
    platform::DisplayObjectContainer& _container;
    std::shared_ptr<UserControl> _control;
    platform::ecs::NodeList<TutorialNode>* _nodes = nullptr;
    platform::ScopedConnection _removed;
};

}  // namespace lobwick::engine
