#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "data/DataTest.h"
#include "data/config/Id.h"
#include "data/db/SettingsStore.h"
#include "data/services/StoreManager.h"
#include "platform/display/Sprite.h"
#include "shell/App.h"
#include "shell/RatingPromptManager.h"
#include "shell/ViewContainer.h"

namespace lobwick::shell {
namespace {

class ClubMenu : public ViewContainer {
  public:
    using ViewContainer::ViewContainer;
};

class RatingPromptManagerTest : public data::test::DataTest {
  protected:
    void SetUp() override {
        DataTest::SetUp();
        stores.settingsStore = std::make_unique<data::SettingsStore>();
        stores.settingsStore->store(data::Id::timesRatingShown, 3);
    }
    const platform::AnalyticsParams& only(const char* event) {
        auto events = sink->events(event);
        EXPECT_EQ(events.size(), 1u) << event;
        static platform::AnalyticsParams none;
        return events.empty() ? none : (last = events.front().params);
    }

    data::StoreManager stores;
    App bare{App::Parts{std::make_shared<platform::Sprite>(), nullptr, nullptr, nullptr, {}}};
    App app{App::Parts{std::make_shared<platform::Sprite>(), nullptr, nullptr, &stores, {}}};
    RatingPromptManager prompts{app};
    platform::AnalyticsParams last;
};

TEST_F(RatingPromptManagerTest, EveryReportNamesTheTimesTheScreenAndNoNativePrompt) {
    app.showView(std::make_shared<ClubMenu>(nullptr, &app, &stores));
    prompts.onPromptDisplayed();
    prompts.onPromptUnavailable();
    const auto shown = only("Rating showed");
    EXPECT_TRUE(shown.at("confirmed").boolean());
    for (const auto& p : {shown, only("Rating unavailable")}) {
        EXPECT_EQ(p.at("times").number(), 3);
        EXPECT_EQ(p.at("view").text(), "ClubMenu");
        EXPECT_FALSE(p.at("nativePrompt").boolean());
    }
    EXPECT_EQ(app.viewClass(), "ClubMenu");
    EXPECT_EQ(bare.viewClass(), std::nullopt);
}

TEST_F(RatingPromptManagerTest, AnswersAreStoredAsTheyWereGiven) {
    struct Case {
        const char* name;
        void (*answer)(RatingPromptManager&);
        bool accepted;
        double ratingComplete;
        double neverShowAgain;  // NaN: never stored
    };
    const Case cases[] = {
        {"rate", [](RatingPromptManager& p) { p.onPromptAccepted(); }, true, 1, std::nan("")},
        {"not now", [](RatingPromptManager& p) { p.onPromptDenied(false); }, false, 0, std::nan("")},
        {"never", [](RatingPromptManager& p) { p.onPromptDenied(true); }, false, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sink->clear();
        auto& settings = *stores.settingsStore;
        settings.store(data::Id::ratingComplete, 0);
        c.answer(prompts);
        const auto p = only("Rating closed");
        EXPECT_EQ(p.at("accepted").boolean(), c.accepted);
        EXPECT_EQ(p.count("neverShowAgain"), c.accepted ? 0u : 1u);
        EXPECT_EQ(p.at("view").text(), "null");
        EXPECT_EQ(settings.retrieve(data::Id::ratingComplete), c.ratingComplete);
        const double never = settings.retrieve(data::Id::ratingNeverShowAgain);
        if (std::isnan(c.neverShowAgain))
            EXPECT_TRUE(std::isnan(never));
        else
            EXPECT_EQ(never, c.neverShowAgain);
    }
}

}  // namespace
}  // namespace lobwick::shell
