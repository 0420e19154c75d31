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
    if (!_vignetteArt || platform::ArtLibrary::hasText(*_vignetteArt)) {
        _vignette = platform::ArtLibrary::create("Vignette");
        _vignetteArt.reset();
    }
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
    // Art with text is built and drawn here; anything else by the worker, from the parsed form.
    std::shared_ptr<BitmapData> drawnHere;
    if (!cached && (!art.node || platform::ArtLibrary::hasText(*art.node))) {
        drawnHere = draw(*platform::ArtLibrary::build(art));
        art.node.reset();
    }
    // The worker owns its picture and tree.
    // Each end is the longest single job of a match start: it goes before any clip.
    return pool.submit(
        [node = std::move(art.node), drawnHere, draw, pack, key, cached, keep, className] {
            End end;
            // The far end is read straight into its packed form: its pixels are never all held.
            if (cached) end.sharp = BakeCache::shared().loadPicture(*key, pack);
            if (!end.sharp) {
                // A damaged entry (dropped by the load) is drawn from the art after all.
                if (cached) end.late = platform::ArtLibrary::read(className);
                if (cached && (!end.late.node || platform::ArtLibrary::hasText(*end.late.node)))
                    return end;  // the main thread draws it
                end.sharp = drawnHere ? drawnHere
                                      : draw(*platform::ArtLibrary::build(cached ? *end.late.node : *node));
                end.late.node.reset();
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
        if (!end->sharp)
            drawHere(*end, end == &two);
        else
            platform::ArtLibrary::report(end->late);
    pictures = std::make_shared<CourtPictures>(std::move(one.sharp), std::move(two.sharp));
    data1 = pictures->sharp1;
    data2 = pictures->sharp2;
    blur1 = pictures->blur1;
    blur2 = pictures->blur2;
    const double s = ScreenSize::scale;
    // The court fills the screen: its blur must not fade to a light border at the edges.
    const platform::BlurFilter blur(16 * s, 16 * s, 2, platform::BlurFilter::Edges::Clamp);
    // The worker shares only the parsed vignette, read only; a vignette with text is drawn here.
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

// A court whose cached picture was found damaged and whose art must be drawn on this thread.
void CourtBackgroundCreator::drawHere(End& end, bool pack) const {
    platform::ArtLibrary::report(end.late);
    end.sharp = BitmapData::create(static_cast<int>(std::trunc(ScreenSize::displayWidth)),
                                   static_cast<int>(std::trunc(ScreenSize::displayHeight)));
    drawWithQuality(*end.sharp, *platform::ArtLibrary::build(end.late), courtMatrix(), Quality::Best);
    end.late = {};
    if (pack) end.sharp->pack();
}

std::shared_ptr<platform::Bitmap> CourtBackgroundCreator::display(std::shared_ptr<BitmapData> data) const {
    auto bitmap = std::make_shared<platform::Bitmap>(std::move(data), platform::PixelSnapping::Always, false);
    bitmap->setX(-ScreenSize::displayCentre.x);
    bitmap->setY(-ScreenSize::displayCentre.y);
    return bitmap;
}

}  // namespace lobwick::engine
