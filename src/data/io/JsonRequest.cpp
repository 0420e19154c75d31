/*
 * Turns a URL, a method and optional parameters into an HTTP request, and the reply body into a
 * JSON value for listeners. load() puts the parameters into the URL for GET or into a signed body
 * for other methods, then hands the request to the HttpExchange base. The outcome comes back
 * through readBody(), which dispatches complete, or sendFailed(), which dispatches failed. The
 * static helpers need no request object.
 */
#include "data/io/JsonRequest.h"

#include "data/config/AppConfig.h"

#include <openssl/evp.h>

#include <cstdio>
#include <utility>

namespace lobwick::data {

namespace {

bool unreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || c == '.' || c == '~';
}

// Works on bytes, not characters, so a UTF-8 "é" (bytes C3 A9) becomes %C3%A9 and a space becomes
// %20. The loop variable must stay unsigned: a negative char would make c >> 4 a negative index
// into hex.
std::string urlEncode(std::string_view text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if (unreserved(c)) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

// A parameter value as its text: strings as they are, lists joined with commas, the rest as JSON.
std::string valueText(const nlohmann::json& value) {
    // dump() would put quotes around a string and escape it, so strings are taken raw.
    if (value.is_string()) return value.get<std::string>();
    if (value.is_array()) {
        std::string out;
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (i) out += ',';
            // The recursion flattens nested lists: [1,[2,3]] gives 1,2,3 here, and 1%2C2%2C3 once
            // queryString() has encoded it.
            out += valueText(value[i]);
        }
        return out;
    }
    return value.dump();
}

}  // namespace

JsonRequest::JsonRequest(platform::net::HttpClient& client)
    : HttpExchange(client, Accepted::AnySuccess, false) {}

// Feeds key and body into one running digest, which equals hashing them joined but needs no copy.
// A failing digest step gives an empty string instead of 40 digits.
std::string JsonRequest::signature(std::string_view key, std::string_view body) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    bool ok = ctx && EVP_DigestInit_ex(ctx, EVP_sha1(), nullptr) == 1 &&
              EVP_DigestUpdate(ctx, key.data(), key.size()) == 1 &&
              EVP_DigestUpdate(ctx, body.data(), body.size()) == 1 &&
              EVP_DigestFinal_ex(ctx, digest, &length) == 1;
    EVP_MD_CTX_free(ctx);
    if (!ok) return {};
    std::string out;
    // Two hex digits and the terminating zero; %02x keeps the leading zero, so byte 10 gives 0a.
    char pair[3];
    for (unsigned int i = 0; i < length; ++i) {
        std::snprintf(pair, sizeof pair, "%02x", digest[i]);
        out += pair;
    }
    return out;
}

std::string JsonRequest::userAgent() {
    return "Lobwick " + AppConfig::platform + " " + std::string(AppConfig::version);
}

// Properties come out in the sorted key order of nlohmann::json: {"b":true,"a":"x y"} gives
// a=x%20y&b=true. Anything but an object gives an empty string.
std::string JsonRequest::queryString(const nlohmann::json& parameters) {
    std::string out;
    if (!parameters.is_object()) return out;
    for (const auto& [name, value] : parameters.items()) {
        if (!out.empty()) out += '&';
        out += urlEncode(name) + '=' + urlEncode(valueText(value));
    }
    return out;
}

void JsonRequest::load(const std::string& url, const std::string& method,
                       const std::optional<nlohmann::json>& parameters) {
    platform::net::HttpRequest request;
    request.method = method;
    request.url = url;
    request.idleTimeoutSeconds = idleTimeoutSeconds;
    request.maxBodyBytes = maxReplyBytes;
    request.headers.emplace_back("User-Agent", userAgent());
    request.headers.emplace_back("Accept", "application/json");
    if (parameters) {
        // JSON text cannot hold a string that is not UTF-8: such parameters fail the request.
        try {
            if (method == "GET") {
                const std::string query = queryString(*parameters);
                // A URL that already has a query is extended: /list becomes /list?a=1, while
                // /list?x=2 becomes /list?x=2&a=1.
                if (!query.empty()) request.url += (url.find('?') == std::string::npos ? "?" : "&") + query;
            } else {
                request.body = parameters->dump();
                request.headers.emplace_back("Content-Type", "application/json");
                // Signs the very bytes that are sent, so the body must not change after this line.
                request.headers.emplace_back("X-Signature", signature(AppConfig::apiKey, request.body));
            }
        } catch (const nlohmann::json::exception& e) {
            return refuse(std::string("parameters that cannot be sent: ") + e.what());
        }
    }
    send(std::move(request));
}

std::optional<std::string> JsonRequest::getResponseHeader(std::string_view name) const {
    return responseHeader(name);
}

void JsonRequest::sendFailed() {
    failed.dispatch();
}

std::optional<std::string> JsonRequest::parseReply(const std::string& body, nlohmann::json& value) {
    if (body.empty()) {
        value = nlohmann::json();
        return std::nullopt;
    }
    // The last argument turns exceptions off; malformed text then gives a discarded value, which
    // the next line tests for.
    value = nlohmann::json::parse(body, nullptr, false);
    if (value.is_discarded()) return std::string("the reply is not JSON");
    return std::nullopt;
}

std::optional<std::string> JsonRequest::readBody(const platform::net::HttpResponse& response) {
    nlohmann::json value;
    if (auto why = parseReply(response.body, value)) return why;
    // The value is a local, so a listener that needs it after the dispatch must copy it.
    complete.dispatch(value);
    return std::nullopt;
}

}  // namespace lobwick::data
