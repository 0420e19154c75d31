/*
 * Runs the kit bag on a headless stage and checks what a player would see and what its listeners
 * hear. A test installs a line-up, writes the tutorial setting, opens a bag with the racquet in
 * use, then steps 20 ms frames and looks at the carousel, signs, buttons and timer. install comes
 * first because it creates the settings store that setTutorial writes to. The fixture collects
 * choices and closings in journal and hostess cards in messages; closeAll empties neither, so a
 * test that opens several bags clears them itself. Waits are worked out from the walk's 500 ms
 * step and end a few frames past the moment due.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "KitBagFixture.h"
#include "menus/kitBag/KitBagItemRenderer.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/text/TextField.h"

namespace lobwick::menus::test {
namespace {

// Keeps the first n of the shipped line-up, so an index means the same racquet in every test. n
// must lie between 0 and 8: a larger one would add rows with empty ids.
std::vector<Row> racquets(int n) {
    auto all = shippedRacquets();
    all.resize(static_cast<std::size_t>(n));
    return all;
}

// Steps one frame at a time until `done`, at most `limit` frames; the frames it took.
template <class F>
int stepUntil(platform::HeadlessHost& host, F done, int limit = 400) {
    // The condition is tested before the first step, so one that already holds costs no frame.
    // Running out of frames is not reported as a failure, so callers check the condition again
    // afterwards; 400 frames are 8 s.
    int frames = 0;
    while (!done() && frames < limit) {
        host.step();
        ++frames;
    }
    return frames;
}

// --- the guided walk -----------------------------------------------------------------------------

TEST_F(KitBagTest, TheGuidedMessageComesOneStepPerRacquetAfterTheLastWasReached) {
    struct Case {
        int n;
        // A zero-based index into the line-up, below n.
        int inUse;
    };
    // With n racquets and the one in use at k, the message comes after (n - k) x 500 ms.
    for (const Case c : {Case{1, 0}, Case{8, 0}, Case{8, 5}, Case{3, 2}}) {
        SCOPED_TRACE("n=" + std::to_string(c.n) + " k=" + std::to_string(c.inUse));
        install(racquets(c.n));
        setTutorial(1);
        const std::string inUse = shippedRacquets()[static_cast<std::size_t>(c.inUse)].id;
        std::vector<int> reported;
        open(inUse);
        // Added after open, so the starting position on the last racquet is not in the list, just
        // the changes that follow.
        heard += bag->menu()->itemChanged().add([&](int i) { reported.push_back(i); });
        EXPECT_EQ(currentId(), shippedRacquets()[static_cast<std::size_t>(c.n - 1)].id)
            << "opens on the last";
        EXPECT_FALSE(closeShown());

        // One step is due even when the racquet in use is the last: 3 racquets at index 2 give 1 x
        // 500 ms, while 8 at index 5 give 3 x 500 = 1500 ms.
        const double due = (c.n - c.inUse) * KitBag::stepAnimScrollTime;
        // Stops two frames short of the moment due; the 80 ms below then end two frames after it,
        // so both an early and a late message fail.
        stepMs(due - 40);
        EXPECT_TRUE(messages.empty());
        EXPECT_FALSE(choose() || equip());
        stepMs(80);
        ASSERT_EQ(messages,
                  (std::vector<std::string>{"Your kit bag / Pick a racquet that suits your game."}));
        EXPECT_TRUE(app->isOverlayVisible());
        EXPECT_EQ(currentId(), inUse);
        EXPECT_EQ(bag->currentSign(), bag->signs()[static_cast<std::size_t>(c.inUse)].get());
        // Every racquet on the way was current in turn, and no index went below the first.
        for (std::size_t i = 1; i < reported.size(); ++i)
            EXPECT_LE(reported[i], reported[i - 1] + 1);
        // Stays empty when the racquet in use is the last one, since the carousel then has nowhere
        // to go.
        if (!reported.empty()) {
            EXPECT_EQ(reported.back(), c.inUse);
        }
        EXPECT_TRUE(std::all_of(reported.begin(), reported.end(), [](int i) { return i >= 0; }));
        // The equip button waits, invisible, for the message to close; the close button never shows.
        ASSERT_TRUE(equip());
        // equip() looks at visibility and parent but not at alpha, so it is true for a button that
        // is still fully transparent.
        EXPECT_EQ(bag->equipBtn()->alpha(), 0);
        EXPECT_FALSE(closeShown());
        EXPECT_FALSE(bag->timerRunning());
        // Time for four more steps, enough for a walk that had not stopped to show a second
        // message.
        stepMs(2000);
        EXPECT_EQ(messages.size(), 1u) << "the walk has stopped";
        // Also drops the listener that writes to reported, which must happen before that vector
        // goes out of scope at the end of this pass.
        closeAll();
        messages.clear();
    }
}

TEST_F(KitBagTest, TheEquipButtonFadesInOverSevenTenthsOfASecondOnceTheMessageHasClosed) {
    install(racquets(8));
    setTutorial(1);
    open("standard");
    // The walk from the eighth racquet to the first takes 8 x 500 = 4000 ms; the rest is margin.
    stepMs(4100);
    ASSERT_TRUE(app->isOverlayVisible());
    ASSERT_TRUE(host->tap("app/yesButton"));
    // The card fades out, then answers: the fade starts then.
    stepUntil(*host, [&] { return bag->timerRunning(); });
    ASSERT_TRUE(bag->timerRunning());
    EXPECT_EQ(bag->equipBtn()->alpha(), 0);

    // The fade of 700 ms is 35 frames, so 17 of them give an alpha of about 0.49. The tolerance of
    // one and a half frames allows for the frame in which the fade began.
    host->step(17);
    EXPECT_NEAR(bag->equipBtn()->alpha(), 17.0 / 35, 1.5 / 35);
    EXPECT_TRUE(bag->hideBtns());
    EXPECT_TRUE(equip());
    EXPECT_FALSE(choose());

    // Makes 36 frames in all, one more than the fade needs, so alpha has reached 1 and the timer
    // has had its last tick.
    host->step(19);
    EXPECT_NEAR(bag->equipBtn()->alpha(), 1, 1e-9);
    EXPECT_FALSE(bag->hideBtns());
    EXPECT_FALSE(bag->timerRunning());
    EXPECT_TRUE(equip()) << "the standard racquet is centred";
    EXPECT_FALSE(choose());
    EXPECT_FALSE(closeShown());
    EXPECT_TRUE(journal.empty());
}

TEST_F(KitBagTest, PressingTheEquipButtonDuringItsFadeChoosesTheRacquetInUseAndStopsTheFade) {
    install(racquets(4));
    setTutorial(1);
    open("standard");
    stepMs(2100);
    ASSERT_TRUE(host->tap("app/yesButton"));
    stepUntil(*host, [&] { return bag->timerRunning(); });
    // About a quarter of the fade: the button is still faint but must already take a tap.
    host->step(8);
    ASSERT_TRUE(bag->timerRunning());
    ASSERT_TRUE(host->tap("app/match/kitBag/equipBtn"));
    host->step(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"choose standard", "closing"}));
    // The fixture's own pointer keeps the bag alive after it has left the stage, so its state can
    // still be read here.
    EXPECT_EQ(bag->parent(), nullptr);
    EXPECT_FALSE(bag->timerRunning());
    EXPECT_FALSE(bag->started());
    // Longer than the whole fade, so a timer left running would have had time to send something
    // more.
    host->step(60);
    EXPECT_EQ(journal.size(), 2u);
}

TEST_F(KitBagTest, AGuidedOpeningAtAnotherRacquetGivesWayToTheChooseButtonWhenTheFadeEnds) {
    install(racquets(5));
    setTutorial(1);
    open("cheetah");
    // Index 2 of 5 is reached after (5 - 2) x 500 = 1500 ms, plus two frames.
    stepMs(1540);
    ASSERT_EQ(messages.size(), 1u);
    ASSERT_EQ(currentId(), "cheetah");
    // Back closes the message as its button would, and the fade begins.
    host->pressBack();
    stepUntil(*host, [&] { return bag->timerRunning(); });
    ASSERT_TRUE(bag->timerRunning());
    EXPECT_TRUE(equip());
    host->step(36);
    // The equip button belongs to the standard racquet. With the cheetah centred it is shown
    // during the fade alone, and the end of the fade swaps it for the choose button.
    EXPECT_FALSE(equip());
    EXPECT_TRUE(choose());
    EXPECT_FALSE(closeShown());
    EXPECT_EQ(below->backs, 0);
    ASSERT_TRUE(host->tap("app/match/kitBag/chooseBtn"));
    host->step(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"choose cheetah", "closing"}));
}

TEST_F(KitBagTest, WhichButtonShowsFollowsTheCentredRacquetAndTheSettingReadAnew) {
    install(racquets(4));
    struct Case {
        double tutorial;
        const char* centred;
        bool equip, choose;
    };
    setTutorial(1);
    open("standard");
    stepMs(2100);
    app->hideHostessOverlay();
    stepMs(1500);  // the card's fade-out, then the equip button's fade
    ASSERT_FALSE(bag->hideBtns());
    // The setting has to be 1 and the standard racquet centred for equip to show; changing either
    // one brings the choose button. The first and third rows match, to show that equip comes back
    // after another racquet was centred.
    const Case cases[] = {
        {1, "standard", true, false}, {1, "sI135", false, true},   {1, "standard", true, false},
        {2, "standard", false, true}, {0, "cheetah", false, true}, {1, "proPower", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.centred) + " with the setting at " + std::to_string(c.tutorial));
        // Written while the bag is open, so a value remembered from the opening would fail the
        // rows that change it.
        setTutorial(c.tutorial);
        const auto& all = bag->racquets();
        const auto at =
            std::find_if(all.begin(), all.end(), [&](const auto& r) { return r->id == c.centred; });
        // Calls the handler directly, so no scrolling or waiting is involved. The id has to be one
        // of the four installed, as the search result is used without a check for the end.
        bag->racquetChanged(static_cast<int>(at - all.begin()));
        EXPECT_EQ(equip(), c.equip);
        EXPECT_EQ(choose(), c.choose);
    }
    // Before the opening has settled neither shows, whatever is centred.
    closeAll();
    // A new guided opening in which no frame is stepped, so the buttons are still held back even
    // for index 0, the standard racquet.
    setTutorial(1);
    open("standard");
    for (int i : {3, 0}) {
        bag->racquetChanged(i);
        EXPECT_FALSE(equip());
        EXPECT_FALSE(choose());
    }
}

TEST_F(KitBagTest, TheCentredRacquetIsFullSizeItsNeighboursSmallerAndFainterTheRestHidden) {
    install(racquets(6));
    open("ultimaGS5");
    bag->racquetChanged(2);
    const auto& items = bag->menu()->itemRenderers;
    ASSERT_EQ(items.size(), 6u);
    const double expected[] = {-1, 0.7, 1, 0.7, -1, -1};  // -1: hidden
    for (std::size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(i);
        auto* item = dynamic_cast<KitBagItemRenderer*>(items[i].get());
        ASSERT_TRUE(item);
        EXPECT_EQ(item->visible(), expected[i] > 0);
        if (expected[i] < 0) continue;
        EXPECT_DOUBLE_EQ(item->background()->scaleX(), expected[i]);
        // Alpha is the square of the scale: a neighbour at 0.7 is drawn at 0.49.
        EXPECT_DOUBLE_EQ(item->background()->alpha(), expected[i] * expected[i]);
    }
    // One sign on show, the centred racquet's, above everything else.
    int signsShown = 0;
    // A sign that is not on show is taken off the bag rather than made invisible, so its parent
    // tells which one is up.
    for (const auto& sign : bag->signs())
        signsShown += sign->parent() == bag.get();
    EXPECT_EQ(signsShown, 1);
    EXPECT_EQ(bag->getChildAt(bag->numChildren() - 1).get(), bag->signs()[2].get());
}

// --- the normal opening ---------------------------------------------------------------------------

TEST_F(KitBagTest, TheNormalOpeningScrollsFromTheLastRacquetToTheOneInUseInOneSecond) {
    install(racquets(8));
    setTutorial(2);
    std::vector<int> reported;
    open("standard");
    // Connected after the opening has set index 7, which is why the expected list starts at 6.
    heard += bag->menu()->itemChanged().add([&](int i) { reported.push_back(i); });
    // The choose and close buttons are live at once.
    EXPECT_TRUE(choose());
    EXPECT_TRUE(closeShown());
    EXPECT_FALSE(equip());
    EXPECT_EQ(currentId(), "ultimaX900R");
    // The one second of scrolling and five frames of margin.
    stepMs(1100);
    EXPECT_EQ(currentId(), "standard");
    EXPECT_EQ(reported, (std::vector<int>{6, 5, 4, 3, 2, 1, 0})) << "every racquet on the way";
    EXPECT_NEAR(bag->menu()->scrollPos(), 0, 1e-6);
    EXPECT_TRUE(messages.empty());
}

TEST_F(KitBagTest, TheNormalOpeningAtTheLastRacquetDoesNotMove) {
    install(racquets(8));
    open("ultimaX900R");
    const double start = bag->menu()->scrollPos();
    // The scroll position is the index times the item width, so the eighth racquet lies at 7
    // widths.
    EXPECT_NEAR(start, 7 * bag->itemWidth(), 1e-6);
    EXPECT_TRUE(choose());
    // 1.2 s, longer than the opening scroll takes. Checking after each frame also catches a
    // carousel that moves away and comes back.
    for (int i = 0; i < 60; ++i) {
        host->step();
        ASSERT_NEAR(bag->menu()->scrollPos(), start, 1e-6);
    }
    EXPECT_EQ(currentId(), "ultimaX900R");
}

TEST_F(KitBagTest, OneRacquetIsCurrentFromTheStartWithItsSign) {
    install(racquets(1));
    open("standard");
    // No frame has been stepped: with a single racquet there is no scroll to announce it, so the
    // opening itself must make it current.
    EXPECT_EQ(currentId(), "standard");
    EXPECT_EQ(bag->currentSign(), bag->signs()[0].get());
    EXPECT_TRUE(choose());
}

TEST_F(KitBagTest, AChoiceWhileTheOpeningScrollsTakesTheRacquetCurrentThen) {
    install(racquets(8));
    open("standard");
    stepMs(500);
    // Read before the tap, because the choice closes the bag. The two checks below make sure the
    // scroll is really under way, at neither of its ends.
    const std::string then = currentId();
    ASSERT_NE(then, "standard");
    ASSERT_NE(then, "ultimaX900R");
    ASSERT_TRUE(host->tap("app/match/kitBag/chooseBtn"));
    host->step();
    EXPECT_EQ(journal, (std::vector<std::string>{"choose " + then, "closing"}));
}

// --- leaving --------------------------------------------------------------------------------------

TEST_F(KitBagTest, AChoiceSendsTheRacquetThenClosingAndTheCloseButtonSendsClosingAlone) {
    install(racquets(3));
    open("sI135");
    stepMs(1100);
    ASSERT_TRUE(host->tap("app/match/kitBag/chooseBtn"));
    host->step();
    EXPECT_EQ(journal, (std::vector<std::string>{"choose sI135", "closing"}));
    // Closed for good: off the display, stopped, its pieces freed.
    EXPECT_EQ(bag->parent(), nullptr);
    EXPECT_FALSE(bag->started());
    EXPECT_EQ(bag->numChildren(), 0);
    // The fixture still holds its connections at this point, so the count is zero because the bag
    // dropped its listeners itself.
    EXPECT_EQ(bag->chooseRacquet().numListeners(), 0u);

    journal.clear();
    // A second bag in the same running application. No frame is stepped before the tap, so closing
    // is tried while the opening scroll has yet to run.
    open("sI135");
    ASSERT_TRUE(host->tap("app/match/kitBag/closeBtn"));
    host->step();
    EXPECT_EQ(journal, (std::vector<std::string>{"closing"}));
    EXPECT_EQ(bag->parent(), nullptr);
}

TEST_F(KitBagTest, BackDoesNothingUnlessAMessageIsOpen) {
    install(racquets(3));
    open("standard");
    host->pressBack();
    host->step(3);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(bag->parent(), below.get()) << "the kit bag stays open";
    EXPECT_EQ(below->backs, 0) << "and the match is not cancelled";
    EXPECT_TRUE(bag->started());

    // An open message closes, and the key goes no further.
    app->showHostessOverlay("T", "M", [] {});
    host->step(2);
    host->pressBack();
    host->step(2);
    EXPECT_FALSE(app->isOverlayVisible());
    EXPECT_EQ(below->backs, 0);
    EXPECT_TRUE(journal.empty());
}

// --- what the Parts leave open, and the faults mended ----------------------------------------------

TEST_F(KitBagTest, TheWalkEndsWhereItStandsWhenTheRacquetInUseIsMissingOrWasPassed) {
    install(racquets(6));
    setTutorial(1);
    // Not listed: the message comes at the first step, on the last racquet.
    open("gone");
    // One step of 500 ms and two frames. An id that is not in the list gives the walk no target,
    // so it ends at once instead of running down to the first racquet.
    stepMs(540);
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(currentId(), "ultimaGS5");
    EXPECT_TRUE(equip());
    closeAll();
    messages.clear();

    // Dragged past the racquet in use: the walk ends at the racquet the user left centred.
    open("cheetah");
    // Two of the four steps this walk would need from index 5 to index 2, so the message is not
    // due yet.
    stepMs(1040);
    ASSERT_TRUE(messages.empty());
    bag->menu()->scrollToIndexInstantly(0);
    ASSERT_EQ(bag->menu()->currentItem, 0);
    // Lets the third step fall. It finds the carousel already below the target and ends the walk
    // there, without scrolling back up to the cheetah.
    stepMs(500);
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(currentId(), "standard");
    EXPECT_EQ(bag->menu()->currentItem, 0);
    stepMs(1500);
    EXPECT_EQ(bag->menu()->currentItem, 0) << "never below the first racquet";
    EXPECT_EQ(messages.size(), 1u);
}

TEST_F(KitBagTest, WithoutRacquetsOnlyTheCloseButtonShowsAndNothingIsChosen) {
    // 0 gives the normal opening and 1 the guided one; an empty list must leave a way out of both.
    for (double tutorial : {0.0, 1.0}) {
        SCOPED_TRACE(tutorial);
        install({});
        setTutorial(tutorial);
        open("standard");
        EXPECT_TRUE(closeShown());
        EXPECT_FALSE(choose());
        EXPECT_FALSE(equip());
        EXPECT_EQ(bag->currentSign(), nullptr);
        // Longer than the 4000 ms that a walk over the full line-up takes.
        stepMs(5000);
        EXPECT_TRUE(messages.empty());
        EXPECT_FALSE(bag->timerRunning());
        EXPECT_FALSE(host->tap("app/match/kitBag/chooseBtn"));
        ASSERT_TRUE(host->tap("app/match/kitBag/closeBtn"));
        host->step();
        EXPECT_EQ(journal, (std::vector<std::string>{"closing"}));
        closeAll();
        journal.clear();
    }
}

TEST_F(KitBagTest, WithoutTheStandardRacquetTheFirstByLevelStandsInAndThatIsLoggedOnce) {
    // Levels follow the order of the rows, so the cheetah is the first by level and takes the
    // standard racquet's part.
    install({{"cheetah"}, {"proPower"}, {"proAccura"}});
    setTutorial(1);
    open("cheetah");
    EXPECT_EQ(bag->standardRacquetId(), "cheetah");
    // Three steps of 500 ms lead from the last racquet to index 0, plus a margin.
    stepMs(1600);
    ASSERT_EQ(messages.size(), 1u);
    app->hideHostessOverlay();
    stepMs(1500);
    EXPECT_TRUE(equip());
    bag->racquetChanged(1);
    EXPECT_TRUE(choose());
    bag->racquetChanged(0);
    EXPECT_TRUE(equip());
    const auto r = reports();
    EXPECT_EQ(std::count_if(r.begin(), r.end(), [](const auto& e) { return e.first == "KitBag.KitBag"; }), 1);
}

TEST_F(KitBagTest, DisposeStopsTheTimerAndDropsEveryCallback) {
    install(racquets(8));
    setTutorial(1);
    // During the walk.
    open("standard");
    stepMs(1040);
    ASSERT_TRUE(bag->timerRunning());
    bag->stop();
    bag->dispose();
    EXPECT_FALSE(bag->timerRunning());
    EXPECT_EQ(bag->chooseRacquet().numListeners(), 0u);
    EXPECT_EQ(bag->closing().numListeners(), 0u);
    // The walk had about 3 s left, so a surviving timer would have brought its message within this
    // time.
    stepMs(5000);
    EXPECT_TRUE(messages.empty());
    // Stops and disposes the bag a second time, so both calls have to bear being repeated.
    closeAll();

    // With its message open: the answer that comes later reaches nothing.
    open("sI135");
    // Index 1 of 8 takes 7 x 500 = 3500 ms, plus two frames.
    stepMs(3540);
    ASSERT_EQ(messages.size(), 1u);
    // Disposed without a stop first, while the card still holds the bag's callback; dismissing the
    // card below sets that callback off.
    bag->dispose();
    app->hideHostessOverlay();
    stepMs(2000);
    EXPECT_FALSE(bag->timerRunning());
    EXPECT_TRUE(journal.empty());

    // During the equip button's fade.
    closeAll();
    open("ultimaX900R");
    stepMs(540);
    // Stands in for the card's answer, which starts the fade without waiting for the card to
    // disappear.
    bag->onDismissedOverlay();
    host->step(5);
    ASSERT_TRUE(bag->timerRunning());
    bag->dispose();
    EXPECT_FALSE(bag->timerRunning());
    host->step(60);
    EXPECT_TRUE(journal.empty());
}

// --- the signs and the carousel's racquets ----------------------------------------------------------

std::string text(platform::DisplayObjectContainer& art, const char* name) {
    auto field = std::dynamic_pointer_cast<platform::TextField>(art.getChildByName(name));
    // A child that is absent or is not a text field gives a marker that matches no expected text,
    // so the comparison fails readably instead of crashing on a null pointer.
    return field ? field->text() : "<missing>";
}

TEST_F(KitBagTest, ASignShowsTheRatingsAsShortNumbersAndBarsOf140AtTen) {
    struct Case {
        double power, accuracy;
        const char* powerLabel;
        const char* accuracyLabel;
        double powerBar, accuracyBar;
    };
    // Each rating point is 14 units of bar: 7.5 gives 105 and 4.25 gives 59.5. The labels carry no
    // trailing zeros, and a rating of 0 leaves a bar of no width.
    const Case cases[] = {
        {7, 7.5, "7", "7.5", 98, 105},
        {10, 0, "10", "0", 140, 0},
        {4.25, 9, "4.25", "9", 59.5, 126},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.powerLabel);
        engine::Racquet r("proPower");
        r.nameLocalised = "Pro Power";
        r.displayPower = c.power;
        r.displayAccuracy = c.accuracy;
        auto art = KitBag::signArt(r);
        EXPECT_EQ(text(*art, "RacquetName"), "Pro Power");
        EXPECT_EQ(text(*art, "powerDescription"), "POWER");
        EXPECT_EQ(text(*art, "accuracyDescription"), "ACCURACY");
        EXPECT_EQ(text(*art, "powerLabel"), c.powerLabel);
        EXPECT_EQ(text(*art, "accuracyLabel"), c.accuracyLabel);
        EXPECT_NEAR(art->getChildByPath("power/bar")->width(), c.powerBar, 1e-9);
        EXPECT_NEAR(art->getChildByPath("accuracy/bar")->width(), c.accuracyBar, 1e-9);
    }
}

TEST_F(KitBagTest, TheTopRacquetHasItsOwnSignWithItsDescriptionInCapitals) {
    // Replaces the shipped text for this test. The accented letter needs a conversion that knows
    // more than ASCII, since a byte-by-byte one would leave it small.
    strings.texts["displayDescriptionUltimaX900R"] = "La raquette ultime : élan";
    engine::Racquet r("ultimaX900R");
    // A rating is set on purpose, to show that this sign leaves it out.
    r.displayPower = 9;
    auto art = KitBag::signArt(r);
    EXPECT_EQ(text(*art, "description"), "LA RAQUETTE ULTIME : ÉLAN");
    EXPECT_EQ(art->getChildByName("power"), nullptr) << "no ratings";
    EXPECT_EQ(art->getChildByName("powerLabel"), nullptr);
}

// A pixel of a baked picture, without alpha.
std::uint32_t rgb(const platform::BitmapData& b, double x, double y) {
    // The mask keeps the low 24 bits, so an opaque 0xFF1565C0 compares equal to 0x1565C0. The
    // coordinates are cut to whole pixels.
    return b.getPixel32(static_cast<int>(x), static_cast<int>(y)) & 0xFFFFFF;
}

TEST_F(KitBagTest, TheCarouselRacquetIsPaintedInItsColoursBakedOnceAndShrinksAboutItsCentre) {
    // The old host must be gone before the next is made, because it hands back the time source; a
    // plain assignment would build the new one first.
    host.reset();
    host = makeHost(960, 640);  // the UI scale 1: pixels are art units
    auto racquet = std::make_shared<engine::Racquet>("cheetah");
    // Not the colours the cheetah has in the line-up, so the picture must take them from the
    // racquet object and not from its id.
    racquet->highlightColour = 0x1565C0;
    racquet->lowlightColour = 0xF9A825;
    KitBagItemRenderer item;
    item.setData(racquet);
    ASSERT_TRUE(item.background());
    const auto& pixels = *item.background()->bitmapData();
    // The throat is frame, the middle of the grip is grip (the art's axis turned 20 degrees).
    EXPECT_EQ(rgb(pixels, 305, 184), 0x1565C0u);
    EXPECT_EQ(rgb(pixels, 371, 215), 0xF9A825u);
    EXPECT_DOUBLE_EQ(item.centreX(), pixels.width() / 2.0);
    EXPECT_DOUBLE_EQ(item.centreY(), pixels.height() / 2.0);
    EXPECT_EQ(item.background()->alpha(), 1) << "full size until the kit bag sizes it";

    const auto* baked = item.background().get();
    // Compares the address of the picture, so baking an identical one again would fail too.
    item.setData(racquet);
    EXPECT_EQ(item.background().get(), baked) << "the same racquet again changes nothing";

    item.changeScaleAndAlpha(0.7);
    EXPECT_DOUBLE_EQ(item.background()->scaleX(), 0.7);
    EXPECT_DOUBLE_EQ(item.background()->scaleY(), 0.7);
    // To shrink about its centre the picture moves by what it loses on one side: at 0.7, one 480
    // wide moves 0.3 x 240 = 72.
    EXPECT_NEAR(item.background()->platform::DisplayObject::x(), 0.3 * item.centreX(), 1e-9);
    EXPECT_NEAR(item.background()->platform::DisplayObject::y(), 0.3 * item.centreY(), 1e-9);
    EXPECT_NEAR(item.background()->alpha(), 0.49, 1e-12);

    // A recycled renderer takes a racquet again after dispose.
    item.dispose();
    EXPECT_EQ(item.numChildren(), 0);
    // The same racquet as before: dispose must also forget which one was set, or the shortcut for
    // an unchanged racquet would leave the renderer empty.
    item.setData(racquet);
    EXPECT_EQ(item.numChildren(), 1);
}

}  // namespace
}  // namespace lobwick::menus::test
