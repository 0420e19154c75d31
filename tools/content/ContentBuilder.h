#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace lobwick::tools {

// Builds one shipped database from its text sources and checks it. Errors name the source file
// and line; the output file is written only when there are none.
class ContentBuilder {
  public:
    ContentBuilder(std::filesystem::path contentDir, std::filesystem::path outDir);

    // Builds "<name>.db" from content/<name>/; true on success.
    bool build(const std::string& name);
    const std::vector<std::string>& errors() const { return _errors; }

  private:
    void error(const std::string& where, const std::string& what);

    std::filesystem::path _contentDir;
    std::filesystem::path _outDir;
    std::vector<std::string> _errors;
};

}  // namespace lobwick::tools
