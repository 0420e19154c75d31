/*
 * Builds the table of slam tiles once and looks tiles up in it. makeTiles crosses six seasons with
 * four countries, in carousel order. slamsMenuTiles keeps the result in a static, so the pointers
 * slamsMenuTile hands out stay valid while the program runs.
 */
#include "menus/slams/SlamsMenuTiles.h"

#include <array>
#include <utility>

namespace lobwick::menus {

namespace {

std::vector<SlamsMenuTile> makeTiles() {
    using Countries = std::array<std::pair<const char*, const char*>, 4>;
    const Countries older = {{{"Usa", "us"}, {"Eng", "en"}, {"Fra", "fr"}, {"Aus", "au"}}};
    const Countries newer = {{{"Aus", "au"}, {"Fra", "fr"}, {"Eng", "en"}, {"Usa", "us"}}};
    std::vector<SlamsMenuTile> tiles;
    for (const char* year : {"2019", "2017", "2015", "2014", "2013", "2012"}) {
        const std::string y = year;
        // Comparing as text works because every year has four digits. Aus 2017 is shared: art
        // MainMenuSlamAus2015, subtitle menuSlamAus2014, year "17", slamId au2017. Aus 2013 uses
        // menuSlamAus2013 as both id and subtitle, with no year.
        const bool shared = y >= "2015";
        for (auto [code, prefix] : y == "2019" || y == "2017" ? newer : older) {
            SlamsMenuTile t;
            t.tileId = std::string("menuSlam") + code + y;
            t.artClass = std::string("MainMenuSlam") + code + (shared ? "2015" : y);
            t.subtitle = shared ? std::string("menuSlam") + code + "2014" : t.tileId;
            t.year = shared ? y.substr(2) : "";
            t.slamId = prefix + y;
            t.opens = y == "2012"   ? SlamsMenuOpens::Menu2012
                      : y == "2013" ? SlamsMenuOpens::Intro2013
                                    : SlamsMenuOpens::Intro2014;
            tiles.push_back(std::move(t));
        }
    }
    return tiles;
}

}  // namespace

const std::vector<SlamsMenuTile>& slamsMenuTiles() {
    static const std::vector<SlamsMenuTile> tiles = makeTiles();
    return tiles;
}

const SlamsMenuTile* slamsMenuTile(const std::string& tileId) {
    for (const auto& t : slamsMenuTiles())
        if (t.tileId == tileId) return &t;
    return nullptr;
}

}  // namespace lobwick::menus
