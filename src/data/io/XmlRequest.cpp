/*
 * Loading fills in a GET-style request with XML headers and hands it to HttpExchange, which calls
 * back into the overrides here. A reply body goes through readBody and parse to the complete
 * signal, while the other two outcomes are passed on as notChanged and failed. A reason returned
 * from readBody means that complete was not sent.
 */
#include "data/io/XmlRequest.h"

#include "data/io/HttpDate.h"
#include "data/io/JsonRequest.h"

#include <utility>

namespace lobwick::data {

XmlRequest::XmlRequest(platform::net::HttpClient& client)
    : HttpExchange(client, Accepted::AnySuccess, true) {}

void XmlRequest::load(const std::string& url, const std::string& method, std::optional<Date> since) {
    platform::net::HttpRequest request;
    request.method = method;
    request.url = url;
    request.idleTimeoutSeconds = idleTimeoutSeconds;
    request.maxBodyBytes = maxReplyBytes;
    request.headers.emplace_back("User-Agent", JsonRequest::userAgent());
    request.headers.emplace_back("Accept", "application/xml,text/xml");
    if (since) request.headers.emplace_back("If-Modified-Since", httpDate(*since));
    send(std::move(request));
}

std::optional<std::string> XmlRequest::parse(const std::string& text, pugi::xml_document& document) {
    // pugixml never loads external entities or expands declared ones; keeping the doctype node
    // lets a document that declares any be refused outright.
    const pugi::xml_parse_result result =
        document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_doctype);
    if (!result)
        return std::string("not XML: ") + result.description() + " at " + std::to_string(result.offset);
    for (pugi::xml_node node : document.children())
        if (node.type() == pugi::node_doctype) {
            // Emptying the document keeps a caller that ignores the returned reason from reading
            // the refused content.
            document.reset();
            return std::string("a document with a DTD is refused");
        }
    if (!document.document_element()) return std::string("no root element");
    return std::nullopt;
}

void XmlRequest::sendNotChanged() {
    notChanged.dispatch();
}

void XmlRequest::sendFailed() {
    failed.dispatch();
}

std::optional<std::string> XmlRequest::readBody(const platform::net::HttpResponse& response) {
    // An empty body has to be handled before parse, which would report it as an error for want of
    // a root element.
    if (response.body.empty()) {
        complete.dispatch(nullptr);
        return std::nullopt;
    }
    pugi::xml_document document;
    if (auto why = parse(response.body, document)) return why;
    // The document lives on this stack frame, so listeners must copy what they need before they
    // return.
    complete.dispatch(&document);
    return std::nullopt;
}

}  // namespace lobwick::data
