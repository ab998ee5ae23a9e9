// The sector server's drive scan: a card is recognised by its format and reported with the size of
// its device, and the scan lets go of every device it looked at.
#include "CardImage.h"
#include "DiskErrors.h"
#include "WindowsDrives.h"

#ifdef __linux__
#include "OpenModes.h"
#endif

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <optional>

namespace {

constexpr std::uint64_t IMAGE_BYTES = 80 * CardImage::MiB;

TEST(DriveScan, ALooperCardIsReportedWithItsDeviceSize) {
    const CardImage card = CardImage::formatted(IMAGE_BYTES, 2);
    EXPECT_EQ(looperSize(card.path()), std::optional<std::int64_t>(IMAGE_BYTES));
#ifdef __linux__
    EXPECT_TRUE(openModesOf(card.path()).empty()) << "the card is released after the scan";
#endif
}

TEST(DriveScan, ADiskWithoutTheLooperFormatIsNotReported) {
    const CardImage blank = CardImage::blank(IMAGE_BYTES);
    EXPECT_EQ(looperSize(blank.path()), std::nullopt);
#ifdef __linux__
    EXPECT_TRUE(openModesOf(blank.path()).empty()) << "the disk is released after the scan";
#endif
}

TEST(DriveScan, ADeviceThatCannotBeOpenedFailsWithItsError) {
    try {
        looperSize("/nonexistent-vorendal-test/card.img");
        FAIL() << "a missing device was scanned";
    } catch (const diskio::IOError& e) {
        EXPECT_EQ(e.code(), ENOENT);
    }
}

#ifndef _WIN32
// Only Windows names its drives PhysicalDriveN: elsewhere none of them opens, and the scan skips
// each one instead of failing.
TEST(DriveScan, DrivesThatCannotBeOpenedAreSkipped) {
    EXPECT_TRUE(listLoopersOnWindows().empty());
}
#endif

} // namespace
