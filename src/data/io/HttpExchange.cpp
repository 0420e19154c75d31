/*
 * Runs one HTTP request at a time and turns its reply into a single outcome for the derived class.
 * send and refuse both clear the previous state through begin and receive their answer in
 * onResponse. That method picks sendNotChanged, readBody or fail, and fail ends in sendFailed.
 */
#include "data/io/HttpExchange.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace lobwick::data {

std::optional<std::string> HttpExchange::responseHeader(std::string_view name) const {
    const auto same = [name](std::string_view k) {
        return k.size() == name.size() && std::equal(k.begin(), k.end(), name.begin(), [](char a, char b) {
                   // tolower is undefined for negative char values, hence the casts.
                   return std::tolower(static_cast<unsigned char>(a)) ==
                          std::tolower(static_cast<unsigned char>(b));
               });
    };
    for (const auto& [k, v] : _headers)
        if (same(k)) return v;
    return std::nullopt;
}

HttpExchange::HttpExchange(platform::net::HttpClient& client, Accepted accepted, bool hasNotChanged)
    : _client(client), _accepted(accepted), _hasNotChanged(hasNotChanged) {}

HttpExchange::~HttpExchange() {
    // The callback holds this object's address, so a pending request must not outlive it.
    if (_request) _client.cancel(*_request);
}

void HttpExchange::begin() {
    if (_request) _client.cancel(*_request);
    _request.reset();
    done = false;
    _headers.clear();
    _failure.clear();
}

void HttpExchange::send(platform::net::HttpRequest request) {
    begin();
    _request = _client.start(std::move(request),
                             [this](const platform::net::HttpResponse& response) { onResponse(response); });
}

void HttpExchange::refuse(std::string why) {
    begin();
    _request = _client.refuse(std::move(why),
                              [this](const platform::net::HttpResponse& response) { onResponse(response); });
}

void HttpExchange::fail(std::string why) {
    _failure = std::move(why);
    sendFailed();
}

void HttpExchange::onResponse(const platform::net::HttpResponse& response) {
    // Cleared before any outcome runs, so a listener that starts a new request or destroys the
    // owner does not cancel a finished one.
    _request.reset();
    if (done) return;
    done = true;
    if (!response.headers.empty()) _headers = response.headers;
    // The status arrives before the body: it decides even when the transfer broke afterwards.
    if (response.status != 0) {
        // Where the owner has no such outcome, a 304 falls through and fails as "status 304".
        if (response.status == 304 && _hasNotChanged) return sendNotChanged();
        const bool accepted = _accepted == Accepted::OkOnly ? response.status == 200
                                                            : response.status >= 200 && response.status < 300;
        if (!accepted) return fail("status " + std::to_string(response.status));
    }
    // A 404 whose transfer broke has already failed by its status; a 200 that broke fails here
    // with the transport's error.
    if (!response.completed()) return fail(response.error);
    if (response.status == 0) return fail("no status line");
    // After a success the object may be gone, so only the local result is looked at.
    if (auto why = readBody(response)) fail(std::move(*why));
}

}  // namespace lobwick::data
