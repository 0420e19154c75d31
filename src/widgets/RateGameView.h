#pragma once

#include <memory>

#include "engine/display/BitmapButton.h"
#include "platform/signals/Signal.h"
#include "shell/RateDialog.h"
#include "shell/RatingPromptManager.h"
#include "shell/ViewContainer.h"
#include "widgets/DialogButton.h"

namespace lobwick::widgets {

// The dialog that asks, after a match, for a rating in the app store. It lies over the next
// screen, which starts only when the dialog is `closing`. Rate reports acceptance and opens the
// store page; no and Back decline; a hostess card opening closes it without a report, and one
// already open when it starts closes it at once as unavailable. It blocks input beneath it.
// Create with std::make_shared; each dialog is used once.
class RateGameView : public shell::ViewContainer, public shell::RateDialog {
  public:
    RateGameView(platform::Signal<double>* tick, shell::App* app, data::StoreManager* storeManager);
    ~RateGameView() override;

    // What the rating prompt lays over the screen after a match.
    static shell::RatingPromptManager::DialogFactory factory();

    void prepare() override;
    void start() override;
    void dispose() override;

    // Dispatched once, before the dialog is disposed.
    platform::Signal<> closing;
    platform::Listenable<> closingSignal() const override { return closing.listenable(); }

    const std::shared_ptr<engine::BitmapButton>& background() const { return _background; }
    const std::shared_ptr<DialogButton>& rate() const { return _rate; }
    const std::shared_ptr<DialogButton>& cancel() const { return _cancel; }

  protected:
    void handleBackButton(platform::Event& event) override;

  private:
    void accept();
    void decline();
    void close();

    std::shared_ptr<engine::BitmapButton> _background;
    std::shared_ptr<DialogButton> _rate;
    std::shared_ptr<DialogButton> _cancel;
    bool _closed = false;
};

}  // namespace lobwick::widgets
