#pragma once

#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "data/ContentFixtures.h"
#include "data/DataTest.h"
#include "data/config/Id.h"
#include "data/services/StoreManager.h"
#include "engine/display/StandardButton.h"
#include "engine/utils/ScreenSize.h"
#include "engine/utils/StringsStore.h"
#include "menus/kitBag/KitBag.h"
#include "platform/display/Sprite.h"
#include "platform/host/HeadlessHost.h"
#include "shell/App.h"
#include "shell/ViewContainer.h"
#include "support/ShippedStrings.h"
#include "support/display/ScreenHost.h"
#include "widgets/CentredHList.h"
#include "widgets/CloseButton.h"
#include "widgets/HostessOverlayView.h"

namespace lobwick::menus::test {

using EnglishStrings = lobwick::test::ShippedStringsStore;

// One racquet row of the configuration database.
struct Row {
    std::string id;
    double power = 5;
    double accuracy = 5;
    std::uint32_t highlight = 0xFF0000;
    std::uint32_t lowlight = 0x9A1A1A;
};

// The shipped line-up, first to last by level.
inline std::vector<Row> shippedRacquets() {
    return {{"standard", 4, 4, 0xFF0000, 0x9A1A1A},   {"sI135", 5, 5, 0x2E7D32, 0x1B4D1E},
            {"cheetah", 6, 4, 0xF9A825, 0x8C5E0F},    {"proPower", 8, 4, 0xD84315, 0x7A2409},
            {"proAccura", 5, 8, 0x1565C0, 0x0A3466},  {"ultimaGS5", 7, 7, 0x6A1B9A, 0x3B0E56},
            {"ultimaX900", 8, 8, 0x212121, 0x000000}, {"ultimaX900R", 9, 9, 0xC62828, 0x212121}};
}

// A UI clock the test steps, real stores in a temporary storage directory, an App with the real
// hostess card, and a headless stage whose centre holds the screen the kit bag lies over.
class KitBagTest : public data::test::DataTest {
  protected:
    static constexpr double kFrame = 0.02;  // s: the fade's step is one frame

    void SetUp() override {
        DataTest::SetUp();
        host = makeHost(1334, 750);
    }
    void TearDown() override {
        closeAll();
        DataTest::TearDown();
    }

    std::unique_ptr<platform::HeadlessHost> makeHost(int w, int h) {
        return lobwick::test::makeScreenHost(w, h, kFrame);
    }

    // The racquets of config.db, and the stores over it and a fresh settings.db.
    void install(const std::vector<Row>& rows) {
        std::string sql;
        int level = 1;
        for (const auto& r : rows) {
            sql += sql.empty()
                       ? "INSERT INTO racquets (id, name, description, highlightColour, lowlightColour,"
                         " displayPower, displayAccuracy, level) VALUES "
                       : ", ";
            std::ostringstream row;
            std::string name = r.id;
            name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
            row << "('" << r.id << "', 'racquet" << name << "', '', " << r.highlight << ", " << r.lowlight
                << ", " << r.power << ", " << r.accuracy << ", " << level++ << ")";
            sql += row.str();
        }
        if (!sql.empty()) sql += ";";
        data::test::makeDb(package / "config.db", data::test::configSql(sql));
        // The store installs the shipped file into the storage directory once: a new line-up
        // replaces the installed copy too.
        stores.configStore.reset();
        platform::files::removeDatabase(dir / "config.db");
        stores.settingsStore = std::make_unique<data::SettingsStore>();
        stores.configStore = std::make_unique<data::ConfigStore>(stores.settingsStore.get(), package);
    }

    void setTutorial(double value) { stores.settingsStore->store(data::Id::tutorialSelectRacquet, value); }

    // The application on the host: its root on the stage, the screen below the kit bag started.
    void makeApp() {
        root = std::make_shared<platform::Sprite>();
        root->setName("app");
        host->stage().addChild(root);
        auto factory = widgets::HostessOverlayView::factory();
        app = std::make_unique<shell::App>(shell::App::Parts{
            root, &host->stage(), &host->loop().uiClock(), &stores,
            [this, factory](shell::App& a, std::shared_ptr<platform::DisplayObjectContainer> r,
                            shell::HostessMessage m) {
                messages.push_back(m.title + " / " + m.text);
                return factory(a, std::move(r), std::move(m));
            }});
        below = std::make_shared<Below>(&host->loop().uiClock(), app.get());
        below->setName("match");
        below->setX(engine::ScreenSize::stageCentre.x);
        below->setY(engine::ScreenSize::stageCentre.y);
        root->addChild(below);
        below->start();
    }

    // Opens a kit bag as the match view does: made, prepared, started, heard, then laid on top.
    KitBag& open(const std::string& inUse) {
        if (!app) makeApp();
        auto racquet = std::make_shared<engine::Racquet>(inUse);
        bag = std::make_shared<KitBag>(&host->loop().uiClock(), app.get(), &stores, racquet);
        bag->prepare();
        bag->start();
        heard += bag->chooseRacquet().add([this](std::shared_ptr<engine::Racquet> r) {
            journal.push_back("choose " + (r ? r->id : "null"));
        });
        heard += bag->closing().add([this] { journal.push_back("closing"); });
        below->addChild(bag);
        return *bag;
    }

    void stepMs(double ms) { host->step(static_cast<int>(std::lround(ms / 1000 / kFrame))); }

    std::string currentId() const {
        return bag && bag->currentRacquet() ? bag->currentRacquet()->id : "none";
    }
    bool shows(const platform::DisplayObject* o) const { return o && o->visible() && o->parent(); }
    bool choose() const { return shows(bag->chooseBtn()); }
    bool equip() const { return shows(bag->equipBtn()); }
    bool closeShown() const { return shows(bag->closeBtn()); }

    void closeAll() {
        heard.clear();
        if (bag) {
            bag->stop();
            bag->dispose();
            if (bag->parent()) bag->parent()->removeChild(bag.get());
        }
        bag.reset();
        if (below) below->stop();
        below.reset();
        app.reset();
        if (root && root->parent()) root->parent()->removeChild(root.get());
        root.reset();
    }

    // The match view under the kit bag: it counts the Back keys that reach it.
    class Below : public shell::ViewContainer {
      public:
        Below(platform::Signal<double>* tick, shell::App* app) : ViewContainer(tick, app, nullptr) {}
        int backs = 0;

      protected:
        void handleBackButton(platform::Event&) override { ++backs; }
    };

    EnglishStrings strings;
    std::filesystem::path package = dir / "package";
    data::StoreManager stores;
    std::unique_ptr<platform::HeadlessHost> host;
    std::shared_ptr<platform::Sprite> root;
    std::unique_ptr<shell::App> app;
    std::shared_ptr<Below> below;
    std::shared_ptr<KitBag> bag;
    std::vector<std::string> journal;
    std::vector<std::string> messages;
    platform::ConnectionSet heard;
};

}  // namespace lobwick::menus::test
