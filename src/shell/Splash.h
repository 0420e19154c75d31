#pragma once

#include <memory>
#include <string_view>

#include "platform/signals/Signal.h"
#include "shell/ViewContainer.h"

namespace lobwick::engine {
class BandedBitmap;
class BitmapSprite;
}  // namespace lobwick::engine

namespace lobwick::shell {

// The two pictures shown while the application starts. The first screen may be chosen once the
// first picture is over and start-up is complete; the splash closes once the second picture is
// over and that screen is prepared. Time is UI-clock time, so the background does not count.
class Splash : public ViewContainer {
  public:
    static constexpr double countdown1Time = 1;
    static constexpr double countdown2Time = 3;
    // The title picture is drawn ahead, in this many bands, one a frame while the logo shows.
    static constexpr int titleBands = 8;

    Splash(platform::Signal<double>* tick, App* app);
    ~Splash() override;

    void prepare() override;
    void dispose() override;
    // Start-up is complete.
    void appStarted();
    // The first screen is prepared.
    void appReady();

    const std::shared_ptr<engine::BitmapSprite>& picture() const { return splash; }
    double countdown() const { return _countdown; }
    bool part1Complete() const { return _part1Complete; }
    bool part2Complete() const { return _part2Complete; }

  protected:
    // Keys stop here; Back keeps the platform's default.
    void keyboardDown(platform::Event& event) override;

  private:
    std::shared_ptr<platform::DisplayObjectContainer> art(std::string_view className);
    void show(std::string_view className);
    void bakeTitleAhead();
    void removePicture();
    void countdown1(double seconds);
    void countdown2(double seconds);
    void testPrepare();
    void testClose();

    std::shared_ptr<engine::BitmapSprite> splash;
    std::unique_ptr<engine::BandedBitmap> _title;
    double _countdown = 0;
    bool _part1Complete = false;
    bool _part2Complete = false;
    bool _appIsStarted = false;
    bool _appIsReady = false;
    platform::ScopedConnection _countdown1, _countdown2;
};

}  // namespace lobwick::shell
