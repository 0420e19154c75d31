#pragma once

#include "platform/net/HttpClient.h"

#include <optional>
#include <string>
#include <string_view>

namespace lobwick::data {

// The lifecycle the data layer's requests and downloads share. One request at a time: a new one,
// or the owner's end, cancels the one in flight. One outcome per request, judged in one order: the
// status first (a not-modified answer where the owner has that outcome, then any status outside
// the accepted ones), then the transport (a failed, refused or capped transfer), and only then the
// body, which the owner reads. Every outcome is the last thing done here, so a listener may drop
// the owner.
class HttpExchange {
  public:
    HttpExchange(const HttpExchange&) = delete;
    HttpExchange& operator=(const HttpExchange&) = delete;

    // Set once the request has its outcome.
    bool done = false;
    // Why the last request failed, for the log and tests; empty otherwise.
    const std::string& failure() const { return _failure; }

  protected:
    enum class Accepted { AnySuccess, OkOnly };  // 200 to 299, or 200 alone

    HttpExchange(platform::net::HttpClient& client, Accepted accepted, bool hasNotChanged);
    virtual ~HttpExchange();

    void send(platform::net::HttpRequest request);
    // Ends the request in failure with `why` at the next pump, as a send that cannot start would.
    void refuse(std::string why);
    // The headers of the last response that carried any; empty before one arrives.
    const platform::net::HttpHeaders& responseHeaders() const { return _headers; }
    // The first of them with that name, compared without case: an HTTP/2 server sends every
    // name in lower case.
    std::optional<std::string> responseHeader(std::string_view name) const;

    // The body of an accepted, complete reply: the reason it is refused, or none once the owner
    // sent its success, which is its last act (the owner may be gone on return), or took the body
    // on to end the request later itself.
    virtual std::optional<std::string> readBody(const platform::net::HttpResponse& response) = 0;
    // Ends the request in failure now: failure() holds why, and sendFailed is the last act.
    void fail(std::string why);
    // A 304, for an owner that has such an outcome.
    virtual void sendNotChanged() {}
    // failure() holds why.
    virtual void sendFailed() = 0;

  private:
    void begin();
    void onResponse(const platform::net::HttpResponse& response);

    platform::net::HttpClient& _client;
    Accepted _accepted;
    bool _hasNotChanged;
    std::optional<platform::net::HttpClient::Id> _request;
    platform::net::HttpHeaders _headers;
    std::string _failure;
};

}  // namespace lobwick::data
