/*
 * Exercises the scrolling item lists, across and down, with tiles that count what is done to them.
 * Carousel puts a list on a stage and writes its reports into one log in the order they arrive;
 * tests move it with pointer events and by dispatching the tick. A released list coasts and then
 * snaps, so they go on ticking until it is at rest. Other tests look at how renderers are used
 * again when data is set, what an empty list does and what dispose lets go. The last drags a list
 * on the headless host.
 */
#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/utils/ScreenSize.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/host/HeadlessHost.h"
#include "widgets/CentredHList.h"
#include "widgets/CentredList.h"
#include "widgets/HList.h"

namespace lobwick::widgets {
namespace {

constexpr double kDt = 0.02;
// Distance between neighbouring items. In a centred list the offset i * kPitch puts item i in the
// middle.
constexpr double kPitch = 580;

// A tile as wide as the pitch that remembers which renderer it is and what it was told.
class Tile : public platform::Sprite, public ItemRenderer {
  public:
    // Counts across every test in the program, so a test that reads it sets it to 0 before
    // building its list.
    static inline int made = 0;
    Tile() : serial(++made) {}

    void setData(std::any d) override {
        // A tile is used again for other items, so the old drawing is cleared and the name follows
        // the new item. The value has to be an int, or any_cast throws.
        _data = std::move(d);
        graphics().clear();
        graphics().beginFill(0x2266AA);
        graphics().drawRect(0, 0, kPitch, 100);
        setName("tile" + std::to_string(std::any_cast<int>(_data)));
        ++dataSets;
    }
    const std::any& data() const override { return _data; }
    // Counts the calls and leaves the clock alone; the tiles do not move by themselves.
    void setTick(platform::Listenable<double>) override { ++tickSets; }
    void dispose() override {
        graphics().clear();
        ++disposals;
    }
    int item() const { return std::any_cast<int>(_data); }

    const int serial;
    int dataSets = 0, tickSets = 0, disposals = 0;

  private:
    std::any _data;
};

std::vector<std::any> items(int n) {
    std::vector<std::any> v;
    for (int i = 0; i < n; ++i)
        v.emplace_back(i);
    return v;
}

// A carousel 1000 px wide at the stage's left, 100 high, with a log of its reports.
struct Carousel {
    std::shared_ptr<platform::Stage> stage = std::make_shared<platform::Stage>(1334, 750);
    platform::Signal<double> tick;
    std::shared_ptr<CentredHList> list;
    std::vector<std::string> log;
    // Declared last and so destroyed first, while the list and the log that the listeners use
    // still exist.
    platform::ConnectionSet connections;

