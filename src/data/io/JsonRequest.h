#pragma once

#include "data/io/HttpExchange.h"
#include "platform/net/HttpClient.h"
#include "platform/signals/Signal.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace lobwick::data {

// One request to the game server: a GET with a query string, or a JSON body signed with the
// request key. Exactly one of complete and failed is sent, from the network pump; dropping the
// object cancels the request.
class JsonRequest : private HttpExchange {
  public:
    explicit JsonRequest(platform::net::HttpClient& client = platform::net::HttpClient::main());
    JsonRequest(const JsonRequest&) = delete;
    JsonRequest& operator=(const JsonRequest&) = delete;

    // `parameters` must be an object when given. GET puts them in the query string; any other
    // method sends them as the signed JSON body.
    void load(const std::string& url, const std::string& method,
              const std::optional<nlohmann::json>& parameters = std::nullopt);

    // The first kept response header of that name, compared without case.
    std::optional<std::string> getResponseHeader(std::string_view name) const;

    using HttpExchange::done;
    // The decoded reply; null for an empty body.
    platform::Signal<const nlohmann::json&> complete;
    platform::Signal<> failed;

    // Why the request failed, for tests and diagnostics; never holds the key.
    using HttpExchange::failure;

    // SHA-1 of the key's bytes followed by the body, as 40 lower-case hex digits.
    static std::string signature(std::string_view key, std::string_view body);
    static std::string userAgent();
    // The query-string form of an object's properties, URL-encoded.
    static std::string queryString(const nlohmann::json& parameters);
    // Decodes a reply body as the request does (an empty body is null); the reason when it is no JSON.
    static std::optional<std::string> parseReply(const std::string& body, nlohmann::json& value);

    static constexpr std::size_t maxReplyBytes = std::size_t{1} << 20;
    static inline double idleTimeoutSeconds = 30;

  private:
    std::optional<std::string> readBody(const platform::net::HttpResponse& response) override;
    void sendFailed() override;
};

}  // namespace lobwick::data
