#pragma once

#include <any>
#include <memory>

#include "data/vo/QuickChallenge.h"
#include "menus/friends/HistoryMenuData.h"
#include "platform/display/Sprite.h"
#include "platform/signals/Signal.h"
#include "widgets/LazyItems.h"

namespace lobwick::engine {
class BitmapSprite;
class StandardButton;
}  // namespace lobwick::engine

namespace lobwick::widgets {
class List;
}

namespace lobwick::menus {

class OpponentItemRenderer;
class ScoreItemRenderer;

// One panel of the challenge history, built and filled from the store when it gets its model:
// the scores panel ("scoresPanel": the latest finished challenges, rows "scoreRow<i>", button
// "replayBtn") or the opponents panel ("opponentsPanel": one row per friend, rows
// "opponentRow<i>", button "rematchBtn"). A panel with rows always has one selected, and keeps a
// draft challenge for it that its button sends.
class FriendChallengeHistoryMenuRenderer : public platform::Sprite, public widgets::LazyItemRenderer {
  public:
    static constexpr double panelWidth = 1000;
    static constexpr double panelHeight = 520;
    static constexpr double rowHeight = 46;
    static constexpr double listHeight = 325;

    FriendChallengeHistoryMenuRenderer();
    ~FriendChallengeHistoryMenuRenderer() override;

    // A std::shared_ptr<HistoryMenuData>; the panel is built at once unless it is lazy.
    void setData(std::any data) override;
    // Builds a lazy panel from its model; its long list waits for showFromEnd to glide.
    void build() override;
    bool built() const override { return _built; }
    // A long list shown from near its end, gliding back to the top.
    void showFromEnd();
    const std::any& data() const override { return _none; }
    // The model brings the clock.
    void setTick(platform::Listenable<double>) override {}
    void dispose() override;

    int panelType = 0;
    // The action button's tap, with the draft of the selection; the same name on both panels.
    platform::Signal<std::shared_ptr<data::QuickChallenge>> rematchButtonClickS;

    // Called by a row once it has drawn itself selected.
    void scoreSelectionChanged(ScoreItemRenderer* row);
    void opponentSelectionChanged(OpponentItemRenderer* row);

    ScoreItemRenderer* currentScoreItem = nullptr;
    OpponentItemRenderer* currentOpponentItem = nullptr;
    // Describes the selection: the friend, and in the scores panel the computer opponent, venue
    // and difficulty of the row's challenge. Never stored.
    std::shared_ptr<data::QuickChallenge> currentChallenge;

    // Halts the list's scrolling.
    void stop();

    widgets::List* list() const { return _list.get(); }
    engine::StandardButton* button() const { return _button.get(); }
    engine::BitmapSprite* emptyLine() const { return _emptyLine.get(); }

  protected:
    explicit FriendChallengeHistoryMenuRenderer(bool lazy) : _lazy(lazy) {}

  private:
    void createScoresMenu(const HistoryMenuData& model);
    void createOpponentsMenu(const HistoryMenuData& model);
    void createPanel(const HistoryMenuData& model, bool scores);
    void setScoreMenuData(const HistoryMenuData& model);
    void setOpponentMenuData(const HistoryMenuData& model);
    void showRows(std::size_t count, const char* rowName);
    // The empty line in place of the button.
    void showEmpty();
    void newDraft(const std::string& friendId, const std::string& friendName, const std::string& friendImage,
                  const data::QuickChallenge* replayed);

    const bool _lazy = false;
    bool _built = false;
    std::shared_ptr<HistoryMenuData> _model;
    std::any _none;
    std::shared_ptr<engine::BitmapSprite> _table;
    std::shared_ptr<engine::BitmapSprite> _emptyLine;
    std::shared_ptr<engine::StandardButton> _button;
    std::shared_ptr<widgets::List> _list;
    platform::ScopedConnection _buttonTap;
};

// A panel that bakes only when the carousel asks (build), so a screen spreads its panels over
// the frames of the fade.
class LazyFriendChallengeHistoryMenuRenderer : public FriendChallengeHistoryMenuRenderer {
  public:
    LazyFriendChallengeHistoryMenuRenderer() : FriendChallengeHistoryMenuRenderer(true) {}
};

}  // namespace lobwick::menus
