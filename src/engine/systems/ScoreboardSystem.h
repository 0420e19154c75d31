#pragma once

#include <memory>
#include <string>

#include "engine/core/MessageBus.h"
#include "engine/nodes/ScoreboardNode.h"
#include "platform/ecs/NodeList.h"
#include "platform/ecs/System.h"
#include "platform/signals/Signal.h"

namespace lobwick::platform {
class DisplayObject;
}

namespace lobwick::engine {

class UpdateableBitmapSprite;

// Keeps the board at the top left up to date (names, points, games, sets, the server's mark) and
// slides one drawer at a time out from under it: the pressure of the coming point, deuce, a
// tie-break or the speed of the serve just struck. Runs while the match is paused too.
class ScoreboardSystem : public platform::ecs::System {
  public:
    static constexpr double drawerTime = 2.5;
    static constexpr double slideTime = 0.2;
    static constexpr double slideDistance = 27;  // art units, times the UI scale

    explicit ScoreboardSystem(MessageBus& bus);

    void addToEngine(platform::ecs::Engine& engine) override;
    void removeFromEngine(platform::ecs::Engine& engine) override;
    void update(double time) override;

    // "97.4 mph", "100 mph": tenths, halves up, in the shortest form.
    static std::string speedText(double mph);

  private:
    void joined(ScoreboardNode& node);
    void refresh(ScoreboardNode& node);
    void writeBoard(ScoreboardNode& node);
    void chooseDrawer(ScoreboardNode& node);
    void showPressure(ScoreboardNode& node, const std::shared_ptr<UpdateableBitmapSprite>& drawer,
                      const char* single, const char* plural, int count);
    void show(Scoreboard& board, const std::shared_ptr<platform::DisplayObject>& drawer);
    void moveDrawer(Scoreboard& board, double time);
    void serveSpeed(ScoreboardNode& node, double mph);
    static void takeDrawerAway(Scoreboard& board);

    platform::ecs::NodeList<ScoreboardNode>* _nodes = nullptr;
    platform::ScopedConnection _added;
    platform::ScopedConnection _removed;
};

}  // namespace lobwick::engine
