#pragma once

#include "platform/net/HttpClient.h"
#include "platform/signals/Signal.h"

#include <functional>
#include <memory>
#include <string>

namespace lobwick::widgets {

// Learns where a promotion link leads without following it: one GET of the link with redirects,
// cookies and credentials off, and `complete` raised once with the target its first "Location"
// header names (any case; a relative one read against the link), else the default. Whatever
// comes first (the headers, the completion, a failure) answers, and the rest is ignored; only
// an absolute http or https target is answered, and the transfer stops once the headers are in.
// Each object serves one resolution.
class RedirectUrlFetcher {
  public:
    static constexpr double idleTimeoutSeconds = 2.0;
    // A link whose server cannot be reached gives up by then, as one that stalls does.
    static constexpr double connectTimeoutSeconds = 5.0;

    // An idle resolver over the program's HTTP client.
    RedirectUrlFetcher();
    explicit RedirectUrlFetcher(platform::net::HttpClient& client);
    virtual ~RedirectUrlFetcher();
    RedirectUrlFetcher(const RedirectUrlFetcher&) = delete;
    RedirectUrlFetcher& operator=(const RedirectUrlFetcher&) = delete;

    // Returns at once; the answer comes later, from the HTTP client's pump. One call per object:
    // a second one is ignored.
    virtual void fetch(const std::string& url, const std::string& defaultUrl);

    platform::Signal<const std::string&> complete;

    // The request one resolution sends ("Lobwick <platform> <version>" as its user agent).
    static platform::net::HttpRequest request(const std::string& url);

    using Factory = std::function<std::unique_ptr<RedirectUrlFetcher>()>;
    // A new resolver from the installed factory, else a resolver over the program's HTTP client.
    static std::unique_ptr<RedirectUrlFetcher> create();
    // Installs a factory (an empty one restores the default); answers the one it replaces.
    static Factory install(Factory factory);

  private:
    enum class State { idle, waiting, answered };

    std::string target(const platform::net::HttpHeaders& headers) const;
    void answer(std::string url);

    platform::net::HttpClient* _client;
    platform::net::HttpClient::Id _request = 0;
    State _state = State::idle;
    std::string _url;
    std::string _default;
};

}  // namespace lobwick::widgets
