#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace lobwick::platform::native {

class NativeBridge;

// The device a run simulates: one JSON object with a section per native side (and any the
// application reads itself). Every section is optional.
class DeviceScenario {
  public:
    // Reads the file. A file that cannot be read, is no JSON or is no object is logged with its
    // path and its reason, and leaves no scenario (false).
    bool load(const std::filesystem::path& path);
    bool loaded() const { return _root.is_object(); }
    const std::filesystem::path& path() const { return _path; }

    // That section, or null json when it is absent.
    const nlohmann::json& section(std::string_view name) const;

    // Hands every installed side its section (see sectionName), if the scenario has one. A refused
    // section (no object, or the side answered false) is logged with its reason; the side keeps
    // what it could use. Answers the sections taken whole.
    int apply(NativeBridge& bridge) const;

    // The section of an extension id: its last dot-separated part with the first letter lowercased
    // ("com.example.GameCenter" -> "gameCenter").
    static std::string sectionName(std::string_view extensionId);

  private:
    std::filesystem::path _path;
    nlohmann::json _root;
};

}  // namespace lobwick::platform::native
