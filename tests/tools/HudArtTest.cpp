/*
 * Loads art files by class name as SVG and checks them against what the match expects of its
 * on-screen displays. A table pairs each class with the child paths it must have and what kind of
 * node each path must end at; one test walks every path and checks its kind. The others check the
 * logo labels on the scorecards, that the corner buttons do not overlap, and that every art file
 * gets through the loader's parser without an error. The tests share no state: each loads the
 * documents it needs afresh.
 */
#include <gtest/gtest.h>

#include <set>

#include "ArtFiles.h"
#include "platform/art/SvgParser.h"

namespace art = lobwick::tests::art;

namespace {

// Any only asks that the node exists; Text also asks for a text field and Clip for a timeline.
enum class Kind { Any, Text, Clip };

// One required node below the svg root; a slash steps down one more level of named children.
struct Child {
    const char* path;  // "a" or "a/b"
    Kind kind;
};

// The class name is also the name the art is loaded by. An empty child list still requires that
// the file loads.
struct ClassContract {
    const char* className;
    std::vector<Child> children;
};

std::vector<Child> texts(std::initializer_list<const char*> names) {
    std::vector<Child> out;
    for (const char* n : names)
        out.push_back({n, Kind::Text});
    return out;
}

// The sets argument must lie in 1 to 5, because the name table below holds ten entries, two for
// each set.
std::vector<Child> scorecardChildren(int sets) {
    std::vector<Child> out =
        texts({"first",   "ace",     "fastest",   "winner",   "won",       "breaks",   "p1name1", "p1name2",
               "p2name1", "p2name2", "p1first",   "p1ace",    "p1fastest", "p1winner", "p1won",   "p1break",
               "p2first", "p2ace",   "p2fastest", "p2winner", "p2won",     "p2break"});
    for (int k = 1; k <= sets; ++k) {
        // Both players' names for a set lie side by side, so set k starts at 2 * (k - 1): k = 3
        // reads entries 4 and 5, "p1set3" and "p2set3".
        static const char* const names[] = {"p1set1", "p2set1", "p1set2", "p2set2", "p1set3",
                                            "p2set3", "p1set4", "p2set4", "p1set5", "p2set5"};
        out.push_back({names[2 * (k - 1)], Kind::Text});
        out.push_back({names[2 * (k - 1) + 1], Kind::Text});
    }
    // The logo must be a timeline, as its frames carry the mode labels that
    // CardLogosCoverEveryMode compares.
    out.push_back({"logo", Kind::Clip});
    out.push_back({"continueBtn/tap", Kind::Text});
    out.push_back({"replayBtn/tap", Kind::Text});
    out.push_back({"personalBest/label1", Kind::Text});
    out.push_back({"personalBest/label2", Kind::Text});
    out.push_back({"personalBest/disc", Kind::Any});
    return out;
}

std::vector<ClassContract> contracts() {
    const auto label = texts({"label"});
    const auto message = texts({"message"});
    return {
        {"BallSprite", {}},
        {"BallShadowSprite", {}},
        {"PlayerShadow", {}},
        {"Net", {}},
        {"Vignette", {}},
        {"PauseButton", {}},
        {"PauseButtonDown", {}},
        {"PauseButtonFlash", {}},
        {"CursorRight", {}},
        {"ScoreboardHud",
         {{"name1", Kind::Text},
          {"points1", Kind::Text},
          {"games1", Kind::Text},
          {"sets1", Kind::Text},
          {"name2", Kind::Text},
          {"points2", Kind::Text},
          {"games2", Kind::Text},
          {"sets2", Kind::Text},
          {"server1", Kind::Any},
          {"server2", Kind::Any}}},
        {"ScoreboardBreak", message},
        {"ScoreboardSet", message},
        {"ScoreboardMatch", message},
        {"ScoreboardChamp", message},
        {"ScoreboardSpeed", message},
        {"ScoreboardTieBreak", message},
        {"PracometerDisplay", {{"early", Kind::Text}, {"late", Kind::Text}, {"needle", Kind::Any}}},
        {"TextOverlay", message},
        {"TextOverlayWide", message},
        {"ScorecardForfeit", label},
        {"ScorecardForfeitDown", label},
        {"ScorecardSoundOn", label},
        {"ScorecardSoundOnDown", label},
        {"ScorecardSoundOff", label},
        {"ScorecardSoundOffDown", label},
        {"ScorecardMouse", label},
        {"ScorecardMouseDown", label},
        {"ScorecardTrackpad", label},
        {"ScorecardTrackpadDown", label},
        {"ScorecardHud1", scorecardChildren(1)},
        {"ScorecardHud3", scorecardChildren(3)},
        {"ScorecardHud5", scorecardChildren(5)},
        {"ScorecardForfeitConfirm",
         {{"message", Kind::Text}, {"warning", Kind::Any}, {"yesBtn", Kind::Any}, {"noBtn", Kind::Any}}},
        {"ScorecardChickenForfeit", {{"message", Kind::Text}, {"yesBtn", Kind::Any}, {"noBtn", Kind::Any}}},
        {"StandardButtonUp", texts({"label1", "label2"})},
        {"StandardButtonDown", texts({"label1", "label2"})},
        {"StandardButtonGrey", texts({"label1", "label2"})},
    };
}

// Follows the path one name at a time: "continueBtn/tap" finds the slash at 11, steps into
// "continueBtn", then looks up "tap" from 12. A name that is not found leaves a null node, which
// ends the loop and is returned, so the caller must test the result.
pugi::xml_node resolve(pugi::xml_node root, const std::string& path) {
    pugi::xml_node node = root;
    std::size_t start = 0;
    while (node && start <= path.size()) {
        const std::size_t slash = path.find('/', start);
        node = art::namedChild(
            node, path.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
        // Has to leave before start is moved on: npos + 1 wraps to 0 and the walk would begin the
        // path again from its first name.
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return node;
}

TEST(HudArt, EveryClassHasTheChildrenTheMatchReaches) {
    for (const ClassContract& c : contracts()) {
        SCOPED_TRACE(c.className);
        pugi::xml_document doc;
        ASSERT_TRUE(art::load(doc, c.className));
        for (const Child& child : c.children) {
            SCOPED_TRACE(child.path);
            pugi::xml_node node = resolve(doc.child("svg"), child.path);
            // A missing child ends the whole test, so later children and classes go unchecked
            // until it is there; a wrong kind below is only recorded and the loop carries on.
            ASSERT_TRUE(node);
            if (child.kind == Kind::Text) {
                EXPECT_TRUE(art::isTextField(node));
            }
            if (child.kind == Kind::Clip) {
                EXPECT_TRUE(art::isTimeline(node));
            }
        }
    }
}

TEST(HudArt, CardLogosCoverEveryMode) {
    for (const char* card : {"ScorecardHud1", "ScorecardHud3", "ScorecardHud5"}) {
        SCOPED_TRACE(card);
        pugi::xml_document doc;
        ASSERT_TRUE(art::load(doc, card));
        std::set<std::string> labels;
        for (pugi::xml_node f : art::frames(art::namedChild(doc.child("svg"), "logo"))) {
            labels.insert(f.attribute("data-label").value());
        }
        // The sets must be equal, so an extra label fails as well as a missing one. A frame
        // without data-label adds an empty string and fails too, while a label used twice counts
        // once.
        EXPECT_EQ(labels, (std::set<std::string>{"club", "worldDom", "daily", "quick", "slams"}));
    }
}

// The scorecard's buttons and the pause button all hang from the top-right corner; they must not sit on
// top of each other.
TEST(HudArt, CornerButtonsKeepApart) {
    // Left, top, right and bottom edges in the art's own units, with y growing downwards.
    struct Box {
        double x0, y0, x1, y1;
    };
    // Returns the union of the face rects. EXPECT is used because ASSERT returns without a value,
    // which a lambda returning a Box cannot do.
    auto boxOf = [](const char* cls) {
        pugi::xml_document doc;
        EXPECT_TRUE(art::load(doc, cls));
        // Starts inside out so that the first face rect sets all four edges.
        Box b{1e9, 1e9, -1e9, -1e9};
        // Every button's face is a rounded rect drawn as a direct child of the root.
        for (pugi::xml_node r : doc.child("svg").children("rect")) {
            // Any opacity written on the rect excludes it, even a value of 1, so a face must carry
            // no such attribute.
            if (std::string(r.attribute("opacity").value()) != "") continue;  // skip shadows and sheens
            const double x = r.attribute("x").as_double(), y = r.attribute("y").as_double();
            b = {std::min(b.x0, x), std::min(b.y0, y), std::max(b.x1, x + r.attribute("width").as_double()),
                 std::max(b.y1, y + r.attribute("height").as_double())};
        }
        return b;
    };
    // The pause button too: it shows and is pressed while the pause card is up.
    const char* const buttons[] = {"ScorecardForfeit", "ScorecardSoundOn", "ScorecardMouse", "PauseButton"};
    for (const char* a : buttons) {
        for (const char* b : buttons) {
            // Both pointers come from the same array, so comparing addresses is enough to skip a
            // button paired with itself.
            if (a == b) continue;
            const Box p = boxOf(a), q = boxOf(b);
            // Two boxes are apart as soon as one ends before the other starts on either axis;
            // touching edges are allowed.
            EXPECT_TRUE(p.x1 <= q.x0 || q.x1 <= p.x0 || p.y1 <= q.y0 || q.y1 <= p.y0)
                << a << " overlaps " << b;
        }
    }
    // The corner is the origin, so the button must end at or left of x = 0 and start at or below y
    // = 0. The index relies on PauseButton staying last in the list.
    const Box pause = boxOf(buttons[3]);
    EXPECT_LE(pause.x1, 0.0);
    EXPECT_GE(pause.y0, 0.0);
}

TEST(HudArt, EveryArtFileStaysInsideTheLoadersSubset) {
    std::vector<std::filesystem::path> files;
    // Either directory may be absent, but together they must yield at least one art file, or the
    // test would pass having checked nothing.
    for (const auto& dir : {std::filesystem::path(LOBWICK_PACKAGE_DIR) / "assets" / "art",
                            std::filesystem::path(LOBWICK_SOURCE_ASSETS) / "art"}) {
        if (!std::filesystem::exists(dir)) continue;
        for (const auto& e : std::filesystem::directory_iterator(dir)) {
            if (art::isArtFile(e.path())) files.push_back(e.path());
        }
    }
    ASSERT_FALSE(files.empty());
    for (const auto& f : files) {
        SCOPED_TRACE(f.filename().string());
        const std::string text = art::readArt(f);
        ASSERT_FALSE(text.empty());
        const auto result = lobwick::platform::SvgParser::parse(text);
        // Reports each parser error without stopping, so one run lists the problems of all files.
        for (const auto& e : result.errors)
            ADD_FAILURE() << e;
    }
}

}  // namespace
