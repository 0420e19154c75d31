#pragma once

#include <memory>
#include <string>

#include "engine/core/MessageBus.h"
#include "engine/display/BitmapButton.h"
#include "engine/display/BitmapSprite.h"
#include "nativeExtensions/social/Social.h"
#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Sprite.h"
#include "platform/ecs/System.h"
#include "platform/signals/Signal.h"

namespace lobwick::match {

using nativeExtensions::Social;
using nativeExtensions::SocialEvent;
using nativeExtensions::SocialService;

// What every match-end sequence shares whatever its node: the timer and step index, the screen
// taps that skip and leave, the brag panel with its two posts and screenshot, and the texts'
// helpers. FinishBaseSystem adds the node and the step runner.
class FinishSequence : public platform::ecs::System {
  public:
    FinishSequence(engine::MessageBus& messageBus, platform::DisplayObjectContainer& container);
    ~FinishSequence() override;

    // A tap anywhere on the screen: skips while the skip is armed, else leaves while the exit
    // is armed. The stage's presses arrive here; tests call it directly.
    void tap();

    // Lower-cases the text, then upper-cases its first character and each one after a space.
    static std::string capitaliseName(const std::string& text);
    // The first occurrence of `marker` becomes `value`, literally.
    static std::string replaceMarker(std::string text, const std::string& marker, const std::string& value);
    // Length in 16-bit code units.
    static std::size_t utf16Length(const std::string& text);

    double timer = 0;
    int state = -1;
    double scorecardTime = 0;

    bool skipArmed() const { return _skipArmed; }
    bool exitArmed() const { return _exitArmed; }
    bool postOpen() const { return _social != nullptr; }
    const std::shared_ptr<platform::Sprite>& braggingPanel() const { return _bragging; }
    const std::shared_ptr<engine::BitmapButton>& twitterButton() const { return _braggTwitter; }
    const std::shared_ptr<engine::BitmapButton>& facebookButton() const { return _braggFacebook; }
    const std::shared_ptr<engine::BitmapSprite>& scorecardSprite() const { return scorecard; }

    // The texts the result card's fields were given: empty until the card is built.
    struct CardTexts {
        std::string headline;
        std::string message;
    };
    const CardTexts& cardTexts() const { return shownTexts; }

    // How far the statistics card and the brag panel are raised from their art's place so the
    // panel's bottom keeps a margin from the display's bottom edge and clears the home indicator
    // (ScreenSize::safeBottomInset); 0 where the art's place already does.
    static double trayLift();

    // The picture a post carries: the container over white, with the logo and without the panel.
    std::shared_ptr<platform::BitmapData> getBraggingScreenshot();

  protected:
    virtual void skipToScorecard();
    virtual void exit();
    virtual std::string getBraggingMessage(const SocialService& service);
    // Builds the panel on the first call while a share sheet exists; raises it on every call.
    void showBragging(double elapsed);
    // Card at full, exit tap armed, the scene behind cleared, the panel in place.
    void waitAtEnd();
    // Frees what the runner made and stops every listener.
    void release();

    void armSkip();
    void disarmSkip();
    static void setAlpha(platform::DisplayObject* d, double alpha);
    // A text field of `art` baked on its own at its place, and taken out of the art.
    std::shared_ptr<engine::BitmapSprite> bakeField(platform::DisplayObjectContainer& art, const char* name);
    void removeDisplay(std::shared_ptr<engine::BitmapSprite>& d);

    engine::MessageBus& messageBus;
    platform::DisplayObjectContainer& container;
    std::shared_ptr<engine::BitmapSprite> scorecard;
    CardTexts shownTexts;

  private:
    void socialMessage(const SocialService& service);
    void socialDone(const SocialEvent& event);
    void stopListening();
    void armBragButtons(bool armed);

    bool _skipArmed = false;
    bool _exitArmed = false;
    bool _bragArmed = false;
    std::shared_ptr<platform::Sprite> _bragging;
    std::shared_ptr<engine::BitmapSprite> _braggBg;
    std::shared_ptr<engine::BitmapButton> _braggTwitter;
    std::shared_ptr<engine::BitmapButton> _braggFacebook;
    std::unique_ptr<Social> _social;
    // Kept until the next post: it may still be inside its own dispatch when it reports done.
    std::unique_ptr<Social> _closedSheet;
    platform::ScopedConnection _stageTap;
    platform::ConnectionSet _buttons;
};

}  // namespace lobwick::match
