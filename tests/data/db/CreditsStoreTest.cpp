/*
 * Tests the credits from tab-separated source to the list the store returns. buildContent runs the
 * content tool on a fixture and leaves credits.db in the test directory, where CreditsStore reads
 * it; other tests give the store a missing, empty or broken file, or the packaged one. The tests
 * separate an absent file, which is silent, from an unreadable one, which is reported.
 */
#include "data/db/CreditsStore.h"
#include "data/db/Database.h"

#include "data/DataTest.h"

#include <gtest/gtest.h>

#include "support/RunTool.h"

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using namespace lobwick::data;

namespace {

class CreditsTest : public test::DataTest {
  protected:
    // Runs the content tool on a fixture's rows with the shipped schema; its exit status.
    int buildContent(const std::string& fixture) {
        // The tool gets a content tree put together from the real schema and the fixture's rows,
        // so a schema change is tested against the fixtures as well.
        const fs::path content = dir / "content";
        fs::create_directories(content / "credits");
        fs::copy_file(fs::path(LOBWICK_CONTENT_DIR) / "credits" / "schema.sql",
                      content / "credits" / "schema.sql", fs::copy_options::overwrite_existing);
        fs::copy_file(fs::path(LOBWICK_TEST_FIXTURES) / "data" / fixture / "credits" / "credits.tsv",
                      content / "credits" / "credits.tsv", fs::copy_options::overwrite_existing);
        const auto run =
            lobwick::test::runTool(std::string(LOBWICK_BINARY_DIR) + "/tools/content/lobwick_content",
                                   "--content " + lobwick::test::shellQuoted(content.string()) + " --out " +
                                       lobwick::test::shellQuoted(dir.string()) + " credits");
        // Kept for both outcomes: it explains an unexpected failure and holds the messages the bad
        // fixture is expected to cause.
        _errors = run.output;
        return run.status;
    }
    const std::string& errors() const { return _errors; }

  private:
    std::string _errors;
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
    // The four messages come from four different rows of one run, so the tool must go on after the
    // first bad row. The last one comes from the database's UNIQUE constraint, not from a check of
    // a field's text.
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
        // The inner block closes this connection before the store opens the file. An existing
        // table without rows must give an empty list, not none.
        Database db(file("credits.db"), OpenMode::Create);
        db.exec("CREATE TABLE credits (level INTEGER, fullName TEXT)");
    }
    auto empty = CreditsStore(file("credits.db")).retrieveAll();
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->empty());

    // The temporary stream is closed at the end of the statement, so the text is on disk before
    // the store opens the file.
    std::ofstream(file("junk.db")) << "not a database at all, just text long enough to be read";
    EXPECT_EQ(CreditsStore(file("junk.db")).retrieveAll(), std::nullopt);
    ASSERT_EQ(reports().size(), 1u);
    EXPECT_EQ(reports()[0].first, "CreditsStore.init");
}

TEST_F(CreditsTest, ShippedCreditsAreInThePackage) {
    auto credits = CreditsStore().retrieveAll();
    ASSERT_TRUE(credits) << "the build puts credits.db in the package directory";
    // An empty list would pass the loop below without a single comparison. The loop's strict
    // less-than rejects equal levels as well as a wrong order.
    ASSERT_FALSE(credits->empty());
    for (std::size_t i = 1; i < credits->size(); ++i)
        EXPECT_LT((*credits)[i - 1].level, (*credits)[i].level);
}

}  // namespace
