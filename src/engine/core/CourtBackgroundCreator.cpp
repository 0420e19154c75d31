#include "engine/core/CourtBackgroundCreator.h"

#include <cmath>
#include <limits>

#include "engine/display/BakeCache.h"
#include "engine/display/BitmapSprite.h"
#include "engine/display/bakeCacheKeys.h"
#include "engine/display/drawWithQuality.h"
#include "engine/utils/ScreenSize.h"
#include "platform/art/ArtLibrary.h"

namespace lobwick::engine {

using platform::BitmapData;
using platform::Matrix;
using platform::Quality;

namespace {

Matrix courtMatrix() {
    Matrix m = Matrix::scaling(ScreenSize::scale, ScreenSize::scale);
    // The offset is zero or negative: equal margins of the scaled native layout are cropped.
    m.translate(ScreenSize::displayOffset.x, ScreenSize::displayOffset.y);
    return m;
}

}  // namespace

CourtBackgroundCreator::CourtBackgroundCreator(VenueConfig venue_, std::shared_ptr<BitmapSprite> net_)
    : venue(std::move(venue_)), net(std::move(net_)) {}

void CourtBackgroundCreator::createDisplays() {
    platform::WorkerPool pool;
    startDisplays(pool);
    finishDisplays();
    for (const auto& picture : {data1, data2, blur1, blur2})
        pictures->show(picture);
}

void CourtBackgroundCreator::startDisplays(platform::WorkerPool& pool) {
    const double s = ScreenSize::scale;
    _vignetteMatrix = Matrix::scaling(s, s);
    _vignetteMatrix.translate(ScreenSize::displayCentre.x, ScreenSize::displayCentre.y);
    _vignetteArt = platform::ArtLibrary::parsed("Vignette");
    // Missing art is drawn here as its placeholder (and logged once).
    if (!_vignetteArt) _vignette = platform::ArtLibrary::create("Vignette");
    _end1 = startEnd(pool, venue.display1, false);
    // The far end is not seen before the change of ends.
    _end2 = startEnd(pool, venue.display2, true);
}

std::future<CourtBackgroundCreator::End> CourtBackgroundCreator::startEnd(platform::WorkerPool& pool,
                                                                          const std::string& className,
                                                                          bool pack) {
    const int width = static_cast<int>(std::trunc(ScreenSize::displayWidth));
    const int height = static_cast<int>(std::trunc(ScreenSize::displayHeight));
    const Matrix m = courtMatrix();
    // A court drawn before at this size is read back by the worker; its art is not read at all.
    const auto key = courtCacheKey(className, width, height, m);
    const bool cached = key && BakeCache::shared().has(*key);
    // The court art is read here, on the main thread (it is small), logged, and not kept once drawn.
    platform::ArtLibrary::Loaded art;
    if (!cached) {
        art = platform::ArtLibrary::read(className);
        platform::ArtLibrary::report(art);
    }
    const auto draw = [width, height, m](const platform::DisplayObject& court) {
        auto picture = BitmapData::create(width, height);
        drawWithQuality(*picture, court, m, Quality::Best);
        return picture;
    };
    // A placeholder for art that did not parse is not kept: the next start logs why again.
    const bool keep = key && (cached || art.node);
    // The worker owns its picture and tree, text and all.
    // Each end is the longest single job of a match start: it goes before any clip.
    return pool.submit(
        [art = std::move(art), draw, pack, key, cached, keep, className]() mutable {
            End end;
            // The far end is read straight into its packed form: its pixels are never all held.
            if (cached) end.sharp = BakeCache::shared().loadPicture(*key, pack);
            if (!end.sharp) {
                // A damaged entry (dropped by the load) is drawn from the art after all, and logged
                // on the main thread.
                if (cached) end.late = platform::ArtLibrary::read(className);
                end.sharp = draw(*platform::ArtLibrary::build(cached ? end.late : art));
                end.late.node.reset();
                art = {};
                if (keep) BakeCache::shared().storePicture(*key, *end.sharp);
            }
            if (pack) end.sharp->pack();
            return end;
        },
        std::numeric_limits<double>::infinity());
}

bool CourtBackgroundCreator::displaysReady(std::chrono::steady_clock::time_point deadline) const {
    for (const auto* end : {&_end1, &_end2})
        if (end->valid() && end->wait_until(deadline) != std::future_status::ready) return false;
    return true;
}

void CourtBackgroundCreator::finishDisplays() {
    End one = _end1.get(), two = _end2.get();
    for (End* end : {&one, &two})
        platform::ArtLibrary::report(end->late);
    pictures = std::make_shared<CourtPictures>(std::move(one.sharp), std::move(two.sharp));
    data1 = pictures->sharp1;
    data2 = pictures->sharp2;
    blur1 = pictures->blur1;
    blur2 = pictures->blur2;
    const double s = ScreenSize::scale;
    // The court fills the screen: its blur must not fade to a light border at the edges.
    const platform::BlurFilter blur(16 * s, 16 * s, 2, platform::BlurFilter::Edges::Clamp);
    // The worker shares only the parsed vignette, read only.
    CourtPictures::Blur onWorker = [blur, vignette = _vignetteArt, vm = _vignetteMatrix](
                                       BitmapData& picture, platform::WorkerPool* pool) {
        platform::BlurFilter bands = blur;
        bands.pool = pool;
        picture.applyFilter(picture, picture.rect(), {0, 0}, bands);
        if (vignette) drawWithQuality(picture, *platform::ArtLibrary::build(*vignette), vm, Quality::Best);
    };
    CourtPictures::Blur onMainThread;
    if (_vignette)
        onMainThread = [vignette = _vignette, vm = _vignetteMatrix](BitmapData& picture,
                                                                    platform::WorkerPool*) {
            drawWithQuality(picture, *vignette, vm, Quality::Best);
        };
    pictures->startBlurs(std::move(onWorker), std::move(onMainThread));
    backgroundBitmap = display(data1);
    foregroundBitmap = display(blur1);
    otherBitmap = display(nullptr);
}

std::shared_ptr<platform::Bitmap> CourtBackgroundCreator::display(std::shared_ptr<BitmapData> data) const {
    auto bitmap = std::make_shared<platform::Bitmap>(std::move(data), platform::PixelSnapping::Always, false);
    bitmap->setX(-ScreenSize::displayCentre.x);
    bitmap->setY(-ScreenSize::displayCentre.y);
    return bitmap;
}

}  // namespace lobwick::engine
