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

PromoPictureDownloader::PromoPictureDownloader(platform::net::HttpClient& client)
    : HttpExchange(client, Accepted::OkOnly, false) {}

void PromoPictureDownloader::download(const std::string& url_, const std::filesystem::path& file_, int width_,
                                      int height_) {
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

std::optional<std::string> PromoPictureDownloader::readBody(const platform::net::HttpResponse& response) {
    std::string why;
    auto bitmap = render(response.body, width, height, engine::ScreenSize::scale, &why);
    if (!bitmap) return why;
    std::vector<unsigned char> png = bitmap->encodePng();
    bitmap->dispose();
    if (png.empty()) return std::string("the picture could not be encoded");
    try {
        platform::files::writeFileAtomically(
            file, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
    } catch (const std::exception& e) {
        return std::string("picture not written: ") + e.what();
    }
    complete.dispatch();
    return std::nullopt;
}

void PromoPictureDownloader::sendFailed() {
    platform::log::warning("PromoPictureDownloader", url + ": " + failure());
    failed.dispatch();
}

}  // namespace lobwick::data
