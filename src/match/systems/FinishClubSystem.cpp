/*
 * Supplies the club mode's timetable, win or lose card and brag text to the shared match-end
 * sequence. The node is remembered when it arrives, because the brag text is asked for later, from
 * a button click that carries no node.
 */
#include "match/systems/FinishClubSystem.h"

namespace lobwick::match {

FinishClubSystem::FinishClubSystem(engine::MessageBus& bus, platform::DisplayObjectContainer& container,
                                   platform::Signal<double>&)
    : FinishBaseSystem(bus, container) {}

engine::FinishSystemFactory FinishClubSystem::factory() {
    // The tick signal is accepted to fit the common factory signature; the constructor ignores it.
    return [](engine::MessageBus& b, platform::DisplayObjectContainer& c, platform::Signal<double>& t) {
        return std::static_pointer_cast<platform::ecs::System>(std::make_shared<FinishClubSystem>(b, c, t));
    };
}

void FinishClubSystem::nodeAdded(FinishClubNode& node) {
    _node = &node;
    setEndStates(standardSteps(6.8, Social::isSupported()));
    // Must equal the hide time given to the steps, so that a skip lands where the card starts to
    // fade.
    scorecardTime = 6.8;
}

FinishClubSystem::Card FinishClubSystem::card(FinishClubNode& node) {
    bool won = node.finish->won;
    Card c;
    c.art = won ? "WinMessageClub" : "LoseMessageClub";
    c.message = engine::StringsStore::get(won ? "endClubWon1" : "endClubLost1");
    c.subMessage = engine::StringsStore::get(won ? "endClubWon2" : "endClubLost2");
    c.character = endCharacter(*node.participants->player1->config(), won);
    return c;
}

std::string FinishClubSystem::getBraggingMessage(const SocialService& service) {
    auto text = engine::StringsStore::get(service == SocialService::twitter ? "bragMessageClubTwitter"
                                                                            : "bragMessageClubFacebook");
    // Without a node or an opponent the name is empty, and the marker is simply removed.
    std::string name = _node && _node->config->opponent ? _node->config->opponent->fullName : std::string();
    return replaceMarker(text, "\\1", capitaliseName(name));
}

}  // namespace lobwick::match
