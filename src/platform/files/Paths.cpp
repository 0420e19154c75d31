#include "platform/files/Paths.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "platform/core/Log.h"

namespace lobwick::platform::paths {

namespace fs = std::filesystem;

namespace {
std::vector<fs::path>& extraRoots() {
    static std::vector<fs::path> roots;
    return roots;
}
fs::path& storageOverride() {
    static fs::path p;
    return p;
}
}  // namespace

void addPackageRoot(const fs::path& root) {
    extraRoots().push_back(root);
}
void clearPackageRoots() {
    extraRoots().clear();
}

std::vector<fs::path> packageRootsOf(const fs::path& executable) {
    std::vector<fs::path> roots = extraRoots();
    if (!executable.empty()) {
        roots.push_back(executable.parent_path() / "package");
        roots.push_back(executable.parent_path().parent_path() / "share" / "lobwick");
    }
    // The build's own files and the source tree's assets serve only the programs of that build: an
    // installed copy reads what was installed with it, never a checkout that may have moved on.
    std::error_code ec;
    const fs::path build = fs::weakly_canonical(LOBWICK_BUILD_DIR, ec);
    const fs::path exe = fs::weakly_canonical(executable, ec);
    const auto [b, e] = std::mismatch(build.begin(), build.end(), exe.begin(), exe.end());
    if (!build.empty() && b == build.end()) {
        roots.emplace_back(LOBWICK_PACKAGE_DIR);
        roots.push_back(fs::path(LOBWICK_SOURCE_ASSETS).parent_path());
    }
    return roots;
}

std::vector<fs::path> packageRoots() {
    std::error_code ec;
    return packageRootsOf(fs::read_symlink("/proc/self/exe", ec));
}

fs::path findPackageFile(const fs::path& relative) {
    std::error_code ec;
    for (auto& root : packageRoots()) {
        fs::path p = root / relative;
        if (fs::is_regular_file(p, ec)) return p;
    }
    return {};
}

void setStorageDir(const fs::path& dir) {
    storageOverride() = dir;
}

fs::path storageDir() {
    fs::path dir = storageOverride();
    if (dir.empty()) {
        if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
            dir = fs::path(xdg) / "lobwick";
        else if (const char* home = std::getenv("HOME"); home && *home)
            dir = fs::path(home) / ".local" / "share" / "lobwick";
        else
            dir = fs::temp_directory_path() / "lobwick";
    }
    createPrivateDirectories(dir);
    return dir;
}

bool createPrivateDirectories(const fs::path& dir) {
    if (dir.empty()) return false;
    std::error_code ec;
    if (fs::is_directory(dir, ec)) return true;
    const fs::path parent = dir.parent_path();
    if (!parent.empty() && parent != dir && !createPrivateDirectories(parent)) return false;
    if (::mkdir(dir.c_str(), 0700) == 0) {
        // Made just now, so its mode is ours to set whatever the umask left.
        ::chmod(dir.c_str(), 0700);
        return true;
    }
    const int err = errno;
    // Another process may have made it meanwhile; it stays as that one made it.
    if (err == EEXIST && fs::is_directory(dir, ec)) return true;
    log::error("paths", "cannot create the directory " + dir.string() + ": " + std::strerror(err));
    return false;
}

}  // namespace lobwick::platform::paths
