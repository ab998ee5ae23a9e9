// The list command over discovery with a listed-devices enumerator and an opener that maps device
// names to card images, or refuses them as the system does without permission.
#include "CardFormat.h"
#include "CardTool.h"
#include "DiskErrors.h"
#include "Log.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <unistd.h>

namespace {

// Runs cardtool::listLoopers on made-up device lists and compares its exit status, standard output
// and standard error with a table of cases. The fixture writes three image files into a temporary
// directory, and each case names the devices the enumerator returns. The context carries that
// enumerator and an opener, which turns a device name into a disk on one of the images or throws a
// permission error. The context holds a plain pointer to the enumerator, so the enumerator has to
// outlive the call.
class ListedDevices : public BlockDeviceEnumerator {
  public:
    explicit ListedDevices(std::vector<BlockDeviceInfo> d) : devices(std::move(d)) {}
    std::vector<BlockDeviceInfo> blockDevices() override { return devices; }
    std::vector<BlockDeviceInfo> devices;
};

BlockDeviceInfo device(const std::string& devName, const std::string& vendor) {
    BlockDeviceInfo d;
    d.devName = devName;
    d.vendorId = vendor;
    return d;
}

// The id becomes part of the test's name, where GoogleTest takes only letters, digits and
// underscores; the free text goes into name, which PrintTo shows.
struct ListCase {
    const char* id;
    const char* name;
    std::vector<BlockDeviceInfo> devices;
    std::vector<std::string> lines;       // standard output, one line each, in order
    std::vector<std::string> deniedNames; // each must be named on standard error
    int status;
};
void PrintTo(const ListCase& c, std::ostream* os) {
    *os << c.name;
}

class ListCommand : public ::testing::TestWithParam<ListCase> {
  protected:
    void SetUp() override {
        diskio::setLogSink([](const std::string&) {});
        // The process id keeps test processes that run at the same time out of each other's
        // directory, which TearDown removes whole.
        dir = std::filesystem::temp_directory_path() / ("vorendal-list-test-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        // The sizes return in the expected lines: 400 MiB is 419430400 bytes and 100 MiB is
        // 104857600.
        cardformat::createImage((dir / "card.img").string(), 400ull << 20, 10, 1);
        cardformat::createImage((dir / "small.img").string(), 100ull << 20, 1, 1);
        // The file must exist before resize_file can extend it; the added 200 MiB read as zeros,
        // so there is no format to recognise.
        std::ofstream((dir / "blank.img").string()).close();
        std::filesystem::resize_file(dir / "blank.img", 200ull << 20);
    }
    void TearDown() override {
        std::filesystem::remove_all(dir);
        diskio::setLogSink({});
    }

    std::filesystem::path dir;
};

TEST_P(ListCommand, ListsLoopersAndNamesTheDeniedOnes) {
    // sdb and sdd are card images, sdc a disk without the looper format, sde refuses to open.
    const std::map<std::string, std::string> images = {{"sdb", (dir / "card.img").string()},
                                                       {"sdc", (dir / "blank.img").string()},
                                                       {"sdd", (dir / "small.img").string()}};
    ListedDevices devices(GetParam().devices);
    std::ostringstream out, err;
    cardtool::Context ctx{out, err, false, {}};
    ctx.discovery.enumerator = &devices;
    ctx.discovery.opener = [&](const std::string& name) -> std::unique_ptr<PhysicalDisk> {
        // Comes before the map lookup because sde has no image. For a name that is not mapped,
        // such as sdb1, at() throws, so partitions must be folded into their disk before anything
        // is opened.
        if (name == "sde") throw diskio::IOError(EACCES, "/dev/sde: Permission denied");
        auto disk = std::make_unique<PhysicalDisk>(images.at(name));
        // The disk was built from an image path; it is given the device's name here, and the
        // expected lines begin with that name.
        disk->DriveName = name;
        return disk;
    };

    EXPECT_EQ(cardtool::listLoopers(ctx), GetParam().status);

    std::string expected;
    for (const auto& line : GetParam().lines)
        expected += line + "\n";
    // The whole output is compared, so an extra line or another order fails as well.
    EXPECT_EQ(out.str(), expected);
    for (const auto& name : GetParam().deniedNames) {
        EXPECT_NE(err.str().find("vorendal-card: " + name +
                                 ": a looper may be connected here, but it could not be "
                                 "opened: permission denied. Install the udev rule"),
                  std::string::npos)
            << err.str();
    }
    // With nobody denied, standard error must match exactly: empty when a looper was listed, the
    // notice when none was. Finding nothing still ends with status 0.
    if (GetParam().deniedNames.empty()) {
        EXPECT_EQ(err.str(), GetParam().lines.empty() ? "No looper disks found.\n" : "");
    }
}

// In PermissionDenied the refused sde is listed ahead of sdb: sdb must still be printed although
// the command ends with status 1, so a refusal may not stop the scan.
INSTANTIATE_TEST_SUITE_P(
    Discovery, ListCommand,
    ::testing::Values(ListCase{"TwoLoopers",
                               "two loopers, partitions folded into their disk",
                               {device("/dev/sdb1", "03eb"), device("/dev/sdb", "03eb"),
                                device("/dev/sdd", "03eb")},
                               {"sdb\t419430400\tVorendal Looper", "sdd\t104857600\tVorendal Looper"},
                               {},
                               0},
                      ListCase{"OthersLeftOut",
                               "other vendors and unformatted disks are left out",
                               {device("/dev/sdb", "1234"), device("/dev/sdc", "03eb")},
                               {},
                               {},
                               0},
                      ListCase{"PermissionDenied",
                               "a looper without permission is named and fails the command",
                               {device("/dev/sde", "03eb"), device("/dev/sdb", "03eb")},
                               {"sdb\t419430400\tVorendal Looper"},
                               {"sde"},
                               1}),
    [](const ::testing::TestParamInfo<ListCase>& info) { return std::string(info.param.id); });

} // namespace

int main(int argc, char** argv) {
    // Qt keeps referring to argc and argv, which therefore have to live as long as the application
    // object; here all three last until main returns.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
