#pragma once

#include <chrono>
#include <future>
#include <memory>
#include <string>

#include "engine/display/CourtPictures.h"
#include "engine/vo/VenueConfig.h"
#include "platform/art/ArtLibrary.h"
#include "platform/art/ArtNode.h"
#include "platform/core/WorkerPool.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/BlurFilter.h"
#include "platform/display/Matrix.h"

namespace lobwick::engine {

class BitmapSprite;

// Draws a venue's two court pictures at the UI scale, cropped to the display area, and their
// blurred copies under the vignette, once per world. The pictures pass to the entity creator, with
// `pictures`, which keeps them: the far end's pair packed, the blurred pair made after the start.
class CourtBackgroundCreator {
  public:
    // Draws nothing yet. The net's sprite stays the net entity's.
    CourtBackgroundCreator(VenueConfig venue, std::shared_ptr<BitmapSprite> net);

    VenueConfig venue;
    std::shared_ptr<BitmapSprite> net;

    std::shared_ptr<CourtPictures> pictures;
    std::shared_ptr<platform::BitmapData> data1;
    std::shared_ptr<platform::BitmapData> data2;
    std::shared_ptr<platform::BitmapData> blur1;
    std::shared_ptr<platform::BitmapData> blur2;
    std::shared_ptr<platform::Bitmap> backgroundBitmap;  // shows data1
    std::shared_ptr<platform::Bitmap> foregroundBitmap;  // shows blur1
    std::shared_ptr<platform::Bitmap> otherBitmap;       // shows nothing

    // All four pictures at once, none of them packed.
    void createDisplays();
    // A match's start: the two ends are drawn on `pool` while the caller goes on, the far one packed
    // once drawn; finishDisplays (main thread) waits for them, makes the display objects and has the
    // blurred pair made on the pictures' own worker.
    void startDisplays(platform::WorkerPool& pool);
    void finishDisplays();
    // The two ends started are drawn (waiting for them until `deadline`): finishDisplays will not wait.
    bool displaysReady(std::chrono::steady_clock::time_point deadline = {}) const;

  private:
    struct End {
        std::shared_ptr<platform::BitmapData> sharp;
        platform::ArtLibrary::Loaded late;  // read by the worker, to be logged here
    };
    std::future<End> startEnd(platform::WorkerPool& pool, const std::string& className, bool pack);
    std::shared_ptr<platform::Bitmap> display(std::shared_ptr<platform::BitmapData> data) const;

    platform::DisplayObjectPtr _vignette;  // the main thread's placeholder for a missing vignette
    std::shared_ptr<const platform::ArtNode> _vignetteArt;
    platform::Matrix _vignetteMatrix;
    std::future<End> _end1, _end2;
};

}  // namespace lobwick::engine
