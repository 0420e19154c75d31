#include "widgets/LoadingAnimation.h"

#include "platform/art/ArtLibrary.h"

namespace lobwick::widgets {

LoadingAnimation::LoadingAnimation(platform::Listenable<double> tick, double scale)
    : BitmapAnimation(std::move(tick)) {
    auto art = platform::ArtLibrary::create("LoadingClip");
    if (auto clip = std::dynamic_pointer_cast<platform::MovieClip>(art)) {
        prepareClip(*clip, kFps, scale);
    } else {
        // Missing art is logged by the library; one still frame of its placeholder keeps the wait visible.
        platform::MovieClip still;
        still.addFrame({art});
        prepareClip(still, kFps, scale);
    }
    setX(0);
    setY(0);
    loop = true;
}

}  // namespace lobwick::widgets
