/*
 * Runs the end of a match as a timetable: a message card fades in, holds and fades out, then a
 * statistics card takes its place, with an optional brag panel, and the exit tap is armed. A mode
 * supplies its steps when its node arrives and its art and texts when the card is built. Each
 * update advances one clock and starts the steps that have come due. Clock, step index and sprites
 * belong to the system and not to a node, so the sequence expects a single match entity at a time.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/components/match/ScorecardDisplay1.h"
#include "engine/components/match/ScorecardDisplay3.h"
#include "engine/components/match/ScorecardDisplay5.h"
#include "engine/utils/ScreenSize.h"
#include "engine/utils/StringsStore.h"
#include "match/systems/FinishSequence.h"
#include "match/systems/SequenceState.h"
#include "match/utils/configureMenuCharacter.h"
#include "platform/art/ArtLibrary.h"
#include "platform/ecs/Engine.h"
#include "platform/ecs/NodeList.h"
#include "platform/text/TextField.h"
#include "platform/time/TickTime.h"

namespace lobwick::match {

// The match-end sequence over one node shape: the step runner and the standard card steps, which
// the modes fill with their art and texts.
template <class N>
class FinishBaseSystem : public FinishSequence {
  public:
    using Steps = std::vector<SequenceState<N>>;

    FinishBaseSystem(engine::MessageBus& bus, platform::DisplayObjectContainer& c) : FinishSequence(bus, c) {}

    void addToEngine(platform::ecs::Engine& engine) override {
        _nodes = &engine.getNodeList<N>();
        // The signal covers nodes that join later; those already in the list are picked up by the
        // loop that follows.
        _added = _nodes->nodeAdded.add([this](N& n) { nodeAdded(n); });
        for (N& n : *_nodes)
            nodeAdded(n);
    }

    // The signal goes first, so no node can start a sequence while the displays are being taken
    // down. Clearing the list pointer also turns update into a no-op.
    void removeFromEngine(platform::ecs::Engine&) override {
        _added.disconnect();
        _nodes = nullptr;
        release();
        freeCard();
    }

    void update(double dt) override {
        if (!_nodes) return;
        for (N& n : *_nodes)
            updateNode(n, dt);
    }

    const Steps& endStates() const { return _endStates; }

  protected:
    // Keeps the node, chooses the steps and sets the skip target.
    virtual void nodeAdded(N& node) = 0;

    // What the standard card shows.
    struct Card {
        std::string art;
        std::string message;
        std::string subMessage;  // none when empty and `hasSubMessage` is false
        bool hasSubMessage = true;
        platform::DisplayObjectPtr character;
    };
    // Called once, when the card is built. A null character leaves the one drawn in the art.
    virtual Card card(N& node) = 0;
    // The statistics card: 1 for the one-set card, else by the match's sets.
    virtual bool oneSetCard(N&) { return true; }
    virtual bool personalBest(N&) { return false; }
    virtual bool armsSkip() const { return true; }

    // Steps must be in ascending time, since the runner looks only at the next one.
    void setEndStates(Steps steps) { _endStates = std::move(steps); }

    // state is the index of the last step started, -1 before the first. Once the final step has
    // started nothing runs any more, so that step gets exactly one call even if it is marked
    // continuous.
    void updateNode(N& node, double dt) {
        timer += dt;
        if (state + 1 >= static_cast<int>(_endStates.size())) return;
        bool started = false;
        // A long frame or a skip can pass several steps; each still runs once, in order, with the
        // time since its own start. If the clock goes from 2.25 to 2.65, the 2.3 step gets 0.35
        // and the 2.6 step gets 0.05.
        while (state + 1 < static_cast<int>(_endStates.size()) &&
               platform::ticks::reached(timer, _endStates[static_cast<std::size_t>(state + 1)].time)) {
            ++state;
            started = true;
            auto& s = _endStates[static_cast<std::size_t>(state)];
            if (s.func) s.func(node, timer - s.time);
        }
        // A step that started in this frame has already been called, so only frames without a
        // start repeat the current one.
        if (!started && state > -1) {
            auto& s = _endStates[static_cast<std::size_t>(state)];
            if (s.continuous && s.func) s.func(node, timer - s.time);
        }
    }

    // The standard steps.
    void showMessage1(N& node, double elapsed) {
        // The step repeats every frame, and a missing person marks its first call: the court is
        // blurred and the card built just once.
        if (!person) {
            if (armsSkip()) armSkip();
            messageBus.blurCourt.dispatch();
            buildCard(node);
        }
        // Five per second makes a fade of 0.2 s, and setAlpha clamps whatever goes beyond it.
        setAlpha(person.get(), elapsed * 5);
    }
    void showMessage2(N&, double elapsed) { setAlpha(message.get(), elapsed * 5); }
    virtual void showMessage3(N&, double elapsed) { setAlpha(subMessage.get(), elapsed * 5); }
    // Sets full opacity outright, because a fade step gets no more calls once the next step starts
    // and may have stopped short of 1.
    virtual void waitMessage(N&, double) {
        for (auto* d : cardParts())
            setAlpha(d, 1);
    }
    virtual void hideMessage(N&, double elapsed) {
        for (auto* d : cardParts())
            setAlpha(d, 1 - elapsed * 5);
    }
    void showScorecard(N& node, double elapsed) {
        // From here the skip has nothing left to jump over, and a tap should count only once the
        // exit is armed.
        disarmSkip();
        if (!scorecard) {
            freeCard();
            // The card is filled and its buttons are dealt with before it is wrapped in the bitmap
            // sprite, which is what the player sees.
            auto stats = statisticsCard(oneSetCard(node) ? 1 : node.config->numberOfSets());
            stats->setScore(*node.participants, node.config->gameModeLogoName);
            stats->showPersonalBest(personalBest(node) ? engine::StringsStore::get("scorecardBest") : "");
            stats->removeReplayBtn();
            // A tap anywhere leaves: the card's own continue button is not shown here.
            if (auto cont = stats->art()->getChildByName("continueBtn")) cont->setVisible(false);
            scorecard = std::make_shared<engine::BitmapSprite>(stats, 1);
            // Raised with the brag panel below it, so the two keep their places to each other.
            if (Social::isSupported()) scorecard->setY(-trayLift());
            container.addChild(scorecard);
        }
        setAlpha(scorecard.get(), elapsed * 5);
    }
    void bragStep(N&, double elapsed) { showBragging(elapsed); }
    void waitStep(N&, double) { waitAtEnd(); }

    static std::shared_ptr<engine::ScorecardDisplay> statisticsCard(int sets) {
        if (sets == 1) return std::make_shared<engine::ScorecardDisplay1>();
        if (sets == 3) return std::make_shared<engine::ScorecardDisplay3>();
        // Any count other than 1 or 3 gets the five-set card.
        return std::make_shared<engine::ScorecardDisplay5>();
    }

    // The standard timetable from `hide` on: the card fades out, the statistics card fades in,
    // the panel rises where a share sheet exists, and the exit tap is armed.
    void standardTail(Steps& steps, double hide, bool brag) {
        steps.push_back({hide, [this](N& n, double e) { hideMessage(n, e); }, true});
        steps.push_back({hide + 0.2, [this](N& n, double e) { showScorecard(n, e); }, true});
        if (brag) steps.push_back({hide + 0.4, [this](N& n, double e) { bragStep(n, e); }, true});
        // With the panel, the wait begins 0.5 s after the rise starts, just as it ends; without
        // it, 0.2 s after the statistics card starts to fade in.
        steps.push_back({brag ? hide + 0.9 : hide + 0.4, [this](N& n, double e) { waitStep(n, e); }, false});
    }
    // With hide at 6.8 the card leaves at 6.8 and the statistics come at 7.0; the exit is armed at
    // 7.7 with a panel, or 7.2 without.
    Steps standardSteps(double hide, bool brag) {
        Steps steps{{2.0, [this](N& n, double e) { showMessage1(n, e); }, true},
                    {2.3, [this](N& n, double e) { showMessage2(n, e); }, true},
                    {2.6, [this](N& n, double e) { showMessage3(n, e); }, true},
                    {2.9, [this](N& n, double e) { waitMessage(n, e); }, false}};
        standardTail(steps, hide, brag);
        return steps;
    }

    // The user's celebrating or dejected character, dressed.
    static platform::DisplayObjectPtr endCharacter(const engine::PlayerConfig& player, bool won,
                                                   const char* wonPrefix = "EndGamePunch",
                                                   const char* lostPrefix = "EndGameSad") {
        // The art name is prefix plus gender: a winning female player gets "EndGamePunchFemale" by
        // default.
        std::string name = std::string(won ? wonPrefix : lostPrefix) + (player.female ? "Female" : "Male");
        auto clip = platform::ArtLibrary::createContainer(name);
        configureMenuCharacter(*clip, player);
        return clip;
    }

    virtual std::vector<platform::DisplayObject*> cardParts() {
        return {person.get(), message.get(), subMessage.get()};
    }
    virtual void freeCard() {
        removeDisplay(person);
        removeDisplay(message);
        removeDisplay(subMessage);
    }
    // Places extras (the slam's panel) before the rest of the art is baked.
    virtual void beforeBake(N&, platform::DisplayObjectContainer&) {}
    virtual void afterAdd() {}

    std::shared_ptr<engine::BitmapSprite> person;
    std::shared_ptr<engine::BitmapSprite> message;
    std::shared_ptr<engine::BitmapSprite> subMessage;

  private:
    // The order matters: texts are set before their fields are baked, and baking takes the fields
    // out of the art, so the person picture made last does not contain them and each part can fade
    // alone.
    void buildCard(N& node) {
        Card c = card(node);
        auto art = platform::ArtLibrary::createContainer(c.art);
        auto headline = platform::ArtLibrary::textField(*art, "message");
        headline->setText(c.message);
        // Read back from the field, so the record holds the text as the field keeps it.
        shownTexts = {headline->text(), {}};
        message = bakeField(*art, "message");
        if (c.hasSubMessage) {
            auto field = platform::ArtLibrary::textField(*art, "subMessage");
            field->setText(c.subMessage);
            shownTexts.message = field->text();
            subMessage = bakeField(*art, "subMessage");
        }
        beforeBake(node, *art);
        // The swap has to come before the art is wrapped as the person sprite.
        if (c.character) replaceDisplayObject(*platform::ArtLibrary::child(*art, "character"), c.character);
        person = std::make_shared<engine::BitmapSprite>(art, 1);
        container.addChild(person);
        message->setAlpha(0);
        container.addChild(message);
        if (subMessage) {
            subMessage->setAlpha(0);
            container.addChild(subMessage);
        }
        afterAdd();
    }

    Steps _endStates;
    platform::ecs::NodeList<N>* _nodes = nullptr;
    platform::ScopedConnection _added;
};

}  // namespace lobwick::match
