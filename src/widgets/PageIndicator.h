#pragma once

#include "engine/display/BitmapSprite.h"
#include "engine/utils/Disposable.h"
#include "platform/display/Sprite.h"

#include <memory>
#include <vector>

namespace lobwick::widgets {

// The row of dots under a carousel, one per page, with the current page's dot highlighted.
// Create with std::make_shared.
class PageIndicator : public platform::Sprite, public engine::Disposable {
  public:
    static constexpr double kSpacing = 26;  // art units between dot origins

    explicit PageIndicator(int pageCount);

    // Moves the highlight; the caller passes a page below pageCount.
    void setPage(int page);
    // Where page p's dot stands, in pixels.
    double pageX(int page) const;

    int pageCount() const { return _pageCount; }
    int currentPage() const { return _currentPage; }
    const std::vector<std::shared_ptr<engine::BitmapSprite>>& indicators() const { return _indicators; }
    const std::shared_ptr<engine::BitmapSprite>& highlight() const { return _highlight; }

    void dispose() override;

  private:
    int _pageCount;
    int _currentPage = 0;
    std::vector<std::shared_ptr<engine::BitmapSprite>> _indicators;
    std::shared_ptr<engine::BitmapSprite> _highlight;
};

}  // namespace lobwick::widgets
