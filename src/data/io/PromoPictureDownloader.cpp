/*
 * Downloads a picture, renders it at the UI scale and writes it as a PNG. download() stores the
 * target and sends the request; readBody() hands the body to a worker thread, which fills a shared
 * Decode and posts its end to the task queue. There decoded() writes the file and signals the
 * outcome. _decode decides whether a posted end still counts, and the worker uses copies of the
 * body, size and scale instead of the members.
 */
#include "data/io/PromoPictureDownloader.h"

#include "data/io/JsonRequest.h"
#include "engine/utils/ScreenSize.h"
#include "platform/core/Log.h"
#include "platform/display/Matrix.h"
#include "platform/display/PictureDecoder.h"
#include "platform/files/AtomicFile.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <system_error>
#include <utility>

namespace lobwick::data {

PromoPictureDownloader::PromoPictureDownloader(platform::net::HttpClient& client,
                                               platform::MainThreadQueue& tasks)
    : HttpExchange(client, Accepted::OkOnly, false), _tasks(tasks) {}

PromoPictureDownloader::~PromoPictureDownloader() {
    dropDecode();
}

// The reset leaves the worker with the only strong reference, and the join waits until it has let
// go, so its posted end can no longer lock the Decode. The join blocks the caller for as long as
// the rendering still takes. It is needed because destroying a joinable std::thread terminates the
// program.
void PromoPictureDownloader::dropDecode() {
    _decode.reset();
    if (_worker.joinable()) _worker.join();
}

int PromoPictureDownloader::maxSide(int width, int height, double scale) {
    // For 320 x 200 at scale 1.5 this is 2 * 320 * 1.5 = 960.
    const double side = std::ceil(2 * std::max(width, height) * scale);
    // Written as a negation so that not-a-number also ends here, along with zero and negative
    // sizes.
    if (!(side >= 1)) return 1;
    return static_cast<int>(std::min(side, 16384.0));
}

void PromoPictureDownloader::download(const std::string& url_, const std::filesystem::path& file_, int width_,
                                      int height_) {
    // Comes before the members change: decoded() writes to the current file, so an older decode
    // could otherwise put its picture at the new path.
    dropDecode();
    url = url_;
    file = file_;
    width = width_;
    height = height_;
    platform::net::HttpRequest request;
    request.url = url;
    request.idleTimeoutSeconds = JsonRequest::idleTimeoutSeconds;
    request.maxBodyBytes = maxPictureBytes;
    request.headers.emplace_back("User-Agent", JsonRequest::userAgent());
    send(std::move(request));
}

std::shared_ptr<platform::BitmapData> PromoPictureDownloader::render(std::string_view bytes, int width,
                                                                     int height, double scale,
                                                                     std::string* error) {
    // The negated test refuses not-a-number as well as zero and negative scales.
    if (!(scale > 0)) {
        if (error) *error = "no bitmap at scale " + std::to_string(scale);
        return nullptr;
    }
    platform::DecodedPicture picture = platform::decodePicture(bytes, maxSide(width, height, scale));
    if (!picture.bitmap) {
        if (error) *error = picture.error;
        return nullptr;
    }
    // The canvas grows to hold a picture larger than asked for: a 400-wide picture in a width of
    // 320 gives 400.
    const double canvasWidth = std::max(width, picture.bitmap->width());
    const double canvasHeight = std::max(height, picture.bitmap->height());
    // The added 1 makes room for a partly covered last pixel: 101 units at 1.5 are 151.5, which
    // gives 152 pixels. A whole product gets one spare pixel, so 320 units give 481.
    const int pixelsWide = static_cast<int>(canvasWidth * scale + 1);
    const int pixelsHigh = static_cast<int>(canvasHeight * scale + 1);
    if (pixelsWide <= 0 || pixelsHigh <= 0 || pixelsWide > 16384 || pixelsHigh > 16384) {
        if (error) *error = "no bitmap at scale " + std::to_string(scale);
        return nullptr;
    }
    auto canvas = platform::BitmapData::create(pixelsWide, pixelsHigh, 0);
    canvas->draw(*picture.bitmap, platform::Matrix::scaling(scale, scale), nullptr, platform::Quality::Best,
                 true);
    return canvas;
}

std::optional<std::string> PromoPictureDownloader::readBody(const platform::net::HttpResponse& response) {
    // Assigning to a std::thread that is still joinable terminates the program, so the old worker
    // is joined first.
    dropDecode();
    auto decode = std::make_shared<Decode>();
    decode->owner = this;
    _decode = decode;
    // The worker keeps the decode alive while it fills it; its posted end holds it weakly, so a
    // downloader gone or restarted meanwhile hears nothing.
    try {
        // The body is copied because the response is only borrowed for this call. The queue is
        // held by reference and must outlive the worker.
        _worker = std::thread([decode = std::move(decode), &tasks = _tasks, body = response.body, w = width,
                               h = height, scale = engine::ScreenSize::scale]() mutable {
            // An exception leaving a thread's function would terminate the program, so it is
            // turned into an error text. The PNG is cleared with it, as decoded() judges success
            // by the PNG alone.
            try {
                std::string why;
                if (auto bitmap = render(body, w, h, scale, &why)) {
                    decode->png = bitmap->encodePng();
                    bitmap->dispose();
                    if (decode->png.empty()) why = "the picture could not be encoded";
                }
                decode->error = std::move(why);
            } catch (const std::exception& e) {
                decode->png.clear();
                decode->error = std::string("picture not decoded: ") + e.what();
            }
            tasks.post([pending = std::weak_ptr<Decode>(decode)] {
                // The locked pointer keeps the Decode alive through decoded(), even if a listener
                // drops the downloader.
                if (auto d = pending.lock()) d->owner->decoded(*d);
            });
            // Lets go before the thread ends, leaving _decode as the lasting owner.
            decode.reset();
        });
    } catch (const std::system_error& e) {
        // No worker started, so nothing will ever fill this decode.
        _decode.reset();
        return std::string("no thread to decode the picture: ") + e.what();
    }
    // No reason here means only that the body was taken on; the outcome follows from decoded().
    return std::nullopt;
}

void PromoPictureDownloader::decoded(const Decode& decode) {
    if (decode.png.empty()) return fail(decode.error);
    try {
        platform::files::writeFileAtomically(
            file, std::string_view(reinterpret_cast<const char*>(decode.png.data()), decode.png.size()));
    } catch (const std::exception& e) {
        return fail(std::string("picture not written: ") + e.what());
    }
    complete.dispatch();
}

void PromoPictureDownloader::sendFailed() {
    platform::log::warning("PromoPictureDownloader", url + ": " + failure());
    failed.dispatch();
}

}  // namespace lobwick::data
