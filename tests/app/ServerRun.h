// What the application's whole-game runs against the local game server share: a server of their
// own, a storage directory past onboarding, the screens a trace shows, one value read from a
// store and the screenshots' directory in the build tree.
#pragma once

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "data/db/Database.h"
#include "support/RunTool.h"

namespace lobwick::test {

// A local game server of the test's own, its files in `dir`, over the served week of the headless
// clock's start (Tuesday 2023-11-14 22:13:20 UTC). Not the run's shared one: a device fetches
// every challenge its user has on the server, so a fresh device would also get those an earlier
// run (a repeat, or a test running beside it) left there.
class OwnGameServer {
  public:
    explicit OwnGameServer(std::filesystem::path dir) : _dir(std::move(dir)) {
        const auto started =
            runTool(LOBWICK_PYTHON, fixture() + " start " + shellQuoted(_dir.string()) + " --now 1700000000");
        EXPECT_EQ(started.status, 0) << started.output;
        std::ifstream in(_dir / "port");
        int port = 0;
        in >> port;
        if (port > 0) _url = "http://127.0.0.1:" + std::to_string(port);
    }
    ~OwnGameServer() { runTool(LOBWICK_PYTHON, fixture() + " stop " + shellQuoted(_dir.string())); }
    OwnGameServer(const OwnGameServer&) = delete;
    OwnGameServer& operator=(const OwnGameServer&) = delete;

    // Empty when it did not start.
    const std::string& url() const { return _url; }

  private:
    static std::string fixture() {
        return shellQuoted(
            (std::filesystem::path(LOBWICK_SOURCE_DIR) / "tools/gameserver/fixture.py").string());
    }

    std::filesystem::path _dir;
    std::string _url;
};

inline std::string writeFile(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file) << text;
    return file.string();
}

// A storage directory made by a first start, its settings then holding `rows` ("('key', value)").
inline std::filesystem::path preparedStorage(const std::filesystem::path& dir,
                                             std::initializer_list<const char*> rows) {
    const auto first =
        runTool(LOBWICK_PROGRAM, "--headless --mute --frames 1 --storage-dir " + shellQuoted(dir.string()));
    EXPECT_EQ(first.status, 0) << first.output;
    data::Database settings(dir / "settings.db", data::OpenMode::ReadWrite);
    for (const char* row : rows)
        settings.exec(std::string("REPLACE INTO settings (id, value) VALUES ") + row);
    return dir;
}

// The classes of the screens a `--trace screens` run showed, in order.
inline std::vector<std::string> shownScreens(const std::string& output) {
    std::vector<std::string> shown;
    const std::regex line("(^|\n)screen [0-9]+ ([A-Za-z0-9]+)");
    for (auto it = std::sregex_iterator(output.begin(), output.end(), line); it != std::sregex_iterator();
         ++it)
        shown.push_back((*it)[2]);
    return shown;
}

// The lines the program logged as errors.
inline std::vector<std::string> errorLines(const std::string& output) {
    std::vector<std::string> errors;
    const std::regex line("(^|\n)(\\[error\\][^\n]*)");
    for (auto it = std::sregex_iterator(output.begin(), output.end(), line); it != std::sregex_iterator();
         ++it)
        errors.push_back((*it)[2]);
    return errors;
}

// The first column of the first row `sql` reads from the database file; empty when none.
inline std::string readOne(const std::filesystem::path& db, const std::string& sql) {
    data::Database d(db, data::OpenMode::ReadOnly);
    auto st = d.prepare(sql);
    return st.step() ? st.getText(0).value_or("") : std::string();
}

// screenshots/<what> in the build tree, made afresh, kept to be looked at.
inline std::filesystem::path shotsDir(const std::string& what) {
    const auto dir = std::filesystem::path(LOBWICK_BINARY_DIR) / "screenshots" / what;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

}  // namespace lobwick::test
