/*
 * Names the menu tiles with text ids, some written out here and the slam ones taken from
 * SlamEditions. Because an id also selects the title string, a changed text needs a matching entry
 * in the strings.
 */
#pragma once

#include "data/config/SlamEditions.h"

#include <string_view>

namespace lobwick::data {

// Ids of the menu tiles; each is also the string id of the tile's title.
struct MenuNames {
    // The text has "Friends" where the constant has "friend", so the id cannot be derived from the
    // constant's name.
    static constexpr std::string_view friendChallenge = "menuFriendsChallenge";
    static constexpr std::string_view club = "menuClub";
    static constexpr std::string_view worldDom = "menuWorldDom";
    static constexpr std::string_view slams = "menuSlams";
    // A constexpr view makes menuName() run at compile time, and the characters it refers to must
    // last for the whole program. A name built at run time would not compile here.
    static constexpr std::string_view slamAus2012 = SlamEditions::au2012.menuName();
    static constexpr std::string_view slamFra2012 = SlamEditions::fr2012.menuName();
    static constexpr std::string_view slamEng2012 = SlamEditions::en2012.menuName();
    static constexpr std::string_view slamUsa2012 = SlamEditions::us2012.menuName();
    static constexpr std::string_view slamAus2013 = SlamEditions::au2013.menuName();
    static constexpr std::string_view slamFra2013 = SlamEditions::fr2013.menuName();
    static constexpr std::string_view slamEng2013 = SlamEditions::en2013.menuName();
    static constexpr std::string_view slamUsa2013 = SlamEditions::us2013.menuName();
    static constexpr std::string_view slamAus2014 = SlamEditions::au2014.menuName();
    static constexpr std::string_view slamFra2014 = SlamEditions::fr2014.menuName();
    static constexpr std::string_view slamEng2014 = SlamEditions::en2014.menuName();
    static constexpr std::string_view slamUsa2014 = SlamEditions::us2014.menuName();
    static constexpr std::string_view slamAus2015 = SlamEditions::au2015.menuName();
    static constexpr std::string_view slamFra2015 = SlamEditions::fr2015.menuName();
    static constexpr std::string_view slamEng2015 = SlamEditions::en2015.menuName();
    static constexpr std::string_view slamUsa2015 = SlamEditions::us2015.menuName();
    // The years jump from 2015 to 2017 and then to 2019, so code must not compute a tile from
    // consecutive years. The six years of four slams give 24 tiles, as many as GameModes::slams
    // has ids.
    static constexpr std::string_view slamAus2017 = SlamEditions::au2017.menuName();
    static constexpr std::string_view slamFra2017 = SlamEditions::fr2017.menuName();
    static constexpr std::string_view slamEng2017 = SlamEditions::en2017.menuName();
    static constexpr std::string_view slamUsa2017 = SlamEditions::us2017.menuName();
    static constexpr std::string_view slamAus2019 = SlamEditions::au2019.menuName();
    static constexpr std::string_view slamFra2019 = SlamEditions::fr2019.menuName();
    static constexpr std::string_view slamEng2019 = SlamEditions::en2019.menuName();
    static constexpr std::string_view slamUsa2019 = SlamEditions::us2019.menuName();
    // Lacks the "menu" prefix that the other written-out ids carry, so that prefix cannot serve to
    // recognise a tile.
    static constexpr std::string_view blank = "blank";
    static constexpr std::string_view dailyChallenge = "menuDailyChallenge";
    static constexpr std::string_view quillmoor = "menuQuillmoor";
    static constexpr std::string_view promo = "menuPromo";
};

}  // namespace lobwick::data
