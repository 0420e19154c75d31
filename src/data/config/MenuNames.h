#pragma once

#include <string_view>

namespace lobwick::data {

// Ids of the menu tiles; each is also the string id of the tile's title.
struct MenuNames {
    static constexpr std::string_view friendChallenge = "menuFriendsChallenge";
    static constexpr std::string_view club = "menuClub";
    static constexpr std::string_view worldDom = "menuWorldDom";
    static constexpr std::string_view slams = "menuSlams";
    static constexpr std::string_view slamAus2012 = "menuSlamAus2012";
    static constexpr std::string_view slamFra2012 = "menuSlamFra2012";
    static constexpr std::string_view slamEng2012 = "menuSlamEng2012";
    static constexpr std::string_view slamUsa2012 = "menuSlamUsa2012";
    static constexpr std::string_view slamAus2013 = "menuSlamAus2013";
    static constexpr std::string_view slamFra2013 = "menuSlamFra2013";
    static constexpr std::string_view slamEng2013 = "menuSlamEng2013";
    static constexpr std::string_view slamUsa2013 = "menuSlamUsa2013";
    static constexpr std::string_view slamAus2014 = "menuSlamAus2014";
    static constexpr std::string_view slamFra2014 = "menuSlamFra2014";
    static constexpr std::string_view slamEng2014 = "menuSlamEng2014";
    static constexpr std::string_view slamUsa2014 = "menuSlamUsa2014";
    static constexpr std::string_view slamAus2015 = "menuSlamAus2015";
    static constexpr std::string_view slamFra2015 = "menuSlamFra2015";
    static constexpr std::string_view slamEng2015 = "menuSlamEng2015";
    static constexpr std::string_view slamUsa2015 = "menuSlamUsa2015";
    static constexpr std::string_view slamAus2017 = "menuSlamAus2017";
    static constexpr std::string_view slamFra2017 = "menuSlamFra2017";
    static constexpr std::string_view slamEng2017 = "menuSlamEng2017";
    static constexpr std::string_view slamUsa2017 = "menuSlamUsa2017";
    static constexpr std::string_view slamAus2019 = "menuSlamAus2019";
    static constexpr std::string_view slamFra2019 = "menuSlamFra2019";
    static constexpr std::string_view slamEng2019 = "menuSlamEng2019";
    static constexpr std::string_view slamUsa2019 = "menuSlamUsa2019";
    static constexpr std::string_view blank = "blank";
    static constexpr std::string_view dailyChallenge = "menuDailyChallenge";
    static constexpr std::string_view quillmoor = "menuQuillmoor";
    static constexpr std::string_view promo = "menuPromo";
};

}  // namespace lobwick::data
