#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

namespace lobwick::platform {
namespace {

std::shared_ptr<Shape> part(const char* name, double w) {
    auto s = std::make_shared<Shape>();
    s->setName(name);
    s->graphics().beginFill(0);
    s->graphics().drawRect(0, 0, w, 10);
    return s;
}

// Frames: 1 "start" {body, arm}, 2 {body}, 3 "swing" {body, racket}, 4 {body, racket} (a hold of 3).
struct Clip {
    std::shared_ptr<MovieClip> clip = std::make_shared<MovieClip>();
    std::shared_ptr<Shape> body = part("body", 10), arm = part("arm", 30), racket = part("racket", 50);
    Clip() {
        clip->addFrame({body, arm}, "start");
        clip->addFrame({body});
        clip->addFrame({racket, body}, "swing");
        clip->addFrame({racket, body});
    }
    std::string names() const {
        std::string s;
        for (const auto& c : clip->children())
            s += (s.empty() ? "" : ",") + c->name();
        return s;
    }
};

TEST(MovieClip, FramesLabelsAndPerFrameChildren) {
    struct Case {
        const char* name;
        std::function<void(MovieClip&)> go;
        int frame;
        const char* label;
        const char* children;
        double width;  // bounds per frame
    };
    const std::vector<Case> cases = {
        {"starts at frame 1", [](MovieClip&) {}, 1, "start", "body,arm", 30},
        {"by number", [](MovieClip& c) { c.gotoAndStop(2); }, 2, "start", "body", 10},
        {"by label", [](MovieClip& c) { c.gotoAndStop("swing"); }, 3, "swing", "racket,body", 50},
        {"label carries over unlabelled frames", [](MovieClip& c) { c.gotoAndStop(4); }, 4, "swing",
         "racket,body", 50},
        {"unknown label leaves the clip where it is",
         [](MovieClip& c) {
             c.gotoAndStop(2);
             c.gotoAndStop("nope");
             c.gotoAndPlay("nope");
         },
         2, "start", "body", 10},
        {"numbers are clamped", [](MovieClip& c) { c.gotoAndStop(99); }, 4, "swing", "racket,body", 50},
        {"and below 1", [](MovieClip& c) { c.gotoAndStop(-3); }, 1, "start", "body,arm", 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Clip k;
        c.go(*k.clip);
        EXPECT_EQ(k.clip->currentFrame(), c.frame);
        EXPECT_EQ(k.clip->currentLabel(), c.label);
        EXPECT_EQ(k.names(), c.children);
        EXPECT_DOUBLE_EQ(k.clip->getBounds(k.clip.get()).width, c.width);
        EXPECT_EQ(k.clip->totalFrames(), 4);
    }
}

TEST(MovieClip, ChildrenOfTheNewFrameAreReachableAtOnceAndKeepTheirState) {
    Clip k;
    EXPECT_EQ(k.clip->getChildByName("racket"), nullptr);
    k.clip->gotoAndStop("swing");
    auto racket = k.clip->getChildByName("racket");
    ASSERT_EQ(racket, k.racket);
    EXPECT_EQ(racket->parent(), k.clip.get());
    EXPECT_EQ(k.arm->parent(), nullptr);
    racket->setColorTransform(ColorTransform::tint(0xFF0000));
    k.clip->gotoAndStop(4);
    EXPECT_EQ(k.clip->getChildByName("racket")->colorTransform(), ColorTransform::tint(0xFF0000));

    // Children added by code stay above the timeline's across frame changes.
    auto extra = part("extra", 5);
    k.clip->addChild(extra);
    k.clip->gotoAndStop(1);
    EXPECT_EQ(k.names(), "body,arm,extra");
}

TEST(MovieClip, AHeldFrameIsOneEntryFillingItsTimelineFrames) {
    auto clip = std::make_shared<MovieClip>();
    auto body = part("body", 10), racket = part("racket", 50);
    clip->addFrame({body}, "start");
    // A hold this long used to be as many copies of the frame.
    clip->addFrame({body, racket}, "swing", 100000);
    clip->addFrame({body}, "end", 0);  // a hold below 1 fills one frame
    EXPECT_EQ(clip->totalFrames(), 100002);
    EXPECT_EQ(clip->frameOfLabel("swing"), 2);
    EXPECT_EQ(clip->frameOfLabel("end"), 100002);
    struct Case {
        int frame;
        int heldStart;
        const char* label;       // currentLabel
        const char* frameLabel;  // currentFrameLabel
        std::size_t children;
    };
    for (const Case& c :
         {Case{1, 1, "start", "start", 1}, Case{2, 2, "swing", "swing", 2}, Case{50000, 2, "swing", "", 2},
          Case{100001, 2, "swing", "", 2}, Case{100002, 100002, "end", "end", 1}}) {
        SCOPED_TRACE(c.frame);
        clip->gotoAndStop(c.frame);
        EXPECT_EQ(clip->currentFrame(), c.frame);
        EXPECT_EQ(clip->heldFrameStart(c.frame), c.heldStart);
        EXPECT_EQ(clip->currentLabel(), c.label);
        EXPECT_EQ(clip->currentFrameLabel(), c.frameLabel);
        EXPECT_EQ(clip->children().size(), c.children);
    }
}

TEST(MovieClip, PlaysAtItsOwnRateOnStageFramesAndLoops) {
    auto stage = std::make_shared<Stage>();
    Clip k;
    stage->addChild(k.clip);
    std::vector<int> seen;
    for (int i = 0; i < 10; ++i) {
        stage->advanceFrame(1.0 / 60);  // a 30 fps clip moves on every other stage frame
        seen.push_back(k.clip->currentFrame());
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 2, 3, 3, 4, 4, 1, 1, 2}));

