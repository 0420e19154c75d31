#include "match/utils/blurredCourt.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/display/BakeCache.h"
#include "engine/display/bakeCacheKeys.h"
#include "engine/display/drawWithQuality.h"
#include "engine/utils/ScreenSize.h"
#include "platform/art/ArtLibrary.h"
#include "platform/core/WorkerPool.h"
#include "platform/display/BlurFilter.h"
#include "platform/display/Matrix.h"

namespace lobwick::match {

namespace {

using engine::ScreenSize;
using platform::ArtLibrary;

std::shared_ptr<platform::BitmapData> court(const std::string& className, int width, int height) {
    const double s = ScreenSize::scale;
    platform::Matrix m = platform::Matrix::scaling(s, s);
    m.translate(ScreenSize::displayOffset.x, ScreenSize::displayOffset.y);
    auto& cache = engine::BakeCache::shared();
    const auto key = engine::courtCacheKey(className, width, height, m);
    if (key && cache.has(*key))
        if (auto cached = cache.loadPicture(*key)) return cached;
    auto art = ArtLibrary::read(className);
    ArtLibrary::report(art);
    auto picture = platform::BitmapData::create(width, height);
    engine::drawWithQuality(*picture, *ArtLibrary::build(art), m, platform::Quality::Best);
    // A placeholder for art that did not parse is not kept.
    if (key && art.node) cache.storePicture(*key, *picture);
    return picture;
}

}  // namespace

namespace {

// The net, the blur and the vignette over the court.
void finish(platform::BitmapData& data, const platform::DisplayObject& net,
            const platform::DisplayObject& vignette) {
    const double s = ScreenSize::scale;
    platform::Matrix centre = platform::Matrix::scaling(s, s);
    centre.translate(data.width() / 2.0, data.height() / 2.0);
    engine::drawWithQuality(data, net, centre, platform::Quality::Best);
    // The court fills the picture, so its edges clamp. It is the backdrop's longest step: the
    // bands share the cores.
    platform::BlurFilter blur(16 * s, 16 * s, 2, platform::BlurFilter::Edges::Clamp);
    platform::WorkerPool pool;
    blur.pool = &pool;
    data.applyFilter(data, data.rect(), {0, 0}, blur);
    engine::drawWithQuality(data, vignette, centre, platform::Quality::Best);
}

int displaySide(double extent) {
    return std::max(1, static_cast<int>(std::trunc(extent)));
}

}  // namespace

std::shared_ptr<platform::BitmapData> blurredCourt(const std::string& courtClass) {
    const int width = displaySide(ScreenSize::displayWidth);
    const int height = displaySide(ScreenSize::displayHeight);
    auto data =
        courtClass.empty() ? platform::BitmapData::create(width, height) : court(courtClass, width, height);
    finish(*data, *ArtLibrary::create("Net"), *ArtLibrary::create("Vignette"));
    return data;
}

std::function<std::shared_ptr<platform::BitmapData>()> blurredCourtJob(const std::string& courtClass) {
    auto net = ArtLibrary::parsed("Net");
    auto vignette = ArtLibrary::parsed("Vignette");
    // Text lays out through one shared context; missing art is logged here.
    if (!net || !vignette || ArtLibrary::hasText(*net) || ArtLibrary::hasText(*vignette)) return {};
    const int width = displaySide(ScreenSize::displayWidth);
    const int height = displaySide(ScreenSize::displayHeight);
    std::shared_ptr<platform::BitmapData> drawn;
    std::optional<engine::BakeCache::Key> cached;
    if (courtClass.empty()) {
        drawn = platform::BitmapData::create(width, height);
    } else {
        const double s = ScreenSize::scale;
        platform::Matrix m = platform::Matrix::scaling(s, s);
        m.translate(ScreenSize::displayOffset.x, ScreenSize::displayOffset.y);
        const auto key = engine::courtCacheKey(courtClass, width, height, m);
        // A court not drawn before is drawn here, where its art is read.
        if (key && engine::BakeCache::shared().has(*key))
            cached = *key;
        else
            drawn = court(courtClass, width, height);
    }
    return [net, vignette, drawn, cached]() -> std::shared_ptr<platform::BitmapData> {
        auto data = drawn ? drawn : engine::BakeCache::shared().loadPicture(*cached);
        if (!data) return nullptr;
        finish(*data, *ArtLibrary::build(*net), *ArtLibrary::build(*vignette));
        return data;
    };
}

}  // namespace lobwick::match
