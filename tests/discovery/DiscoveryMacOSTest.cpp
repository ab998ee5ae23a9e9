// The macOS listing and scan, run on captured diskutil output through a scripted Diskutil, and
// the real diskutil runner against a stand-in program.
#include "CardImage.h"
#include "DiscoveryTestSupport.h"
#include "Diskutil.h"
#include "LooperScan.h"
#include "MacOSListing.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <unistd.h>

namespace {

using DiskList = std::vector<std::pair<std::string, std::int64_t>>;

// Answers diskutil commands from tests/data/plist and plays a mounted volume that goes away a
// given number of checks after it is unmounted.
class ScriptedDiskutil : public Diskutil {
  public:
    // Matched against every argument of a command, so "list" makes the listing itself fail. The
    // entry for disk5s1 is there from the start: each test that gets past the listing also covers
    // a partition whose query fails.
    std::set<std::string> failing{"disk5s1"}; // arguments whose command fails
    std::set<std::string> mounted{"/Volumes/VORENDAL LOOPER"};
    int stillMountedAfterUnmount = 0;

    std::vector<std::string> unmounts;
    // Pauses are recorded and not slept, so even the case that never unmounts finishes at once.
    std::vector<double> pauses;

    // Failures are decided first, then the command is matched by its exact shape. A disk's answer
    // comes from its .plist file, or from the .txt file when there is no .plist.
    std::string run(const std::vector<std::string>& args) override {
        for (const std::string& a : args)
            if (failing.count(a)) throw DiskutilError("diskutil " + a + " failed with exit status 1");
        if (args == std::vector<std::string>{"list", "-plist"}) return readPlistData("list.plist");
        if (args.size() == 3 && args[0] == "info" && args[1] == "-plist") {
            for (const char* ext : {".plist", ".txt"})
                if (std::filesystem::exists(plistDataPath("info-" + args[2] + ext)))
                    return readPlistData("info-" + args[2] + ext);
            // The listing survives a DiskutilError for a partition, so the exception alone could
            // go unnoticed; ADD_FAILURE makes the test fail whatever the caller does with it.
            ADD_FAILURE() << "no captured output for diskutil info " << args[2];
            throw DiskutilError("no such disk");
        }
        if (args.size() == 2 && args[0] == "unmount") {
            unmounts.push_back(args[1]);
            // Starts the countdown that isMountPoint runs down; the volume does not leave the
            // mounted set.
            unmountedAfter = stillMountedAfterUnmount;
            return "Volume VORENDAL LOOPER on " + args[1] + " unmounted\n";
        }
        ADD_FAILURE() << "unexpected diskutil command";
        throw DiskutilError("unexpected command");
    }

    // With a count of 1 the first check after the unmount still says mounted and lowers it to 0,
    // and the next one says gone. Checks made before any unmount do not use up the count.
    bool isMountPoint(const std::string& path) override {
        if (!mounted.count(path)) return false;
        if (unmountedAfter < 0) return true; // not unmounted yet
        if (unmountedAfter == 0) return false;
        --unmountedAfter;
        return true;
    }

    void pause(double seconds) override { pauses.push_back(seconds); }