    k.clip->stop();
    stage->advanceFrame(1.0);
    EXPECT_EQ(k.clip->currentFrame(), 2);
    k.clip->gotoAndPlay(3);
    k.clip->setFrameRate(60);
    stage->advanceFrame(1.0 / 60);
    EXPECT_EQ(k.clip->currentFrame(), 4);

    // Clips off the stage do not move.
    Clip off;
    stage->advanceFrame(1.0);
    EXPECT_EQ(off.clip->currentFrame(), 1);
}

TEST(Stage, EnterFrameReachesListenersInTheTreeEveryFrame) {
    auto stage = std::make_shared<Stage>();
    Clip k;
    stage->addChild(k.clip);
    int stageFrames = 0, clipFrames = 0, offFrames = 0;
    int frameSeen = 0;
    stage->addEventListener(Event::enterFrame, [&](Event&) { ++stageFrames; });
    k.clip->addEventListener(Event::enterFrame, [&](Event&) {
        ++clipFrames;
        frameSeen = k.clip->currentFrame();
    });
    auto off = std::make_shared<MovieClip>();
    off->addEventListener(Event::enterFrame, [&](Event&) { ++offFrames; });
    stage->advanceFrame(1.0 / 30);
    stage->advanceFrame(1.0 / 30);
    EXPECT_EQ(stageFrames, 2);
    EXPECT_EQ(clipFrames, 2);
    EXPECT_EQ(offFrames, 0);
    EXPECT_EQ(frameSeen, 3);  // listeners hear the frame after the clips moved on
}

// The frame's clips and listeners are those in the tree as the frame begins, in tree order; what a
// listener adds, removes or moves takes effect from the next frame on.
TEST(Stage, ClipsAndListenersChangedDuringAFrameCountFromTheNext) {
    auto stage = std::make_shared<Stage>();
    std::vector<std::string> log;
    auto a = std::make_shared<Sprite>(), box1 = std::make_shared<Sprite>(), box2 = std::make_shared<Sprite>(),
         c = std::make_shared<Sprite>();
    Clip d, b, nested;
    stage->addChild(a);
    stage->addChild(box1);
    stage->addChild(box2);
    stage->addChild(c);
    box1->addChild(d.clip);
    auto hear = [&log](const std::shared_ptr<DisplayObject>& o, std::string name, const MovieClip* clip) {
        return o->addEventListener(Event::enterFrame, [&log, name, clip](Event&) {
            log.push_back(clip ? name + ":" + std::to_string(clip->currentFrame()) : name);
        });
    };
    Connection dHears = hear(d.clip, "d", d.clip.get());
    hear(b.clip, "b", b.clip.get());
    hear(c, "c", nullptr);
    int frame = 0;
    a->addEventListener(Event::enterFrame, [&](Event&) {
        log.push_back("a");
        if (frame == 1) {
            stage->addChild(b.clip);
            stage->removeChild(c.get());
            box2->addChild(d.clip);  // taken from box1
        } else if (frame == 2) {
            b.clip->stop();
            dHears.disconnect();  // not heard even this frame
            box1->addChild(nested.clip);
        } else if (frame == 3) {
            stage->removeChild(box2.get());
        }
    });
    auto step = [&] {
        ++frame;
        log.push_back("|");
        stage->advanceFrame(1.0 / 30);
    };
    step();
    step();
    step();
    step();
    EXPECT_EQ(log, (std::vector<std::string>{"|", "a", "d:2", "c", "|", "a", "b:2", "|", "a", "b:2", "|", "a",
                                             "b:2"}));
    // d moved on in every frame it was on the stage, once a frame, and stopped when taken off.
    EXPECT_EQ(d.clip->currentFrame(), 4);
    EXPECT_EQ(nested.clip->currentFrame(), 3);
    stage->advanceFrame(1.0 / 30);
    EXPECT_EQ(d.clip->currentFrame(), 4);
    // Back on the stage with the box it is in, it moves on again.
    stage->addChild(box2);
    stage->advanceFrame(1.0 / 30);
    EXPECT_EQ(d.clip->currentFrame(), 1);
    // Stopped, a one-frame or a rate-less clip is left alone; played again, it moves.
    d.clip->stop();
    stage->advanceFrame(1.0 / 30);
    EXPECT_EQ(d.clip->currentFrame(), 1);
    d.clip->setFrameRate(0);
    d.clip->play();
    stage->advanceFrame(1.0 / 30);
    EXPECT_EQ(d.clip->currentFrame(), 1);
    d.clip->setFrameRate(30);
    stage->advanceFrame(1.0 / 30);
    EXPECT_EQ(d.clip->currentFrame(), 2);
    box2->removeChildren();
    stage->advanceFrame(1.0 / 30);
    EXPECT_EQ(d.clip->currentFrame(), 2);
}

// A clip inside a clip's frame moves on only while that frame shows it, and a listener inside it
// is heard only then.
TEST(Stage, ClipsAndListenersInsideTimelineFramesFollowTheFrameShown) {
    auto stage = std::make_shared<Stage>();
    auto outer = std::make_shared<MovieClip>();
    Clip inner;
    auto spare = std::make_shared<Shape>();
    outer->addFrame({inner.clip});
    outer->addFrame({spare});
    outer->stop();
    stage->addChild(outer);
    int heard = 0;
    inner.clip->addEventListener(Event::enterFrame, [&heard](Event&) { ++heard; });
    stage->advanceFrame(1.0 / 30);
    EXPECT_EQ(inner.clip->currentFrame(), 2);
    EXPECT_EQ(heard, 1);
    outer->gotoAndStop(2);
    stage->advanceFrame(1.0 / 30);
    EXPECT_EQ(inner.clip->currentFrame(), 2);
    EXPECT_EQ(heard, 1);
    outer->gotoAndStop(1);
    stage->advanceFrame(1.0 / 30);
    EXPECT_EQ(inner.clip->currentFrame(), 3);
    EXPECT_EQ(heard, 2);
    inner.clip->removeAllEventListeners();
    stage->advanceFrame(1.0 / 30);
    EXPECT_EQ(heard, 2);
}

}  // namespace
}  // namespace lobwick::platform
