/*
 * Turns class names into shared sound assets, reading only the Ogg headers to learn the length.
 * create() wraps the result of asset(), which checks the name, finds the file and caches what it
 * got. Failures are cached as well, as assets without a path, so each is logged once and then
 * plays as silence.
 */
#include "platform/sound/SoundLibrary.h"

#include <algorithm>
#include <cctype>

#include "platform/core/Log.h"
#include "platform/files/Paths.h"
#include "platform/sound/OggVorbisInfo.h"

namespace lobwick::platform {

namespace {

// Class names become file names: letters, digits and underscores only.
bool validName(std::string_view name) {
    // The cast is needed because isalnum is undefined for negative char values. Dots and
    // separators fail the test, so a name cannot point outside the sound folder.
    return !name.empty() && name.size() <= 100 && std::all_of(name.begin(), name.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
    });
}

}  // namespace

SoundLibrary& SoundLibrary::shared() {
    static SoundLibrary library;
    return library;
}

std::filesystem::path SoundLibrary::find(const std::string& className) const {
    std::filesystem::path file = className + ".ogg";
    if (_folder.empty()) return paths::findPackageFile(std::filesystem::path("assets") / "sounds" / file);
    std::error_code ec;
    std::filesystem::path p = _folder / file;
    // The error_code overload turns a file system error into "not found" instead of an exception.
    return std::filesystem::is_regular_file(p, ec) ? p : std::filesystem::path();
}

// The path and length are filled in only when every check passes, so missing() holds for each kind
// of failure. A file added after a failed lookup is not noticed by this library.
std::shared_ptr<const SoundAsset> SoundLibrary::asset(std::string_view className) {
    if (auto it = _assets.find(className); it != _assets.end()) return it->second;
    auto made = std::make_shared<SoundAsset>();
    made->className = std::string(className);
    if (!validName(className)) {
        log::error("sound", "no sound class \"" + made->className + "\": not a class name");
    } else if (auto file = find(made->className); file.empty()) {
        log::error("sound", "no sound class \"" + made->className + "\"");
    } else if (auto info = OggVorbisInfo::read(file); !info) {
        log::error("sound",
                   "sound class \"" + made->className + "\": " + file.string() + " is not Ogg Vorbis");
    } else {
        made->path = file;
        made->lengthMs = info->lengthMs();
    }
    _assets.emplace(made->className, made);
    return made;
}

// Answers from the cache when it can; otherwise it probes the file without storing the result, so
// a later create() still does its own lookup.
bool SoundLibrary::has(std::string_view className) {
    if (auto it = _assets.find(className); it != _assets.end()) return !it->second->missing();
    if (!validName(className)) return false;
    auto file = find(std::string(className));
    return !file.empty() && OggVorbisInfo::read(file).has_value();
}

std::shared_ptr<Sound> SoundLibrary::create(std::string_view className) {
    return std::make_shared<Sound>(asset(className));
}

}  // namespace lobwick::platform
