#pragma once

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>

#include "engine/display/BakeCache.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Matrix.h"

namespace lobwick::engine {
class SteppedBitmap;
}

namespace lobwick::platform {
class WorkerPool;
struct ArtNode;
}  // namespace lobwick::platform

namespace lobwick::match {

// The backdrop of the cards over a match's court, at display size: the venue's court as the match
// draws it (so a court the match start drew comes from the bake cache, and one drawn here is there
// for the match), its net, the match's blur and the vignette. An empty class draws no court.
std::shared_ptr<platform::BitmapData> blurredCourt(const std::string& courtClass);
// The same picture drawn off the main thread: what must be read here is read now, and the job
// (run once, on any thread) draws the rest; it gives null when the court's cached picture turns
// out damaged. Empty when the picture can only be drawn here (art with text).
std::function<std::shared_ptr<platform::BitmapData>()> blurredCourtJob(const std::string& courtClass);

// The same picture built over a few calls, a frame each: a court whose art holds text is drawn
// here a few of its parts a call, and the rest (all of it for other art) on a worker of its own.
class BlurredCourtSteps {
  public:
    BlurredCourtSteps(std::string courtClass, int courtSteps);
    ~BlurredCourtSteps();
    BlurredCourtSteps(const BlurredCourtSteps&) = delete;
    BlurredCourtSteps& operator=(const BlurredCourtSteps&) = delete;

    // One piece, waiting for the worker at most `patience`; true once the picture is ready.
    bool step(std::chrono::milliseconds patience);
    // Does what is left, waiting for the worker, and gives the picture.
    std::shared_ptr<platform::BitmapData> finish();
    // The next step works on this thread (it reads the art, or draws the court's next parts).
    bool drawsHere() const { return !_started || (_court && !_ground.valid()); }

  private:
    void start();
    void submit(std::function<std::shared_ptr<platform::BitmapData>()> job);
    void drawGroundAhead(const platform::ArtNode& art, int width, int height, const platform::Matrix& m);
    // True once the ground drawn ahead is in the court's picture (or was never asked for).
    bool takeGround(std::chrono::milliseconds patience);

    std::string _courtClass;
    int _courtSteps;
    bool _started = false;
    std::shared_ptr<platform::BitmapData> _picture;
    // The court being drawn here, and the cache entry it goes to.
    std::unique_ptr<engine::SteppedBitmap> _court;
    std::optional<engine::BakeCache::Key> _keep;
    std::shared_ptr<const platform::ArtNode> _net, _vignette;
    std::unique_ptr<platform::WorkerPool> _pool;
    std::future<std::shared_ptr<platform::BitmapData>> _job;
    std::future<std::shared_ptr<platform::BitmapData>> _ground;
};

}  // namespace lobwick::match
