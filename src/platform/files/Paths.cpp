#include "platform/files/Paths.h"

#include <cstdlib>
#include <system_error>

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

std::vector<fs::path> packageRoots() {
    std::vector<fs::path> roots = extraRoots();
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        roots.push_back(exe.parent_path() / "package");
        roots.push_back(exe.parent_path().parent_path() / "share" / "lobwick");
    }
    roots.emplace_back(LOBWICK_PACKAGE_DIR);
    roots.push_back(fs::path(LOBWICK_SOURCE_ASSETS).parent_path());
    return roots;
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
    std::error_code ec;
    fs::create_directories(dir, ec);
    return dir;
}

}  // namespace lobwick::platform::paths
