/*
 * Fetches a file over HTTP and reports the outcome by signal. download hands the request to
 * HttpExchange, which later calls back into readBody, sendNotChanged or sendFailed.
 */
#include "data/io/Downloader.h"

#include "data/io/HttpDate.h"
#include "platform/core/Log.h"
#include "platform/files/AtomicFile.h"

namespace lobwick::data {

Downloader::Downloader(std::size_t maxBodyBytes, platform::net::HttpClient& client)
    : HttpExchange(client, Accepted::OkOnly, true), _maxBodyBytes(maxBodyBytes) {}

void Downloader::download(const std::string& url_, const std::filesystem::path& file_,
                          std::optional<Date> time) {
    // Kept as members because the reply is handled after this call has returned.
    url = url_;
    file = file_;
    platform::net::HttpRequest request;
    request.url = url;
    if (time) request.headers.emplace_back("If-Modified-Since", httpDate(*time));
    request.idleTimeoutSeconds = idleTimeoutSeconds;
    request.maxBodyBytes = _maxBodyBytes;
    send(std::move(request));
}

std::optional<std::string> Downloader::readBody(const platform::net::HttpResponse& response) {
    try {
        platform::files::writeFileAtomically(file, response.body);
    } catch (const std::exception& e) {
        // A returned reason makes HttpExchange fail the request, so a write error also ends in
        // sendFailed.
        return std::string("landing file not written: ") + e.what();
    }
    // A listener may destroy this object, so no member is touched afterwards.
    complete.dispatch();
    return std::nullopt;
}

void Downloader::sendNotChanged() {
    notChanged.dispatch();
}

void Downloader::sendFailed() {
    platform::log::warning("Downloader", url + ": " + failure());
    failed.dispatch();
}

}  // namespace lobwick::data
