#include "data/io/Downloader.h"

#include "data/io/HttpDate.h"
#include "platform/core/Log.h"
#include "platform/files/AtomicFile.h"

namespace lobwick::data {

Downloader::Downloader(std::size_t maxBodyBytes, platform::net::HttpClient& client)
    : _client(client), _maxBodyBytes(maxBodyBytes) {}

Downloader::~Downloader() {
    if (_request) _client.cancel(*_request);
}

void Downloader::download(const std::string& url_, const std::filesystem::path& file_,
                          std::optional<Date> time) {
    if (_request) _client.cancel(*_request);
    url = url_;
    file = file_;
    _finished = false;
    _failure.clear();
    platform::net::HttpRequest request;
    request.url = url;
    if (time) request.headers.emplace_back("If-Modified-Since", httpDate(*time));
    request.idleTimeoutSeconds = idleTimeoutSeconds;
    request.maxBodyBytes = _maxBodyBytes;
    _request = _client.start(std::move(request),
                             [this](const platform::net::HttpResponse& response) { onResponse(response); });
}

void Downloader::onResponse(const platform::net::HttpResponse& response) {
    _request.reset();
    if (_finished) return;
    _finished = true;
    // The signal goes out last: a listener may drop this downloader.
    if (!response.completed()) {
        _failure = response.error;
    } else if (response.status == 304) {
        notChanged.dispatch();
        return;
    } else if (response.status != 200) {
        _failure = "status " + std::to_string(response.status);
    } else {
        try {
            platform::files::writeFileAtomically(file, response.body);
            complete.dispatch();
            return;
        } catch (const std::exception& e) {
            _failure = std::string("landing file not written: ") + e.what();
        }
    }
    platform::log::warning("Downloader", url + ": " + _failure);
    failed.dispatch();
}

}  // namespace lobwick::data
