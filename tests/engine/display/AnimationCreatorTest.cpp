/*
 * Tests how AnimationCreator turns timeline art into baked bitmap frames for one player: the class
 * asked for by label, the scale, mirroring, merged frames, dressing and tints. The bakes are fed
 * by an ArtSource, a callback that takes a class name and returns a display object, so small
 * coloured rectangles stand in for real art and their baked size and pixels can be worked out by
 * hand. A ScopedScreen has to be in place before a creator is built, because the near and far
 * scales follow the screen's scale. Tests that call createAnimations read the frames first and
 * then dispose them label by label.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <map>
#include <string>
#include <vector>

#include "DisplayTestSupport.h"
#include "engine/display/AnimationCreator.h"
#include "engine/display/AnimationNames.h"
#include "engine/display/getColourTransform.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"

using namespace lobwick::engine;
using namespace lobwick::platform;
using lobwick::tests::display::LiveCount;
using lobwick::tests::display::rect;
using lobwick::tests::display::ScopedScreen;

namespace {

// The defaults give a right-handed man with a one-handed backhand. The styles short and cap are
// labels that DressedClip's hair and hat timelines carry, so a bake dressed with them finds both
// frames. The colours are 0xRRGGBB without alpha, which is why a test comparing a baked pixel adds
// 0xFF000000 itself.
PlayerConfig player(bool female = false, bool leftHanded = false, bool twoHanded = false) {
    PlayerConfig p;
    p.female = female;
    p.leftHanded = leftHanded;
    p.twoHandedBackhand = twoHanded;
    p.hairStyle = "short";
    p.headGear = "cap";
    p.hairColour = 0x402010;
    p.hatColour = 0x00AAFF;
    p.skinColour = 0xE0B090;
    p.kitColour = 0xFFFFFF;
    p.kitSecondaryColour = 0x2040A0;
    return p;
}

// An art source that records the classes asked for and hands out one-frame clips.
struct Recorder {
    // Filled in the order of the calls and guarded by no lock, so the source may be called from
    // one thread at a time.
    std::vector<std::string> asked;
    // The returned callback holds a raw this, so the Recorder has to outlive any creator that may
    // still call it. The tests declare it before the creator, and so it is destroyed after it.
    AnimationCreator::ArtSource source() {
        return [this](std::string_view cls) -> DisplayObjectPtr {
            // A string_view does not own its characters, so the name is copied into a string of
            // its own.
            asked.emplace_back(cls);
            auto clip = std::make_shared<MovieClip>();
            clip->addFrame({rect(-5, -20, 10, 20, 0x333333)});
            return clip;
        };
    }
};

// Bakes a full set for each case and works out which class stood behind each label. The names read
// as sex, end and action: backhand for a two-handed woman at the far end is Female, Far,
// Backhand2. A left-hander swaps the two run clips, a near two-handed backhand is struck with
// Backhand1 but prepared with PrepareBackhand2, and celebration 2 picks Major where 0 and 1 pick
// Minor.
TEST(AnimationCreator, ChoosesTheClipClassBySexEndHandAndCelebration) {
    ScopedScreen screen(1, 1386, 768);
    struct Case {
        const char* name;
        PlayerConfig p;
        int end, celebration;
        std::map<std::string, std::string> expected;  // label -> class, for the labels that vary
    };
    const Case cases[] = {
        {"right-handed man at the near end",
         player(),
         -1,
         1,
         {{"wait", "MaleNearWait"},
          {"runLeft", "MaleNearRunLeft"},
          {"runRight", "MaleNearRunRight"},
          {"runForward", "MaleNearRunForward"},
          {"runBackward", "MaleNearRunBackward"},
          {"forehand", "MaleNearForehand"},
          {"backhand", "MaleNearBackhand1"},
          {"smash", "MaleNearSmash"},
          {"prepareServe", "MaleNearPrepareServe"},
          {"prepareForehand", "MaleNearPrepareForehand"},
          {"prepareBackhand", "MaleNearPrepareBackhand1"},
          {"prepareSmash", "MaleNearPrepareSmash"},
          {"toss", "MaleNearToss"},
          {"won", "MaleNearWon"},
          {"lost", "MaleNearLost"},
          {"matchWon", "MaleNearWonMinor"},
          {"matchLost", "MaleNearLostMinor"}}},
        {"left-hander runs on the other side's art",
         player(false, true),
         -1,
         1,
         {{"runLeft", "MaleNearRunRight"}, {"runRight", "MaleNearRunLeft"}}},
        {"two-handed at the near end: no near Backhand2",
         player(false, false, true),
         -1,
         1,
         {{"backhand", "MaleNearBackhand1"}, {"prepareBackhand", "MaleNearPrepareBackhand2"}}},
        {"two-handed woman at the far end",
         player(true, false, true),
         1,
         1,
         {{"wait", "FemaleFarWait"},
          {"backhand", "FemaleFarBackhand2"},
          {"prepareBackhand", "FemaleFarPrepareBackhand2"}}},
        {"one-handed at the far end", player(true), 1, 1, {{"backhand", "FemaleFarBackhand1"}}},
        {"celebration level 2",
         player(),
         1,
         2,
         {{"matchWon", "MaleFarWonMajor"}, {"matchLost", "MaleFarLostMajor"}}},
        {"celebration level 0",
         player(true),
         -1,
         0,
         {{"matchWon", "FemaleNearWonMinor"}, {"matchLost", "FemaleNearLostMinor"}}},
        {"any end but 1 is near", player(), 0, 1, {{"wait", "MaleNearWait"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Made afresh for each case, so asked starts empty and its indexes line up with names.
        Recorder rec;
        const AnimationCreator creator(rec.source());
        auto animations = creator.createAnimations(c.p, Racquet("r"), c.end, c.celebration);
        // One request per label, in the order of names, is what lets the loop below pair names[i]
        // with asked[i]. This has to be an ASSERT, since a shorter list would be read past its
        // end.
        ASSERT_EQ(rec.asked.size(), creator.names.size());
        ASSERT_EQ(animations.size(), 17u);
        std::map<std::string, std::string> chosen;
        for (std::size_t i = 0; i < creator.names.size(); ++i)
            chosen[creator.names[i]] = rec.asked[i];
        // Looking up a missing label with [] adds an empty string, so a misspelt label in expected
        // fails the comparison instead of throwing.
        for (const auto& [label, cls] : c.expected)
            EXPECT_EQ(chosen[label], cls) << label;
        for (auto& [label, frames] : animations)
            frames->dispose();
    }
}

// Doubling the screen scale doubles both scales: 0.149 becomes 0.298 and 0.126 becomes 0.252. The
// inner block ends the first screen before the second is set, so the two never overlap.
TEST(AnimationCreator, NamesAndScales) {
    {
        ScopedScreen screen(1, 1386, 768);
        const AnimationCreator creator;
        EXPECT_EQ(creator.frameRate, 30);
        // The order counts as well as the content, because other tests pair names[i] with the i-th
        // class asked for.
        EXPECT_EQ(creator.names,
                  (std::vector<std::string>{"wait", "runLeft", "runRight", "runForward", "runBackward",
                                            "forehand", "backhand", "smash", "prepareServe",
                                            "prepareForehand", "prepareBackhand", "prepareSmash", "toss",
                                            "won", "lost", "matchWon", "matchLost"}));
        EXPECT_DOUBLE_EQ(creator.scaleNear, 0.149);
        EXPECT_DOUBLE_EQ(creator.scaleFar, 0.126);
    }
    ScopedScreen screen(2, 1386, 768);
    const AnimationCreator creator;
    EXPECT_DOUBLE_EQ(creator.scaleNear, 0.298);
    EXPECT_DOUBLE_EQ(creator.scaleFar, 0.252);
}

// A match bakes the after-point labels apart: only their classes are asked for, and only they
// come back.
TEST(AnimationCreator, ABakeOfSomeLabelsMakesOnlyThose) {
    ScopedScreen screen(1, 1386, 768);
    Recorder art;
    const AnimationCreator creator(art.source());
    // Filtering names keeps their order, and the classes are expected to be asked for in that same
    // order.
    std::vector<std::string> late;
    for (const std::string& label : creator.names)
        if (AnimationCreator::shownAfterPoint(label)) late.push_back(label);
    EXPECT_EQ(late, (std::vector<std::string>{"won", "lost", "matchWon", "matchLost"}));
    WorkerPool pool(2);
    const AnimationCreator::Animations baked =
        creator.startAnimations(player(), Racquet("r"), 1, 2, pool, late)->take();
    // End 1 and celebration 2 lead to MaleFar and the Major variants, so matchWon is asked for as
    // MaleFarWonMajor.
    EXPECT_EQ(art.asked,
              (std::vector<std::string>{"MaleFarWon", "MaleFarLost", "MaleFarWonMajor", "MaleFarLostMajor"}));
    ASSERT_EQ(baked.size(), 4u);
    // count comes first because at throws on a missing label; the && stops there and the test
    // reports a plain failure.
    for (const std::string& label : late)
        EXPECT_TRUE(baked.count(label) && baked.at(label) && !baked.at(label)->frames.empty()) << label;
}

// One clip for every label, built by `make`.
AnimationCreator::ArtSource every(std::function<std::shared_ptr<MovieClip>()> make) {
    // The callback ignores the class name and calls make again for each request, so labels get
    // clips of their own as long as make builds a new one. Whatever make captured by reference
    // must outlive the creator.
    return [make = std::move(make)](std::string_view) -> DisplayObjectPtr { return make(); };
}

// A world built a piece a frame asks whether its clips are baked instead of waiting in one frame:
// not while a worker is still on one, and yes, within the deadline, once it is done.
TEST(AnimationCreator, APendingBakeIsReadyOnlyOnceEveryClipIsBaked) {
    ScopedScreen screen(1, 1386, 768);
    const AnimationCreator creator(every([] {
        auto clip = std::make_shared<MovieClip>();
        clip->addFrame({rect(0, -60, 40, 60, 0xAA0000)});
        return clip;
    }));
    // The one worker is held by a job queued first, so the clips wait behind it.
    WorkerPool pool(1);
    std::promise<void> gate;
    // A shared_future can be copied, which the job needs as it captures open by value; a plain
    // future can only be moved.
    std::shared_future<void> open = gate.get_future().share();
    std::promise<void> running;
    auto held = pool.submit([open, &running] {
        running.set_value();
        open.wait();
    });
    // Once this returns, the lone worker is known to be inside the held job, so the clips queued
    // next cannot be started whatever order the pool takes its jobs in.
    running.get_future().wait();
    auto pending = creator.startAnimations(player(), Racquet("r"), -1, 1, pool, {"wait", "toss"});
    using Clock = std::chrono::steady_clock;
    // The deadline is a point in time, not a length. The worker is still blocked, so the 20 ms
    // simply run out and the answer does not depend on the machine's speed.
    EXPECT_FALSE(pending->ready(Clock::now() + std::chrono::milliseconds(20)));
    // Has to come before the next call of ready: until the gate opens, the worker stays in
    // open.wait and no clip can be baked. The 30 seconds that follow are only an upper limit for a
    // slow machine.
    gate.set_value();
    EXPECT_TRUE(pending->ready(Clock::now() + std::chrono::seconds(30)));
    const AnimationCreator::Animations baked = pending->take();
    ASSERT_EQ(baked.size(), 2u);
    EXPECT_TRUE(baked.at("wait") && !baked.at("wait")->frames.empty());
    // Taken, nothing is left to wait for.
    EXPECT_TRUE(pending->ready(Clock::now()));
}

// Mirroring flips x about 0 before the scaling. The small art spans -20 to 30 units, so a
// left-hander's spans -30 to 20. At 0.149 that is -4.47 to 2.98, which gives the offset, and the
// width of 7.45 is rounded up to 8 pixels.
TEST(AnimationCreator, LeftHanderIsMirroredAboutTheRegistrationPoint) {
    ScopedScreen screen(1, 1386, 768);
    // With unit 1 the picture is a few pixels wide, enough to check its extent; with 10 each
    // colour is wide enough to be sampled away from its edges.
    const auto twoTone = [](double unit) {
        auto clip = std::make_shared<MovieClip>();
        auto frame = std::make_shared<Sprite>();
        frame->addChild(rect(-20 * unit, 0, 20 * unit, 10 * unit, 0xFF0000));  // left of the feet
        frame->addChild(rect(0, 0, 30 * unit, 10 * unit, 0x0000FF));           // right of the feet
        clip->addFrame({frame});
        return clip;
    };
    const AnimationCreator small(every([&] { return twoTone(1); }));
    auto animations = small.createAnimations(player(false, true), Racquet("r"), -1, 1);
    // Like m and p further down, f refers into the animations, so it is read before they are
    // disposed.
    const BitmapFrame& f = animations["runLeft"]->frames.at(0);
    EXPECT_NEAR(f.offsetX, -4.47, 1e-9);
    EXPECT_EQ(f.bitmapData->width(), 8);
    for (auto& [label, frames] : animations)
        frames->dispose();

    // Ten times larger, the mirrored clip starts at -300 * 0.149 = -44.7 and the plain one at -200
    // * 0.149 = -29.8. One creator bakes both, so only the hand differs.
    const AnimationCreator big(every([&] { return twoTone(10); }));
    auto mirrored = big.createAnimations(player(false, true), Racquet("r"), -1, 1);
    auto plain = big.createAnimations(player(false, false), Racquet("r"), -1, 1);
    const BitmapFrame& m = mirrored["wait"]->frames.at(0);
    const BitmapFrame& p = plain["wait"]->frames.at(0);
    EXPECT_NEAR(m.offsetX, -44.7, 1e-9);
    EXPECT_NEAR(p.offsetX, -29.8, 1e-9);
    // The part right of the feet in the art lands left of them.
    EXPECT_EQ(m.bitmapData->getPixel32(5, 7), 0xFF0000FFu);
    // The mirrored picture is about 75 pixels wide, blue over the first 44.7 and red over the
    // rest, so a column 5 pixels in from either edge lies well inside one colour. Row 7 is near
    // the middle of the 14.9 pixel height.
    EXPECT_EQ(m.bitmapData->getPixel32(m.bitmapData->width() - 5, 7), 0xFFFF0000u);
    EXPECT_EQ(p.bitmapData->getPixel32(5, 7), 0xFFFF0000u);
    for (auto* set : {&mirrored, &plain})
        for (auto& [label, frames] : *set)
            frames->dispose();
}

// A frame that looks the same as the one before it, in the same place, is folded into it: A, B, B
// leaves two frames at 0 and 1/30. The duration still counts the source frames, 3/30 = 0.1. A pose
// that only moved keeps a frame of its own, with its own offset, but shares the bitmap.
TEST(AnimationCreator, RepeatedFramesMergeTheLastOneToo) {
    ScopedScreen screen(1, 1386, 768);
    struct Case {
        const char* name;
        std::vector<std::string> frames;  // same letter: same pixels; a digit: moved by that many units
        std::vector<double> times;
        // For each baked frame, the index of the first one showing the same bitmap; {0, 0, 0}
        // means one bitmap for three frames.
        std::vector<int> pictureOf;
    };
    const double f = 1.0 / 30;
    const Case cases[] = {
        {"last repeats the one before", {"A", "B", "B"}, {0, f}, {0, 1}},
        {"five frames, first three the same", {"A", "A", "A", "B", "C"}, {0, 3 * f, 4 * f}, {0, 1, 2}},
        {"a held pose that moves shares one picture", {"A", "A7", "A14"}, {0, f, 2 * f}, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto make = [&c] {
            auto clip = std::make_shared<MovieClip>();
            for (const std::string& fr : c.frames) {
                auto shape = rect(0, -60, 40, 60,
                                  fr[0] == 'A'   ? 0xAA0000
                                  : fr[0] == 'B' ? 0x00AA00
                                                 : 0x0000AA);
                // Dividing by the near scale makes the shift a whole number of baked pixels: A7
                // moves by 7 / 0.149 units, which comes out as 7 pixels. A fractional shift could
                // blend the edges differently, and the pictures would no longer be equal.
                if (fr.size() > 1) shape->setX(std::stoi(fr.substr(1)) / 0.149);
                clip->addFrame({shape});
            }
            return clip;
        };
        // Created before the bake and asked after the last dispose, so whatever the bake leaves
        // behind shows as a count other than 0.
        LiveCount live;
        const AnimationCreator creator(every(make));
        auto animations = creator.createAnimations(player(), Racquet("r"), -1, 1);
        const auto& baked = *animations["forehand"];
        ASSERT_EQ(baked.frames.size(), c.times.size());
        for (std::size_t i = 0; i < c.times.size(); ++i) {
            EXPECT_NEAR(baked.frames[i].time, c.times[i], 1e-12);
            // This compares pointers, not pixels: equal pixels in two separate bitmaps would fail.
            EXPECT_EQ(baked.frames[i].bitmapData,
                      baked.frames[static_cast<std::size_t>(c.pictureOf[i])].bitmapData);
        }
        EXPECT_NEAR(baked.duration, c.frames.size() * f, 1e-12);
        for (auto& [label, frames] : animations)
            frames->dispose();
        EXPECT_EQ(live.leaked(), 0);
    }
}

// A player clip of `frames` frames; every frame brings its own hair, hat and body instances, as a
// timeline may.
struct DressedClip {
    std::shared_ptr<MovieClip> clip = std::make_shared<MovieClip>();
    // Kept beside the clip so that a test can look at the instances of each frame after the bake;
    // entry n belongs to frame n + 1.
    std::vector<std::shared_ptr<MovieClip>> hair, hat;
    std::vector<DisplayObjectPtr> skin, hatContent;

    explicit DressedClip(int frames) {
        for (int n = 0; n < frames; ++n) {
            // New instances on each turn mean that dressing only the first frame's hair, hat and
            // body would leave the later frames undressed, and the test would notice.
            auto h = labelled("hair", {"ponytail", "short", "medium", "mullet", "spiky", "curly", "bald",
                                       "bun", "plait", "big"});
            auto cap = labelled("hat", {"cap", "visor", "band", "none"});
            auto body = std::make_shared<Sprite>();
            body->setName("body");
            auto content = rect(-10, -40, 20, 40, 0x999999);
            content->setName("content");
            body->addChild(content);
            hair.push_back(h);
            hat.push_back(cap);
            skin.push_back(content);
            clip->addFrame({body, h, cap});
        }
    }
    // Builds a timeline with one frame per label. The clip stands on its first label until
    // something moves it, which is why unknown hair ends on ponytail. The none frame has no
    // children, so a lookup of content finds nothing to tint there.
    static std::shared_ptr<MovieClip> labelled(const char* name, std::vector<std::string> labels) {
        auto c = std::make_shared<MovieClip>();
        c->setName(name);
        for (const auto& l : labels) {
            std::vector<DisplayObjectPtr> children;
            if (l != "none") {
                auto content = rect(-8, -50, 16, 8, 0x777777);
                content->setName("content");
                children.push_back(content);
            }
            c->addFrame(children, l);
        }
        return c;
    }
};

// Hair and hat differ when a style matches no label: the hair stays on its first frame, while the
// hat goes to none, so crown shows a bare head and not the cap of frame 1.
TEST(AnimationCreator, DressesEveryFrameAndSurvivesUnknownStyles) {
    ScopedScreen screen(1, 1386, 768);
    struct Case {
        const char* name;
        std::string hairStyle, headGear;
        std::string hairFrame, hatFrame;
        bool hatTinted;
    };
    const Case cases[] = {
        {"known styles", "curly", "visor", "curly", "visor", true},
        {"no headgear leaves the hat untinted", "bun", "none", "bun", "none", false},
        {"unknown hair keeps the art's own frame", "mohawk", "cap", "ponytail", "cap", true},
        {"unknown headgear is shown as none", "short", "crown", "short", "none", false},
        {"empty styles", "", "", "ponytail", "none", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Holds the clips handed out so that their parts can be inspected after the bake. Growing
        // the vector may move its elements, but the clips themselves stay where they are, held by
        // shared_ptr.
        std::vector<DressedClip> made;
        const AnimationCreator creator([&made](std::string_view) -> DisplayObjectPtr {
            made.emplace_back(3);
            return made.back().clip;
        });
        PlayerConfig p = player();
        p.hairStyle = c.hairStyle;
        p.headGear = c.headGear;
        Racquet r("r");
        auto animations = creator.createAnimations(p, r, -1, 1);
        ASSERT_EQ(animations.size(), 17u);
        ASSERT_EQ(made.size(), 17u);
        // The first clip made belongs to the first name, wait. The reference is taken after the
        // bake, when made no longer grows.
        const DressedClip& d = made.front();
        for (std::size_t n = 0; n < d.hair.size(); ++n) {
            SCOPED_TRACE(n + 1);
            EXPECT_EQ(d.hair[n]->currentFrameLabel(), c.hairFrame);
            EXPECT_EQ(d.hat[n]->currentFrameLabel(), c.hatFrame);
            EXPECT_EQ(d.skin[n]->colorTransform(), getColourTransform(p.skinColour));
            auto hatContent = d.hat[n]->getChildByName("content");
            // The none frame has no content child, so the tint is compared only where a hat is
            // shown.
            if (hatContent) {
                EXPECT_EQ(hatContent->colorTransform().isIdentity(), !c.hatTinted);
            }
        }
        for (auto& [label, frames] : animations)
            frames->dispose();
    }
}

// Looks for the tint in the pixels, not in the object's transform. The body is 0x999999 in the art
// and has to come out as exactly the skin colour with full alpha, 0xFFE0B090.
TEST(AnimationCreator, TintsShowInTheBakedPicture) {
    ScopedScreen screen(1, 1386, 768);
    const AnimationCreator creator(every([] { return DressedClip(1).clip; }));
    PlayerConfig p = player();
    // Nothing may cover the sampled pixel: none leaves the hat's frame empty, and the hair spans
    // -50 to -42, above the body, which starts at -40.
    p.headGear = "none";
    auto animations = creator.createAnimations(p, Racquet("r"), -1, 1);
    const BitmapFrame& f = animations["wait"]->frames.at(0);
    // The body's centre, at the near scale.
    const int x = static_cast<int>(-f.offsetX);
    const int y = static_cast<int>(-20 * 0.149 - f.offsetY);
    EXPECT_EQ(f.bitmapData->getPixel32(x, y), 0xFF000000u | p.skinColour);
    for (auto& [label, frames] : animations)
        frames->dispose();
}

// The source hands out a plain shape, not a MovieClip, so there is no timeline to step through.
// Every label must still come back, each with a single frame.
TEST(AnimationCreator, MissingArtStillBakesEveryLabel) {
    ScopedScreen screen(1, 1386, 768);
    LiveCount live;
    const AnimationCreator creator(
        [](std::string_view) -> DisplayObjectPtr { return rect(-5, -5, 10, 10, 0xFF00FF); });
    auto animations = creator.createAnimations(player(), Racquet("r"), 1, 1);
    ASSERT_EQ(animations.size(), 17u);
    for (auto& [label, frames] : animations) {
        EXPECT_EQ(frames->frames.size(), 1u) << label;
        frames->dispose();
    }
    EXPECT_EQ(live.leaked(), 0);
}

}  // namespace
