#pragma once

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <vector>

#include "engine/utils/Disposable.h"
#include "platform/core/WorkerPool.h"
#include "platform/display/BitmapData.h"

namespace lobwick::engine {

// A court's four pictures as a match keeps them: what is out of view waits packed (the far end's
// pair until the change of ends), and the blurred pair is made after the start by a worker of its
// own. show() readies a picture before it goes on screen, waiting for the worker if it must;
// hide() packs one that went out of view.
class CourtPictures final : public Disposable {
  public:
    using Picture = std::shared_ptr<platform::BitmapData>;
    // Turns a copy of a sharp picture into its blurred one, in place; `pool` (null on the main
    // thread) may take parts of the work.
    using Blur = std::function<void(platform::BitmapData&, platform::WorkerPool* pool)>;

    // sharp2 may come packed. The blurred pictures are empty until startBlurs has run.
    CourtPictures(Picture sharp1, Picture sharp2);
    ~CourtPictures() override;

    const Picture sharp1, sharp2, blur1, blur2;

    // The far end's blur first, packed as soon as it is made, then the near end's: one blurred
    // picture's pixels at a time. `onWorker` runs on the worker, `onMainThread` (if any) on the
    // caller of show() or wait(). The work waits for beginBlurs(), or for the first show() or wait().
    void startBlurs(Blur onWorker, Blur onMainThread = {});
    // Hands the blurs to the worker: once the start no longer needs the machine.
    void beginBlurs();
    void show(const Picture& picture);
    // A change of ends' court, shown while the blur covers the stage: it is shown at once, still
    // packed (drawing nothing), and the worker unpacks a copy once the jobs before it are done. Its
    // pixels come in by settle(), or at the latest by arrive(), show(), wait() or dispose().
    void showCovered(const Picture& picture);
    // Brings in a covered picture's pixels if the worker has them (never waits).
    void settle();
    // Brings in a covered picture's pixels, waiting for them: before the blur uncovers the court.
    void arrive();
    // A change of ends is coming, while the blur fades in over the court: the worker readies the
    // court's packed form (reading it only), for coverCourt().
    void prepareOtherEnd(const Picture& shownBlur);
    // The blur now covers the court, opaque: the court is packed, then the worker unpacks the blur
    // of the end not shown by `shownBlur` (prepareOtherEnd's), for the cross-fade. The two never
    // hold their pixels together; that end's sharp picture waits for its show(). Nothing when no
    // change of ends is coming. The court comes back by arrive() if it is uncovered unswapped.
    void coverCourt();
    void hide(const Picture& picture);
    // Until the worker has nothing left to do; a covered picture's pixels come in.
    void wait();
    // The worker has something left to do after `deadline` (waited for): wait() would block.
    bool busy(std::chrono::steady_clock::time_point deadline = {}) const;
    // Waits, then frees every picture.
    void dispose() override;

  private:
    // One job after another: each waits for those before it, so that a picture is packed before the
    // next one is unpacked.
    void queue(std::function<void()> job);
    void bringIn();

    std::unique_ptr<platform::WorkerPool> _worker;
    std::vector<std::shared_future<void>> _jobs;
    struct Covered {
        Picture picture;
        std::shared_ptr<Picture> pixels;  // the worker's unpacked copy
        std::shared_future<void> job;
    } _covered;
    // Between prepareOtherEnd and coverCourt: the court on screen, its packed form if the worker
    // makes one, and the blur for the cross-fade.
    struct Covering {
        Picture court;
        std::shared_ptr<Picture> packed;
        std::shared_future<void> job;
        Picture otherBlur;
    } _covering;
    Picture _packedCourt;          // packed by coverCourt, still on screen until the change of ends' swap
    std::function<void()> _blurs;  // not yet handed to the worker
    Blur _onMainThread;
};

}  // namespace lobwick::engine
