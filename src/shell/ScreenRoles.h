#pragma once

#include <memory>
#include <string>

#include "engine/vo/Racquet.h"
#include "platform/signals/Listenable.h"

namespace lobwick::shell {

// What the navigator asks of some screens beside the screen base. A screen takes the role as a
// second base; the navigator finds it with dynamic_cast.

// Pauses when the application goes to the background and resumes on its return (the match
// views, the swipe tutorial).
class PausableScreen {
  public:
    virtual ~PausableScreen() = default;
    virtual void pauseGame() = 0;
    virtual void resumeGame() = 0;
};

// A match view: its adverts are prepared before it resumes.
class MatchScreen : public PausableScreen {
  public:
    // The match configuration's id, empty without one.
    virtual std::string matchId() const = 0;
    // A new match (made by startMatch or by onboarding), not one resumed from the saved match.
    virtual bool isNewMatch() const = 0;
};

// Refreshes itself when the application comes back (the daily challenge menu).
class ForegroundScreen {
  public:
    virtual ~ForegroundScreen() = default;
    virtual void returnFromBackground() = 0;
};

// The kit bag, which the match view makes as the screen class "KitBag" (ScreenArgs::racquet: the
// racquet in use) and lays over its pre-match card; it removes, stops and disposes itself when it
// closes.
class RacquetChooser {
  public:
    virtual ~RacquetChooser() = default;
    // The user chose this racquet; `closing` follows.
    virtual platform::Listenable<std::shared_ptr<engine::Racquet>> chooseRacquet() const = 0;
    // Sent by every closing, before the chooser removes itself.
    virtual platform::Listenable<> closing() const = 0;
};

// A slam draw: the slam and the draw's gender it shows.
class SlamDrawScreen {
  public:
    virtual ~SlamDrawScreen() = default;
    virtual std::string slamId() const = 0;
    virtual std::string slamGender() const = 0;
};

}  // namespace lobwick::shell
