/*
 * Lays out one dot per page and moves a highlight sprite over them, both placed by pageX.
 */
#include "widgets/PageIndicator.h"

#include "engine/utils/ScreenSize.h"
#include "platform/art/ArtLibrary.h"

namespace lobwick::widgets {

PageIndicator::PageIndicator(int pageCount) : _pageCount(pageCount) {
    for (int i = 0; i < pageCount; ++i) {
        auto dot = std::make_shared<engine::BitmapSprite>(platform::ArtLibrary::create("MainMenuBlob"));
        dot->setX(pageX(i));
        dot->setY(0);
        addChild(dot);
        _indicators.push_back(std::move(dot));
    }
    _highlight = std::make_shared<engine::BitmapSprite>(platform::ArtLibrary::create("MainMenuBlobSelected"));
    _highlight->setX(pageX(0));
    _highlight->setY(0);
    // Added after the dots so that it draws over them; it starts at page 0, matching _currentPage.
    addChild(_highlight);
}

double PageIndicator::pageX(int page) const {
    // With 4 pages at scale 1 the origins are -52, -26, 0 and 26.
    return (page - _pageCount * 0.5) * kSpacing * engine::ScreenSize::scale;
}

void PageIndicator::setPage(int page) {
    if (page == _currentPage) return;
    _currentPage = page;
    _highlight->setX(pageX(page));
}

void PageIndicator::dispose() {
    if (_highlight) _highlight->dispose();
    for (auto& dot : _indicators)
        dot->dispose();
}

}  // namespace lobwick::widgets
