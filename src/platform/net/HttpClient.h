#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lobwick::platform::net {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    HttpHeaders headers;
    std::string body;
    // The transfer fails when no byte moves for this long (a stall, not a total time limit).
    double idleTimeoutSeconds = 30;
    // The transfer fails when the connection (name look-up and TLS included) is not up by then;
    // 0 takes the idle time-out.
    double connectTimeoutSeconds = 0;
    // Off: a redirect response is delivered with its own status and headers.
    bool followRedirects = true;
    // Sent as the User-Agent header when not empty.
    std::string userAgent;
    // The status and headers of the response, delivered from pump() before its completion (with
    // redirects followed: of the response that is not followed). Answer false to stop the
    // transfer there: it then completes as failed, with that status and those headers.
    std::function<bool(int status, const HttpHeaders& headers)> onHeaders;
    // The transfer fails as soon as the body grows past this.
    std::size_t maxBodyBytes = std::size_t{8} << 20;
};

struct HttpResponse {
    // 0 when no status line arrived.
    int status = 0;
    // Headers of the last response (after redirects), names with their case kept.
    HttpHeaders headers;
    std::string body;
    // Empty when the transfer completed; otherwise why it did not (transport, TLS, cap, refused URL).
    std::string error;

    bool completed() const { return error.empty(); }
    // First header of that name, compared without case.
    std::optional<std::string> header(std::string_view name) const;
};

// HTTP(S) over libcurl's multi interface, driven by pump() on the main thread (the main loop pumps
// the program's client every frame). Headers and completions are delivered from pump(), the
// completion exactly once per request, never from inside start(). TLS is verified, redirects are
// followed to https only (unless a request turns them off), there are no cookies and no cache,
// and a server's request for credentials is never answered.
class HttpClient {
  public:
    using Id = std::uint64_t;
    using Callback = std::function<void(const HttpResponse&)>;

    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    static HttpClient& main();

    // Allows plain http to 127.0.0.1 (loopback test servers); https only otherwise.
    static inline bool allowLoopbackHttp = false;

    // Starts the request; its outcome arrives through `done` at a later pump. A request that cannot
    // start (an address that is not https, a bad URL) is delivered as failed the same way.
    Id start(HttpRequest request, Callback done);
    // A request its caller could not build: delivered as failed with `why`, like one that cannot start.
    Id refuse(std::string why, Callback done);
    // Drops a request: none of its callbacks is called any more, even one that finished in the
    // pump that is delivering now. Unknown ids are ignored.
    void cancel(Id id);
    // Moves transfers on and delivers what finished. Never blocks.
    void pump();
    // Requests started and not yet delivered or cancelled.
    std::size_t active() const;

    // Whether a URL may be requested under the scheme rule; the reason when not.
    static std::optional<std::string> refuseReason(const std::string& url);

  private:
    struct Transfer;
    void* _multi = nullptr;
    std::map<Id, std::unique_ptr<Transfer>> _transfers;
    // The transfers a pump is delivering, so that their callbacks may cancel each other.
    std::vector<std::unique_ptr<Transfer>>* _delivering = nullptr;
    Id _nextId = 1;
};

}  // namespace lobwick::platform::net
