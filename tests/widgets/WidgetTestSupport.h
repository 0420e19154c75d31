#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/BitmapButton.h"
#include "engine/utils/StringsStore.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Sprite.h"
#include "platform/time/TimeSource.h"
#include "platform/time/TimerQueue.h"
#include "shell/App.h"
#include "widgets/HostessOverlayView.h"

namespace lobwick::tests::widgets {

// Texts of a test: the id itself unless given.
class FakeStrings : public engine::StringsStore {
  public:
    std::map<std::string, std::string> texts;
    std::vector<std::string> asked;
    std::string retrieve(const std::string& id) override {
        asked.push_back(id);
        auto it = texts.find(id);
        return it == texts.end() ? id : it->second;
    }
};

// An application on its own timers and virtual time, with the hostess card of the widgets.
struct AppFixture {
    platform::VirtualTimeSource clock;
    platform::ScopedTimeSource scope{clock};
    platform::TimerQueue timers;
    std::shared_ptr<platform::Sprite> root = std::make_shared<platform::Sprite>();
    shell::App app{shell::App::Parts{root, nullptr, nullptr, nullptr,
                                     lobwick::widgets::HostessOverlayView::factory(timers)}};

    // Moves time on and fires the timers that fell due.
    void advanceMs(double ms) {
        clock.advance(ms / 1000);
        timers.runDue(platform::monotonicMs());
    }
};

// The pixels of a button's up state, for comparing two buttons' looks.
inline std::shared_ptr<platform::BitmapData> picture(const engine::BitmapButton& b) {
    return b.enabledBitmap ? b.enabledBitmap->bitmapData() : nullptr;
}

}  // namespace lobwick::tests::widgets
