#pragma once

#include "data/db/Database.h"

#include <memory>

namespace lobwick::data {

// The one place that creates the tables of the stores that keep them in "settings.db" beside the
// settings store's own: achievements, the match in progress with its backup, the image cache and
// the promotions. They are created over the settings store's connection, each store's under its own
// guard and report, so one that fails leaves the others created.
struct SettingsTables {
    static void create(const std::shared_ptr<Database>& connection);
};

}  // namespace lobwick::data
