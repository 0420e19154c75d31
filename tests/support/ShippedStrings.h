#pragma once

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/utils/StringsStore.h"

namespace lobwick::test {

// The shipped texts from the strings source: id -> language -> text.
inline std::map<std::string, std::map<std::string, std::string>> shippedTexts() {
    std::ifstream in(std::string(LOBWICK_CONTENT_DIR) + "/strings/strings.tsv");
    std::string line;
    std::getline(in, line);
    std::vector<std::string> head;
    std::stringstream hs(line);
    for (std::string cell; std::getline(hs, cell, '\t');)
        head.push_back(cell);
    std::map<std::string, std::map<std::string, std::string>> out;
    while (std::getline(in, line)) {
        std::vector<std::string> cells;
        std::stringstream ls(line);
        for (std::string cell; std::getline(ls, cell, '\t');)
            cells.push_back(cell);
        if (cells.empty()) continue;
        for (std::size_t i = 1; i < cells.size() && i < head.size(); ++i)
            out[cells[0]][head[i]] = cells[i];
    }
    return out;
}

// One text id's shipped texts: language -> text (empty when the id is not shipped).
inline std::map<std::string, std::string> shippedTexts(const std::string& id) {
    auto all = shippedTexts();
    auto it = all.find(id);
    return it == all.end() ? std::map<std::string, std::string>{} : it->second;
}

// A strings store of one shipped language; an unknown id reads as itself, so a missing text
// shows in a screenshot.
class ShippedStringsStore : public engine::StringsStore {
  public:
    explicit ShippedStringsStore(const std::string& language = "en") {
        for (auto& [id, byLanguage] : shippedTexts())
            if (auto it = byLanguage.find(language); it != byLanguage.end()) texts[id] = it->second;
    }
    std::string retrieve(const std::string& id) override {
        auto it = texts.find(id);
        return it == texts.end() ? id : it->second;
    }
    std::map<std::string, std::string> texts;
};

}  // namespace lobwick::test
