#include "engine/core/CourtBackgroundCreator.h"

#include <cmath>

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
    const double s = ScreenSize::scale;
    // The court fills the screen: its blur must not fade to a light border at the edges.
    _blur = std::make_shared<platform::BlurFilter>(16 * s, 16 * s, 2, platform::BlurFilter::Edges::Clamp);
    _vignetteMatrix = Matrix::scaling(s, s);
    _vignetteMatrix.translate(ScreenSize::displayCentre.x, ScreenSize::displayCentre.y);
    _vignette = platform::ArtLibrary::create("Vignette");
    data1 = courtPicture(venue.display1);
    data2 = courtPicture(venue.display2);
    blur1 = blurredPicture(*data1);
    blur2 = blurredPicture(*data2);
    backgroundBitmap = display(data1);
    foregroundBitmap = display(blur1);
    otherBitmap = display(nullptr);
}

std::shared_ptr<BitmapData> CourtBackgroundCreator::courtPicture(const std::string& className) const {
    auto picture = BitmapData::create(static_cast<int>(std::trunc(ScreenSize::displayWidth)),
                                      static_cast<int>(std::trunc(ScreenSize::displayHeight)));
    auto art = platform::ArtLibrary::create(className);
    Matrix m = Matrix::scaling(ScreenSize::scale, ScreenSize::scale);
    // The offset is zero or negative: equal margins of the scaled native layout are cropped.
    m.translate(ScreenSize::displayOffset.x, ScreenSize::displayOffset.y);
    drawWithQuality(*picture, *art, m, Quality::Best);
    return picture;
}

std::shared_ptr<BitmapData> CourtBackgroundCreator::blurredPicture(const BitmapData& court) const {
    auto copy = court.clone();
    copy->applyFilter(court, court.rect(), {0, 0}, *_blur);
    drawWithQuality(*copy, *_vignette, _vignetteMatrix, Quality::Best);
    return copy;
}

std::shared_ptr<platform::Bitmap> CourtBackgroundCreator::display(std::shared_ptr<BitmapData> data) const {
    auto bitmap = std::make_shared<platform::Bitmap>(std::move(data), platform::PixelSnapping::Always, false);
    bitmap->setX(-ScreenSize::displayCentre.x);
    bitmap->setY(-ScreenSize::displayCentre.y);
    return bitmap;
}

}  // namespace lobwick::engine
