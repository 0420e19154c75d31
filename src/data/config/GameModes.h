#pragma once

#include "data/config/SlamEditions.h"

#include <array>
#include <cstddef>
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
    static constexpr std::string_view au2012 = SlamEditions::au2012.mode();
    static constexpr std::string_view fr2012 = SlamEditions::fr2012.mode();
    static constexpr std::string_view en2012 = SlamEditions::en2012.mode();
    static constexpr std::string_view us2012 = SlamEditions::us2012.mode();
    static constexpr std::string_view au2013 = SlamEditions::au2013.mode();
    static constexpr std::string_view fr2013 = SlamEditions::fr2013.mode();
    static constexpr std::string_view en2013 = SlamEditions::en2013.mode();
    static constexpr std::string_view us2013 = SlamEditions::us2013.mode();
    static constexpr std::string_view au2014 = SlamEditions::au2014.mode();
    static constexpr std::string_view fr2014 = SlamEditions::fr2014.mode();
    static constexpr std::string_view en2014 = SlamEditions::en2014.mode();
    static constexpr std::string_view us2014 = SlamEditions::us2014.mode();
    static constexpr std::string_view au2015 = SlamEditions::au2015.mode();
    static constexpr std::string_view fr2015 = SlamEditions::fr2015.mode();
    static constexpr std::string_view en2015 = SlamEditions::en2015.mode();
    static constexpr std::string_view us2015 = SlamEditions::us2015.mode();
    static constexpr std::string_view au2017 = SlamEditions::au2017.mode();
    static constexpr std::string_view fr2017 = SlamEditions::fr2017.mode();
    static constexpr std::string_view en2017 = SlamEditions::en2017.mode();
    static constexpr std::string_view us2017 = SlamEditions::us2017.mode();
    static constexpr std::string_view au2019 = SlamEditions::au2019.mode();
    static constexpr std::string_view fr2019 = SlamEditions::fr2019.mode();
    static constexpr std::string_view en2019 = SlamEditions::en2019.mode();
    static constexpr std::string_view us2019 = SlamEditions::us2019.mode();

    // The 24 slam ids, in the order of the slam list.
    static constexpr std::array<std::string_view, 24> slams = [] {
        std::array<std::string_view, 24> ids{};
        for (std::size_t i = 0; i < ids.size(); ++i)
            ids[i] = SlamEditions::all[i]->mode();
        return ids;
    }();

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
