/*
 * Feeds screen sizes and dpi values to ScreenSize::init and checks the scale, display area,
 * offsets and notch flag it derives. The results are static members shared by the whole process,
 * so each test calls init before reading them, and the last one checks that nothing survives from
 * an earlier call.
 */
#include <gtest/gtest.h>

#include "engine/utils/ScreenSize.h"
#include "platform/display/Stage.h"

namespace lobwick::engine {
namespace {

struct Device {
    const char* name;
    double width, height, reportedDpi;
    double dpi, diagonal, scale;
    bool wide;
    double displayWidth, displayHeight, safeWidth, offsetX, offsetY;
    bool notch;
};

// GoogleTest finds this overload by argument type and prints the name in failure messages instead
// of the struct's raw bytes.
void PrintTo(const Device& d, std::ostream* os) {
    *os << d.name;
}

// Offsets centre a 1386 x 768 area times the scale: for the small phone (1136 - 1386) / 2 = -125
// and (640 - 768) / 2 = -64. The diagonal is normally pixels over dpi, 2560 / 264 = 9.697 for the
// tablet, but the third device is expected at 5.5 although its pixels give about 6.3.
const Device devices[] = {
    {"SmallPhone", 1136, 640, 326, 326, 4.0, 1, false, 1136, 640, 1136, -125, -64, false},
    {"TabletUnderReportingDpi", 2048, 1536, 132, 264, 9.697, 2, true, 2048, 1536, 2048, -362, 0, false},
    {"PhoneTakenAs5p5InchExactly16by9", 2208, 1242, 401, 401, 5.5, 1.940625, false, 2208, 1242, 2208,
     (2208 - 1386 * 1.940625) / 2, (1242 - 768 * 1.940625) / 2, false},
    {"NotchedPhone", 2436, 1125, 458, 458, 5.859, 2436.0 / 1386, false, 2436, 1125, 2436 / 1.1, 0, -112.41,
     true},
};

class ScreenSizeDevices : public ::testing::TestWithParam<std::tuple<Device, bool>> {};

TEST_P(ScreenSizeDevices, DerivesScaleDisplayAndNotch) {
    const auto& [d, swapped] = GetParam();
    SCOPED_TRACE(std::string(d.name) + (swapped ? " (portrait)" : ""));
    // Swapped sides must give the same landscape results, so init has to sort out the longer side
    // itself.
    if (swapped)
        ScreenSize::init(d.height, d.width, nullptr, d.reportedDpi);
    else
        ScreenSize::init(d.width, d.height, nullptr, d.reportedDpi);

    EXPECT_EQ(ScreenSize::stageWidth, d.width);
    EXPECT_EQ(ScreenSize::stageHeight, d.height);
    EXPECT_EQ(ScreenSize::dpi, d.dpi);
    EXPECT_NEAR(ScreenSize::screenSize, d.diagonal, 0.001);
    EXPECT_NEAR(ScreenSize::scale, d.scale, 1e-9);
    EXPECT_EQ(ScreenSize::usingWideScale, d.wide);
    EXPECT_NEAR(ScreenSize::displayWidth, d.displayWidth, 1e-9);
    EXPECT_NEAR(ScreenSize::displayHeight, d.displayHeight, 1e-9);
    EXPECT_NEAR(ScreenSize::safeDisplayWidth, d.safeWidth, 0.01);
    EXPECT_NEAR(ScreenSize::safeDisplayHeight, d.displayHeight, 1e-9);
    EXPECT_NEAR(ScreenSize::displayOffset.x, d.offsetX, 0.01);
    EXPECT_NEAR(ScreenSize::displayOffset.y, d.offsetY, 0.01);
    EXPECT_EQ(ScreenSize::deviceHasNotch(), d.notch);
    EXPECT_EQ(ScreenSize::stageCentre, platform::Point(d.width / 2, d.height / 2));
    EXPECT_NEAR(ScreenSize::displayCentre.x, d.displayWidth / 2, 1e-9);
    EXPECT_NEAR(ScreenSize::displayCentre.y, d.displayHeight / 2, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Devices, ScreenSizeDevices,
                         ::testing::Combine(::testing::ValuesIn(devices), ::testing::Bool()),
                         [](const auto& p) {
                             // GoogleTest accepts only letters, digits and underscores here and
                             // needs unique names, so device names can't contain spaces or dots.
                             return std::string(std::get<0>(p.param).name) +
                                    (std::get<1>(p.param) ? "Portrait" : "Landscape");
                         });

// Without a dpi argument the stage's 132 is used, and it gets the same correction to 264 as a
// value passed in.
TEST(ScreenSize, ReadsTheDpiOfTheStageAndKeepsIt) {
    platform::Stage stage(2048, 1536, 132);
    ScreenSize::init(1536, 2048, &stage);
    EXPECT_EQ(ScreenSize::stage, &stage);
    EXPECT_EQ(ScreenSize::dpi, 264);
    EXPECT_EQ(ScreenSize::scale, 2);
    EXPECT_TRUE(ScreenSize::usingWideScale);
}

TEST(ScreenSize, EveryInitStartsAfresh) {
    ScreenSize::init(2436, 1125, nullptr, 458);
    ASSERT_TRUE(ScreenSize::deviceHasNotch());
    ScreenSize::init(1136, 640, nullptr, 326);
    EXPECT_FALSE(ScreenSize::deviceHasNotch());
    EXPECT_EQ(ScreenSize::safeDisplayWidth, 1136);
    EXPECT_FALSE(ScreenSize::usingWideScale);
}

}  // namespace
}  // namespace lobwick::engine
