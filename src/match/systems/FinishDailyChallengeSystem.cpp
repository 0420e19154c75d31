/*
 * Supplies the daily challenge's timetable, card and brag text to the shared match-end sequence.
 * It keeps the node so that a later click on a brag button can name both players from the match
 * config.
 */
#include "match/systems/FinishDailyChallengeSystem.h"

namespace lobwick::match {

FinishDailyChallengeSystem::FinishDailyChallengeSystem(engine::MessageBus& bus,
                                                       platform::DisplayObjectContainer& container,
                                                       platform::Signal<double>&)
    : FinishBaseSystem(bus, container) {}

engine::FinishSystemFactory FinishDailyChallengeSystem::factory() {
    return [](engine::MessageBus& b, platform::DisplayObjectContainer& c, platform::Signal<double>& t) {
        return std::static_pointer_cast<platform::ecs::System>(
            std::make_shared<FinishDailyChallengeSystem>(b, c, t));
    };
}

void FinishDailyChallengeSystem::nodeAdded(FinishDailyChallengeNode& node) {
    _node = &node;
    setEndStates(standardSteps(6.8, Social::isSupported()));
    // The same 6.8 as the hide time above: a skip moves the clock here, and the two have to change
    // together.
    scorecardTime = 6.8;
}

FinishDailyChallengeSystem::Card FinishDailyChallengeSystem::card(FinishDailyChallengeNode& node) {
    bool won = node.finish->won;
    Card c;
    // The club's card art serves here too; only the texts differ.
    c.art = won ? "WinMessageClub" : "LoseMessageClub";
    c.message = engine::StringsStore::get(won ? "endDCWon1" : "endDCLost1");
    c.subMessage = engine::StringsStore::get(won ? "endDCWon2" : "endDCLost2");
    c.character = endCharacter(*node.participants->player1->config(), won);
    return c;
}

std::string FinishDailyChallengeSystem::getBraggingMessage(const SocialService& service) {
    bool twitter = service == SocialService::twitter;
    auto text = engine::StringsStore::get(twitter ? "bragMessageDailyTwitter" : "bragMessageDailyFacebook");
    if (!_node || !_node->config->player || !_node->config->opponent) return text;
    const auto& you = *_node->config->player;
    const auto& them = *_node->config->opponent;
    // Fills marker 1 with the first name and marker 2 with the second, working on a fresh copy of
    // the text, so it can be called again with other names.
    auto fill = [&](const std::string& a, const std::string& b) {
        return replaceMarker(replaceMarker(text, "\\1", capitaliseName(a)), "\\2", capitaliseName(b));
    };
    auto out = fill(you.fullName, them.fullName);
    // Only the Twitter text has a limit, counted in UTF-16 units: 98 keeps the full names, 99
    // switches to the short ones. The shorter result is not measured again.
    if (twitter && utf16Length(out) > 98) out = fill(you.shortName, them.shortName);
    return out;
}

}  // namespace lobwick::match
