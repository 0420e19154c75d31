#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace lobwick::platform {

// Where read-only package files (assets, shipped databases) and the user's data live.
namespace paths {

// Roots searched, in order, for a package file: roots added with addPackageRoot, then "package" beside
// the executable and "../share/lobwick" from it; for a program inside its build tree, then the build's
// package directory (generated art, built databases) and the source tree's assets parent.
void addPackageRoot(const std::filesystem::path& root);
void clearPackageRoots();
std::vector<std::filesystem::path> packageRoots();
// The same for the program at that path.
std::vector<std::filesystem::path> packageRootsOf(const std::filesystem::path& executable);

// First existing file of that relative path ("assets/art/Ball.svg") under the package roots;
// empty when none has it.
std::filesystem::path findPackageFile(const std::filesystem::path& relative);

// The user's data directory: --storage-dir, else $XDG_DATA_HOME/lobwick, else ~/.local/share/lobwick.
// Created on first use, readable by the user only (see createPrivateDirectories).
void setStorageDir(const std::filesystem::path& dir);
std::filesystem::path storageDir();

// Creates the directory and its missing parents with mode 0700. A directory that exists already
// keeps its mode: it is the user's. False (and a logged reason) when it is not a directory
// afterwards.
bool createPrivateDirectories(const std::filesystem::path& dir);

}  // namespace paths
}  // namespace lobwick::platform
