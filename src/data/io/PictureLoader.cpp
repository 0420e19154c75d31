/*
 * Loads one picture at a time and reports the outcome through signals. load() picks the way by the
 * address: web addresses go to a WebFetch, the rest become a task on the main-thread queue. Both
 * ways end in decoded() or fail(), which store the result before they dispatch. Resetting _web and
 * _pending is how a new load drops the one before it.
 */
#include "data/io/PictureLoader.h"

#include "data/io/HttpExchange.h"
#include "data/io/JsonRequest.h"
#include "platform/display/PictureDecoder.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace lobwick::data {

namespace {

bool startsWithNoCase(const std::string& s, std::string_view prefix) {
    return s.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), s.begin(),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

}  // namespace

// Passes the outcome of a web request on to the loader. The loader owns it through _web, so the
// reference back stays valid for its lifetime.
class PictureLoader::WebFetch : public HttpExchange {
  public:
    WebFetch(PictureLoader& owner, platform::net::HttpClient& client)
        : HttpExchange(client, Accepted::OkOnly, false), _owner(owner) {}

    void start(const std::string& url) {
        platform::net::HttpRequest request;
        request.url = url;
        request.idleTimeoutSeconds = JsonRequest::idleTimeoutSeconds;
        request.maxBodyBytes = maxBytes;
        request.headers.emplace_back("User-Agent", JsonRequest::userAgent());
        send(std::move(request));
    }

  private:
    // Gives no reason even when the bytes were no picture, as decoded() has then already
    // dispatched failed. A listener may have dropped the loader and this object by then, so no
    // member is touched afterwards.
    std::optional<std::string> readBody(const platform::net::HttpResponse& response) override {
        _owner.decoded(response.body);
        return std::nullopt;
    }
    void sendFailed() override { _owner.fail(failure()); }

    PictureLoader& _owner;
};

PictureLoader::PictureLoader(platform::net::HttpClient& client, platform::MainThreadQueue& tasks)
    : _client(client), _tasks(tasks) {}

// Defined here because unique_ptr needs the complete WebFetch to delete it.
PictureLoader::~PictureLoader() = default;

void PictureLoader::load(const std::string& url) {
    _web.reset();
    _pending.reset();
    bitmap.reset();
    _failure.clear();
    if (startsWithNoCase(url, "http://") || startsWithNoCase(url, "https://")) {
        _web = std::make_unique<WebFetch>(*this, _client);
        _web->start(url);
    } else if (startsWithNoCase(url, "file://")) {
        later([this, path = url.substr(7)] { readFile(path); });
    } else {
        // Posted, not called, so that failed is not dispatched from inside load().
        later([this] { fail("not a web or file address"); });
    }
}

// Once this returns, _pending holds the only strong reference to the token. Resetting it or
// destroying the loader expires the weak one, so the task, which captures a raw this, is skipped.
void PictureLoader::later(std::function<void()> task) {
    auto token = std::make_shared<int>(0);
    _pending = token;
    _tasks.post([pending = std::weak_ptr<int>(token), task = std::move(task)] {
        if (!pending.expired()) task();
    });
}

void PictureLoader::readFile(const std::string& path) {
    _pending.reset();
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) return fail("no picture file " + path);
    // Checked before reading, so an oversized file is not pulled into memory; exactly 2097152
    // bytes still passes.
    if (size > maxBytes) return fail("picture file over " + std::to_string(maxBytes) + " bytes");
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return fail("picture file not read");
    decoded(bytes);
}

void PictureLoader::decoded(const std::string& bytes) {
    const platform::DecodedPicture picture = platform::decodePicture(bytes, maxSide);
    if (!picture.bitmap) return fail(picture.error);
    bitmap = picture.bitmap;
    complete.dispatch();
}

void PictureLoader::fail(std::string why) {
    _failure = std::move(why);
    failed.dispatch();
}

}  // namespace lobwick::data
