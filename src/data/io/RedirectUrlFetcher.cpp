/*
 * Hands out redirect resolvers from a replaceable factory, with a timer-based one when no factory
 * is installed.
 */
#include "data/io/RedirectUrlFetcher.h"

#include "platform/time/Timer.h"

namespace lobwick::data {

namespace {

// A function-local static is built on first use, so a factory can be installed even during static
// initialisation.
RedirectUrlFetcher::Factory& installed() {
    static RedirectUrlFetcher::Factory factory;
    return factory;
}

// Answers the default a turn later, as a request that found no "Location" would.
class StandInRedirectUrlFetcher : public RedirectUrlFetcher {
  public:
    void fetch(const std::string&, const std::string& defaultUrl) override {
        // The timer is never cleared, so it also marks the object as used: a second fetch is
        // ignored and the first default stands.
        if (_timer) return;
        _answer = defaultUrl;
        _timer = std::make_unique<platform::Timer>(0, 1);
        _timer->timer.add([this] { complete.dispatch(_answer); });
        _timer->start();
    }

  private:
    std::string _answer;
    std::unique_ptr<platform::Timer> _timer;
};

}  // namespace

std::unique_ptr<RedirectUrlFetcher> RedirectUrlFetcher::create() {
    if (installed()) return installed()();
    return std::make_unique<StandInRedirectUrlFetcher>();
}

RedirectUrlFetcher::Factory RedirectUrlFetcher::install(Factory factory) {
    // The old factory is moved out before it is overwritten, so a caller can put it back later.
    auto previous = std::move(installed());
    installed() = std::move(factory);
    return previous;
}

}  // namespace lobwick::data
