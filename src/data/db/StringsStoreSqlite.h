#pragma once

#include "data/db/ContentStore.h"
#include "engine/utils/StringsStore.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace lobwick::data {

// The texts of the current language from its content database ("en.db", "fr.db", "es.db"), on
// one read-only connection kept open; refreshed from the content server once a day.
class StringsStoreSqlite : public engine::StringsStore, public ContentStore {
  public:
    static constexpr double languageDbUpdatePeriod = 86400;
    static constexpr std::size_t maxDownloadBytes = std::size_t{4} << 20;

    // The device's preferred languages in order ("fr-CA", "en"); the single device language
    // when there is no list.
    using LanguageSource = std::function<std::vector<std::string>()>;

    explicit StringsStoreSqlite(SettingsStore* settingsStore, LanguageSource languages = {},
                                std::filesystem::path packageDir = {});
    ~StringsStoreSqlite() override;

    // The text of the id in the current language; "" when it has none or on an error.
    std::string retrieve(const std::string& id) override;
    void initialise();
    void checkLanguage();
    void downloadLanguageIfDue();

    // The first entry whose first two letters name an available language; "en" otherwise.
    static std::string chooseLanguage(const std::vector<std::string>& preferred);

    const std::string& currentLanguage() const { return _currentLanguage; }
    bool connected() const { return _connection && _connection->isOpen(); }

  protected:
    Schema requiredSchema() const override;
    std::string verifyTitle() const override { return "StringsStoreSqlite.verifyDatabase"; }
    void beforeLanding() override;
    void afterLanding() override;

  private:
    Files filesFor(const std::string& language) const;
    void open();

    LanguageSource _languages;
    std::string _currentLanguage;
    std::unique_ptr<Database> _connection;
    std::unique_ptr<Statement> _lookup;
};

}  // namespace lobwick::data
