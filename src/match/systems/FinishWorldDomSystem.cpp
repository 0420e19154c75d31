/*
 * Ends a world domination match with a card this class builds itself instead of describing it to
 * the base. nodeAdded turns the result into timed steps; the first builds the card and fades it
 * in, and later ones uncover hidden children of its art. The art is kept beside the baked card
 * because each reveal changes the art and bakes the card again. Both are therefore freed together.
 */
#include "match/systems/FinishWorldDomSystem.h"

namespace lobwick::match {

FinishWorldDomSystem::FinishWorldDomSystem(engine::MessageBus& bus,
                                           platform::DisplayObjectContainer& container,
                                           platform::Signal<double>&)
    : FinishBaseSystem(bus, container) {}

engine::FinishSystemFactory FinishWorldDomSystem::factory() {
    return [](engine::MessageBus& b, platform::DisplayObjectContainer& c, platform::Signal<double>& t) {
        return std::static_pointer_cast<platform::ecs::System>(
            std::make_shared<FinishWorldDomSystem>(b, c, t));
    };
}

void FinishWorldDomSystem::nodeAdded(FinishWorldDomNode& node) {
    using N = FinishWorldDomNode;
    _node = &node;
    const auto& f = *node.finish;
    Steps steps{{2.0, [this](N& n, double e) { showMessage(n, e); }, true},
                {2.2, [this](N& n, double e) { waitMessage(n, e); }, false}};
    double hide = 6.8;
    if (f.isDominated) {
        // Reveals are added only for a best result with more stars than before. Going from 0 stars
        // and not dominated to 2 stars gives the badge at 3 s, star1 at 4 s and star2 at 5 s; t
        // ends at 6, so hide is 8.8.
        if (f.isBest && f.isStars > f.wasStars) {
            double t = 3.0;
            auto add = [&](const char* child, const char* sound) {
                // The step keeps the bare pointers, which is sound because the names passed in are
                // string literals. t is read when the step is added, not when it runs.
                steps.push_back({t, [this, child, sound](N& n, double) { reveal(n, child, sound); }, false});
                t += 1;
            };
            if (!f.wasDominated) add("dominated", "Dominated");
            // No check of isStars is needed: it exceeds wasStars here, so from 0 it is at least 1.
            if (f.wasStars < 1) add("star1", "FlamingBall");
            if (f.wasStars < 2 && f.isStars >= 2) add("star2", "FlamingBall");
            if (f.wasStars < 3 && f.isStars >= 3) add("star3", "FlamingBall");
            // A single reveal gives 4 + 2.8 = 6.8, the same as the default; each further one adds
            // a second.
            hide = t + 2.8;
        }
    } else {
        steps.push_back({2.3, [this](N& n, double) { reveal(n, "message", nullptr); }, false});
        steps.push_back({2.6, [this](N& n, double) { reveal(n, "subMessage", nullptr); }, false});
    }
    standardTail(steps, hide, Social::isSupported());
    setEndStates(std::move(steps));
    scorecardTime = hide;
}

void FinishWorldDomSystem::showMessage(FinishWorldDomNode& node, double elapsed) {
    // Only the first call builds the card, so the skip is armed and the blur asked for once; later
    // calls just raise the alpha, which reaches 1 after 0.2 s, when the next step starts.
    if (!_card) {
        armSkip();
        messageBus.blurCourt.dispatch();
        const auto& f = *node.finish;
        const auto& them = *node.participants->player2->config();
        bool won = f.isDominated;
        _art = platform::ArtLibrary::createContainer(won ? "WinMessageWorldDom" : "LoseMessageWorldDom");
        platform::ArtLibrary::textField(*_art, "playerName")->setText(them.fullName);
        // The mood is the opponent's, hence the negation: they are happy when the user has lost.
        auto character = endCharacter(them, !won, "EndGameHappy", "EndGameSad");
        replaceDisplayObject(*platform::ArtLibrary::child(*_art, "character"), character);
        if (won) {
            // The card opens with what was held before this match, and the reveals add what is
            // new. With wasStars 1, star1 shows at once and the other two start hidden.
            platform::ArtLibrary::child(*_art, "dominated")->setVisible(f.wasDominated);
            platform::ArtLibrary::child(*_art, "star1")->setVisible(f.wasStars >= 1);
            platform::ArtLibrary::child(*_art, "star2")->setVisible(f.wasStars >= 2);
            platform::ArtLibrary::child(*_art, "star3")->setVisible(f.wasStars >= 3);
        } else {
            bool after = f.wasDominated;
            auto m = platform::ArtLibrary::textField(*_art, "message");
            auto s = platform::ArtLibrary::textField(*_art, "subMessage");
            m->setText(engine::StringsStore::get(after ? "endWorldDomLostAfterWin1" : "endWorldDomLost1"));
            s->setText(engine::StringsStore::get(after ? "endWorldDomLostAfterWin2" : "endWorldDomLost2"));
            // The texts are set now but stay hidden until their steps at 2.3 s and 2.6 s.
            m->setVisible(false);
            s->setVisible(false);
        }
        _card = std::make_shared<engine::UpdateableBitmapSprite>(_art, 1);
        container.addChild(_card);
    }
    setAlpha(_card.get(), elapsed * 5);
}

void FinishWorldDomSystem::reveal(FinishWorldDomNode& node, const char* child, const char* sound) {
    if (!_card || !_art) return;
    if (sound && node.audio) node.audio->play(sound);
    platform::ArtLibrary::child(*_art, child)->setVisible(true);
    // The alpha is read before the new bake and put back after it, so a reveal does not disturb
    // the card's fade.
    double alpha = _card->alpha();
    _card->update();
    _card->setAlpha(alpha);
}

// A second call does nothing, as both pointers are empty by then. The card leaves its parent
// before it is disposed, so the container never holds a disposed sprite.
void FinishWorldDomSystem::freeCard() {
    if (_card) {
        if (_card->parent()) _card->parent()->removeChild(_card.get());
        _card->dispose();
        _card.reset();
    }
    _art.reset();
}

std::string FinishWorldDomSystem::getBraggingMessage(const SocialService& service) {
    if (!_node) return {};
    bool twitter = service == SocialService::twitter;
    bool won = _node->finish->isDominated;
    const char* key = won ? (twitter ? "bragMessageWorldDomWinTwitter" : "bragMessageWorldDomWinFacebook")
                          : (twitter ? "bragMessageWorldDomLoseTwitter" : "bragMessageWorldDomLoseFacebook");
    std::string name = _node->config->opponent ? _node->config->opponent->fullName : std::string();
    return replaceMarker(engine::StringsStore::get(key), "\\1", capitaliseName(name));
}

}  // namespace lobwick::match
