#pragma once

#include "platform/core/MainThreadQueue.h"
#include "platform/display/BitmapData.h"
#include "platform/net/HttpClient.h"
#include "platform/signals/Signal.h"

#include <cstddef>
#include <memory>
#include <string>

namespace lobwick::data {

// Fetches a picture by address and decodes it: an http or https address from the web, a file://
// address from the device (the picture cache's copies). Any other scheme, a body or file over the
// cap, or bytes that are no picture of at most maxSide a side fail. One outcome per load, never
// from inside load(); a new load or the loader's end drops the one in flight.
class PictureLoader {
  public:
    explicit PictureLoader(platform::net::HttpClient& client = platform::net::HttpClient::main(),
                           platform::MainThreadQueue& tasks = platform::MainThreadQueue::main());
    ~PictureLoader();
    PictureLoader(const PictureLoader&) = delete;
    PictureLoader& operator=(const PictureLoader&) = delete;

    static constexpr std::size_t maxBytes = std::size_t{2} << 20;
    static constexpr int maxSide = 1024;

    void load(const std::string& url);

    // The decoded picture once complete has fired.
    std::shared_ptr<platform::BitmapData> bitmap;
    platform::Signal<> complete;
    platform::Signal<> failed;
    // Why the last load failed, for the log and tests.
    const std::string& failure() const { return _failure; }

  private:
    class WebFetch;
    friend class WebFetch;

    // Runs `task` at the next drain of the queue unless another load came first.
    void later(std::function<void()> task);
    void readFile(const std::string& path);
    // Each is the last act of a load: a listener may drop the loader.
    void decoded(const std::string& bytes);
    void fail(std::string why);

    platform::net::HttpClient& _client;
    platform::MainThreadQueue& _tasks;
    std::unique_ptr<WebFetch> _web;
    std::shared_ptr<int> _pending;
    std::string _failure;
};

}  // namespace lobwick::data
