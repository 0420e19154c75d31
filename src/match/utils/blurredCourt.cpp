#include "match/utils/blurredCourt.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <optional>
#include <utility>

#include "engine/display/BakeCache.h"
#include "engine/display/bakeCacheKeys.h"
#include "engine/display/convertDisplayObjectToBitmap.h"
#include "engine/display/drawWithQuality.h"
#include "engine/utils/ScreenSize.h"
#include "platform/art/ArtLibrary.h"
#include "platform/art/ArtNode.h"
#include "platform/core/Log.h"
#include "platform/core/WorkerPool.h"
#include "platform/display/BlurFilter.h"
#include "platform/display/Matrix.h"

namespace lobwick::match {

namespace {

using engine::ScreenSize;
using platform::ArtLibrary;

constexpr const char* kLog = "BlurredCourt";

platform::Matrix courtMatrix() {
    const double s = ScreenSize::scale;
    platform::Matrix m = platform::Matrix::scaling(s, s);
    m.translate(ScreenSize::displayOffset.x, ScreenSize::displayOffset.y);
    return m;
}

// The court drawn from its art, and kept in the bake cache for the match.
std::shared_ptr<platform::BitmapData> drawCourt(const platform::DisplayObject& art, int width, int height,
                                                const platform::Matrix& m,
                                                const std::optional<engine::BakeCache::Key>& keep) {
    auto picture = platform::BitmapData::create(width, height);
    engine::drawWithQuality(*picture, art, m, platform::Quality::Best);
    if (keep) engine::BakeCache::shared().storePicture(*keep, *picture);
    return picture;
}

std::shared_ptr<platform::BitmapData> court(const std::string& className, int width, int height) {
    auto& cache = engine::BakeCache::shared();
    const auto key = engine::courtCacheKey(className, width, height, courtMatrix());
    if (key && cache.has(*key))
        if (auto cached = cache.loadPicture(*key)) return cached;
    auto art = ArtLibrary::read(className);
    ArtLibrary::report(art);
    // A placeholder for art that did not parse is not kept.
    return drawCourt(*ArtLibrary::build(art), width, height, courtMatrix(), art.node ? key : std::nullopt);
}

}  // namespace

namespace {

// The net, the blur and the vignette over the court.
void finish(platform::BitmapData& data, const platform::DisplayObject& net,
            const platform::DisplayObject& vignette) {
    const double s = ScreenSize::scale;
    platform::Matrix centre = platform::Matrix::scaling(s, s);
    centre.translate(data.width() / 2.0, data.height() / 2.0);
    engine::drawWithQuality(data, net, centre, platform::Quality::Best);
    // The court fills the picture, so its edges clamp. It is the backdrop's longest step: the
    // bands share the cores.
    platform::BlurFilter blur(16 * s, 16 * s, 2, platform::BlurFilter::Edges::Clamp);
    platform::WorkerPool pool;
    blur.pool = &pool;
    data.applyFilter(data, data.rect(), {0, 0}, blur);
    engine::drawWithQuality(data, vignette, centre, platform::Quality::Best);
}

int displaySide(double extent) {
    return std::max(1, static_cast<int>(std::trunc(extent)));
}

}  // namespace

std::shared_ptr<platform::BitmapData> blurredCourt(const std::string& courtClass) {
    const int width = displaySide(ScreenSize::displayWidth);
    const int height = displaySide(ScreenSize::displayHeight);
    auto data =
        courtClass.empty() ? platform::BitmapData::create(width, height) : court(courtClass, width, height);
    finish(*data, *ArtLibrary::create("Net"), *ArtLibrary::create("Vignette"));
    return data;
}

std::function<std::shared_ptr<platform::BitmapData>()> blurredCourtJob(const std::string& courtClass) {
    auto net = ArtLibrary::parsed("Net");
    auto vignette = ArtLibrary::parsed("Vignette");
    // Text is laid out here: on this job's thread of its own it would first load every font it
    // uses. Missing art is logged here.
    if (!net || !vignette || ArtLibrary::hasText(*net) || ArtLibrary::hasText(*vignette)) return {};
    const int width = displaySide(ScreenSize::displayWidth);
    const int height = displaySide(ScreenSize::displayHeight);
    std::shared_ptr<platform::BitmapData> drawn;
    std::optional<engine::BakeCache::Key> cached, keep;
    std::shared_ptr<platform::ArtNode> courtArt;
    const platform::Matrix m = courtMatrix();
    if (courtClass.empty()) {
        drawn = platform::BitmapData::create(width, height);
    } else {
        const auto key = engine::courtCacheKey(courtClass, width, height, m);
        if (key && engine::BakeCache::shared().has(*key)) {
            cached = *key;
        } else {
            // A court not drawn before is read here; the worker draws it unless it holds text.
            auto art = ArtLibrary::read(courtClass);
            ArtLibrary::report(art);
            if (art.node && !ArtLibrary::hasText(*art.node)) {
                courtArt = std::move(art.node);
                keep = key;
            } else {
                drawn = drawCourt(*ArtLibrary::build(art), width, height, m, art.node ? key : std::nullopt);
            }
        }
    }
    return [net, vignette, drawn, cached, courtArt, keep, m, width,
            height]() -> std::shared_ptr<platform::BitmapData> {
        auto data = drawn      ? drawn
                    : courtArt ? drawCourt(*ArtLibrary::build(*courtArt), width, height, m, keep)
                               : engine::BakeCache::shared().loadPicture(*cached);
        if (!data) return nullptr;
        finish(*data, *ArtLibrary::build(*net), *ArtLibrary::build(*vignette));
        return data;
    };
}

BlurredCourtSteps::BlurredCourtSteps(std::string courtClass, int courtSteps)
    : _courtClass(std::move(courtClass)), _courtSteps(courtSteps) {}

BlurredCourtSteps::~BlurredCourtSteps() {
    // A job under way ends before what it draws into goes.
    _pool.reset();
}

void BlurredCourtSteps::submit(std::function<std::shared_ptr<platform::BitmapData>()> job) {
    if (!_pool) _pool = std::make_unique<platform::WorkerPool>(1);
    _job = _pool->submit(std::move(job));
}

void BlurredCourtSteps::drawGroundAhead(const platform::ArtNode& art, int width, int height,
                                        const platform::Matrix& m) {
    // The court's first shape (its ground) is most of the drawing, and holds no text: the worker
    // draws it while the steps wait, from a tree of its own holding a copy of it alone, through
    // the groups that hold it.
    auto first = ArtLibrary::firstShapeAlone(art);
    if (!first) return;
    if (!_pool) _pool = std::make_unique<platform::WorkerPool>(1);
    _ground = _pool->submit([first = std::move(*first), width, height, m] {
        auto picture = platform::BitmapData::create(width, height);
        engine::drawWithQuality(*picture, *ArtLibrary::build(first), m, platform::Quality::Best);
        return picture;
    });
}

bool BlurredCourtSteps::takeGround(std::chrono::milliseconds patience) {
    if (!_ground.valid()) return true;
    if (_ground.wait_for(patience) != std::future_status::ready) return false;
    bool taken = false;
    try {
        taken = _court->takeFirstPart(engine::BitmapFrame(0, _ground.get(), 0, 0));
    } catch (const std::exception& e) {
        platform::log::warning(kLog, std::string("the court's ground was not drawn ahead: ") + e.what());
    }
    _ground = {};
    if (!taken) platform::log::info(kLog, "the court's ground is drawn with the rest of the court");
    return true;
}

void BlurredCourtSteps::start() {
    _started = true;

    _net = ArtLibrary::parsed("Net");
    _vignette = ArtLibrary::parsed("Vignette");
    // Text is laid out here (see blurredCourtJob): such a net or vignette is drawn here at once.
    if (!_net || !_vignette || ArtLibrary::hasText(*_net) || ArtLibrary::hasText(*_vignette)) {
        _picture = blurredCourt(_courtClass);
        return;
    }
    if (!_courtClass.empty()) {
        const int width = displaySide(ScreenSize::displayWidth);
        const int height = displaySide(ScreenSize::displayHeight);
        const platform::Matrix m = courtMatrix();
        const auto key = engine::courtCacheKey(_courtClass, width, height, m);
        if (!key || !engine::BakeCache::shared().has(*key)) {
            auto art = ArtLibrary::read(_courtClass);
            if (art.node && ArtLibrary::hasText(*art.node)) {
                ArtLibrary::report(art);
                _keep = key;
                _court = std::make_unique<engine::SteppedBitmap>(
                    ArtLibrary::build(art), platform::BitmapData::create(width, height), m, _courtSteps);
                drawGroundAhead(*art.node, width, height, m);
                return;
            }
        }
    }
    submit(blurredCourtJob(_courtClass));
}

bool BlurredCourtSteps::step(std::chrono::milliseconds patience) {
    if (_picture) return true;
    if (!_started) {
        start();
        return _picture != nullptr;
    }
    if (_court) {
        const bool ahead = _ground.valid();
        if (!takeGround(patience)) return false;
        // Without its ground the rest of the court is light: drawn at once.
        if (ahead)
            _court->finish();
        else if (!_court->step())
            return false;
        auto data = _court->finish().bitmapData;
        _court.reset();
        // Compressing a full-stage picture for the cache is a frame's work: the worker does it,
        // before it blurs the picture in place.
        submit([data, net = _net, vignette = _vignette, keep = std::exchange(_keep, std::nullopt)] {
            if (keep) engine::BakeCache::shared().storePicture(*keep, *data);
            match::finish(*data, *ArtLibrary::build(*net), *ArtLibrary::build(*vignette));
            return data;
        });
        return false;
    }
    if (!_job.valid()) {
        _picture = blurredCourt(_courtClass);
        return true;
    }
    if (_job.wait_for(patience) != std::future_status::ready) return false;
    _picture = _job.get();
    _pool.reset();
    // A damaged cached court: drawn here from its art after all.
    if (!_picture) _picture = blurredCourt(_courtClass);
    return true;
}

std::shared_ptr<platform::BitmapData> BlurredCourtSteps::finish() {
    while (!step(std::chrono::hours(1))) {
    }
    return _picture;
}

}  // namespace lobwick::match
