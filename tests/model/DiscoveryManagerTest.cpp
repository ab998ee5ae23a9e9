// LooperManager over the discovery library: every call scans afresh and reports the devices it was
// refused, and a card named directly opens only when it carries the looper format.
#include "CardImage.h"
#include "DiscoveryTestSupport.h"
#include "LooperManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

#ifndef __APPLE__
// Checks LooperManager from two sides: scanning a list of devices, and opening one card by its
// path. The scan test feeds a fixed device list and an opener backed by card images through
// DiscoverySources, then compares the loopers returned, the refusals and the names opened. The
// open test uses a formatted image, a blank one and a missing path to tell success, a wrong format
// and an I/O error apart.
TEST(LooperManagerScan, EachCallScansAfreshAndReportsRefusedDevices) {
    DiscoveryLog log;
    CardImage card = CardImage::formatted(CARD_BYTES, 2);
    CardImage blank = CardImage::blank(CARD_BYTES);
    ListedDevices devices({udevDevice("/dev/sda", "0781"), udevDevice("/dev/sdb", LOOPER),
                           udevDevice("/dev/sdb1", LOOPER), udevDevice("/dev/sdc", LOOPER),
                           udevDevice("/dev/sdd", LOOPER), udevDevice("/dev/sde1", LOOPER)});
    ImageOpener images;
    images.add("sdb", card);
    images.add("sdc", blank);
    images.refuse("sdd", EACCES);
    images.addMissing("sde");
    DiscoverySources sources;
    sources.enumerator = &devices;
    sources.opener = images.opener();
    LooperManager manager(sources);
    EXPECT_EQ(manager.toString(), "LooperManager()");

    for (int call = 0; call < 2; ++call) {
        LooperDiskList loopers = manager.getLooperList();
        ASSERT_EQ(loopers.size(), 1u);
        EXPECT_EQ(loopers[0]->toString(), "LooperDisk(PhysicalDisk('" + card.path() + "'))");
        // Still a single entry after the second call, so refusals are replaced on each scan, not
        // added up. The missing sde is not counted as a refusal.
        EXPECT_EQ(manager.permissionDenied(), std::vector<std::string>{"sdd"});
    }
    std::multiset<std::string> opened(images.opened.begin(), images.opened.end());
    // Two calls times four disks gives eight opens. sda is never opened, sdb and sdb1 together
    // cost one open per call, and sde1 alone leads to sde. The multiset ignores order but keeps
    // repeats.
    EXPECT_EQ(opened, (std::multiset<std::string>{"sdb", "sdb", "sdc", "sdc", "sdd", "sdd", "sde", "sde"}));

    // The card that was not recognised was left as it was.
    Bytes superblock = blank.open()->readRawSectors(0, 1);
    EXPECT_TRUE(std::all_of(superblock.begin(), superblock.end(), [](std::uint8_t b) { return b == 0; }));
}
#endif

TEST(LooperManagerOpenCard, OpensOnlyLooperCards) {
    DiscoveryLog log;
    CardImage card = CardImage::formatted(CARD_BYTES, 2);
    std::unique_ptr<LooperDisk> disk = LooperManager::openCard(card.path());
    EXPECT_TRUE(disk->device().SafeToWrite());
    EXPECT_EQ(disk->getSlotsInfo()["Slots"].list().size(), 2u);

    CardImage blank = CardImage::blank(CARD_BYTES);
    try {
        LooperManager::openCard(blank.path());
        FAIL() << "a blank image was opened as a looper card";
    } catch (const diskio::IOError&) {
        FAIL() << "a blank image was reported as an I/O error";
    } catch (const std::runtime_error& e) {
        // A result of 0 from rfind at position 0 means the message starts with this text; whatever
        // follows is free.
        EXPECT_EQ(std::string(e.what()).rfind(blank.path() + " is not a Vorendal looper card", 0), 0u)
            << e.what();
    }

    try {
        LooperManager::openCard("/nonexistent-vorendal-test/card.img");
        FAIL() << "a missing image was opened";
    } catch (const diskio::IOError& e) {
        EXPECT_EQ(e.code(), ENOENT);
    }
}

} // namespace
