#pragma once

#include <memory>
#include <string>
#include <vector>

#include "menus/slams/SlamPlayerInfo.h"
#include "platform/display/Sprite.h"
#include "platform/math/Point.h"
#include "shell/ViewContainer.h"

namespace lobwick::engine {
class BitmapSprite;
}

namespace lobwick::widgets {
class BackButton;
class CentredList;
}  // namespace lobwick::widgets

namespace lobwick::menus {

// The player menu of a 2013 slam for one gender: a vertical list of the seeds' names that centres
// one, the highlighted player's panel beside it, and one play button that opens the draw for the
// centred player. Nothing is locked.
class SlamMenu2013 : public shell::ViewContainer {
  public:
    SlamMenu2013(platform::Signal<double>* tick, shell::App* app, data::StoreManager* storeManager,
                 std::string slamId, std::string gender);
    ~SlamMenu2013() override;

    void prepare() override;
    // The backdrop, then the list, then the panels of the rows near the centred one.
    bool prepareAhead() override;
    void start() override;
    void stop() override;
    void dispose() override;

    // --- what a look at the menu needs (tests) ---
    const std::vector<std::shared_ptr<SlamPlayerInfo>>& items() const { return _items; }
    const std::shared_ptr<SlamPlayerInfo>& currentItem() const { return _current; }
    widgets::CentredList* list() const { return _list.get(); }
    bool firstVisit() const { return _firstVisit; }

    // The panel's art filled for a player, before it is baked.
    static std::shared_ptr<platform::DisplayObjectContainer> panelArt(const SlamPlayerInfo& info);
    // The panel's best result; empty for a player without a played record, whose line is hidden.
    static std::string bestText(const std::optional<data::BestResultSlam>& best);

  protected:
    void handleBackButton(platform::Event& event) override;

  private:
    void buildBackground();
    void buildList();
    void fillList();
    void setData();
    // Bakes up to `most` rows not baked yet; false when all were.
    bool buildRows(int most);
    // Its panel from `art` when given (made by panelArt for this player), else made now.
    void bakePanel(SlamPlayerInfo& info, std::shared_ptr<platform::DisplayObjectContainer> art = nullptr);
    // Bakes the first panel not baked yet within `reach` rows of the centred one; false when none.
    bool bakeNextPanel(int reach);
    void playerChanged(int index);
    void playSelected();

    std::string _slamId;
    std::string _gender;
    std::string _positionKey;
    std::string _trophy;
    std::string _artClass;
    platform::Point _playBtnPosition;
    double _playBtnScale = 1;
    bool _firstVisit = false;
    // The row the list opens at, chosen by setData with the rows' models; fillList gives them to
    // the list.
    int _startRow = 0;
    // The start row's panel art, made a frame before its picture.
    std::shared_ptr<platform::DisplayObjectContainer> _startArt;
    std::vector<std::shared_ptr<SlamPlayerInfo>> _items;
    std::shared_ptr<SlamPlayerInfo> _current;
    std::shared_ptr<engine::BitmapSprite> _background;
    std::shared_ptr<engine::BitmapSprite> _fade;
    std::shared_ptr<platform::Sprite> _fadeHolder;
    std::shared_ptr<widgets::BackButton> _backBtn;
    std::shared_ptr<widgets::CentredList> _list;
    platform::ConnectionSet _layout;
    // The pieces of prepare done so far.
    int _prepared = 0;
};

}  // namespace lobwick::menus
