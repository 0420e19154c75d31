#pragma once

#include "data/io/HttpExchange.h"
#include "platform/display/BitmapData.h"
#include "platform/net/HttpClient.h"
#include "platform/signals/Signal.h"

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace lobwick::data {

// Fetches a promotion's picture and writes it as a PNG at the UI scale, laid top-left on a
// transparent canvas of at least width x height design units. Exactly one of complete and
// failed is sent, from the network pump.
class PromoPictureDownloader : private HttpExchange {
  public:
    explicit PromoPictureDownloader(platform::net::HttpClient& client = platform::net::HttpClient::main());
    PromoPictureDownloader(const PromoPictureDownloader&) = delete;
    PromoPictureDownloader& operator=(const PromoPictureDownloader&) = delete;

    void download(const std::string& url, const std::filesystem::path& file, int width, int height);

    // The bitmap the file gets: the canvas rendered at `scale`; null when the bytes are no picture.
    static std::shared_ptr<platform::BitmapData> render(std::string_view bytes, int width, int height,
                                                        double scale, std::string* error = nullptr);

    std::string url;
    std::filesystem::path file;
    int width = 0;
    int height = 0;
    platform::Signal<> complete;
    platform::Signal<> failed;

    using HttpExchange::failure;

    static constexpr std::size_t maxPictureBytes = std::size_t{4} << 20;

  private:
    std::optional<std::string> readBody(const platform::net::HttpResponse& response) override;
    void sendFailed() override;
};

}  // namespace lobwick::data
