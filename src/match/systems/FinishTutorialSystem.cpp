/*
 * Ends a tutorial match in one of two ways: below the final level a single step leaves the match,
 * while on the final level a card is shown first and then closed by a tap or the clock. Both timed
 * exits go through forceExit to the exit override, which frees the card before the base leaves.
 * The trophy character built at the end is also used by the slam champion's card.
 */
#include "match/systems/FinishTutorialSystem.h"

#include "platform/display/MovieClip.h"

namespace lobwick::match {

FinishTutorialSystem::FinishTutorialSystem(engine::MessageBus& bus,
                                           platform::DisplayObjectContainer& container,
                                           platform::Signal<double>&)
    : FinishBaseSystem(bus, container) {}

engine::FinishSystemFactory FinishTutorialSystem::factory() {
    return [](engine::MessageBus& b, platform::DisplayObjectContainer& c, platform::Signal<double>& t) {
        return std::static_pointer_cast<platform::ecs::System>(
            std::make_shared<FinishTutorialSystem>(b, c, t));
    };
}

void FinishTutorialSystem::nodeAdded(FinishTutorialNode& node) {
    using N = FinishTutorialNode;
    if (node.config->gameLevel != node.finish->finalLevel) {
        setEndStates({{2.0, [this](N&, double) { forceExit(); }, false}});
        return;
    }
    // The step at 2.6 s draws nothing, as showMessage3 is empty here, but its start ends the
    // repeated calls of showMessage2.
    setEndStates({{2.0, [this](N& n, double e) { showMessage1(n, e); }, true},
                  {2.3, [this](N& n, double e) { showMessage2(n, e); }, true},
                  {2.6, [this](N& n, double e) { showMessage3(n, e); }, true},
                  {2.9, [this](N& n, double e) { waitMessage(n, e); }, false},
                  {3.2, [this](N& n, double e) { waitStep(n, e); }, false},
                  {5.0, [this](N&, double) { forceExit(); }, false}});
}

FinishTutorialSystem::Card FinishTutorialSystem::card(FinishTutorialNode& node) {
    Card c;
    c.art = "WinMessageSlamFinal";
    // Win and loss share the art and the trophy character; only this title differs.
    c.message = engine::StringsStore::get(node.finish->won ? "HostessSecondMatchWinTitle"
                                                           : "HostessSecondMatchLossTitle");
    c.hasSubMessage = false;
    c.character = trophyCharacter(*node.config, *node.participants->player1->config());
    return c;
}

// The art is shared with the slam final, whose placeholder for an unlocked player has no use here.
void FinishTutorialSystem::beforeBake(FinishTutorialNode&, platform::DisplayObjectContainer& art) {
    if (auto u = art.getChildByName("unlocked")) art.removeChild(u.get());
}

void FinishTutorialSystem::exit() {
    cleanup();
    FinishBaseSystem::exit();
}

platform::DisplayObjectPtr trophyCharacter(const engine::MatchConfig& config,
                                           const engine::PlayerConfig& player) {
    auto clip =
        platform::ArtLibrary::createContainer(player.female ? "EndGameTrophyFemale" : "EndGameTrophyMale");
    // The venue's frame is on the trophy the character holds.
    auto mc = std::dynamic_pointer_cast<platform::MovieClip>(clip->getChildByName("trophy"));
    // The cast gives null when the child is absent or is no movie clip; the character's own clip
    // is then tried for the venue's frame.
    if (!mc) mc = std::dynamic_pointer_cast<platform::MovieClip>(clip);
    // The label is looked up first, so a venue without a frame of its own leaves the clip where it
    // stands.
    if (mc && config.venue && mc->frameOfLabel(config.venue->id) > 0) mc->gotoAndStop(config.venue->id);
    configureMenuCharacter(*clip, player);
    return clip;
}

}  // namespace lobwick::match
