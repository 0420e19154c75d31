/*
 * Stands in for a mode's match-end system and keeps a record a test can check. The factory makes
 * the system when it is called with the world's bus, container and tick, and passes it to the
 * test's callback. From then on the engine's add, update and remove calls leave their traces in
 * public fields, while the test can dispatch the end-sequence signals itself.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/components/common/Audio.h"
#include "engine/components/match/Participants.h"
#include "engine/core/MessageBus.h"
#include "engine/vo/FinishSystemFactory.h"
#include "engine/vo/MatchConfig.h"
#include "platform/ecs/Engine.h"
#include "platform/ecs/Node.h"
#include "platform/ecs/System.h"
#include "platform/signals/Signal.h"

namespace lobwick::engine::testing {

// A mode's finish component: a plain record the score handler fills.
struct TestFinishComponent {
    bool won = false;
    bool isBest = false;
};

struct TestFinishNode : platform::ecs::Node<TestFinishNode> {
    TestFinishComponent* finish = nullptr;
    Participants* participants = nullptr;
    Audio* audio = nullptr;
    MatchConfig* config = nullptr;
    static constexpr auto fields =
        platform::ecs::fields(&TestFinishNode::finish, &TestFinishNode::participants, &TestFinishNode::audio,
                              &TestFinishNode::config);
};

// A finish system that records what it was built with and what it saw, and sends the bus signals
// of a match-end sequence when a test asks.
class TestFinishSystem : public platform::ecs::System {
  public:
    // Container and tick are kept by address, so a test can compare them with the world's own.
    // Nothing is owned, so all three must outlive their use here.
    TestFinishSystem(MessageBus& bus, platform::DisplayObjectContainer& container,
                     platform::Signal<double>& tick)
        : bus(bus), container(&container), tick(&tick) {}

    // Builds a TestFinishSystem and reports it through `built`.
    static FinishSystemFactory factory(std::function<void(std::shared_ptr<TestFinishSystem>)> built = {}) {
        return [built](MessageBus& b, platform::DisplayObjectContainer& c, platform::Signal<double>& t) {
            auto s = std::make_shared<TestFinishSystem>(b, c, t);
            // The callback runs before the system is returned, so at that moment it has not been
            // added through this factory's result and `added` is still 0.
            if (built) built(s);
            return std::static_pointer_cast<platform::ecs::System>(s);
        };
    }

    void addToEngine(platform::ecs::Engine& engine) override {
        nodes = &engine.getNodeList<TestFinishNode>();
        ++added;
    }
    void removeFromEngine(platform::ecs::Engine&) override {
        // The list belongs to the engine, so the pointer is dropped on removal; a later update
        // still records its time but visits no nodes.
        nodes = nullptr;
        ++removed;
    }
    void update(double time) override {
        updates.push_back(time);
        if (nodes)
            for (TestFinishNode& n : *nodes)
                seen.push_back(n.finish);
    }

    void showFirstMessage() { bus.blurCourt.dispatch(); }
    void reachLastState() { bus.partialCleanup.dispatch(); }
    void tapToExit() { bus.exitMatch.dispatch(); }

    MessageBus& bus;
    platform::DisplayObjectContainer* container;
    platform::Signal<double>* tick;
    platform::ecs::NodeList<TestFinishNode>* nodes = nullptr;
    int added = 0;
    int removed = 0;
    std::vector<double> updates;
    std::vector<TestFinishComponent*> seen;
};

}  // namespace lobwick::engine::testing
