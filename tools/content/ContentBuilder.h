#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace lobwick::tools {

// One source table read from a TSV file: a header of column names, then one row per line. Every
// cell keeps its place (line and column) so that errors point at it.
struct SourceTable {
    std::filesystem::path file;
    std::vector<std::string> header;
    int headerLine = 1;
    std::vector<int> headerColumns;
    struct Row {
        int line = 0;
        std::vector<std::string> cells;
        std::vector<int> columns;  // 1-based character column of each cell
    };
    std::vector<Row> rows;

    int index(const std::string& column) const;  // -1 when absent
    // The cell of that column; "" when the column is absent.
    const std::string& cell(const Row& row, const std::string& column) const;
    // "file:line:column" of a cell (the row's first column when the column is absent).
    std::string where(const Row& row, const std::string& column) const;
    // "file:line:column" of a header cell (the header's start when the column is absent).
    std::string whereHeader(const std::string& column) const;
};

// Builds the shipped databases from their text sources and checks them. Errors name the source
// file, line and column; an output is moved into place only once every check passed and the
// written file verified, and a failed build leaves no file behind.
class ContentBuilder {
  public:
    ContentBuilder(std::filesystem::path contentDir, std::filesystem::path outDir,
                   std::string passPhrase = {});

    // Builds one content set: "credits" (credits.db), "players" (players.db), "config"
    // (config.db and config.enc.db) or "strings" (en/strings.db, fr/strings.db, es/strings.db).
    // True on success.
    bool build(const std::string& name);
    const std::vector<std::string>& errors() const { return _errors; }

    static const std::vector<std::string>& names();

  private:
    struct Output {
        std::filesystem::path target;
        std::filesystem::path temp;
    };

    void error(const std::string& where, const std::string& what);
    bool readTable(const std::filesystem::path& file, SourceTable& out);
    // Creates the schema's tables in a new file and inserts the rows; checks column types.
    void writeTables(const std::filesystem::path& file, const std::string& schemaSql,
                     const std::vector<const SourceTable*>& tables, int pageSize = 0);
    bool verify(const std::filesystem::path& file, const std::map<std::string, std::size_t>& rowCounts);

    void checkCredits(const SourceTable& credits);
    void checkPlayers(const std::map<std::string, SourceTable>& tables);
    void checkConfig(const std::map<std::string, SourceTable>& tables,
                     const std::set<std::string>& stringIds);
    void checkStrings(const SourceTable& strings);
    std::set<std::string> stringIds();

    bool buildTables(const std::string& name);
    bool buildStrings();

    std::filesystem::path _contentDir;
    std::filesystem::path _outDir;
    std::string _passPhrase;
    std::vector<std::string> _errors;
};

}  // namespace lobwick::tools
