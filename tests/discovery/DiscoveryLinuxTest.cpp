// Discovery on Linux: which udev devices are candidates, and the scan that opens them, run on
// card images through a listed-devices enumerator and an opener that maps names to images.
#include "CardImage.h"
#include "DiscoveryTestSupport.h"
#include "LooperScan.h"
#include "OpenModes.h"
#include "Unprivileged.h"

#ifdef __linux__
#include "UdevEnumerator.h"
#endif

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <map>
#include <set>

namespace {

// A device as libudev shows it without a udev daemon: no properties, the USB parent's sysfs
// vendor attribute only.
BlockDeviceInfo sysfsDevice(const std::string& devName, std::optional<std::string> parentVendor) {
    BlockDeviceInfo d;
    d.devName = devName;
    // Marks the device as unknown to udev's database, the condition under which the USB parent's
    // vendor counts at all.
    d.inDatabase = false;
    d.usbParentVendorId = std::move(parentVendor);
    return d;
}

struct CandidateCase {
    const char* name;
    std::vector<BlockDeviceInfo> devices;
    std::vector<std::string> expected; // in any order
};
void PrintTo(const CandidateCase& c, std::ostream* os) {
    *os << c.name;
}

class LinuxCandidates : public ::testing::TestWithParam<CandidateCase> {};

TEST_P(LinuxCandidates, MatchVendorExactlyAndNameTheWholeDisk) {
    DiscoveryLog log;
    ListedDevices devices(GetParam().devices);
    std::vector<std::string> names = listOfValidDisks(devices);
    // Only the result is sorted, not the expectation, so a case with several names has to write
    // them in ascending order, as TwoLoopers does with sdb and sdc.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, GetParam().expected);
    // The marker must be the first line logged, even when there are no devices. The log is created
    // before the listing runs so that it can collect it.
    EXPECT_EQ(log.lines.front(), "LINUX!");
}

// Names lose their directory and all trailing digits, so /dev/sdc12 gives sdc, and a disk listed
// together with its partition gives one name. Vendors are compared letter for letter: 03EB in
// capitals is no match, whether it comes from udev or from sysfs.
const CandidateCase candidateCases[] = {
    {"DiskAndPartitionGiveOneName",
     {udevDevice("/dev/sdb", LOOPER), udevDevice("/dev/sdb1", LOOPER)},
     {"sdb"}},
    {"AllTrailingDigitsGo", {udevDevice("/dev/sdc12", LOOPER)}, {"sdc"}},
    {"UpperCaseVendorIgnored", {udevDevice("/dev/sdb", "03EB"), udevDevice("/dev/sdb1", "03EB")}, {}},
    {"MissingVendorIgnored", {udevDevice("/dev/sdb", std::nullopt)}, {}},
    {"OtherVendorsIgnored",
     {udevDevice("/dev/sda", "0781"), udevDevice("/dev/sda1", "0781"), udevDevice("/dev/sdd", LOOPER),
      udevDevice("/dev/vda", std::nullopt)},
     {"sdd"}},
    {"TwoLoopers", {udevDevice("/dev/sdb1", LOOPER), udevDevice("/dev/sdc", LOOPER)}, {"sdb", "sdc"}},
    {"SysfsVendorUsedWithoutDatabase",
     {sysfsDevice("/dev/sde", LOOPER), sysfsDevice("/dev/sde1", LOOPER)},
     {"sde"}},
    {"SysfsVendorStillExact", {sysfsDevice("/dev/sde", "03EB"), sysfsDevice("/dev/sda", "0781")}, {}},
    {"SysfsWithoutUsbParentIgnored", {sysfsDevice("/dev/loop0", std::nullopt)}, {}},
    {"SysfsVendorNotUsedWhenDatabaseKnowsTheDevice",
     {[] {
         // A device the database knows but has no vendor for, while its USB parent carries the
         // matching one. The parent's value is a fallback for devices missing from the database,
         // so this one must not become a candidate.
         BlockDeviceInfo d = udevDevice("/dev/sdb", std::nullopt);
         d.usbParentVendorId = LOOPER;
         return d;
     }()},
     {}},
    {"NoDevices", {}, {}},
};

INSTANTIATE_TEST_SUITE_P(Cases, LinuxCandidates, ::testing::ValuesIn(candidateCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------
// Scans over card images

enum class Device { Formatted, Blank, TooShort, NoNode, PermissionDenied, OperationNotPermitted };

// Both flags false means the device is passed over in silence; reportedDenied is for devices the
// system refused to open.
struct ScanCase {
    const char* name;
    Device device;
    bool listed;
    bool reportedDenied;
};
void PrintTo(const ScanCase& c, std::ostream* os) {
    *os << c.name;
}

class LinuxScan : public ::testing::TestWithParam<ScanCase> {};

TEST_P(LinuxScan, KeepsOnlyRecognisedCards) {
    const ScanCase& c = GetParam();
    DiscoveryLog log;
    // Disk and partition are both listed, so that the check on images.opened shows the two were
    // folded into one name before opening, not opened in turn.
    ListedDevices devices({udevDevice("/dev/sdb", LOOPER), udevDevice("/dev/sdb1", LOOPER)});
    ImageOpener images;
    // Declared outside the switch so that the image file lasts through the scan and the checks
    // after it. It stays empty in the three cases where opening itself fails, and then nothing is
    // registered under sdb.
    std::optional<CardImage> image;
    switch (c.device) {
    case Device::Formatted:
        image = CardImage::formatted(CARD_BYTES, 2);
        break;
    case Device::Blank:
        image = CardImage::blank(CARD_BYTES);
        break;
    case Device::TooShort:
        // A device of 1 MiB has to be passed over like an unformatted one; running out of data
        // while probing must not end the scan with an error.
        image = CardImage::blank(CardImage::MiB);
        break;
    case Device::NoNode:
        // A device that is listed but has no node counts as absent, not as denied. EACCES and
        // EPERM below are the two errors that put a name on the denied list.
        images.addMissing("sdb");
        break;
    case Device::PermissionDenied:
        images.refuse("sdb", EACCES);
        break;
    case Device::OperationNotPermitted:
        images.refuse("sdb", EPERM);
        break;
    }
    if (image) images.add("sdb", *image);
    std::vector<std::string> denied;

    LooperDiskList loopers = findLoopers(devices, images.opener(), &denied);

    EXPECT_EQ(images.opened, std::vector<std::string>{"sdb"});
    // Has to be an ASSERT: the lines below index the first looper, which an empty list does not
    // have.
    ASSERT_EQ(loopers.size(), c.listed ? 1u : 0u);
    if (c.listed) {
        EXPECT_EQ(loopers[0]->toString(), "LooperDisk(PhysicalDisk('" + image->path() + "'))");
        EXPECT_TRUE(loopers[0]->device().SafeToWrite());
    }
    EXPECT_EQ(denied, c.reportedDenied ? std::vector<std::string>{"sdb"} : std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LinuxScan,
    ::testing::Values(ScanCase{"FormattedCard", Device::Formatted, true, false},
                      ScanCase{"BlankCard", Device::Blank, false, false},
                      ScanCase{"DeviceTooShort", Device::TooShort, false, false},
                      ScanCase{"NoDeviceNode", Device::NoNode, false, false},
                      ScanCase{"PermissionDenied", Device::PermissionDenied, false, true},
                      ScanCase{"OperationNotPermitted", Device::OperationNotPermitted, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LinuxScanFailures, OtherFailuresPropagate) {
    DiscoveryLog log;
    ListedDevices devices({udevDevice("/dev/sdb", LOOPER)});
    DiskOpener broken = [](const std::string&) -> std::unique_ptr<PhysicalDisk> {
        // Neither a missing device nor a refused one: an error of this type must leave findLoopers
        // instead of being taken for a disk to skip.
        throw diskio::ContractError("broken opener");
    };
    EXPECT_THROW(findLoopers(devices, broken), diskio::ContractError);
}

#ifdef __linux__
// Reads the running system rather than a scripted list: udev's enumeration and the kernel's
// /sys/class/block must name the same devices, partitions included.
TEST(UdevEnumeration, ListsEveryBlockDeviceOfTheSystem) {
    std::set<std::string> fromUdev;
    for (const BlockDeviceInfo& d : UdevEnumerator().blockDevices()) {
        // rfind with position 0 can only match at the start, which makes this a prefix test.
        EXPECT_EQ(d.devName.rfind("/dev/", 0), 0u) << d.devName;
        fromUdev.insert(std::filesystem::path(d.devName).filename().string());
    }
    std::set<std::string> fromSysfs;
    for (const auto& entry : std::filesystem::directory_iterator("/sys/class/block"))
        fromSysfs.insert(entry.path().filename().string());
    EXPECT_EQ(fromUdev, fromSysfs);
}
#endif

} // namespace

// Probing never opens a device for writing; the loopers found are handed out in the mode asked for.
struct ModeCase {
    const char* name;
    PhysicalDisk::Access access;
    // The open flag expected on the descriptor of a looper that is handed out, as openModesOf
    // reports it.
    int openMode;
};

class LinuxScanMode : public ::testing::TestWithParam<ModeCase> {};

TEST_P(LinuxScanMode, ProbesReadOnlyAndHandsOutTheAskedMode) {
    DiscoveryLog log;
    ListedDevices devices({udevDevice("/dev/sdb", LOOPER), udevDevice("/dev/sdc", LOOPER)});
    ImageOpener images;
    const CardImage looper = CardImage::formatted(CARD_BYTES, 2);
    const CardImage other = CardImage::blank(CARD_BYTES);
    images.add("sdb", looper);
    images.add("sdc", other);
    std::vector<std::string> denied;
    // Every descriptor the scan holds on the blank device while it probes it.
    LooperDiskList loopers = findLoopers(devices, images.opener(), &denied, GetParam().access);
    ASSERT_EQ(loopers.size(), 1u);
    // The list must hold exactly one mode while the loopers are still alive: a probing descriptor
    // left open next to the one handed out would add a second entry and fail.
    EXPECT_EQ(openModesOf(looper.path()), std::vector<int>{GetParam().openMode});
    EXPECT_TRUE(openModesOf(other.path()).empty()) << "the device that is no looper is closed";
}

INSTANTIATE_TEST_SUITE_P(Modes, LinuxScanMode,
                         ::testing::Values(ModeCase{"ForTheList", PhysicalDisk::Access::ReadOnly, O_RDONLY},
                                           ModeCase{"ForTheWindow", PhysicalDisk::Access::ReadWrite, O_RDWR}),
                         [](const auto& info) { return std::string(info.param.name); });

// A device that notes how it is held open whenever it is read.
class ModeRecordingDisk : public PhysicalDisk {
  public:
    // Opens for reading and writing whatever the scan wants. The vector is held by reference, so
    // it has to outlive every disk made with it.
    ModeRecordingDisk(const std::string& path, std::vector<int>& modes)
        : PhysicalDisk(path, Access::ReadWrite), modes_(modes) {}
    // Notes the modes before the read itself, so they are those of the descriptors open on the
    // path at the moment the data is fetched. A read can add several entries when several
    // descriptors are open.
    Bytes readData(std::uint64_t start, std::uint64_t count) override {
        for (int m : openModesOf(DrivePath))
            modes_.push_back(m);
        return PhysicalDisk::readData(start, count);
    }

  private:
    std::vector<int>& modes_;
};

TEST(LinuxScanMode, EveryProbeReadsThroughAReadOnlyDescriptor) {
    DiscoveryLog log;
    ListedDevices devices({udevDevice("/dev/sdb", LOOPER), udevDevice("/dev/sdc", LOOPER)});
    const CardImage looper = CardImage::formatted(CARD_BYTES, 2);
    const CardImage other = CardImage::blank(CARD_BYTES);
    std::vector<int> modes;
    // The opener asks for reading and writing; the scan probes read-only all the same.
    DiskOpener opener = [&](const std::string& name) -> std::unique_ptr<PhysicalDisk> {
        return std::make_unique<ModeRecordingDisk>(name == "sdb" ? looper.path() : other.path(), modes);
    };
    // A null list is accepted for callers that do not want the denied names.
    LooperDiskList loopers = findLoopers(devices, opener, nullptr, PhysicalDisk::Access::ReadWrite);
    ASSERT_EQ(loopers.size(), 1u);
    // Without this the comparison below would hold for an empty list too, 0 equal to 0, and prove
    // nothing if no read had been recorded.
    ASSERT_FALSE(modes.empty());
    EXPECT_EQ(std::count(modes.begin(), modes.end(), O_RDONLY), long(modes.size()));
}

TEST(LinuxScanMode, ALooperThatMayOnlyBeReadIsReportedForTheWindow) {
    DiscoveryLog log;
    ListedDevices devices({udevDevice("/dev/sdb", LOOPER)});
    const CardImage looper = CardImage::formatted(CARD_BYTES, 2);
    int opens = 0;
    DiskOpener opener = [&](const std::string&) {
        ++opens;
        return std::make_unique<PhysicalDisk>(looper.path(), PhysicalDisk::Access::ReadOnly);
    };
    // Reading is allowed; the reopening for writing is what the system refuses. Root may write any file:
    // the scans then run as an unprivileged user.
    ASSERT_EQ(::chmod(looper.path().c_str(), 0444), 0);
    const unprivileged::Reach reach(looper.path());
    unprivileged::run([&] {
        std::vector<std::string> denied;
        // A looper that is recognised but cannot be reopened for writing is left out of the
        // result, and its name goes to the denied list instead.
        EXPECT_TRUE(findLoopers(devices, opener, &denied, PhysicalDisk::Access::ReadWrite).empty());
        EXPECT_EQ(denied, std::vector<std::string>{"sdb"});
        // The same card is found when reading is all that is asked. This scan is handed the same
        // list, so the check on denied has to come before it.
        EXPECT_EQ(findLoopers(devices, opener, &denied, PhysicalDisk::Access::ReadOnly).size(), 1u);
    });
}
