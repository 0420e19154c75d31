/*
 * Resolves one link to its redirect target and reports it through a signal. fetch starts the
 * request, and then the header callback and the completion callback both lead to answer, where the
 * state lets only the first through. The client's callbacks hold a bare pointer to this object, so
 * the destructor cancels a request still pending. A replaceable factory decides what create
 * returns.
 */
#include "widgets/utils/RedirectUrlFetcher.h"

#include "data/config/AppConfig.h"
#include "widgets/utils/resolveUrlReference.h"

#include <cctype>

namespace lobwick::widgets {

namespace {

// Built on first use, so it is ready whatever order other statics are initialised in.
RedirectUrlFetcher::Factory& installed() {
    static RedirectUrlFetcher::Factory factory;
    return factory;
}

bool isLocation(const std::string& name) {
    static constexpr std::string_view location = "location";
    if (name.size() != location.size()) return false;
    for (std::size_t i = 0; i < name.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(name[i])) != location[i]) return false;
    return true;
}

}  // namespace

RedirectUrlFetcher::RedirectUrlFetcher() : RedirectUrlFetcher(platform::net::HttpClient::main()) {}

RedirectUrlFetcher::RedirectUrlFetcher(platform::net::HttpClient& client) : _client(&client) {}

RedirectUrlFetcher::~RedirectUrlFetcher() {
    // A resolver dropped before its request ended is never called back.
    if (_request) _client->cancel(_request);
}

platform::net::HttpRequest RedirectUrlFetcher::request(const std::string& url) {
    platform::net::HttpRequest r;
    r.method = "GET";
    r.url = url;
    r.followRedirects = false;
    r.idleTimeoutSeconds = idleTimeoutSeconds;
    r.connectTimeoutSeconds = connectTimeoutSeconds;
    r.userAgent = "Lobwick " + data::AppConfig::platform + " " + std::string(data::AppConfig::version);
    return r;
}

void RedirectUrlFetcher::fetch(const std::string& url, const std::string& defaultUrl) {
    if (_state != State::idle) return;
    _state = State::waiting;
    // Kept as members because the callbacks read them after fetch has returned, when its arguments
    // may be gone.
    _url = url;
    _default = defaultUrl;
    auto r = request(url);
    r.onHeaders = [this](int, const platform::net::HttpHeaders& headers) {
        // Only the headers matter: the body is not read.
        answer(target(headers));
        return false;
    };
    _request = _client->start(std::move(r), [this](const platform::net::HttpResponse&) {
        // The request is over, so its id is cleared before answer: a listener may destroy this
        // object, and the destructor would otherwise cancel a finished request.
        _request = 0;
        answer(_default);
    });
}

std::string RedirectUrlFetcher::target(const platform::net::HttpHeaders& headers) const {
    for (const auto& [name, value] : headers) {
        if (!isLocation(name)) continue;
        // The first Location decides, even when unusable: an empty one gives the default and later
        // ones are not tried.
        if (value.empty()) return _default;
        const std::string url = resolveUrlReference(_url, value);
        // Checked after resolving, since a relative value has no scheme of its own to test.
        return isWebAddress(url) ? url : _default;
    }
    return _default;
}

void RedirectUrlFetcher::answer(std::string url) {
    if (_state != State::waiting) return;
    // Changed before the dispatch, so a second answer arriving while listeners run is dropped.
    _state = State::answered;
    // A listener may drop this resolver: the answer is a copy, and nothing is touched after.
    complete.dispatch(url);
}

std::unique_ptr<RedirectUrlFetcher> RedirectUrlFetcher::create() {
    if (installed()) return installed()();
    return std::make_unique<RedirectUrlFetcher>();
}

// Returning the old factory lets a caller put it back later with a second install.
RedirectUrlFetcher::Factory RedirectUrlFetcher::install(Factory factory) {
    auto previous = std::move(installed());
    installed() = std::move(factory);
    return previous;
}

}  // namespace lobwick::widgets
