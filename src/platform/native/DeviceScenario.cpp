/*
 * Reads a JSON file that describes a simulated device and hands each native side its part. Loading
 * checks the file step by step and keeps the parsed object only when every check has passed.
 * Applying it walks the bridge's installed sides, derives a key from each extension id and passes
 * the section found there to the side's configure. With nothing loaded each lookup gives null, so
 * no side is configured and the count is 0.
 */
#include "platform/native/DeviceScenario.h"

#include <cctype>
#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/native/NativeBridge.h"

namespace lobwick::platform::native {

namespace {
constexpr const char* kLog = "DeviceScenario";

bool refuse(const std::filesystem::path& path, const std::string& why) {
    log::error(kLog, "the device scenario " + path.string() + " is not used: " + why);
    return false;
}
}  // namespace

bool DeviceScenario::load(const std::filesystem::path& path) {
    _path = path;
    // Cleared before the first check, so a failed reload does not leave the previous scenario in
    // force.
    _root = nullptr;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return refuse(path, "no such file");
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    if (!in) return refuse(path, "it cannot be read");
    // The last argument turns parse exceptions off; a syntax error comes back as a discarded value
    // instead.
    nlohmann::json root = nlohmann::json::parse(text.str(), nullptr, false);
    if (root.is_discarded()) return refuse(path, "it is not valid JSON");
    if (!root.is_object()) return refuse(path, "it is not a JSON object");
    _root = std::move(root);
    return true;
}

const nlohmann::json& DeviceScenario::section(std::string_view name) const {
    // Static, because callers get a reference that must outlive this call.
    static const nlohmann::json none;
    if (!_root.is_object()) return none;
    auto it = _root.find(name);
    return it == _root.end() ? none : *it;
}

int DeviceScenario::apply(NativeBridge& bridge) const {
    int taken = 0;
    for (const auto& [id, side] : bridge.sides()) {
        const std::string name = sectionName(id);
        const nlohmann::json& s = section(name);
        // A section written as null in the file counts as absent, not as refused.
        if (s.is_null()) continue;
        std::string why;
        bool ok = false;
        if (!s.is_object())
            why = "it is not a JSON object";
        else
            ok = side->configure(s, why);
        if (ok) {
            ++taken;
            continue;
        }
        log::error(kLog, "the section \"" + name + "\" of " + _path.string() +
                             " was refused: " + (why.empty() ? "no reason given" : why));
    }
    return taken;
}

std::string DeviceScenario::sectionName(std::string_view extensionId) {
    const auto dot = extensionId.rfind('.');
    std::string name(dot == std::string_view::npos ? extensionId : extensionId.substr(dot + 1));
    // tolower is undefined for negative values, which a plain char can hold, hence the cast to
    // unsigned char.
    if (!name.empty()) name[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
    return name;
}

}  // namespace lobwick::platform::native
