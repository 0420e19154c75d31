#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace lobwick::test {

// A fresh, empty directory under the system's temporary folder for the life of the object, removed with
// all it holds when it goes. The name carries the running test and the process id: ctest runs the tests
// of one program in parallel processes, and several build trees may run their suites at once.
class TempDir {
  public:
    explicit TempDir(const std::string& tag) : _path(std::filesystem::temp_directory_path() / name(tag)) {
        std::filesystem::remove_all(_path);
        std::filesystem::create_directories(_path);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(_path, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return _path; }
    std::filesystem::path operator/(const std::string& name) const { return _path / name; }

  private:
    static std::string name(const std::string& tag) {
        std::string n = "lobwick-" + tag;
        if (const auto* info = ::testing::UnitTest::GetInstance()->current_test_info())
            n += std::string("-") + info->test_suite_name() + "-" + info->name();
        n += "-" + std::to_string(::getpid());
        for (char& c : n)  // parameterised tests have '/' in their names
            if (c == '/') c = '_';
        return n;
    }

    std::filesystem::path _path;
};

}  // namespace lobwick::test
