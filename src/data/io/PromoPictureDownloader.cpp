#include "data/io/PromoPictureDownloader.h"

#include "data/io/JsonRequest.h"
#include "engine/utils/ScreenSize.h"
#include "platform/core/Log.h"
#include "platform/display/Matrix.h"
#include "platform/display/PictureDecoder.h"
#include "platform/files/AtomicFile.h"

#include <algorithm>
#include <cmath>

namespace lobwick::data {

PromoPictureDownloader::PromoPictureDownloader(platform::net::HttpClient& client) : _client(client) {}

PromoPictureDownloader::~PromoPictureDownloader() {
    if (_request) _client.cancel(*_request);
}

void PromoPictureDownloader::download(const std::string& url_, const std::filesystem::path& file_, int width_,
                                      int height_) {
    if (_request) _client.cancel(*_request);
    url = url_;
    file = file_;
    width = width_;
    height = height_;
    _finished = false;
    _failure.clear();
    platform::net::HttpRequest request;
    request.url = url;
    request.idleTimeoutSeconds = JsonRequest::idleTimeoutSeconds;
    request.maxBodyBytes = maxPictureBytes;
    request.headers.emplace_back("User-Agent", JsonRequest::userAgent());
    _request = _client.start(std::move(request),
                             [this](const platform::net::HttpResponse& response) { onResponse(response); });
}

std::shared_ptr<platform::BitmapData> PromoPictureDownloader::render(std::string_view bytes, int width,
                                                                     int height, double scale,
                                                                     std::string* error) {
    platform::DecodedPicture picture = platform::decodePicture(bytes);
    if (!picture.bitmap) {
        if (error) *error = picture.error;
        return nullptr;
    }
    const double canvasWidth = std::max(width, picture.bitmap->width());
    const double canvasHeight = std::max(height, picture.bitmap->height());
    const int pixelsWide = static_cast<int>(canvasWidth * scale + 1);
    const int pixelsHigh = static_cast<int>(canvasHeight * scale + 1);
    if (!(scale > 0) || pixelsWide <= 0 || pixelsHigh <= 0 || pixelsWide > 16384 || pixelsHigh > 16384) {
        if (error) *error = "no bitmap at scale " + std::to_string(scale);
        return nullptr;
    }
    auto canvas = platform::BitmapData::create(pixelsWide, pixelsHigh, 0);
    canvas->draw(*picture.bitmap, platform::Matrix::scaling(scale, scale), nullptr, platform::Quality::Best,
                 true);
    return canvas;
}

void PromoPictureDownloader::onResponse(const platform::net::HttpResponse& response) {
    _request.reset();
    if (_finished) return;
    _finished = true;
    if (!response.completed()) {
        _failure = response.error;
    } else if (response.status != 200) {
        _failure = "status " + std::to_string(response.status);
    } else if (auto bitmap = render(response.body, width, height, engine::ScreenSize::scale, &_failure)) {
        std::vector<unsigned char> png = bitmap->encodePng();
        bitmap->dispose();
        if (png.empty()) {
            _failure = "the picture could not be encoded";
        } else {
            try {
                platform::files::writeFileAtomically(
                    file, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
                complete.dispatch();
                return;
            } catch (const std::exception& e) {
                _failure = std::string("picture not written: ") + e.what();
            }
        }
    }
    platform::log::warning("PromoPictureDownloader", url + ": " + _failure);
    failed.dispatch();
}

}  // namespace lobwick::data
