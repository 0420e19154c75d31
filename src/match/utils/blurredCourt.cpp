#include "match/utils/blurredCourt.h"

#include <algorithm>
#include <cmath>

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

std::shared_ptr<platform::BitmapData> blurredCourt(const std::string& courtClass) {
    const int width = std::max(1, static_cast<int>(std::trunc(ScreenSize::displayWidth)));
    const int height = std::max(1, static_cast<int>(std::trunc(ScreenSize::displayHeight)));
    auto data =
        courtClass.empty() ? platform::BitmapData::create(width, height) : court(courtClass, width, height);
    const double s = ScreenSize::scale;
    platform::Matrix centre = platform::Matrix::scaling(s, s);
    centre.translate(width / 2.0, height / 2.0);
    engine::drawWithQuality(*data, *ArtLibrary::create("Net"), centre, platform::Quality::Best);
    // The court fills the picture, so its edges clamp. It is the backdrop's longest step: the
    // bands share the cores.
    platform::BlurFilter blur(16 * s, 16 * s, 2, platform::BlurFilter::Edges::Clamp);
    platform::WorkerPool pool;
    blur.pool = &pool;
    data->applyFilter(*data, data->rect(), {0, 0}, blur);
    engine::drawWithQuality(*data, *ArtLibrary::create("Vignette"), centre, platform::Quality::Best);
    return data;
}

}  // namespace lobwick::match
