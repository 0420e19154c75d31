#include "data/db/CreditsStore.h"
#include "data/db/Database.h"

#include "data/DataTest.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

using namespace lobwick::data;

namespace {

class CreditsTest : public test::DataTest {
  protected:
    // Runs the content tool on a fixture folder; its exit status.
    int buildContent(const std::string& fixture) {
        std::string cmd = std::string(LOBWICK_BINARY_DIR) + "/tools/content/lobwick_content --content " +
                          LOBWICK_TEST_FIXTURES + "/data/" + fixture + " --out " + dir.string() +
                          " credits 2>" + (dir / "errors.txt").string();
        int rc = std::system(cmd.c_str());
        return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    }
    std::string errors() {
        std::ifstream in(dir / "errors.txt");
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
};

TEST_F(CreditsTest, ToolBuildsACreditsDatabaseReadInLevelOrder) {
    ASSERT_EQ(buildContent("content-small"), 0) << errors();
    auto credits = CreditsStore(file("credits.db")).retrieveAll();
    ASSERT_TRUE(credits);
    ASSERT_EQ(credits->size(), 2u);
    const CreditConfig& first = (*credits)[0];
    EXPECT_EQ(first.level, 1);
    EXPECT_EQ(first.fullName, "First Person");
    EXPECT_EQ(first.title, "creditsTitleDesign");
    EXPECT_TRUE(first.female);
    EXPECT_TRUE(first.leftHanded);
    EXPECT_EQ(first.hairStyle, "ponytail");
    EXPECT_EQ(first.headGear, "cap");
    EXPECT_EQ(first.skinColour, 0xFFDBACu);
    EXPECT_EQ(first.kitSecondaryColour, 0x0000FFu);
    EXPECT_EQ((*credits)[1].level, 2);
}

TEST_F(CreditsTest, ToolRejectsBadContentAndWritesNothing) {
    EXPECT_EQ(buildContent("content-bad"), 1);
    EXPECT_FALSE(std::filesystem::exists(file("credits.db")));
    std::string e = errors();
    for (const char* expected :
         {"credits.tsv:3:40: unknown hairStyle 'mohawk'", "credits.tsv:4:28: female must be true or false",
          "credits.tsv:5:52: skinColour is not 0xRRGGBB", "credits.tsv:6:1: step: UNIQUE constraint failed"})
        EXPECT_NE(e.find(expected), std::string::npos) << expected << "\n" << e;
    EXPECT_EQ(e.find("credits.tsv:2:"), std::string::npos) << "the good row passes";
}

TEST_F(CreditsTest, MissingFileIsNoneWithoutAReport) {
    EXPECT_EQ(CreditsStore(file("credits.db")).retrieveAll(), std::nullopt);
    EXPECT_TRUE(reports().empty());
}

TEST_F(CreditsTest, EmptyTableIsAnEmptyListAndABrokenFileIsReported) {
    {
        Database db(file("credits.db"), OpenMode::Create);
        db.exec("CREATE TABLE credits (level INTEGER, fullName TEXT)");
    }
    auto empty = CreditsStore(file("credits.db")).retrieveAll();
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->empty());

    std::ofstream(file("junk.db")) << "not a database at all, just text long enough to be read";
    EXPECT_EQ(CreditsStore(file("junk.db")).retrieveAll(), std::nullopt);
    ASSERT_EQ(reports().size(), 1u);
    EXPECT_EQ(reports()[0].first, "CreditsStore.init");
}

TEST_F(CreditsTest, ShippedCreditsAreInThePackage) {
    auto credits = CreditsStore().retrieveAll();
    ASSERT_TRUE(credits) << "the build puts credits.db in the package directory";
    ASSERT_FALSE(credits->empty());
    for (std::size_t i = 1; i < credits->size(); ++i)
        EXPECT_LT((*credits)[i - 1].level, (*credits)[i].level);
}

}  // namespace
