#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace lobwick::test {

// Sets $LANGUAGE for one test and puts back what was there.
class ScopedLanguage {
  public:
    explicit ScopedLanguage(const char* language) {
        if (const char* old = std::getenv("LANGUAGE")) _old = old;
        ::setenv("LANGUAGE", language, 1);
    }
    ~ScopedLanguage() {
        if (_old)
            ::setenv("LANGUAGE", _old->c_str(), 1);
        else
            ::unsetenv("LANGUAGE");
    }
    ScopedLanguage(const ScopedLanguage&) = delete;
    ScopedLanguage& operator=(const ScopedLanguage&) = delete;

  private:
    std::optional<std::string> _old;
};

}  // namespace lobwick::test
