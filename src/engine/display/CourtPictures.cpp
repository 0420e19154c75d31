#include "engine/display/CourtPictures.h"

#include <cstring>
#include <utility>

namespace lobwick::engine {

using platform::BitmapData;

namespace {

// The picture's pixels copied without touching the picture itself: the main thread may be drawing
// from it meanwhile, and reading alone is safe.
std::shared_ptr<BitmapData> copyOf(const unsigned char* pixels, int stride, int width, int height) {
    auto copy = BitmapData::create(width, height);
    unsigned char* to = copy->data();
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    for (int y = 0; y < height; ++y)
        std::memcpy(to + static_cast<std::ptrdiff_t>(y) * copy->stride(),
                    pixels + static_cast<std::ptrdiff_t>(y) * stride, rowBytes);
    copy->markDirty();
    return copy;
}

// An empty picture whose pixels come later, by swapPixels.
std::shared_ptr<BitmapData> placeholder() {
    auto picture = BitmapData::create(1, 1);
    picture->dispose();
    return picture;
}

}  // namespace

CourtPictures::CourtPictures(Picture sharp1_, Picture sharp2_)
    : sharp1(std::move(sharp1_)), sharp2(std::move(sharp2_)), blur1(placeholder()), blur2(placeholder()) {}

CourtPictures::~CourtPictures() {
    wait();
}

void CourtPictures::startBlurs(Blur onWorker, Blur onMainThread) {
    wait();
    _onMainThread = std::move(onMainThread);
    // Two threads: the job, and a helper for the blur's bands.
    if (!_worker) _worker = std::make_unique<platform::WorkerPool>(2);
    // Read here, where nothing else touches the pictures; the worker only reads them.
    const unsigned char* pixels1 = std::as_const(*sharp1).data();
    const int stride1 = sharp1->stride(), width1 = sharp1->width(), height1 = sharp1->height();
    const bool packLater = static_cast<bool>(_onMainThread);
    platform::WorkerPool* pool = _worker.get();
    _blurs = [this, onWorker = std::move(onWorker), pool, pixels1, stride1, width1, height1, packLater] {
        // The far end's first: it is packed again once made, so the near end's blur reuses its
        // memory. The far end's sharp picture stays packed: the blur starts from an unpacked copy.
        std::shared_ptr<BitmapData> two =
            sharp2->packed() ? sharp2->unpacked()
                             : (sharp2->disposed() ? nullptr
                                                   : copyOf(std::as_const(*sharp2).data(), sharp2->stride(),
                                                            sharp2->width(), sharp2->height()));
        if (two) {
            onWorker(*two, pool);
            if (!packLater) two->pack(pool);
            blur2->swapPixels(*two);
        }
        if (pixels1) {
            auto one = copyOf(pixels1, stride1, width1, height1);
            onWorker(*one, pool);
            blur1->swapPixels(*one);
        }
    };
}

void CourtPictures::beginBlurs() {
    if (_blurs) _jobs.push_back(_worker->submit(std::exchange(_blurs, {})).share());
}

void CourtPictures::queue(std::function<void()> job) {
    if (!_worker) _worker = std::make_unique<platform::WorkerPool>(1);
    // The blurs read the sharp pictures: they go first.
    beginBlurs();
    // The pool runs equal jobs in the order given, so those waited for are running or done.
    _jobs.push_back(_worker
                        ->submit([before = _jobs, job = std::move(job)] {
                            for (const auto& earlier : before)
                                earlier.wait();
                            job();
                        })
                        .share());
}

void CourtPictures::show(const Picture& picture) {
    wait();
    if (picture && picture->packed()) picture->unpack();
}

void CourtPictures::showCovered(const Picture& picture) {
    // The court left behind is packed already, or goes now.
    _packedCourt = nullptr;
    arrive();
    if (!picture || !picture->packed()) return show(picture);
    // The picture stays packed, so the main thread may draw it (as nothing) while the worker reads it.
    auto pixels = std::make_shared<Picture>();
    // The pool's other thread is idle by then (the packs before it are free): it takes half the bands.
    queue([picture, pixels, pool = _worker.get()] { *pixels = picture->unpacked(pool); });
    _covered = {picture, pixels, _jobs.back()};
}

void CourtPictures::bringIn() {
    Covered covered = std::exchange(_covered, {});
    covered.job.get();
    // Its deflated rows stay with it: packing it at the next change of ends costs nothing.
    if (*covered.pixels && !covered.picture->unpackFrom(**covered.pixels))
        covered.picture->swapPixels(**covered.pixels);
}

void CourtPictures::settle() {
    if (_covered.picture && _covered.job.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        bringIn();
}

void CourtPictures::arrive() {
    if (_covered.picture) bringIn();
    // Uncovered with no swap: the court's pixels are needed again.
    if (_packedCourt) {
        const Picture court = std::exchange(_packedCourt, {});
        show(court);
    }
}

void CourtPictures::prepareOtherEnd(const Picture& shownBlur) {
    wait();
    Covering covering;
    covering.otherBlur = shownBlur != blur2 ? blur2 : blur1;
    // The court on screen is the sharp picture not packed (the far end's waits packed).
    for (const Picture& sharp : {sharp1, sharp2})
        if (!sharp->packed() && !sharp->disposed()) covering.court = sharp;
    if (sharp1->packed() == sharp2->packed()) covering.court = nullptr;
    // Packed before, it packs again for nothing; otherwise the worker deflates it now, while it is
    // still drawn: it only reads it.
    if (covering.court && !covering.court->keepsDeflatedRows()) {
        const unsigned char* pixels = std::as_const(*covering.court).data();
        const int stride = covering.court->stride(), width = covering.court->width(),
                  height = covering.court->height();
        covering.packed = std::make_shared<Picture>();
        queue([packed = covering.packed, pixels, stride, width, height] {
            int y = 0;
            *packed = BitmapData::packedFrom(width, height, [&](unsigned char* row) {
                std::memcpy(row, pixels + static_cast<std::ptrdiff_t>(y++) * stride,
                            static_cast<std::size_t>(width) * 4);
                return true;
            });
        });
        covering.job = _jobs.back();
    }
    _covering = std::move(covering);
}

void CourtPictures::coverCourt() {
    if (!_covering.otherBlur) return;
    Covering covering = std::exchange(_covering, {});
    if (covering.job.valid()) covering.job.get();
    if (covering.court) {
        // The packed form holds these very pixels: the court takes it, and its pixels go with the copy.
        if (covering.packed && *covering.packed)
            covering.court->swapPixels(**covering.packed);
        else
            covering.court->pack();
        if (covering.court->packed()) _packedCourt = covering.court;
    }
    // One full-stage picture at most is unpacked beyond the pair in play.
    if (covering.otherBlur->packed())
        queue([blurred = covering.otherBlur, pool = _worker.get()] { blurred->unpack(pool); });
}

void CourtPictures::hide(const Picture& picture) {
    if (!picture) return;
    // Out of view, the picture is the worker's until the next show() or wait(). One already packed,
    // or disposed, is left as it is.
    queue([picture, pool = _worker.get()] { picture->pack(pool); });
}

bool CourtPictures::busy(std::chrono::steady_clock::time_point deadline) const {
    for (const auto& job : _jobs)
        if (job.wait_until(deadline) != std::future_status::ready) return true;
    return false;
}

void CourtPictures::wait() {
    beginBlurs();
    for (auto& job : _jobs)
        job.get();
    _jobs.clear();
    if (_covered.picture) bringIn();
    if (_onMainThread) {
        auto finish = std::exchange(_onMainThread, {});
        for (const auto& picture : {blur1, blur2}) {
            const bool wasPacked = picture->packed();
            picture->unpack();
            finish(*picture, nullptr);
            if (wasPacked) picture->pack();
        }
    }
}

void CourtPictures::dispose() {
    wait();
    _covering = {};
    _packedCourt = nullptr;
    for (const auto& picture : {sharp1, sharp2, blur1, blur2})
        picture->dispose();
}

}  // namespace lobwick::engine
