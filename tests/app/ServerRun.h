// What the application's whole-game runs against the local game server share: the server's
// address, a storage directory past onboarding, the screens a trace shows, one value read from a
// store and the screenshots' directory in the build tree.
#pragma once

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/db/Database.h"
#include "support/RunTool.h"

namespace lobwick::test {

// The address of the server CTest's fixture GameServer runs; empty when its port file is missing.
inline std::string gameServer() {
    std::ifstream in(LOBWICK_GAMESERVER_PORT_FILE);
    int port = 0;
    in >> port;
    return port > 0 ? "http://127.0.0.1:" + std::to_string(port) : std::string();
}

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
