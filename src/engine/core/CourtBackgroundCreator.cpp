#include "engine/core/CourtBackgroundCreator.h"

#include <cmath>
#include <limits>

#include "engine/display/BitmapSprite.h"
#include "engine/display/drawWithQuality.h"
#include "engine/utils/ScreenSize.h"
#include "platform/art/ArtLibrary.h"

namespace lobwick::engine {

using platform::BitmapData;
using platform::Matrix;
using platform::Quality;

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

std::future<std::shared_ptr<BitmapData>> CourtBackgroundCreator::startEnd(platform::WorkerPool& pool,
                                                                          const std::string& className,
                                                                          bool pack) {
    // The court art is read here, on the main thread (it is small), logged, and not kept once drawn.
    platform::ArtLibrary::Loaded art = platform::ArtLibrary::read(className);
    platform::ArtLibrary::report(art);
    const int width = static_cast<int>(std::trunc(ScreenSize::displayWidth));
    const int height = static_cast<int>(std::trunc(ScreenSize::displayHeight));
    Matrix m = Matrix::scaling(ScreenSize::scale, ScreenSize::scale);
    // The offset is zero or negative: equal margins of the scaled native layout are cropped.
    m.translate(ScreenSize::displayOffset.x, ScreenSize::displayOffset.y);
    const auto draw = [width, height, m](const platform::DisplayObject& court) {
        auto picture = BitmapData::create(width, height);
        drawWithQuality(*picture, court, m, Quality::Best);
        return picture;
    };
    // Art with text is built and drawn here; anything else by the worker, from the parsed form.
    std::shared_ptr<BitmapData> drawnHere;
    if (!art.node || platform::ArtLibrary::hasText(*art.node)) {
        drawnHere = draw(*platform::ArtLibrary::build(art));
        art.node.reset();
    }
    // The worker owns its picture and tree.
    // Each end is the longest single job of a match start: it goes before any clip.
    return pool.submit(
        [node = std::move(art.node), drawnHere, draw, pack] {
            std::shared_ptr<BitmapData> sharp =
                drawnHere ? drawnHere : draw(*platform::ArtLibrary::build(*node));
            if (pack) sharp->pack();
            return sharp;
        },
        std::numeric_limits<double>::infinity());
}

void CourtBackgroundCreator::finishDisplays() {
    pictures = std::make_shared<CourtPictures>(_end1.get(), _end2.get());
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

std::shared_ptr<platform::Bitmap> CourtBackgroundCreator::display(std::shared_ptr<BitmapData> data) const {
    auto bitmap = std::make_shared<platform::Bitmap>(std::move(data), platform::PixelSnapping::Always, false);
    bitmap->setX(-ScreenSize::displayCentre.x);
    bitmap->setY(-ScreenSize::displayCentre.y);
    return bitmap;
}

}  // namespace lobwick::engine
