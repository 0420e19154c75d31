#pragma once

#include "data/io/HttpExchange.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/display/BitmapData.h"
#include "platform/net/HttpClient.h"
#include "platform/signals/Signal.h"

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace lobwick::data {

// Fetches a promotion's picture and writes it as a PNG at the UI scale, laid top-left on a
// transparent canvas of at least width x height design units. The picture is decoded and drawn on
// a worker thread of its own, off the frame; the file is written and exactly one of complete and
// failed is sent from the network pump, or from the main-thread queue once the worker is done.
class PromoPictureDownloader : private HttpExchange {
  public:
    explicit PromoPictureDownloader(platform::net::HttpClient& client = platform::net::HttpClient::main(),
                                    platform::MainThreadQueue& tasks = platform::MainThreadQueue::main());
    // Waits for a picture still being decoded; its result is dropped.
    ~PromoPictureDownloader() override;
    PromoPictureDownloader(const PromoPictureDownloader&) = delete;
    PromoPictureDownloader& operator=(const PromoPictureDownloader&) = delete;

    void download(const std::string& url, const std::filesystem::path& file, int width, int height);

    // The bitmap the file gets: the canvas rendered at `scale`; null when the bytes are no picture.
    static std::shared_ptr<platform::BitmapData> render(std::string_view bytes, int width, int height,
                                                        double scale, std::string* error = nullptr);
    // The longest side a picture may have for a canvas of width x height at `scale`: about twice
    // what the canvas shows, so a bigger one is refused from its header.
    static int maxSide(int width, int height, double scale);

    std::string url;
    std::filesystem::path file;
    int width = 0;
    int height = 0;
    platform::Signal<> complete;
    platform::Signal<> failed;

    using HttpExchange::failure;

    static constexpr std::size_t maxPictureBytes = std::size_t{4} << 20;

  private:
    // One body on its way through the worker. The worker writes png and error before it posts its
    // end, which the queue's lock hands over to the main thread.
    struct Decode {
        PromoPictureDownloader* owner;
        std::vector<unsigned char> png;
        std::string error;
    };

    std::optional<std::string> readBody(const platform::net::HttpResponse& response) override;
    void sendFailed() override;
    void dropDecode();
    void decoded(const Decode& decode);

    platform::MainThreadQueue& _tasks;
    // The decode in flight; its posted end finds nothing once this is reset.
    std::shared_ptr<Decode> _decode;
    std::thread _worker;
};

}  // namespace lobwick::data
