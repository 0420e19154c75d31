#pragma once

#include <string>

#include "engine/nodes/OverlayTextNode.h"
#include "platform/ecs/NodeList.h"
#include "platform/ecs/System.h"

namespace lobwick::engine {

// The umpire: turns the calls of the line judge and the scorer, and the scores of the scorer, into
// a text that fades in and out over the court for 1 s and, where the venue has an umpire, a voice
// call in English or French. One announcement at a time; a call goes before a score.
class OverlayTextSystem : public platform::ecs::System {
  public:
    static constexpr double totalTime = 1;
    static constexpr double overlayTransitionTime = 0.2;
    static constexpr const char* cyclops = "Cyclops";

    explicit OverlayTextSystem(bool french = false);

    void addToEngine(platform::ecs::Engine& engine) override;
    void removeFromEngine(platform::ecs::Engine& engine) override;
    void update(double time) override;

    // The voice set in use.
    std::string soundAdvantageReceiver, soundAdvantageServer, soundAll, soundDeuce, soundFault, soundFifteen,
        soundForty, soundGame, soundGameSetMatch, soundLove, soundOut, soundQuiet, soundThirty;
    bool frenchDeuce = false;
    // The last score announced was a deuce (the French umpire calls the first one "40-40").
    bool deuceCalled = false;

  private:
    void fade(OverlayTextNode& node, double time);
    void announceCall(OverlayTextNode& node, const std::string& id);
    void announceScore(OverlayTextNode& node, int server, int receiver, bool tieBreak);
    void showText(OverlayTextNode& node, const std::string& text);
    const std::string& word(int points) const;

    platform::ecs::NodeList<OverlayTextNode>* _nodes = nullptr;
};

}  // namespace lobwick::engine