    explicit Carousel(int n = 5) {
        // The scale is global and may hold another test's value, so it is set before the list is
        // made.
        engine::ScreenSize::scale = 1;
        list = std::make_shared<CentredHList>(ItemRendererClass::of<Tile>(), kPitch, tick.listenable());
        list->setY(100);
        stage->addChild(list);
        list->setWidth(1000);
        list->setHeight(100);
        // Data comes after the sizes, because the tiles are laid out with the margin known at this
        // point. The listeners follow it, which keeps the first build out of the log.
        list->setData(items(n));
        connections += list->itemChanged().add([this](int i) {
            log.push_back("item " + std::to_string(i) + " at " +
                          std::to_string(std::lround(list->scrollPos())));
        });
        connections += list->itemRendererAdded().add([this](const std::shared_ptr<ItemRenderer>& r) {
            log.push_back("added " + std::to_string(dynamic_cast<Tile&>(*r).serial));
        });
        connections += list->itemRendererRemoved().add([this](const std::shared_ptr<ItemRenderer>& r) {
            log.push_back("removed " + std::to_string(dynamic_cast<Tile&>(*r).serial));
        });
    }
    // An index outside the list throws instead of reading past the renderers.
    Tile& tile(int i) const {
        return dynamic_cast<Tile&>(*list->itemRenderers.at(static_cast<std::size_t>(i)));
    }
    void frame(double dt = kDt) { tick.dispatch(dt); }
    // Frames until nothing moves; the number of frames.
    int settle(int limit = 3000) {
        // The limit keeps a list that never comes to rest from hanging the test.
        int n = 0;
        while ((list->coasting() || list->moving()) && n < limit) {
            frame();
            ++n;
        }
        return n;
    }
};

TEST(CentredHList, TheMarginCentresEachItemAndTakesEffectAtTheNextData) {
    Carousel c(4);
    // (1000 - 580) / 2 = 210 on either side, which makes the content 2320 + 420 = 2740 long.
    EXPECT_DOUBLE_EQ(c.list->margin, 210);
    EXPECT_DOUBLE_EQ(c.list->contentExtent(), 580 * 4 + 420);
    EXPECT_DOUBLE_EQ(c.tile(0).x(), 210);
    // At offset 580 the second item fills the window's middle.
    c.list->scrollToIndexInstantly(1);
    // Tile 1 lies at 210 + 580 = 790. Less the offset of 580 and plus half a tile, 290, that is
    // 500, the middle of the window.
    EXPECT_DOUBLE_EQ(c.tile(1).x() - c.list->scrollPos() + kPitch / 2, 500);
    EXPECT_EQ(c.list->currentItem, 1);
    // The last item is centred at 3 * 580 = 1740, which is also the content less the window, 2740
    // - 1000.
    EXPECT_DOUBLE_EQ(c.list->endOffset(), 3 * kPitch);

    // A new width keeps the old margin until the next data.
    c.list->setWidth(800);
    // The field itself changes at once, to (800 - 580) / 2; what waits is the layout of the tiles.
    EXPECT_DOUBLE_EQ(c.list->margin, 110);
    EXPECT_DOUBLE_EQ(c.tile(0).x(), 210);
    c.list->setData(items(4));
    EXPECT_DOUBLE_EQ(c.tile(0).x(), 110);
    EXPECT_DOUBLE_EQ(c.list->contentExtent(), 580 * 4 + 220);
}

TEST(CentredHList, ADragReportsTheMiddleItemAtHalfWidthsAndAStillReleaseSnapsAtFiveHundredASecond) {
    Carousel c(5);
    c.stage->pointerDown(980, 150);
    c.frame();
    // 1.6 widths in steps of 29 px, then held still so the release has no speed.
    double finger = 980;
    for (int i = 0; i < 32; ++i) {
        // 29 goes into 290 ten times and into 870 thirty times, so both item changes fall exactly
        // on a move.
        finger -= 29;
        c.stage->pointerMove(finger, 150);
        c.frame();
    }
    for (int i = 0; i < 5; ++i)
        c.frame();
    // 32 moves of 29 px: the content follows the finger one to one.
    EXPECT_DOUBLE_EQ(c.list->scrollPos(), 928);
    // 1.5 widths is 870: the first offset at or past it reports item 2.
    EXPECT_EQ(c.log, (std::vector<std::string>{"item 1 at 290", "item 2 at 870"}));
    c.stage->pointerUp(finger, 150);
    c.frame();  // release step and a coast tick that slows and completes: the snap starts
    ASSERT_TRUE(c.list->moving());
    const int frames = c.settle();
    // (0.4 widths) / 500 px/s = 0.464 s: lands on the 24th tick of 0.02 s.
    EXPECT_EQ(frames, 24);
    // Compared exactly, so the snap has to end on the target itself, with no remainder from adding
    // up steps.
    EXPECT_EQ(c.list->scrollPos(), 2 * kPitch);
    EXPECT_EQ(c.list->currentItem, 2);
}

TEST(CentredHList, AFlingBeyondTheLastItemSpringsBackAndEndsWithItInTheMiddle) {
    Carousel c(3);
    c.list->scrollToIndexInstantly(1);
    c.stage->pointerDown(900, 150);
    for (int i = 1; i <= 5; ++i) {
        // 60 px a tick is 3000 px a second, so speed is left at the release. The drag itself goes
        // from 580 to 880, and only the fling can pass the end at 1160.
        c.stage->pointerMove(900 - 60 * i, 150);
        c.frame();
    }
    c.stage->pointerUp(600, 150);
    double furthest = 0;
    // The first frame runs regardless, because the release is handled on a tick and the list may
    // report neither state before it.
    for (int i = 0; i < 3000 && (i == 0 || c.list->coasting() || c.list->moving()); ++i) {
        c.frame();
        furthest = std::max(furthest, c.list->scrollPos());
    }
    // Without this, a list that merely stopped at the end would pass as well.
    EXPECT_GT(furthest, 2 * kPitch);
    EXPECT_EQ(c.list->scrollPos(), 2 * kPitch);
    EXPECT_EQ(c.list->currentItem, 2);
}

TEST(CentredHList, SettingTheSameDataRecyclesEveryRendererInOrder) {
    Tile::made = 0;
    Carousel c(3);
    c.list->scrollToIndexInstantly(2);
    std::vector<int> serials;
    for (int i = 0; i < 3; ++i)
        serials.push_back(c.tile(i).serial);
    c.log.clear();
    c.list->setData(items(3));
    // Renderers are taken out from the last to the first, and the cache hands back the one put in
    // last. So tile 1 shows item 0 again.
    EXPECT_EQ(c.log, (std::vector<std::string>{"removed 3", "removed 2", "removed 1", "item 0 at 0",
                                               "added 1", "added 2", "added 3"}))
        << "the offset and middle item go back to 0 when the first renderer shows the list again";
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(c.tile(i).serial, serials[static_cast<std::size_t>(i)]) << "item " << i;
        EXPECT_EQ(c.tile(i).item(), i);
        // Disposed once on its way out of the list, then given data and shown again: a renderer
        // has to stand being used after dispose.
        EXPECT_EQ(c.tile(i).disposals, 1);
        EXPECT_EQ(c.tile(i).tickSets, 4) << "tick, data, tick at each build";
    }
    EXPECT_EQ(Tile::made, 3) << "no renderer made after the first build";
    // Fewer items leave the rest in the cache; more take them back before making new ones.
    c.list->setData(items(1));
    EXPECT_EQ(c.list->cachedRenderers(), 2u);
    c.list->setData(items(4));
    // Four items use up the tile on show and the two in the cache, so one new tile is made.
    EXPECT_EQ(Tile::made, 4);
    EXPECT_EQ(c.list->cachedRenderers(), 0u);
}

TEST(CentredHList, AnEmptyListWithAMarginIsShownAndSnapsToZeroWithoutOneItIsHidden) {
    Carousel c(0);
    EXPECT_TRUE(c.list->DisplayObject::visible());
    EXPECT_EQ(c.list->numChildren(), 2);
    // No items leave just the two margins, 2 * 210.
    EXPECT_DOUBLE_EQ(c.list->contentExtent(), 420);
    EXPECT_EQ(c.list->middleItem(), 0);
    c.list->scrollToInstantly(150);
    EXPECT_EQ(c.list->currentItem, 0);
    // The move to 0 runs on the tick, so it has to be played out before the offset is read.
    c.list->centreList();
    c.settle();
    EXPECT_EQ(c.list->scrollPos(), 0);

    platform::Signal<double> tick;
    // The plain list has no margin, so without items there is no content at all.
    HList bare(ItemRendererClass::of<Tile>(), kPitch, tick.listenable());
    bare.setWidth(1000);
    bare.setHeight(100);
    bare.setData({});
    EXPECT_FALSE(bare.DisplayObject::visible());
    EXPECT_EQ(bare.numChildren(), 0);
}

TEST(CentredHList, DisposeDisposesEveryRendererDropsTheClockAndIsSafeTwice) {
    Carousel c(3);
    // An animated scroll and then a drag leave the list with listeners on both the clock and the
    // stage when dispose comes.
    c.list->scrollToIndex(2, 1);
    c.frame();
    c.stage->pointerDown(500, 150);
    c.stage->pointerMove(480, 150);
    c.frame();
    ASSERT_GT(c.tick.numListeners(), 0u);
    // Copied, so the tiles can be examined afterwards whatever the list does with its own vector.
    auto renderers = c.list->itemRenderers;
    c.log.clear();
    c.list->dispose();
    c.list->dispose();
    EXPECT_EQ(c.tick.numListeners(), 0u);
    EXPECT_FALSE(c.stage->hasEventListener(platform::MouseEvent::mouseUp));
    EXPECT_EQ(c.list->numChildren(), 0);
    EXPECT_TRUE(c.log.empty()) << "dispose fires nothing";
    EXPECT_EQ(c.list->itemRenderers.size(), 3u);
    for (auto& r : renderers)
        EXPECT_EQ(dynamic_cast<Tile&>(*r).disposals, 1);
}

TEST(CentredList, TheVerticalCarouselCentresRowsAndSnapsAtAHundredASecond) {
    engine::ScreenSize::scale = 1;
    auto stage = std::make_shared<platform::Stage>(1334, 750);
    platform::Signal<double> tick;
    auto list = std::make_shared<CentredList>(ItemRendererClass::of<Tile>(), 100, tick.listenable());
    stage->addChild(list);
    list->setWidth(600);
    list->setHeight(300);
    list->setData(items(6));
    EXPECT_DOUBLE_EQ(list->margin, 100);
    // A margin of (300 - 100) / 2 = 100 and two rows of 100 above it.
    EXPECT_DOUBLE_EQ(dynamic_cast<Tile&>(*list->itemRenderers[2]).y(), 300);
    list->scrollToInstantly(140);  // 1.4 rows: snaps to row 1 over 40 px at 100 px/s
    EXPECT_EQ(list->currentItem, 1);
    // Pressing and releasing without a move is enough to start the snap. Its 40 px take 0.4 s,
    // which is 20 ticks of 0.02 s.
    stage->pointerDown(300, 150);
    tick.dispatch(kDt);
    stage->pointerUp(300, 150);
    tick.dispatch(kDt);
    int frames = 0;
    while (list->moving() && frames < 1000) {
        tick.dispatch(kDt);
        ++frames;
    }
    EXPECT_EQ(frames, 20);
    EXPECT_EQ(list->scrollPos(), 100);
}

TEST(CentredHList, AUserDragsTheCarouselOnTheHeadlessHostAndItSnapsToTheNextTile) {
    engine::ScreenSize::scale = 1;
    platform::HeadlessHost host;
    auto list = std::make_shared<CentredHList>(ItemRendererClass::of<Tile>(), kPitch,
                                               host.loop().uiClock().listenable());
    list->setName("carousel");
    host.stage().addChild(list);
    list->setWidth(1334);
    list->setHeight(100);
    list->setData(items(7));
    std::vector<int> tapped;
    // Each listener asks its tile for the item at the time of the click, through a raw pointer to
    // a tile the list holds.
    for (auto& r : list->itemRenderers)
        dynamic_cast<Tile&>(*r).addEventListener(
            platform::MouseEvent::click,
            [&tapped, t = &dynamic_cast<Tile&>(*r)](platform::Event&) { tapped.push_back(t->item()); });
    // 400 px to the left is past half a width, 290, and short of one and a half, 870, so item 1 is
    // the middle one.
    host.drag({900, 50}, {500, 50}, 60);
    host.step(240);
    EXPECT_EQ(list->currentItem, 1);
    EXPECT_EQ(list->scrollPos(), kPitch);
    EXPECT_TRUE(tapped.empty()) << "the drag's own click is swallowed";
    EXPECT_TRUE(host.tap("carousel/container/tile1"));
    host.step(2);
    EXPECT_EQ(tapped, std::vector<int>{1});
    list->stop();
}

}  // namespace
}  // namespace lobwick::widgets
