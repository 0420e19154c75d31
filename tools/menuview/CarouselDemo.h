#pragma once

#include <memory>

#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/signals/Listenable.h"
#include "platform/text/TextField.h"
#include "widgets/CentredHList.h"
#include "widgets/PageIndicator.h"

namespace lobwick::menuview {

// The carousel demo: a backdrop, a title, a CentredHList as wide as the display with the sample
// tiles, and the page dots under it. Builds on the stage with the screen measured.
class CarouselDemo {
  public:
    CarouselDemo(platform::Stage& stage, platform::Listenable<double> tick, int tiles = 7);
    ~CarouselDemo();
    CarouselDemo(const CarouselDemo&) = delete;
    CarouselDemo& operator=(const CarouselDemo&) = delete;

    const std::shared_ptr<widgets::CentredHList>& carousel() const { return _carousel; }
    // The page dots under the carousel, following its middle item.
    const std::shared_ptr<widgets::PageIndicator>& pageIndicator() const { return _indicator; }

  private:
    platform::Stage& _stage;
    std::shared_ptr<platform::Sprite> _root;
    std::shared_ptr<widgets::CentredHList> _carousel;
    std::shared_ptr<widgets::PageIndicator> _indicator;
    platform::ScopedConnection _counting;
};

}  // namespace lobwick::menuview
