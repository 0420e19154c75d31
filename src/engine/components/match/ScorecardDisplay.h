#pragma once

#include <memory>
#include <string>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Sprite.h"

namespace lobwick::platform {
class MovieClip;
}

namespace lobwick::engine {

struct Participants;
class BitmapButton;

// A statistics card: both names, the games of each set so far and six statistics of the match
// under the game mode's logo. The card's art is its only child, at its origin.
class ScorecardDisplay : public platform::Sprite {
  public:
    ~ScorecardDisplay() override;

    // Takes the art's replay child out of the card.
    virtual void removeReplayBtn();
    // The replay and continue children as buttons placed where the child stood (times the UI scale),
    // their presses kept from the stage; the child leaves the card.
    virtual std::shared_ptr<BitmapButton> createReplayBtn();
    virtual std::shared_ptr<BitmapButton> createContinueBtn();
    virtual void setScore(Participants& participants, const std::string& logoName);
    // Shows the personal-best badge with `text`, its font shrunk until the text fits inside the
    // badge's disc; hides the badge for empty text.
    void showPersonalBest(const std::string& text);

    // How many sets the card has columns for.
    int maxSets() const { return _maxSets; }
    const std::shared_ptr<platform::DisplayObjectContainer>& art() const { return _art; }
    // The named child of the art (a placeholder when the art lacks it).
    platform::DisplayObjectPtr child(const std::string& name) const;
    void setText(const std::string& field, const std::string& text) const;

  protected:
    ScorecardDisplay(const char* artClass, int maxSets);
    // The logo frame for a logo name.
    virtual std::string logoFrame(const std::string& logoName) const { return logoName; }

  private:
    std::shared_ptr<BitmapButton> buttonOf(const std::string& name, const std::string& textId);

    std::shared_ptr<platform::DisplayObjectContainer> _art;
    int _maxSets;
    double _badgeFontSize = 0;  // the art's, before any fitting
};

}  // namespace lobwick::engine
