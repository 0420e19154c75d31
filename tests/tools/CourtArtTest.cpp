#include <gtest/gtest.h>

#include "ArtFiles.h"
#include "engine/config/CameraSetup.h"

namespace art = lobwick::tests::art;

namespace {

const char* const kCourts[] = {
    "Training1",        "Training2",        "Park1",         "Park2",          "Wimbledon1",
    "Wimbledon2",       "RolandGarros1",    "RolandGarros2", "MelbournePark1", "MelbournePark2",
    "FlushingMeadows1", "FlushingMeadows2", "Masters1",      "Masters2",       "Madrid1",
    "Madrid2",          "ParkGrass1",       "ParkGrass2",    "Queens1",        "Queens2"};

// Court points where a drawn line ends, in feet. The match camera says where they fall on screen,
// relative to the stage centre; court art has its origin at the top-left of the 1386 x 768 layout.
struct Corner {
    const char* line;
    double x;
    double y;
};
const Corner kCorners[] = {
    {"singlesRight", 13.5, -39}, {"singlesLeft", -13.5, -39}, {"singlesRight", 13.5, 39},
    {"singlesLeft", -13.5, 39},  {"doublesRight", 18, -39},   {"doublesLeft", -18, 39},
    {"centreMarkNear", 0, -39},  {"centreMarkFar", 0, 39},    {"centreService", 0, -21},
    {"centreService", 0, 21},
};

// Distance from a point to the nearest midpoint of a line polygon's edges: a line ends where its
// short edge's midpoint is.
double distanceToLineEnd(const std::vector<std::pair<double, double>>& poly, double x, double y) {
    double best = 1e9;
    for (std::size_t i = 0; i < poly.size(); ++i) {
        const auto& a = poly[i];
        const auto& b = poly[(i + 1) % poly.size()];
        const double mx = (a.first + b.first) / 2;
        const double my = (a.second + b.second) / 2;
        best = std::min(best, std::hypot(mx - x, my - y));
    }
    return best;
}

TEST(CourtArt, LinesLieWhereTheCameraProjectsTheCourt) {
    for (const char* court : kCourts) {
        SCOPED_TRACE(court);
        pugi::xml_document doc;
        ASSERT_TRUE(art::load(doc, court));
        pugi::xml_node svg = doc.child("svg");
        EXPECT_STREQ(svg.attribute("viewBox").value(), "0 0 1386 768");
        pugi::xml_node lines = art::namedChild(art::namedChild(svg, "court"), "lines");
        ASSERT_TRUE(lines);
        for (const Corner& c : kCorners) {
            SCOPED_TRACE(c.line);
            pugi::xml_node poly = art::namedChild(lines, c.line);
            ASSERT_TRUE(poly);
            const auto screen = lobwick::engine::CameraSetup::project({c.x, c.y, 0});
            EXPECT_LT(distanceToLineEnd(art::points(poly), 693.0 + screen.x, 384.0 + screen.y), 0.05);
        }
    }
}

TEST(CourtArt, NetStandsOnTheCourtsCentreLine) {
    pugi::xml_document doc;
    ASSERT_TRUE(art::load(doc, "Net"));
    pugi::xml_node mesh = art::namedChild(doc.child("svg"), "mesh");
    ASSERT_TRUE(mesh);
    // The net's foot and its 3 ft top at the centre, and its 3.5 ft top at a singles sideline.
    const double expected[][3] = {{0, 0, 0}, {0, 0, 3}, {13.5, 0, 3.5}, {-13.5, 0, 3.5}};
    for (const auto& p : expected) {
        const auto screen = lobwick::engine::CameraSetup::project({p[0], p[1], p[2]});
        double best = 1e9;
        for (const auto& [x, y] : art::points(mesh))
            best = std::min(best, std::hypot(x - screen.x, y - screen.y));
        EXPECT_LT(best, 0.05) << p[0] << "," << p[2];
    }
}

TEST(CourtArt, VignetteIsCentredOnTheNativeLayout) {
    pugi::xml_document doc;
    ASSERT_TRUE(art::load(doc, "Vignette"));
    EXPECT_STREQ(doc.child("svg").attribute("viewBox").value(), "-693 -384 1386 768");
}

}  // namespace
