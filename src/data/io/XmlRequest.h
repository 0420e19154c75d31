#pragma once

#include "data/io/HttpExchange.h"
#include "data/utils/Date.h"
#include "platform/net/HttpClient.h"
#include "platform/signals/Signal.h"

#include <pugixml.hpp>

#include <cstddef>
#include <optional>
#include <string>

namespace lobwick::data {

// One request for an XML document. Exactly one of complete, notChanged and failed is sent, from
// the network pump; dropping the object cancels the request. A document with a DTD is refused,
// so nothing in it can expand entities or reach other files.
class XmlRequest : private HttpExchange {
  public:
    explicit XmlRequest(platform::net::HttpClient& client = platform::net::HttpClient::main());
    XmlRequest(const XmlRequest&) = delete;
    XmlRequest& operator=(const XmlRequest&) = delete;

    // With `since` the request carries "If-Modified-Since" with httpDate(since).
    void load(const std::string& url, const std::string& method = "GET", std::optional<Date> since = {});

    using HttpExchange::done;
    // The parsed document; null for an empty body.
    platform::Signal<const pugi::xml_document*> complete;
    platform::Signal<> notChanged;
    platform::Signal<> failed;

    using HttpExchange::failure;

    // Parses a document, refusing one with a DTD; the reason when it does not parse.
    static std::optional<std::string> parse(const std::string& text, pugi::xml_document& document);

    static constexpr std::size_t maxReplyBytes = std::size_t{1} << 20;
    static inline double idleTimeoutSeconds = 30;

  private:
    std::optional<std::string> readBody(const platform::net::HttpResponse& response) override;
    void sendNotChanged() override;
    void sendFailed() override;
};

}  // namespace lobwick::data
