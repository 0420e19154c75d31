/*
 * Gathers the SVG files from the source tree and from the packaged art directory, inflates the
 * packed ones and runs each through SvgParser. A parser error becomes a test failure that names
 * the file, so art outside the supported subset is caught before it is loaded.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/art/SvgParser.h"
#include "platform/files/Gzip.h"

namespace fs = std::filesystem;
using lobwick::platform::SvgParser;

namespace {

// Appends to out, so calls can be chained over several trees. A directory that does not exist adds
// nothing and is no error.
void collect(const fs::path& dir, std::vector<fs::path>& out, bool skipBuild) {
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return;
    for (auto it = fs::recursive_directory_iterator(dir, ec); it != fs::recursive_directory_iterator();
         ++it) {
        const auto name = it->path().filename().string();
        // The test is on the start of the name, so both "build" and "build-debug" are skipped. It
        // applies to entries below dir and not to dir itself.
        if (it->is_directory() && (name == ".git" || (skipBuild && name.rfind("build", 0) == 0))) {
            it.disable_recursion_pending();
            continue;
        }
        const auto ext = it->path().extension();
        if (it->is_regular_file() && (ext == ".svg" || ext == ".svgz")) out.push_back(it->path());
    }
}

}  // namespace

// Every SVG in the repository and every generated art file must stay inside the loader's subset.
TEST(ArtLint, EverySvgUsesOnlyTheSupportedSubset) {
    const fs::path repo = fs::path(LOBWICK_SOURCE_ASSETS).parent_path();
    std::vector<fs::path> files;
    collect(repo, files, true);
    collect(fs::path(LOBWICK_PACKAGE_DIR) / "assets" / "art", files, false);
    // Without this, a wrong path would leave nothing to check and the test would pass.
    ASSERT_FALSE(files.empty());
    for (const auto& f : files) {
        std::ifstream in(f, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        std::string text = ss.str();
        if (f.extension() == ".svgz") {
            // Inflating stops at 64 MB, which is 67108864 bytes. A bad archive ends the whole
            // test, whereas parser errors below are collected across files.
            auto inflated = lobwick::platform::gunzip(text, std::size_t{64} << 20);
            ASSERT_TRUE(inflated) << f.string() << " is not a whole gzip file";
            text = std::move(*inflated);
        }
        auto r = SvgParser::parse(text);
        for (const auto& e : r.errors)
            ADD_FAILURE() << f.string() << ": " << e;
    }
}
