#include "engine/display/AnimationCreator.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <span>
#include <thread>

#include "engine/display/AnimationNames.h"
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

// Text fields lay out through one shared text context, so art holding any is built on this thread.
bool hasText(const platform::ArtNode& n) {
    if (n.kind == platform::ArtNode::Kind::Text) return true;
    for (const auto& c : n.children)
        if (hasText(c)) return true;
    for (const auto& f : n.frames)
        for (const auto& c : f.children)
            if (hasText(c)) return true;
    return false;
}

// Missing art is a placeholder shape: baked as a one-frame clip so that it shows.
std::shared_ptr<MovieClip> clipOf(const DisplayObjectPtr& art) {
    if (auto clip = std::dynamic_pointer_cast<MovieClip>(art)) return clip;
    auto clip = std::make_shared<MovieClip>();
    clip->addFrame({art});
    return clip;
}

std::shared_ptr<BitmapFrames> bake(const std::shared_ptr<MovieClip>& clipPtr, const PlayerConfig& p,
                                   const Racquet& r, double s, double frameRate) {
    // A left-hander is the right-hander's art mirrored about the registration point.
    return bakeClipFrames(*clipPtr, frameRate,
                          {p.leftHanded ? -s : s, s, true, [&](MovieClip& clip) { dress(clip, p, r); }});
}

}  // namespace

AnimationCreator::AnimationCreator(ArtSource art)
    : names(bakeOrder()),
      scaleNear(0.149 * ScreenSize::scale),
      scaleFar(0.126 * ScreenSize::scale),
      _art(std::move(art)) {}

std::map<std::string, std::shared_ptr<BitmapFrames>> AnimationCreator::createAnimations(
    const PlayerConfig& player, const Racquet& racquet, int end, int celebrationLevel) const {
    const bool far = end == 1;
    const std::string prefix = std::string(player.female ? "Female" : "Male") + (far ? "Far" : "Near");
    const double s = far ? scaleFar : scaleNear;
    // Each clip is a tree of its own. Art classes are read (and missing ones reported) here on the
    // main thread; the trees are built by the workers from the parsed form.
    std::vector<std::function<DisplayObjectPtr()>> makers;
    makers.reserve(names.size());
    for (const std::string& label : names) {
        const std::string cls = prefix + suffixOf(label, player, far, celebrationLevel);
        if (_art) {
            makers.emplace_back([art = _art(cls)] { return art; });
        } else if (auto node = platform::ArtLibrary::parsed(cls); node && !hasText(*node)) {
            makers.emplace_back([node] { return platform::ArtLibrary::build(*node); });
        } else {
            makers.emplace_back([art = platform::ArtLibrary::create(cls)] { return art; });
        }
    }
    // The shared tint table is filled before the workers only read it.
    for (std::uint32_t c : {player.hatColour, player.hairColour, player.skinColour, player.kitColour,
                            player.kitSecondaryColour, racquet.highlightColour, racquet.lowlightColour})
        getColourTransform(c);
    // Clips share nothing while baked, so they bake side by side; the result is the same as in turn.
    std::vector<std::shared_ptr<BitmapFrames>> baked(makers.size());
    const std::size_t workers = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1,
                                                        std::min<std::size_t>(makers.size(), 8));
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        for (std::size_t i = next++; i < makers.size(); i = next++)
            baked[i] = bake(clipOf(makers[i]()), player, racquet, s, frameRate);
    };
    std::vector<std::future<void>> running;
    for (std::size_t w = 1; w < workers; ++w)
        running.push_back(std::async(std::launch::async, work));
    work();
    for (auto& r : running)
        r.get();
    std::map<std::string, std::shared_ptr<BitmapFrames>> out;
    for (std::size_t i = 0; i < names.size(); ++i)
        out[names[i]] = std::move(baked[i]);
    return out;
}

}  // namespace lobwick::engine
