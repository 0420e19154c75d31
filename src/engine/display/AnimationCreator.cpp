#include "engine/display/AnimationCreator.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <span>

#include "engine/display/AnimationNames.h"
#include "engine/display/BakeCache.h"
#include "engine/display/bakeCacheKeys.h"
#include "engine/display/convertClipToBitmaps.h"
#include "engine/display/getColourTransform.h"
#include "engine/utils/ScreenSize.h"
#include "platform/art/ArtLibrary.h"
#include "platform/art/ArtNode.h"
#include "platform/display/MovieClip.h"

namespace lobwick::engine {

using N = AnimationNames;
using platform::DisplayObjectContainer;
using platform::DisplayObjectPtr;
using platform::MovieClip;

namespace {

std::vector<std::string> bakeOrder() {
    return {
        N::wait,     N::runLeft,  N::runRight,     N::runForward,      N::runBackward,     N::forehand,
        N::backhand, N::smash,    N::prepareServe, N::prepareForehand, N::prepareBackhand, N::prepareSmash,
        N::toss,     N::pointWon, N::pointLost,    N::matchWon,        N::matchLost};
}

std::string suffixOf(const std::string& label, const PlayerConfig& p, bool far, int celebrationLevel) {
    if (label == N::wait) return "Wait";
    if (label == N::runLeft) return p.leftHanded ? "RunRight" : "RunLeft";
    if (label == N::runRight) return p.leftHanded ? "RunLeft" : "RunRight";
    if (label == N::runForward) return "RunForward";
    if (label == N::runBackward) return "RunBackward";
    if (label == N::forehand) return "Forehand";
    // The near end has no two-handed backhand art.
    if (label == N::backhand) return far && p.twoHandedBackhand ? "Backhand2" : "Backhand1";
    if (label == N::smash) return "Smash";
    if (label == N::prepareServe) return "PrepareServe";
    if (label == N::prepareForehand) return "PrepareForehand";
    if (label == N::prepareBackhand) return p.twoHandedBackhand ? "PrepareBackhand2" : "PrepareBackhand1";
    if (label == N::prepareSmash) return "PrepareSmash";
    if (label == N::toss) return "Toss";
    if (label == N::pointWon) return "Won";
    if (label == N::pointLost) return "Lost";
    if (label == N::matchWon) return celebrationLevel == 2 ? "WonMajor" : "WonMinor";
    return celebrationLevel == 2 ? "LostMajor" : "LostMinor";
}

std::shared_ptr<MovieClip> childClip(const DisplayObjectContainer& frame, const char* name) {
    return std::dynamic_pointer_cast<MovieClip>(frame.getChildByName(name));
}

// An unknown label leaves the clip on its own frame rather than failing the bake.
void moveTo(MovieClip& clip, const std::string& label) {
    if (clip.frameOfLabel(label) != 0) clip.gotoAndStop(label);
}

void tint(const DisplayObjectContainer& frame, std::span<const AnimationNames::Pair> pairs,
          std::uint32_t colour) {
    const platform::ColorTransform& ct = getColourTransform(colour);
    for (const auto& [childName, grandchildName] : pairs) {
        auto child = std::dynamic_pointer_cast<DisplayObjectContainer>(frame.getChildByName(childName));
        if (!child) continue;
        if (auto grandchild = child->getChildByName(grandchildName)) grandchild->setColorTransform(ct);
    }
}

bool knownHeadGear(const std::string& g) {
    return g == N::cap || g == N::visor || g == N::band || g == N::none;
}

void dress(MovieClip& clip, const PlayerConfig& p, const Racquet& r) {
    if (auto hair = childClip(clip, "hair")) moveTo(*hair, p.hairStyle);
    if (auto mullet = childClip(clip, "mullet")) moveTo(*mullet, p.hairStyle);
    // Headgear the art does not know is shown as none: an untinted default hat would be a guess.
    const bool wearsHat = knownHeadGear(p.headGear) && p.headGear != N::none;
    if (auto hat = childClip(clip, "hat")) moveTo(*hat, wearsHat ? p.headGear : std::string(N::none));
    if (wearsHat) tint(clip, N::hat, p.hatColour);
    if (p.female) {
        tint(clip, N::hairFemale, p.hairColour);
        tint(clip, N::skinFemale, p.skinColour);
        tint(clip, N::kitFemale, p.kitColour);
        tint(clip, N::kit2Female, p.kitSecondaryColour);
    } else {
        tint(clip, N::hairMale, p.hairColour);
        tint(clip, N::skinMale, p.skinColour);
        tint(clip, N::kitMale, p.kitColour);
        tint(clip, N::kit2Male, p.kitSecondaryColour);
    }
    tint(clip, N::racquetHighlight, r.highlightColour);
    tint(clip, N::racquetLowlight, r.lowlightColour);
}

// Missing art is a placeholder shape: baked as a one-frame clip so that it shows.
std::shared_ptr<MovieClip> clipOf(const DisplayObjectPtr& art) {
    if (auto clip = std::dynamic_pointer_cast<MovieClip>(art)) return clip;
    auto clip = std::make_shared<MovieClip>();
    clip->addFrame({art});
    return clip;
}

// The styles a player does not wear are taken out of the parsed hair, mullet and hat clips before
// the tree is built: dress() would move each clip to the worn style's frame, and a clip shows only
// its current frame, so the pictures are the same while the tree holds a tenth of the styles. An
// unknown style keeps the first frame, where dress() would leave the clip.
void keepWornStyle(platform::ArtNode& clip, const std::string& label) {
    auto worn = std::find_if(clip.frames.begin(), clip.frames.end(),
                             [&](const platform::ArtFrame& f) { return f.label == label; });
    if (worn == clip.frames.end()) worn = clip.frames.begin();
    if (worn == clip.frames.end()) return;
    platform::ArtFrame kept = std::move(*worn);
    kept.hold = 1;
    clip.frames.clear();
    clip.frames.push_back(std::move(kept));
}

void keepWornStyles(platform::ArtNode& art, const PlayerConfig& p) {
    const std::string hat = knownHeadGear(p.headGear) ? p.headGear : std::string(N::none);
    // A clip the frames share through <use> is cut once and shared again.
    std::map<const platform::ArtNode*, std::shared_ptr<const platform::ArtNode>> cut;
    for (auto& frame : art.frames)
        for (auto& child : frame.children) {
            if (child.kind != platform::ArtNode::Kind::Clip) continue;
            const bool hair = child.name == "hair" || child.name == "mullet";
            if (!hair && child.name != "hat") continue;
            const std::string& label = hair ? p.hairStyle : hat;
            if (!child.use) {
                keepWornStyle(child, label);
                continue;
            }
            auto& shared = cut[child.use.get()];
            if (!shared) {
                auto copy = std::make_shared<platform::ArtNode>(*child.use);
                keepWornStyle(*copy, label);
                shared = std::move(copy);
            }
            child.use = shared;
        }
}

// What one worker made of one clip class. The player and racquet are copies shared by the
// player's jobs, read only.
struct Job {
    std::shared_ptr<const PlayerConfig> player;
    std::shared_ptr<const Racquet> racquet;
    double scale;
    double frameRate;
    bool trim;
    bool deflate;
};

std::shared_ptr<BitmapFrames> bake(const DisplayObjectPtr& art, const Job& job) {
    const PlayerConfig& p = *job.player;
    const Racquet& r = *job.racquet;
    // A left-hander is the right-hander's art mirrored about the registration point.
    return bakeClipFrames(*clipOf(art), job.frameRate,
                          {p.leftHanded ? -job.scale : job.scale, job.scale, true,
                           [&](MovieClip& clip) { dress(clip, p, r); }});
}

// Trimmed after the cache has its copy: the cache keeps whole pictures.
std::shared_ptr<BitmapFrames> handOver(std::shared_ptr<BitmapFrames> frames, const Job& job) {
    if (frames && job.trim) frames->trim(job.deflate);
    return frames;
}

}  // namespace

AnimationCreator::AnimationCreator(ArtSource art)
    : names(bakeOrder()),
      scaleNear(0.149 * ScreenSize::scale),
      scaleFar(0.126 * ScreenSize::scale),
      deflateFrames(ScreenSize::scale >= 2),
      _art(std::move(art)) {}

struct AnimationCreator::Pending::Clip {
    std::shared_ptr<BitmapFrames> frames;  // null when the main thread is to bake it
    platform::ArtLibrary::Loaded loaded;   // the errors to log; the parsed form only when not baked
    DisplayObjectPtr art;                  // given by an art source instead
    std::shared_ptr<const Job> job;
};

AnimationCreator::Animations AnimationCreator::createAnimations(const PlayerConfig& player,
                                                                const Racquet& racquet, int end,
                                                                int celebrationLevel) const {
    platform::WorkerPool pool;
    return startAnimations(player, racquet, end, celebrationLevel, pool)->take();
}

bool AnimationCreator::shownAfterPoint(const std::string& label) {
    return label == N::pointWon || label == N::pointLost || label == N::matchWon || label == N::matchLost;
}

bool AnimationCreator::shownBeforeServe(const std::string& label) {
    return label == N::wait || label == N::prepareServe || label == N::toss;
}

std::unique_ptr<AnimationCreator::Pending> AnimationCreator::startAnimations(
    const PlayerConfig& player, const Racquet& racquet, int end, int celebrationLevel,
    platform::WorkerPool& pool) const {
    return startAnimations(player, racquet, end, celebrationLevel, pool, names);
}

std::unique_ptr<AnimationCreator::Pending> AnimationCreator::startAnimations(
    const PlayerConfig& player, const Racquet& racquet, int end, int celebrationLevel,
    platform::WorkerPool& pool, const std::vector<std::string>& labels, bool first) const {
    const bool far = end == 1;
    const std::string prefix = std::string(player.female ? "Female" : "Male") + (far ? "Far" : "Near");
    auto job = std::make_shared<const Job>(
        Job{std::make_shared<const PlayerConfig>(player), std::make_shared<const Racquet>(racquet),
            far ? scaleFar : scaleNear, frameRate, trimFrames, trimFrames && deflateFrames});
    // The shared tint table is filled here, before any worker reads it.
    for (std::uint32_t c : {player.hatColour, player.hairColour, player.skinColour, player.kitColour,
                            player.kitSecondaryColour, racquet.highlightColour, racquet.lowlightColour})
        getColourTransform(c);
    auto pending = std::make_unique<Pending>();
    pending->_names = labels;
    const std::shared_ptr<std::atomic<bool>> dropped = pending->_dropped;
    for (const std::string& label : labels) {
        const std::string cls = prefix + suffixOf(label, player, far, celebrationLevel);
        if (_art) {
            // A given source is asked here, on the calling thread; the workers only bake its trees.
            auto clip = std::make_shared<Pending::Clip>();
            clip->art = _art(cls);
            clip->job = job;
            pending->_clips.push_back(pool.submit([clip] {
                clip->frames = handOver(bake(clip->art, *clip->job), *clip->job);
                clip->art.reset();
                return clip;
            }));
            continue;
        }
        // Each clip is a tree of its own, read, parsed and built by the worker that bakes it, and
        // dropped (parsed form first) as soon as it is baked; missing art comes back for take() to
        // log and bake as its placeholder. The longer a clip's text, the more frames and parts it
        // draws, so the long ones of both players go first.
        // Far above any text's size: what is wanted first goes first, longest first among them.
        constexpr double firstCost = 1e12;
        const auto cost =
            static_cast<double>(platform::ArtLibrary::textSize(cls)) + (first ? firstCost : 0.0);
        pending->_clips.push_back(pool.submit(
            [cls, job, dropped] {
                auto clip = std::make_shared<Pending::Clip>();
                clip->job = job;
                if (*dropped) return clip;
                // A clip baked before for this art and dress is read back instead of parsed and drawn.
                const auto key = clipCacheKey(cls, *job->player, *job->racquet, job->scale, job->frameRate);
                if (key && (clip->frames = BakeCache::shared().loadFrames(*key, job->trim, job->deflate)))
                    return clip;
                clip->loaded = platform::ArtLibrary::read(cls);
                if (clip->loaded.node) {
                    keepWornStyles(*clip->loaded.node, *job->player);
                    DisplayObjectPtr art = platform::ArtLibrary::build(*clip->loaded.node);
                    clip->loaded.node.reset();
                    clip->frames = bake(art, *job);
                    if (key) BakeCache::shared().storeFrames(*key, *clip->frames);
                    clip->frames = handOver(std::move(clip->frames), *job);
                }
                return clip;
            },
            cost));
    }
    return pending;
}

AnimationCreator::Pending::~Pending() {
    *_dropped = true;
}

bool AnimationCreator::Pending::ready(std::chrono::steady_clock::time_point until) const {
    for (const auto& clip : _clips)
        if (clip.valid() && clip.wait_until(until) != std::future_status::ready) return false;
    return true;
}

AnimationCreator::Animations AnimationCreator::Pending::take() {
    Animations out;
    for (std::size_t i = 0; i < _clips.size(); ++i) {
        std::shared_ptr<Clip> clip = _clips[i].get();
        platform::ArtLibrary::report(clip->loaded);
        if (!clip->frames)
            clip->frames = handOver(bake(platform::ArtLibrary::build(clip->loaded), *clip->job), *clip->job);
        out[_names[i]] = std::move(clip->frames);
    }
    _clips.clear();
    return out;
}

}  // namespace lobwick::engine
