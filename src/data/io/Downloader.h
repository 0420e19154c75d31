#pragma once

#include "data/io/HttpExchange.h"
#include "data/utils/Date.h"
#include "platform/net/HttpClient.h"
#include "platform/signals/Signal.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace lobwick::data {

// One conditional GET of a content file into a landing file. Exactly one of complete, notChanged
// and failed is sent, from the network pump; dropping the downloader cancels the request.
class Downloader : private HttpExchange {
  public:
    explicit Downloader(std::size_t maxBodyBytes,
                        platform::net::HttpClient& client = platform::net::HttpClient::main());
    Downloader(const Downloader&) = delete;
    Downloader& operator=(const Downloader&) = delete;

    // Starts the GET; with a time the request carries "If-Modified-Since" with httpDate(time).
    void download(const std::string& url, const std::filesystem::path& file, std::optional<Date> time = {});

    std::string url;
    std::filesystem::path file;
    platform::Signal<> complete;
    platform::Signal<> notChanged;
    platform::Signal<> failed;

    // Why the download failed, for the log; empty otherwise.
    using HttpExchange::failure;

    // A content file that stops moving for this long fails (a setting; tests shorten it).
    static inline double idleTimeoutSeconds = 30;

  private:
    std::optional<std::string> readBody(const platform::net::HttpResponse& response) override;
    void sendNotChanged() override;
    void sendFailed() override;

    std::size_t _maxBodyBytes;
};

}  // namespace lobwick::data
