/*
 * Sets up what tests of the tip shown before a match need: shipped texts, sample match data, an
 * application on real stores and a reader for the card. The fixture hands the application the
 * addresses of its stores, tick signal and timer queue, so the order of set-up and tear-down
 * matters. Hostess messages pass through a factory that records them and then builds the real
 * widget. A test makes a tip, moves virtual time forward and reads the result through CardView.
 */
#pragma once

#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "data/DataTest.h"
#include "data/config/Id.h"
#include "data/db/ProgressStore.h"
#include "data/db/SettingsStore.h"
#include "data/services/StoreManager.h"
#include "data/vo/QuickChallenge.h"
#include "engine/display/UpdateableBitmapSprite.h"
#include "engine/utils/StringsStore.h"
#include "engine/utils/exampleMatchConfig.h"
#include "menus/matchView/PreMatchTip.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "platform/time/TimerQueue.h"
#include "shell/App.h"
#include "shell/TutorialManager.h"
#include "widgets/HostessOverlayView.h"

namespace lobwick::menus::test {

// The shipped English texts, from the strings source; an unknown id reads as empty, as the store
// answers it.
class ShippedStrings : public engine::StringsStore {
  public:
    ShippedStrings() {
        std::ifstream in(std::string(LOBWICK_CONTENT_DIR) + "/strings/strings.tsv");
        std::string line;
        // The first row is read and dropped, so it never becomes an entry. If the file can't be
        // opened, both reads fail, the map stays empty and each id reads as empty.
        std::getline(in, line);
        while (std::getline(in, line)) {
            std::stringstream ls(line);
            std::string id, en;
            std::getline(ls, id, '\t');
            std::getline(ls, en, '\t');
            // emplace keeps the first text of a repeated id. A row without a tab is stored with an
            // empty text.
            texts.emplace(id, en);
        }
    }
    std::string retrieve(const std::string& id) override {
        auto it = texts.find(id);
        return it == texts.end() ? std::string() : it->second;
    }
    std::map<std::string, std::string> texts;
};

// A club match at the park with the user's racquet in two known colours.
inline std::shared_ptr<engine::MatchConfig> parkMatch(const std::string& mode = "club") {
    auto m =
        engine::exampleMatchConfig(std::make_shared<engine::VenueConfig>("Park", "hard", "Park1", "Park2"));
    m->gameMode = mode;
    m->id = "club-1";
    m->gameLevel = 1;
    auto r = std::make_shared<engine::Racquet>("pro", "Pro", "", 0x1E6FD9, 0x0B2E66);
    r->nameLocalised = "Pro Blue";
    m->setPlayerRacquet(r);
    return m;
}

// The opponent and the user's character come from the match, so challenge and match describe the
// same pairing. The friend is given a name alone.
inline std::shared_ptr<data::QuickChallenge> friendChallenge(const engine::MatchConfig& m) {
    auto c = std::make_shared<data::QuickChallenge>();
    c->difficulty = 4;
    c->opponent = m.opponent;
    c->you = std::make_shared<data::QuickChallengePlayer>();
    c->you->character = m.player;
    c->friend_ = std::make_shared<data::QuickChallengePlayer>();
    c->friend_->name = "Sam";
    return c;
}

// The stores, the application with the widgets' hostess card, and virtual time for the fades.
class PreMatchTipTest : public data::test::DataTest {
  protected:
    void SetUp() override {
        DataTest::SetUp();
        stores.settingsStore = std::make_unique<data::SettingsStore>();
        stores.progressStore = std::make_unique<data::ProgressStore>();
        // The widgets' own card, with each message it is asked to show recorded.
        auto cards = [this](shell::App& a, std::shared_ptr<platform::DisplayObjectContainer> r,
                            shell::HostessMessage m) -> std::shared_ptr<shell::HostessCard> {
            // Title and text must be recorded before the next line moves the message away. Of the
            // second answer just its presence is kept, as a bool.
            messages.push_back({m.title, m.text, static_cast<bool>(m.no)});
            return std::make_shared<widgets::HostessOverlayView>(a, std::move(r), std::move(m), timers);
        };
        // The application gets plain pointers to tick, stores and timers, so these fixture members
        // must outlive it.
        app = std::make_unique<shell::App>(shell::App::Parts{root, nullptr, &tick, &stores, cards, &timers});
        app->tutorialManager = std::make_unique<shell::TutorialManager>(*app);
    }
    void TearDown() override {
        // The application goes before the stores it points to, and the base class cleans up last.
        app.reset();
        stores.progressStore.reset();
        stores.settingsStore.reset();
        DataTest::TearDown();
    }

    void advanceMs(double ms) {
        // The clock takes seconds, so 250 ms advances it by 0.25. It has to move before runDue,
        // which is given the time read afterwards.
        clock.advance(ms / 1000);
        timers.runDue(platform::monotonicMs());
    }
    void setOnboarded(bool done) { stores.settingsStore->store(data::Id::tutorialCompleted, done ? 1 : 0); }
    double selectRacquet() const { return stores.settingsStore->retrieve(data::Id::tutorialSelectRacquet); }

    std::shared_ptr<PreMatchTip> makeTip(std::shared_ptr<engine::MatchConfig> m, std::any extra = {}) {
        return std::make_shared<PreMatchTip>(*app, std::move(m), std::move(extra));
    }

    struct Message {
        std::string title, text;
        bool hasSecondAnswer;
    };
    std::vector<Message> messages;
    ShippedStrings strings;
    platform::TimerQueue timers;
    platform::Signal<double> tick;
    std::shared_ptr<platform::Sprite> root = std::make_shared<platform::Sprite>();
    data::StoreManager stores;
    std::unique_ptr<shell::App> app;
};

// What the card shows, read back from its display tree.
struct CardView {
    // Keeps a reference, so the tip must outlive this view. Nothing is cached: each query walks
    // the tree again and sees the present state.
    explicit CardView(const PreMatchTip& tip) : _tip(tip) {}

    std::shared_ptr<engine::UpdateableBitmapSprite> sprite() const {
        return std::dynamic_pointer_cast<engine::UpdateableBitmapSprite>(_tip.getChildByName("tip"));
    }
    std::shared_ptr<platform::DisplayObjectContainer> art() const {
        auto s = sprite();
        // Null when there is no "tip" child of the bitmap type, or when its source isn't a
        // container.
        return s ? std::dynamic_pointer_cast<platform::DisplayObjectContainer>(s->source) : nullptr;
    }
    std::string artName() const { return art() ? art()->name() : ""; }
    std::string text(const char* field) const {
        auto a = art();
        auto t = a ? std::dynamic_pointer_cast<platform::TextField>(a->getChildByName(field)) : nullptr;
        return t ? t->text() : "<none>";
    }
    // Looks among the children of the art, while shows() looks among the card's own.
    bool artShows(const char* child) const {
        auto a = art();
        auto c = a ? a->getChildByName(child) : nullptr;
        return c && c->visible();
    }
    platform::DisplayObjectPtr child(const char* name) const { return _tip.getChildByName(name); }
    // On the card and visible.
    bool shows(const char* name) const {
        auto c = child(name);
        return c && c->visible();
    }

  private:
    const PreMatchTip& _tip;
};

}  // namespace lobwick::menus::test
