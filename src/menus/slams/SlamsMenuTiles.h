#pragma once

#include <string>
#include <vector>

namespace lobwick::menus {

// What a tile of the slam list opens.
enum class SlamsMenuOpens { Menu2012, Intro2013, Intro2014 };

// One edition of the slam list, as its tile shows it.
struct SlamsMenuTile {
    std::string tileId;    // "menuSlamAus2019": a menu name and the title text of 2012 to 2014
    std::string artClass;  // "MainMenuSlamAus2015": 2017 and 2019 share 2015's art
    std::string subtitle;  // the text id of the title: 2015 to 2019 use 2014's
    std::string year;      // the year field's two digits; empty where the art has none
    std::string slamId;    // "au2019"
    SlamsMenuOpens opens;
};

// The 24 editions, newest season first: 2019 and 2017 run Aus, Fra, Eng, Usa, the seasons 2015 to
// 2012 run Usa, Eng, Fra, Aus.
const std::vector<SlamsMenuTile>& slamsMenuTiles();
// The tile of a tile id; null for an id that is no tile.
const SlamsMenuTile* slamsMenuTile(const std::string& tileId);

}  // namespace lobwick::menus
