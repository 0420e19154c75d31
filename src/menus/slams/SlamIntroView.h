#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "shell/ViewContainer.h"

namespace lobwick::engine {
class BitmapSprite;
class StandardButton;
class SteppedBitmap;
}  // namespace lobwick::engine

namespace lobwick::widgets {
class BackButton;
}

namespace lobwick::menus {

// What the intros of the 2013 and of the 2014 to 2019 slams share: the slam's art with its intro
// text, the two tournaments' titles, the court's attributes and a play button per tournament;
// Back returns to the slam list.
class SlamIntroView : public shell::ViewContainer {
  public:
    SlamIntroView(platform::Signal<double>* tick, shell::App* app, data::StoreManager* storeManager,
                  std::string slamId);
    ~SlamIntroView() override;

    void prepare() override;
    bool prepareAhead() override;
    void start() override;
    void stop() override;
    void dispose() override;

    // A play button: "female" or "male".
    virtual void playGame(const std::string& gender) = 0;

    const std::string& slamId() const { return _slamId; }
    // The filled art the background was baked from, kept until dispose for a look at its texts.
    platform::DisplayObjectContainer* art() const { return _art.get(); }

  protected:
    void handleBackButton(platform::Event& event) override;
    // The art class of the slam's country ("Aus", "Fra", "Eng" or "Usa"), and the intro text's id.
    virtual std::string artClass(std::string_view country) const = 0;
    virtual std::string introTextId() const = 0;
    // Fills what only one of the intros has, before the art is baked.
    virtual void fillArt(platform::DisplayObjectContainer&) {}

    std::string _slamId;
    // The slam id's first two letters: "au", "fr", "en" or "us".
    std::string _prefix;

  private:
    void buildArt();
    void placeBackground();

    std::shared_ptr<platform::DisplayObjectContainer> _art;
    // The art's picture being drawn by prepareAhead, until placed.
    std::unique_ptr<engine::SteppedBitmap> _baking;
    // The pieces of prepare done so far.
    int _prepared = 0;
    std::shared_ptr<engine::BitmapSprite> _background;
    std::shared_ptr<widgets::BackButton> _backBtn;
    std::shared_ptr<engine::StandardButton> _womensBtn;
    std::shared_ptr<engine::StandardButton> _mensBtn;
};

}  // namespace lobwick::menus