  private:
    // Negative until an unmount is asked for; from then on, the number of checks that will still
    // find the volume mounted.
    int unmountedAfter = -1;
};

TEST(MacOSListing, KeepsWholeDisksWhoseFirstVolumeHasTheLooperName) {
    DiscoveryLog log;
    ScriptedDiskutil diskutil;
    const DiskList found = listLoopersOnMacOS(diskutil);

    // Whole-disk sizes, not the partitions' (disk3s1 is 64 MiB); any letter case of the name.
    EXPECT_EQ(found, (DiskList{{"disk3", 15931539456}, {"disk6", 31914983424}}));
    EXPECT_EQ(diskutil.unmounts, std::vector<std::string>{"disk3s1"});
    EXPECT_TRUE(diskutil.pauses.empty());

    for (const char* line :
         {"diskName:disk0", "diskName:disk6", "pInfo[disk3s1]:VORENDAL LOOPER:",
          "Volume Name:VORENDAL LOOPER", "Volume Name:VOREN", "Volume Name:EFI",
          "dInfo[disk3]:", "dInfo[disk6]:", "Caught disks1 exception on disk5s1", "Mounted?: False"})
        EXPECT_TRUE(log.has(line)) << line;
    // "Could not find disk" output is skipped before it is read; VOREN is too short a name.
    EXPECT_FALSE(log.hasPrefix("pInfo[disk2s1]"));
    EXPECT_FALSE(log.has("dInfo[disk4]:"));
    // One line for each disk kept. The check that decides whether to unmount is not logged, or
    // disk3 would have added a line with True.
    EXPECT_EQ(log.count("Mounted?: False"), 2);
}

TEST(MacOSListing, FailingListCommandPropagates) {
    DiscoveryLog log;
    ScriptedDiskutil diskutil;
    // A failing partition query is logged and passed over, but without the list of disks there is
    // nothing to go on with, so this error must reach the caller.
    diskutil.failing.insert("list");
    EXPECT_THROW(listLoopersOnMacOS(diskutil), DiskutilError);
}

TEST(MacOSListing, ElsewhereOnlyTheInjectedDiskutilWorks) {
#ifndef __APPLE__
    try {
        listLoopersOnMacOS();
        FAIL() << "listing without diskutil succeeded";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Don't know how to find loopers on this system");
    }
#else
    GTEST_SKIP() << "runs the real diskutil on macOS";
#endif
}

struct UnmountCase {
    const char* name;
    bool mountedAtStart;
    int stillMountedAfterUnmount; // checks that still find the volume mounted
    bool listed;
};
void PrintTo(const UnmountCase& c, std::ostream* os) {
    *os << c.name;
}

class MacOSUnmountWait : public ::testing::TestWithParam<UnmountCase> {};

TEST_P(MacOSUnmountWait, GivesUpAfterFiftyOneMountedChecks) {
    const UnmountCase& c = GetParam();
    DiscoveryLog log;
    ScriptedDiskutil diskutil;
    if (!c.mountedAtStart) diskutil.mounted.clear();
    diskutil.stillMountedAfterUnmount = c.stillMountedAfterUnmount;

    const DiskList found = listLoopersOnMacOS(diskutil);

    // disk6 is found whatever happens to disk3, so an empty result is no measure of giving up; the
    // order of the disks is kept, which puts disk3 first when it is there.
    const bool disk3Listed = !found.empty() && found.front().first == "disk3";
    EXPECT_EQ(disk3Listed, c.listed);
    // The unmount is asked for once and then only waited for, even if the volume never goes away.
    EXPECT_EQ(diskutil.unmounts.size(), c.mountedAtStart ? 1u : 0u);
    const int mountedChecks = c.mountedAtStart ? c.stillMountedAfterUnmount : 0;
    // Each check that finds the volume mounted is followed by one pause, up to 51. A count of 50
    // gives 50 pauses and a 51st check that succeeds; at 51 the listing gives up after 51 pauses,
    // 12.75 seconds in all.
    ASSERT_EQ(int(diskutil.pauses.size()), std::min(mountedChecks, 51));
    for (double p : diskutil.pauses)
        EXPECT_DOUBLE_EQ(p, 0.25);
    EXPECT_EQ(log.count("Mounted?: True"), std::min(mountedChecks, 51));
    EXPECT_EQ(log.has("Drive: /Volumes/VORENDAL LOOPER took too long to UnMount"), !c.listed);
}

INSTANTIATE_TEST_SUITE_P(Cases, MacOSUnmountWait,
                         ::testing::Values(UnmountCase{"NotMounted", false, 0, true},
                                           UnmountCase{"GoneAtOnce", true, 0, true},
                                           UnmountCase{"GoneAfterOnePause", true, 1, true},
                                           UnmountCase{"GoneAtTheLastCheck", true, 50, true},
                                           UnmountCase{"MountedThroughAllChecks", true, 51, false},
                                           UnmountCase{"NeverUnmounts", true, 1000, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MacOSScan, OpensListedDisksAndRecordsTheirSize) {
    DiscoveryLog log;
    ScriptedDiskutil diskutil;
    CardImage card = CardImage::formatted(80 * CardImage::MiB, 2);
    std::vector<std::string> opened;
    DiskOpener opener = [&](const std::string& name) -> std::unique_ptr<PhysicalDisk> {
        opened.push_back(name);
        if (name == "disk6") throw diskio::IOError(EACCES, "/dev/disk6: Permission denied");
        // The image is 80 MiB, yet the looper must report 15931539456 bytes: the size is taken
        // from the diskutil listing, not from the opened file.
        return std::make_unique<PhysicalDisk>(card.path());
    };
    std::vector<std::string> denied;

    LooperDiskList loopers = findLoopersOnMacOS(diskutil, opener, &denied);

    EXPECT_EQ(opened, (std::vector<std::string>{"disk3", "disk6"}));
    ASSERT_EQ(loopers.size(), 1u);
    EXPECT_EQ(loopers[0]->device().getSize(), 15931539456);
    EXPECT_TRUE(loopers[0]->device().SafeToWrite());
    EXPECT_EQ(denied, std::vector<std::string>{"disk6"});
    EXPECT_TRUE(log.has("diskname, disksize: disk3 15931539456"));
}

#ifndef _WIN32
class SystemDiskutilTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() / ("vorendal-diskutil-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir / "plain");
        program = (dir / "diskutil").string();
        std::ofstream(program) << "#!/bin/sh\n"
                                  "if [ \"$1\" = fail ]; then echo partial; exit 3; fi\n"
                                  "printf '%s|' \"$@\"\n";
        std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    std::filesystem::path dir;
    std::string program;
};

TEST_F(SystemDiskutilTest, CapturesOutputAndReportsFailures) {
    SystemDiskutil diskutil(program);
    EXPECT_EQ(diskutil.run({"info", "-plist", "VORENDAL LOOPER"}), "info|-plist|VORENDAL LOOPER|");
    EXPECT_THROW(diskutil.run({"fail"}), DiskutilError);
    EXPECT_THROW(SystemDiskutil((dir / "missing").string()).run({"list"}), DiskutilError);

    EXPECT_TRUE(diskutil.isMountPoint("/"));
    EXPECT_FALSE(diskutil.isMountPoint((dir / "plain").string()));
    // A path that does not exist is answered with false, not with an exception.
    EXPECT_FALSE(diskutil.isMountPoint((dir / "absent").string()));
}
#endif

} // namespace
