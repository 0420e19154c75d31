#pragma once

#include <array>
#include <string_view>

namespace lobwick::data {

// Game-mode ids: stored in databases, sent to servers and used as art frame labels.
class GameModes {
  public:
    static constexpr std::string_view test = "test";
    static constexpr std::string_view tutorial = "tutorial";
    static constexpr std::string_view club = "club";
    static constexpr std::string_view worldDom = "worldDom";
    static constexpr std::string_view daily = "daily";
    static constexpr std::string_view quick = "quick";
    static constexpr std::string_view au2012 = "au2012";
    static constexpr std::string_view fr2012 = "fr2012";
    static constexpr std::string_view en2012 = "en2012";
    static constexpr std::string_view us2012 = "us2012";
    static constexpr std::string_view au2013 = "au2013";
    static constexpr std::string_view fr2013 = "fr2013";
    static constexpr std::string_view en2013 = "en2013";
    static constexpr std::string_view us2013 = "us2013";
    static constexpr std::string_view au2014 = "au2014";
    static constexpr std::string_view fr2014 = "fr2014";
    static constexpr std::string_view en2014 = "en2014";
    static constexpr std::string_view us2014 = "us2014";
    static constexpr std::string_view au2015 = "au2015";
    static constexpr std::string_view fr2015 = "fr2015";
    static constexpr std::string_view en2015 = "en2015";
    static constexpr std::string_view us2015 = "us2015";
    static constexpr std::string_view au2017 = "au2017";
    static constexpr std::string_view fr2017 = "fr2017";
    static constexpr std::string_view en2017 = "en2017";
    static constexpr std::string_view us2017 = "us2017";
    static constexpr std::string_view au2019 = "au2019";
    static constexpr std::string_view fr2019 = "fr2019";
    static constexpr std::string_view en2019 = "en2019";
    static constexpr std::string_view us2019 = "us2019";

    static constexpr std::array<std::string_view, 24> slams{
        au2012, fr2012, en2012, us2012, au2013, fr2013, en2013, us2013, au2014, fr2014, en2014, us2014,
        au2015, fr2015, en2015, us2015, au2017, fr2017, en2017, us2017, au2019, fr2019, en2019, us2019};

    static bool isSlam(std::string_view mode);
    static bool is2014Slam(std::string_view mode);
    static bool is2015Slam(std::string_view mode);
    static bool is2017Slam(std::string_view mode);
    // The editions with the later menus, intros and saving of an unfinished draw.
    static bool is2014or15or17or19Slam(std::string_view mode);
    // Sets of every match of a slam draw: 5 (men) or 3 (women) for users of the older onboarding
    // in a 2014-or-later slam; 1 otherwise.
    static int getSetsForSlams(std::string_view slamId, std::string_view gender,
                               bool hasCompletedOldTutorial);
    // The venue id of a slam's country prefix; empty for a mode that is no slam.
    static std::string_view slamVenueId(std::string_view slamId);
};

}  // namespace lobwick::data
