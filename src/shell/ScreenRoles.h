#pragma once

#include <string>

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

// A slam draw: the slam and the draw's gender it shows.
class SlamDrawScreen {
  public:
    virtual ~SlamDrawScreen() = default;
    virtual std::string slamId() const = 0;
    virtual std::string slamGender() const = 0;
};

}  // namespace lobwick::shell
