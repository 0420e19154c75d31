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

#include "platform/files/Gzip.h"

// Reading art files the way the game's art library finds them: generated art in the build's
// package directory, hand-authored art in the source tree.
namespace lobwick::tests::art {

inline std::filesystem::path artPath(const std::string& className) {
    const std::filesystem::path dir = std::filesystem::path(LOBWICK_PACKAGE_DIR) / "assets" / "art";
    for (const char* ext : {".svg", ".svgz"}) {
        if (std::filesystem::exists(dir / (className + ext))) return dir / (className + ext);
    }
    return std::filesystem::path(LOBWICK_SOURCE_ASSETS) / "art" / (className + ".svg");
}

inline std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::string text(static_cast<std::size_t>(std::filesystem::file_size(path)), '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    return text;
}

// An art file's SVG text, inflated when it is a .svgz.
inline std::string readArt(const std::filesystem::path& path) {
    std::string text = readFile(path);
    if (path.extension() != ".svgz") return text;
    return lobwick::platform::gunzip(text, std::size_t{64} << 20).value_or(std::string());
}

inline bool isArtFile(const std::filesystem::path& path) {
    return path.extension() == ".svg" || path.extension() == ".svgz";
}

inline bool load(pugi::xml_document& doc, const std::string& className) {
    const std::string text = readArt(artPath(className));
    // No DTDs or entities: the art files must be plain XML.
    return doc.load_buffer(text.data(), text.size(), pugi::parse_default & ~pugi::parse_doctype);
}

// The group a <use href="#id"> places: defined in the file's <defs>.
inline pugi::xml_node usedGroup(pugi::xml_node use) {
    std::string href = use.attribute("href").value();
    if (href.empty() || href[0] != '#') return {};
    for (pugi::xml_node defs : use.root().first_element_by_path("svg").children("defs")) {
        for (pugi::xml_node g : defs.children("g")) {
            if (href.substr(1) == g.attribute("id").value()) return g;
        }
    }
    return {};
}

// The named child as the art library sees it: a direct child element carrying data-name, or a
// <use> of a group carrying it (the group is returned).
inline pugi::xml_node namedChild(pugi::xml_node parent, const std::string& name) {
    for (pugi::xml_node c : parent.children()) {
        if (c.type() != pugi::node_element) continue;
        if (name == c.attribute("data-name").value()) return c;
        if (std::string(c.name()) == "use") {
            pugi::xml_node g = usedGroup(c);
            if (g && name == g.attribute("data-name").value()) return g;
        }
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

inline std::string serialise(pugi::xml_node n) {
    std::ostringstream out;
    n.print(out, "", pugi::format_raw);
    return out.str();
}

}  // namespace lobwick::tests::art
