/*
 * Supplies the friend challenge's timetable and card to the shared match-end sequence. With no
 * brag step there is no later need for the node, so it is not kept.
 */
#include "match/systems/FinishFriendChallengeSystem.h"

namespace lobwick::match {

FinishFriendChallengeSystem::FinishFriendChallengeSystem(engine::MessageBus& bus,
                                                         platform::DisplayObjectContainer& container,
                                                         platform::Signal<double>&)
    : FinishBaseSystem(bus, container) {}

engine::FinishSystemFactory FinishFriendChallengeSystem::factory() {
    return [](engine::MessageBus& b, platform::DisplayObjectContainer& c, platform::Signal<double>& t) {
        return std::static_pointer_cast<platform::ecs::System>(
            std::make_shared<FinishFriendChallengeSystem>(b, c, t));
    };
}

void FinishFriendChallengeSystem::nodeAdded(FinishFriendChallengeNode&) {
    // Passing false leaves the brag step out whether or not sharing is supported, so the exit is
    // armed at 7.2.
    setEndStates(standardSteps(6.8, false));
    // Matches the hide time above, so a skip goes straight to the card's fade-out.
    scorecardTime = 6.8;
}

FinishFriendChallengeSystem::Card FinishFriendChallengeSystem::card(FinishFriendChallengeNode& node) {
    bool won = node.finish->won;
    Card c;
    // Win and loss reuse the club's art, with texts of this mode's own.
    c.art = won ? "WinMessageClub" : "LoseMessageClub";
    c.message = engine::StringsStore::get(won ? "endFCWon1" : "endFCLost1");
    c.subMessage = engine::StringsStore::get(won ? "endFCWon2" : "endFCLost2");
    c.character = endCharacter(*node.participants->player1->config(), won);
    return c;
}

}  // namespace lobwick::match
