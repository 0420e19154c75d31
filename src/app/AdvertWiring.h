#pragma once

#include <memory>

namespace lobwick::shell {
class AdvertPolicy;
class App;
}  // namespace lobwick::shell

namespace lobwick {

// The advert policy over the menus' controllers, for the application to install
// (App::setAdverts): the shell cannot make the controllers itself.
std::shared_ptr<shell::AdvertPolicy> makeAdvertPolicy(shell::App& app);

}  // namespace lobwick
