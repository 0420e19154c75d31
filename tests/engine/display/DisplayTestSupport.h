/*
 * Gives the display tests their common tools: a temporary screen size, a temporary art folder, a
 * plain rectangle to draw and a count of living pictures. ScopedScreen and ScopedArtRoot change
 * static state when constructed and undo it when destroyed, so each has to be declared before the
 * code that depends on it and stay in scope until that code is done. LiveCount only reads a global
 * counter, and what it reports is relative to the moment it was made.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/utils/ScreenSize.h"
#include "platform/art/ArtLibrary.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Shape.h"
#include "platform/files/Paths.h"

namespace lobwick::tests::display {

// Screen metrics set field by field for one test and put back afterwards.
class ScopedScreen {
  public:
    // The old values are captured in the initializer list, before the body overwrites them. The
    // stage is made the same size as the display, so both centres fall on the same point.
    ScopedScreen(double scale, double displayWidth, double displayHeight, double dpi = 326)
        : _saved(capture()) {
        using engine::ScreenSize;
        ScreenSize::scale = scale;
        ScreenSize::dpi = dpi;
        ScreenSize::displayWidth = displayWidth;
        ScreenSize::displayHeight = displayHeight;
        ScreenSize::stageWidth = displayWidth;
        ScreenSize::stageHeight = displayHeight;
        ScreenSize::displayCentre = {displayWidth / 2, displayHeight / 2};
        ScreenSize::stageCentre = {displayWidth / 2, displayHeight / 2};
        // Half of the room left on each axis around the scaled native area; negative where that
        // area is larger than the display.
        ScreenSize::displayOffset = {(displayWidth - ScreenSize::nativeWidth * scale) * 0.5,
                                     (displayHeight - ScreenSize::nativeHeight * scale) * 0.5};
    }
    ~ScopedScreen() { restore(_saved); }
    // A copy would put the saved values back a second time, at the end of its own life.
    ScopedScreen(const ScopedScreen&) = delete;
    ScopedScreen& operator=(const ScopedScreen&) = delete;

  private:
    struct Values {
        double scale, dpi, displayWidth, displayHeight, stageWidth, stageHeight;
        platform::Point displayCentre, stageCentre, displayOffset;
    };
    static Values capture() {
        using engine::ScreenSize;
        // Filled by position, so this order has to follow the order of the fields in Values.
        return {ScreenSize::scale,         ScreenSize::dpi,         ScreenSize::displayWidth,
                ScreenSize::displayHeight, ScreenSize::stageWidth,  ScreenSize::stageHeight,
                ScreenSize::displayCentre, ScreenSize::stageCentre, ScreenSize::displayOffset};
    }
    static void restore(const Values& v) {
        using engine::ScreenSize;
        ScreenSize::scale = v.scale;
        ScreenSize::dpi = v.dpi;
        ScreenSize::displayWidth = v.displayWidth;
        ScreenSize::displayHeight = v.displayHeight;
        ScreenSize::stageWidth = v.stageWidth;
        ScreenSize::stageHeight = v.stageHeight;
        ScreenSize::displayCentre = v.displayCentre;
        ScreenSize::stageCentre = v.stageCentre;
        ScreenSize::displayOffset = v.displayOffset;
    }
    Values _saved;
};

// A filled rectangle in its own coordinates.
inline std::shared_ptr<platform::Shape> rect(double x, double y, double w, double h, std::uint32_t colour,
                                             double alpha = 1) {
    auto s = std::make_shared<platform::Shape>();
    s->graphics().beginFill(colour, alpha);
    s->graphics().drawRect(x, y, w, h);
    s->graphics().endFill();
    return s;
}

// Art classes of a test's own, in a package root searched before the real art.
class ScopedArtRoot {
  public:
    explicit ScopedArtRoot(const std::string& name)
        // One folder per test: ctest runs the tests of a suite in parallel processes.
        : _root(std::filesystem::path(LOBWICK_BINARY_DIR) / "test-output" / "engine-display" / name /
                testName()) {
        // Removes art written by an earlier run, which could otherwise still be found.
        std::filesystem::remove_all(_root);
        std::filesystem::create_directories(_root / "assets" / "art");
        // Added roots come before the build's generated art and the source assets.
        platform::paths::clearPackageRoots();
        platform::paths::addPackageRoot(_root);
        platform::ArtLibrary::clearCache();
    }
    // The roots are cleared as a whole: any that were added before the constructor ran are not put
    // back.
    ~ScopedArtRoot() {
        platform::paths::clearPackageRoots();
        platform::ArtLibrary::clearCache();
    }
    ScopedArtRoot(const ScopedArtRoot&) = delete;
    ScopedArtRoot& operator=(const ScopedArtRoot&) = delete;

    // The stream is a temporary, so the file is flushed and closed by the time this returns and
    // can be loaded at once.
    void write(const std::string& cls, const std::string& viewBox, const std::string& body) const {
        std::ofstream(_root / "assets" / "art" / (cls + ".svg"))
            << "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"" << viewBox << "\">" << body << "</svg>";
    }

  private:
    static std::string testName() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // There is no current test outside a running one, for example during static
        // initialization; the folder is then "shared".
        return info ? info->name() : "shared";
    }
    std::filesystem::path _root;
};

// Pictures alive now against a baseline: what a test made and did not free.
class LiveCount {
  public:
    LiveCount() : _base(platform::BitmapData::liveCount()) {}
    long leaked() const {
        // Both counts are made signed first, so that freeing pictures older than the baseline
        // gives a negative number instead of wrapping round.
        return static_cast<long>(platform::BitmapData::liveCount()) - static_cast<long>(_base);
    }

  private:
    std::size_t _base;
};

}  // namespace lobwick::tests::display
