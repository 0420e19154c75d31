// The hostess card and the rate dialog as they look in the shipped texts of each language, on a
// phone and on the largest tablet: every button inside the screen, every label inside its box.
// The pictures are written to test-output/dialogs for a look.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "WidgetTestSupport.h"
#include "data/db/Database.h"
#include "engine/display/fitTextInBox.h"
#include "engine/utils/ScreenSize.h"
#include "platform/art/ArtLibrary.h"
#include "platform/display/Stage.h"
#include "platform/files/Paths.h"
#include "platform/text/TextField.h"
#include "widgets/RateGameView.h"

namespace lobwick::widgets {
namespace {

// The shipped strings of one language.
class ShippedStrings : public engine::StringsStore {
  public:
    explicit ShippedStrings(const std::string& language)
        : _db(platform::paths::findPackageFile(language + "/strings.db"), data::OpenMode::ReadOnly) {}
    // An id without a row and a row with a null value both give an empty string, so a lookup that
    // finds nothing raises no error here.
    std::string retrieve(const std::string& id) override {
        auto st = _db.prepare("SELECT value FROM strings WHERE id = :id");
        st.bind(":id", id);
        return st.step() ? st.getText(0).value_or(std::string()) : std::string();
    }

  private:
    data::Database _db;
};

// Width and height in pixels. The two differ in shape as well as size, about 1.78 to 1 against
// 1.33 to 1, so a layout that fits one may still overflow the other.
const std::pair<int, int> kProfiles[] = {{1334, 750}, {2732, 2048}};
const char* const kLanguages[] = {"en", "fr", "es"};

// Owns a stage and points the global ScreenSize at it for as long as it lives. One has to be gone
// before the next is built, or its destructor would reset the size that the newer one has set.
struct Screen {
    explicit Screen(int w, int h) : stage(std::make_shared<platform::Stage>(w, h, 326)) {
        engine::ScreenSize::init(w, h, stage.get(), 326);
        stage->setColor(0x3f8f4f);
        stage->addChild(root);
    }
    // Puts back a 1334 x 750 screen without a stage, so that ScreenSize is not left with a pointer
    // to the stage that dies with this object.
    ~Screen() { engine::ScreenSize::init(1334, 750, nullptr, 326); }
    // The bounds are taken in the stage's coordinates, so the object may be nested at any depth.
    // Touching the border is allowed: a left edge at 0 and a right edge at the full width both
    // pass.
    void expectInside(const platform::DisplayObject& o, const char* what) const {
        const platform::Rectangle r = o.getBounds(stage.get());
        EXPECT_GE(r.left(), 0) << what;
        EXPECT_GE(r.top(), 0) << what;
        EXPECT_LE(r.right(), stage->stageWidth()) << what;
        EXPECT_LE(r.bottom(), stage->stageHeight()) << what;
    }
    // The name carries language, size and dialog, as in en-1334x750-card-one-button, so the
    // pictures of one run do not overwrite each other.
    void save(const std::string& name) const {
        const auto dir = std::filesystem::path(LOBWICK_BINARY_DIR) / "test-output" / "dialogs";
        std::filesystem::create_directories(dir);
        EXPECT_TRUE(stage->snapshot()->encodePng((dir / (name + ".png")).string()));
    }
    std::shared_ptr<platform::Stage> stage;
    std::shared_ptr<platform::Sprite> root = std::make_shared<platform::Sprite>();
};

TEST(DialogLook, TheCardsAndTheRateDialogFitEveryScreenInEveryLanguage) {
    for (const char* language : kLanguages) {
        // Not named again below, but it has to stay alive through the loop:
        // engine::StringsStore::get finds the shipped texts through it.
        ShippedStrings strings(language);
        for (auto [w, h] : kProfiles) {
            const std::string tag = std::string(language) + "-" + std::to_string(w) + "x" + std::to_string(h);
            SCOPED_TRACE(tag);
            for (bool question : {false, true}) {
                Screen s(w, h);
                // Supplies the timers the card fades by, so the fade moves only with advanceMs.
                tests::widgets::AppFixture timing;
                shell::App app{shell::App::Parts{s.root, nullptr, nullptr, nullptr,
                                                 HostessOverlayView::factory(timing.timers)}};
                if (question)
                    app.showHostessOverlay(
                        engine::StringsStore::get("HostessMulliganOfferTitle"),
                        engine::StringsStore::get("HostessMulliganOfferDescription"), [] {}, [] {});
                else
                    app.showHostessOverlay(engine::StringsStore::get("HostessSecondMatchLossTitle"),
                                           engine::StringsStore::get("HostessSecondMatchLossDescription"));
                // Running the whole opening time first lets the saved picture show the card at
                // full strength instead of at alpha 0.
                timing.advanceMs(HostessOverlayView::animOpenTime);
                s.expectInside(*s.root->getChildByName("yesButton"), "yes");
                // The card has this button only when it was given a no answer; otherwise there
                // would be no child to dereference.
                if (question) s.expectInside(*s.root->getChildByName("noButton"), "no");
                s.save(tag + (question ? "-card-two-buttons" : "-card-one-button"));
            }
            Screen s(w, h);
            tests::widgets::AppFixture timing;
            // The card factory is left empty, since the rate dialog is put on the root directly
            // and no card is opened.
            shell::App app{shell::App::Parts{s.root, nullptr, nullptr, nullptr, {}}};
            auto dialog = std::make_shared<RateGameView>(nullptr, &app, nullptr);
            dialog->prepare();
            // The dialog's origin goes to the middle of the stage before anything is measured, as
            // the buttons' bounds on the stage follow from it.
            dialog->setX(engine::ScreenSize::stageCentre.x);
            dialog->setY(engine::ScreenSize::stageCentre.y);
            s.root->addChild(dialog);
            s.expectInside(*dialog->rate(), "rate");
            s.expectInside(*dialog->cancel(), "cancel");
            s.save(tag + "-rate-dialog");
        }
    }
}

TEST(DialogLook, EveryLabelFitsItsBoxInEveryLanguage) {
    struct Label {
        const char* artClass;
        const char* field;
        const char* id;
    };
    // A field is listed twice where it can carry two texts: continueBtn/label2 shows the continue
    // label or the no label, and each has to fit.
    const Label labels[] = {{"HostessOverlay", "continueBtn/label2", "continueButton"},
                            {"HostessOverlay", "continueBtn/label2", "noButton"},
                            {"HostessOverlay", "title", "HostessCasualSetsCompletedTitle"},
                            {"DialogButtonUp", "label", "ratePromptButtonYes"},
                            {"DialogButtonDown", "label", "ratePromptButtonNo"},
                            {"CloseButtonUp", "label", "closeButton"},
                            {"CloseButtonDown", "label", "closeButton"}};
    for (const char* language : kLanguages) {
        ShippedStrings strings(language);
        for (const Label& l : labels) {
            SCOPED_TRACE(std::string(language) + " " + l.artClass + " " + l.id);
            // Each label gets new art, so that a size fitted to an earlier text cannot carry over
            // to this one.
            auto art = platform::ArtLibrary::createContainer(l.artClass);
            auto field = std::dynamic_pointer_cast<platform::TextField>(art->getChildByPath(l.field));
            ASSERT_TRUE(field);
            field->setText(engine::StringsStore::get(l.id));
            // An empty text would fit every box and prove nothing, and a missing id comes back as
            // one.
            ASSERT_FALSE(field->text().empty());
            engine::fitTextInBox(*field);
            // Read after the fit, as it measures the glyphs as they are then laid out, in the
            // field's own coordinates, where the box begins at 0.
            const platform::Rectangle ink = field->layout().inkBox();
            EXPECT_GE(ink.left(), 0);
            EXPECT_LE(ink.right(), field->boxWidth());
            EXPECT_LE(ink.bottom(), field->boxHeight());
        }
    }
}

}  // namespace
}  // namespace lobwick::widgets
