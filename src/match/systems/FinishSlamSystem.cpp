/*
 * Ends a slam match by choosing timings, card contents and bragging text for a won final, an
 * earlier win or a loss. nodeAdded keeps the node and gives the base its list of timed steps, and
 * card describes what is to be shown. On a win, beforeBake takes the placeholder out of the art
 * and may build a separate panel in its place; it has to run before afterAdd, which puts that
 * panel on the container. The node is borrowed, not owned, and must stay alive while bragging
 * texts can be asked for.
 */
#include "match/systems/FinishSlamSystem.h"

#include "match/systems/FinishTutorialSystem.h"

namespace lobwick::match {

FinishSlamSystem::FinishSlamSystem(engine::MessageBus& bus, platform::DisplayObjectContainer& container,
                                   platform::Signal<double>&)
    : FinishBaseSystem(bus, container) {}

engine::FinishSystemFactory FinishSlamSystem::factory() {
    return [](engine::MessageBus& b, platform::DisplayObjectContainer& c, platform::Signal<double>& t) {
        return std::static_pointer_cast<platform::ecs::System>(std::make_shared<FinishSlamSystem>(b, c, t));
    };
}

// Level 4 is the final: a win at a lower level gets the ordinary win's timings and texts, and so
// does not count here.
bool FinishSlamSystem::champion(const FinishSlamNode& node) const {
    return node.finish->won && node.config->gameLevel == 4;
}

void FinishSlamSystem::nodeAdded(FinishSlamNode& node) {
    _node = &node;
    bool brag = Social::isSupported();
    if (champion(node)) {
        scorecardTime = 13.8;
        setEndStates(standardSteps(13.8, brag));
    } else {
        // The skip lies beyond the last step: a tap brings the end state at once.
        scorecardTime = 8.8;
        setEndStates(standardSteps(6.8, brag));
    }
}

FinishSlamSystem::Card FinishSlamSystem::card(FinishSlamNode& node) {
    const auto& you = *node.participants->player1->config();
    bool won = node.finish->won;
    bool final = node.config->gameLevel == 4;
    Card c;
    if (won && final) {
        c.art = "WinMessageSlamFinal";
        c.message = engine::StringsStore::get("endSlamChampionMessage");
        c.hasSubMessage = false;
        c.character = trophyCharacter(*node.config, you);
    } else if (won) {
        c.art = "WinMessageSlam";
        c.message = engine::StringsStore::get("endSlamWonTitle");
        c.subMessage = engine::StringsStore::get("endSlamWonMessage");
        c.character = endCharacter(you, true);
    } else {
        c.art = "LoseMessageClub";
        c.message = engine::StringsStore::get("endSlamLostTitle");
        // Art and title are the same for every loss; only this line tells a lost final from an
        // earlier round.
        c.subMessage = engine::StringsStore::get(final ? "endSlamLostFinalMessage" : "endSlamLostMessage");
        c.character = endCharacter(you, false);
    }
    return c;
}

void FinishSlamSystem::beforeBake(FinishSlamNode& node, platform::DisplayObjectContainer& art) {
    if (!node.finish->won) return;
    auto place = art.getChildByName("unlocked");
    if (node.finish->unlocked && place && node.config->opponent) {
        const auto& them = *node.config->opponent;
        auto panel = platform::ArtLibrary::createContainer("UnlockedPlayer");
        platform::ArtLibrary::textField(*panel, "fullName")->setText(them.fullName);
        platform::ArtLibrary::textField(*panel, "status")->setText(engine::StringsStore::get("unlocked"));
        // A left-handed woman gives CharacterFemaleLeft, so the art needs a class for each of the
        // four combinations.
        std::string cls = std::string("Character") + (them.female ? "Female" : "Male") +
                          (them.leftHanded ? "Left" : "Right");
        auto character = platform::ArtLibrary::createContainer(cls);
        configureMenuCharacter(*character, them);
        replaceDisplayObject(*platform::ArtLibrary::child(*panel, "character"), character);
        // Baked apart from the card, so that its alpha can follow the sub message. The
        // placeholder's art coordinates are multiplied by the screen scale: x 100 at scale 2
        // becomes 200.
        unlocked = std::make_shared<engine::BitmapSprite>(panel, 1);
        unlocked->setX(place->x() * engine::ScreenSize::scale);
        unlocked->setY(place->y() * engine::ScreenSize::scale);
    }
    // Done with or without a panel, since a placeholder left in the art would be baked into the
    // card.
    if (place) art.removeChild(place.get());
}

void FinishSlamSystem::afterAdd() {
    if (!unlocked) return;
    unlocked->setAlpha(0);
    container.addChild(unlocked);
}

// Both reach full alpha 0.2 s into the step, as 0.2 * 5 = 1. The panel pointer is null unless
// beforeBake built one.
void FinishSlamSystem::showMessage3(FinishSlamNode&, double elapsed) {
    setAlpha(subMessage.get(), elapsed * 5);
    setAlpha(unlocked.get(), elapsed * 5);
}

std::vector<platform::DisplayObject*> FinishSlamSystem::cardParts() {
    return {person.get(), message.get(), subMessage.get(), unlocked.get()};
}

// The panel belongs to this class alone, so it is removed here, after the base has freed its own
// parts.
void FinishSlamSystem::freeCard() {
    FinishBaseSystem::freeCard();
    removeDisplay(unlocked);
}

std::string FinishSlamSystem::getBraggingMessage(const SocialService& service) {
    if (!_node) return {};
    bool twitter = service == SocialService::twitter;
    const char* key =
        champion(*_node) ? (twitter ? "bragMessageSlamChampionTwitter" : "bragMessageSlamChampionFacebook")
        : _node->finish->won ? (twitter ? "bragMessageSlamWinTwitter" : "bragMessageSlamWinFacebook")
                             : (twitter ? "bragMessageSlamLoseTwitter" : "bragMessageSlamLoseFacebook");
    auto text = engine::StringsStore::get(key);
    std::string name = _node->config->opponent ? _node->config->opponent->fullName : std::string();
    // One call replaces one occurrence, so a marker used twice in a text would keep its second.
    // The name anna lee goes in as Anna Lee; without an opponent the marker becomes empty text.
    text = replaceMarker(text, "\\1", capitaliseName(name));
    text = replaceMarker(
        text, "\\2",
        engine::StringsStore::get("bragMessageSlamRound" + std::to_string(_node->config->gameLevel)));
    text = replaceMarker(text, "\\3",
                         engine::StringsStore::get("bragMessageSlamName_" + _node->config->gameMode));
    return text;
}

}  // namespace lobwick::match
