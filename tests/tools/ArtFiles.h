#pragma once

#include <pugixml.hpp>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

// Reading art files the way the game's art library finds them: generated art in the build's
// package directory, hand-authored art in the source tree.
namespace lobwick::tests::art {

inline std::filesystem::path artPath(const std::string& className) {
    const std::filesystem::path generated =
        std::filesystem::path(LOBWICK_PACKAGE_DIR) / "assets" / "art" / (className + ".svg");
    if (std::filesystem::exists(generated)) return generated;
    return std::filesystem::path(LOBWICK_SOURCE_ASSETS) / "art" / (className + ".svg");
}

inline bool load(pugi::xml_document& doc, const std::string& className) {
    // No DTDs or entities: the art files must be plain XML.
    return doc.load_file(artPath(className).c_str(), pugi::parse_default & ~pugi::parse_doctype);
}

// The named child as the art library sees it: a direct child element carrying data-name.
inline pugi::xml_node namedChild(pugi::xml_node parent, const std::string& name) {
    for (pugi::xml_node c : parent.children()) {
        if (c.type() == pugi::node_element && name == c.attribute("data-name").value()) return c;
    }
    return {};
}

inline std::vector<pugi::xml_node> frames(pugi::xml_node timeline) {
    std::vector<pugi::xml_node> out;
    for (pugi::xml_node c : timeline.children()) {
        if (c.attribute("data-frame")) out.push_back(c);
    }
    return out;
}

inline bool isTimeline(pugi::xml_node n) {
    return std::string(n.attribute("data-timeline").value()) == "true";
}

inline bool isTextField(pugi::xml_node n) {
    return std::string(n.name()) == "text" && n.attribute("data-width") && n.attribute("data-height");
}

inline std::vector<std::pair<double, double>> points(pugi::xml_node polygon) {
    std::vector<std::pair<double, double>> out;
    std::string text = polygon.attribute("points").value();
    for (char& ch : text) {
        if (ch == ',') ch = ' ';
    }
    std::istringstream in(text);
    double x = 0;
    double y = 0;
    while (in >> x >> y)
        out.emplace_back(x, y);
    return out;
}

inline std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::string text(static_cast<std::size_t>(std::filesystem::file_size(path)), '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    return text;
}

inline std::string serialise(pugi::xml_node n) {
    std::ostringstream out;
    n.print(out, "", pugi::format_raw);
    return out.str();
}

}  // namespace lobwick::tests::art
