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
    // Two ends and their blur bands.
    platform::WorkerPool pool;
    startDisplays(pool);
    finishDisplays();
}

void CourtBackgroundCreator::startDisplays(platform::WorkerPool& pool) {
    const double s = ScreenSize::scale;
    // The court fills the screen: its blur must not fade to a light border at the edges.
    // Its bands are jobs of the same pool, taken by whichever workers are free.
    auto blur = std::make_shared<platform::BlurFilter>(16 * s, 16 * s, 2, platform::BlurFilter::Edges::Clamp);
    blur->pool = &pool;
    _blur = std::move(blur);
    _vignetteMatrix = Matrix::scaling(s, s);
    _vignetteMatrix.translate(ScreenSize::displayCentre.x, ScreenSize::displayCentre.y);
    _vignetteArt = platform::ArtLibrary::parsed("Vignette");
    if (!_vignetteArt || platform::ArtLibrary::hasText(*_vignetteArt)) {
        _vignette = platform::ArtLibrary::create("Vignette");
        _vignetteArt.reset();
    }
    _end1 = startEnd(pool, venue.display1);
    _end2 = startEnd(pool, venue.display2);
}

std::future<CourtBackgroundCreator::End> CourtBackgroundCreator::startEnd(platform::WorkerPool& pool,
                                                                          const std::string& className) {
    const int width = static_cast<int>(std::trunc(ScreenSize::displayWidth));
    const int height = static_cast<int>(std::trunc(ScreenSize::displayHeight));
    const Matrix m = courtMatrix();
    // A court drawn before at this size is read back by the worker; its art is not read at all.
    const auto key = courtCacheKey(className, width, height, m);
    const bool cached = key && BakeCache::shared().has(*key);
    // Its blurred copy too, with the vignette when the worker draws it.
    const auto blurKey = blurredCourtCacheKey(className, width, height, m, *_blur,
                                              _vignetteArt ? "Vignette" : "", _vignetteMatrix);
    const bool blurCached = blurKey && BakeCache::shared().has(*blurKey);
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
    // The worker owns its pictures and trees; it shares only the blur filter and the parsed
    // vignette, both read only.
    // Each end is the longest single job of a match start: it goes before any clip.
    return pool.submit(
        [node = std::move(art.node), drawnHere, draw, blur = _blur, vignette = _vignetteArt,
         vm = _vignetteMatrix, key, cached, keep, blurKey, blurCached, className] {
            End end;
            if (cached) end.sharp = BakeCache::shared().loadPicture(*key);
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
            if (blurCached) end.blurred = BakeCache::shared().loadPicture(*blurKey);
            if (end.blurred) return end;
            end.blurred = end.sharp->clone();
            end.blurred->applyFilter(*end.sharp, end.sharp->rect(), {0, 0}, *blur);
            if (vignette)
                drawWithQuality(*end.blurred, *platform::ArtLibrary::build(*vignette), vm, Quality::Best);
            if (keep && blurKey) BakeCache::shared().storePicture(*blurKey, *end.blurred);
            return end;
        },
        std::numeric_limits<double>::infinity());
}

void CourtBackgroundCreator::finishDisplays() {
    End one = _end1.get(), two = _end2.get();
    for (End* end : {&one, &two})
        if (!end->sharp)
            drawHere(*end);
        else
            platform::ArtLibrary::report(end->late);
    // A vignette that could not go to the workers is drawn here.
    if (_vignette)
        for (auto* picture : {&one.blurred, &two.blurred})
            drawWithQuality(**picture, *_vignette, _vignetteMatrix, Quality::Best);
    // The pool it names may be gone by now.
    _blur.reset();
    data1 = std::move(one.sharp);
    data2 = std::move(two.sharp);
    blur1 = std::move(one.blurred);
    blur2 = std::move(two.blurred);
    backgroundBitmap = display(data1);
    foregroundBitmap = display(blur1);
    otherBitmap = display(nullptr);
}

// A court whose cached picture was found damaged and whose art must be drawn on this thread.
void CourtBackgroundCreator::drawHere(End& end) const {
    platform::ArtLibrary::report(end.late);
    end.sharp = BitmapData::create(static_cast<int>(std::trunc(ScreenSize::displayWidth)),
                                   static_cast<int>(std::trunc(ScreenSize::displayHeight)));
    drawWithQuality(*end.sharp, *platform::ArtLibrary::build(end.late), courtMatrix(), Quality::Best);
    end.late = {};
    // The workers' blur, its bands run here: the pool may be gone.
    platform::BlurFilter blur = *_blur;
    blur.pool = nullptr;
    end.blurred = end.sharp->clone();
    end.blurred->applyFilter(*end.sharp, end.sharp->rect(), {0, 0}, blur);
    if (_vignetteArt)
        drawWithQuality(*end.blurred, *platform::ArtLibrary::build(*_vignetteArt), _vignetteMatrix,
                        Quality::Best);
}

std::shared_ptr<platform::Bitmap> CourtBackgroundCreator::display(std::shared_ptr<BitmapData> data) const {
    auto bitmap = std::make_shared<platform::Bitmap>(std::move(data), platform::PixelSnapping::Always, false);
    bitmap->setX(-ScreenSize::displayCentre.x);
    bitmap->setY(-ScreenSize::displayCentre.y);
    return bitmap;
}

}  // namespace lobwick::engine
