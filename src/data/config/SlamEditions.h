#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string_view>

namespace lobwick::data {

// A name put together from its parts at compile time and kept inside its edition, so views of it
// stay valid for the whole run.
class EditionName {
  public:
    constexpr EditionName() = default;
    constexpr EditionName(std::initializer_list<std::string_view> parts) {
        for (std::string_view part : parts)
            for (char c : part)
                _text[_size++] = c;
    }
    constexpr std::string_view view() const { return {_text.data(), _size}; }

  private:
    std::array<char, 40> _text{};
    std::size_t _size = 0;
};

// A slam country: the mode ids' prefix, the code of its menu and settings names, its venue.
struct SlamCountry {
    std::string_view prefix;
    std::string_view code;
    std::string_view venue;
};

// One yearly slam edition of one country. Every name of the edition (mode id, menu tile, the
// settings keys of its player lists) is built here from the country and the year; the texts are
// those that stored settings, databases and servers already hold.
class SlamEdition {
  public:
    // `listYear` is the year whose player-list keys the edition uses (2017 and 2019 use 2015's).
    constexpr SlamEdition(const SlamCountry& country, std::string_view year, std::string_view listYear = {},
                          bool welcomeMessage = false)
        : _mode{country.prefix, year},
          _menuName{"menuSlam", country.code, year},
          _womenList{"slam", country.code, list(year, listYear), sharedList(year, listYear) ? "" : "Women",
                     "MenuPosition"},
          _menList{"slam", country.code, list(year, listYear), sharedList(year, listYear) ? "" : "Men",
                   "MenuPosition"},
          _welcomeSeen{welcomeMessage ? EditionName{"hasSeen", country.code, "Slam", year, "Msg"}
                                      : EditionName{}},
          _year(year),
          _venue(country.venue),
          _ownsLists(list(year, listYear) == year) {}

    // The mode id and slam id ("au2012").
    constexpr std::string_view mode() const { return _mode.view(); }
    constexpr std::string_view year() const { return _year; }
    // The venue of the edition's country.
    constexpr std::string_view venue() const { return _venue; }
    // The slams menu's tile id, also the string id of its title ("menuSlamAus2012").
    constexpr std::string_view menuName() const { return _menuName.view(); }
    // Settings keys of the last centred player of each list; the 2012 editions have one list for
    // both sexes, so their two keys are the same.
    constexpr std::string_view womenListPosition() const { return _womenList.view(); }
    constexpr std::string_view menListPosition() const { return _menList.view(); }
    // Whether the list keys are the edition's own rather than an earlier edition's.
    constexpr bool ownsListPositions() const { return _ownsLists; }
    // A list never shown reads -1; the 2012 lists started at their first player.
    constexpr double listPositionDefault() const { return _year == "2012" ? 0 : -1; }
    // The settings key of the existing users' welcome to this edition; empty when it has none.
    constexpr std::string_view welcomeSeen() const { return _welcomeSeen.view(); }

  private:
    static constexpr std::string_view list(std::string_view year, std::string_view listYear) {
        return listYear.empty() ? year : listYear;
    }
    static constexpr bool sharedList(std::string_view year, std::string_view listYear) {
        return list(year, listYear) == "2012";
    }

    EditionName _mode;
    EditionName _menuName;
    EditionName _womenList;
    EditionName _menList;
    EditionName _welcomeSeen;
    std::string_view _year;
    std::string_view _venue;
    bool _ownsLists;
};

// The 24 editions, in the order of the slam list.
struct SlamEditions {
    static constexpr SlamCountry australia{"au", "Aus", "melbournePark"};
    static constexpr SlamCountry france{"fr", "Fra", "rolandGarros"};
    static constexpr SlamCountry england{"en", "Eng", "wimbledon"};
    static constexpr SlamCountry usa{"us", "Usa", "flushingMeadows"};

    static constexpr SlamEdition au2012{australia, "2012"};
    static constexpr SlamEdition fr2012{france, "2012"};
    static constexpr SlamEdition en2012{england, "2012"};
    static constexpr SlamEdition us2012{usa, "2012"};
    static constexpr SlamEdition au2013{australia, "2013"};
    static constexpr SlamEdition fr2013{france, "2013"};
    static constexpr SlamEdition en2013{england, "2013"};
    static constexpr SlamEdition us2013{usa, "2013"};
    static constexpr SlamEdition au2014{australia, "2014"};
    static constexpr SlamEdition fr2014{france, "2014"};
    static constexpr SlamEdition en2014{england, "2014"};
    static constexpr SlamEdition us2014{usa, "2014"};
    static constexpr SlamEdition au2015{australia, "2015"};
    static constexpr SlamEdition fr2015{france, "2015"};
    static constexpr SlamEdition en2015{england, "2015"};
    static constexpr SlamEdition us2015{usa, "2015"};
    static constexpr SlamEdition au2017{australia, "2017", "2015"};
    static constexpr SlamEdition fr2017{france, "2017", "2015"};
    static constexpr SlamEdition en2017{england, "2017", "2015"};
    static constexpr SlamEdition us2017{usa, "2017", "2015"};
    static constexpr SlamEdition au2019{australia, "2019", "2015", true};
    static constexpr SlamEdition fr2019{france, "2019", "2015"};
    static constexpr SlamEdition en2019{england, "2019", "2015"};
    static constexpr SlamEdition us2019{usa, "2019", "2015"};

    static constexpr std::array<const SlamEdition*, 24> all{
        &au2012, &fr2012, &en2012, &us2012, &au2013, &fr2013, &en2013, &us2013,
        &au2014, &fr2014, &en2014, &us2014, &au2015, &fr2015, &en2015, &us2015,
        &au2017, &fr2017, &en2017, &us2017, &au2019, &fr2019, &en2019, &us2019};

    // The edition of a mode id; null for a mode that is no slam.
    static constexpr const SlamEdition* find(std::string_view mode) {
        for (const SlamEdition* edition : all)
            if (edition->mode() == mode) return edition;
        return nullptr;
    }
};

}  // namespace lobwick::data
