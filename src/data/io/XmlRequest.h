#pragma once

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
class XmlRequest {
  public:
    explicit XmlRequest(platform::net::HttpClient& client = platform::net::HttpClient::main());
    ~XmlRequest();
    XmlRequest(const XmlRequest&) = delete;
    XmlRequest& operator=(const XmlRequest&) = delete;

    // With `since` the request carries "If-Modified-Since" with httpDate(since).
    void load(const std::string& url, const std::string& method = "GET", std::optional<Date> since = {});

    bool done = false;
    // The parsed document; null for an empty body.
    platform::Signal<const pugi::xml_document*> complete;
    platform::Signal<> notChanged;
    platform::Signal<> failed;

    const std::string& failure() const { return _failure; }

    // Parses a document, refusing one with a DTD; the reason when it does not parse.
    static std::optional<std::string> parse(const std::string& text, pugi::xml_document& document);

    static constexpr std::size_t maxReplyBytes = std::size_t{1} << 20;
    static inline double idleTimeoutSeconds = 30;

  private:
    void onResponse(const platform::net::HttpResponse& response);
    void fail(std::string why);

    platform::net::HttpClient& _client;
    std::optional<platform::net::HttpClient::Id> _request;
    std::string _failure;
};

}  // namespace lobwick::data
