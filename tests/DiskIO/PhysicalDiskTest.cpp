// The local raw device on image files (and /dev/null for the bare-name rule), and a looper
// disk over a card image.
#include "PhysicalDisk.h"
#include "CardImage.h"
#include "DiskErrors.h"
#include "DiskSize.h"
#include "LogCapture.h"
#include "LooperDisk.h"
#ifndef _WIN32
#include "OpenModes.h"
#endif

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <functional>
#include <sys/stat.h>

#ifdef _WIN32
#include "Win32Path.h"
#endif

namespace {

constexpr std::uint64_t MiB = CardImage::MiB;

// Where a bare device name leads, and the null device's name there.
#ifdef _WIN32
const std::string DEVICES = "\\\\.\\";
const std::string NULL_DEVICE = "NUL";
#else
const std::string DEVICES = "/dev/";
const std::string NULL_DEVICE = "null";
#endif

// Reads through a stream of its own, so what it returns doesn't depend on the disk object under
// test. The result is cut to the bytes really read: a range past the end, or a file that can't be
// opened, gives a shorter or empty vector, and a comparison with the expected bytes then fails.
Bytes fileBytes(const std::string& path, std::uint64_t offset, std::size_t n) {
    std::ifstream f(path, std::ios::binary);
    f.seekg(std::streamoff(offset));
    Bytes b(n);
    f.read(reinterpret_cast<char*>(b.data()), std::streamsize(n));
    b.resize(std::size_t(f.gcount()));
    return b;
}

// The factor 31 is odd, so bytes within a run of 256 all differ, and the i / 512 term shifts each
// sector by one: sector 0 starts with 0, sector 1 with 1. Swapped or repeated neighbouring sectors
// therefore show. The sequence starts again after 256 sectors (128 KiB).
Bytes pattern(std::size_t n) {
    Bytes b(n);
    for (std::size_t i = 0; i < n; ++i)
        b[i] = std::uint8_t(i * 31 + i / 512);
    return b;
}

// Gives each test its own zero-filled image of 8 MiB (16384 sectors), opened with the default
// access and with the write gate still shut. A test that wants to write has to call
// setSafeToWrite(true) first.
class PhysicalDiskOnImage : public ::testing::Test {
  protected:
    void SetUp() override {
        image.emplace(CardImage::blank(8 * MiB));
        disk = std::make_unique<PhysicalDisk>(image->path());
    }
    // Declared before the disk because members are destroyed in reverse order: the disk object
    // goes first, while its image still exists. It is optional because the image is only made in
    // SetUp.
    std::optional<CardImage> image;
    std::unique_ptr<PhysicalDisk> disk;
    // Exists before SetUp runs, so lines printed while the disk is being opened would be collected
    // too. Tests compare the whole list, which also catches extra lines.
    LogCapture log;
};

// A freshly opened disk has no recorded size, which is kept apart from a size of 0 by the empty
// optional.
TEST_F(PhysicalDiskOnImage, AbsolutePathIsOpenedAsItIs) {
    EXPECT_EQ(disk->DriveName, image->path());
    EXPECT_EQ(disk->DrivePath, image->path());
    EXPECT_EQ(disk->toString(), "PhysicalDisk('" + image->path() + "')");
    EXPECT_FALSE(disk->SafeToWrite());
    EXPECT_FALSE(disk->DriveSize.has_value());
}

// The null device by its bare name: /dev/null, and \\.\NUL on Windows.
TEST(PhysicalDiskNames, BareNameOpensTheDeviceNode) {
    PhysicalDisk null(NULL_DEVICE);
    EXPECT_EQ(null.DrivePath, DEVICES + NULL_DEVICE);
    EXPECT_EQ(null.toString(), "PhysicalDisk('" + NULL_DEVICE + "')");
    // From here on only the mapping from name to path is compared, so no such disk has to exist on
    // the machine.
    EXPECT_EQ(PhysicalDisk::pathForName("sdb"), DEVICES + "sdb");
    EXPECT_EQ(PhysicalDisk::pathForName("disk2"), DEVICES + "disk2");
    EXPECT_EQ(PhysicalDisk::pathForName("/tmp/card.img"), "/tmp/card.img");
#ifdef _WIN32
    EXPECT_EQ(PhysicalDisk::pathForName("PhysicalDrive1"), "\\\\.\\PhysicalDrive1");
    EXPECT_EQ(PhysicalDisk::pathForName("C:\\card.img"), "C:\\card.img");
    EXPECT_EQ(PhysicalDisk::pathForName("\\\\?\\C:\\card.img"), "\\\\?\\C:\\card.img");
#endif
}

TEST(PhysicalDiskNames, MissingDeviceIsAnIOErrorWithTheSystemCode) {
    // One name takes the route through the device directory, the other is an absolute path whose
    // directory is missing. POSIX reports ENOENT for both, while Windows has separate codes for a
    // missing file and a missing directory.
    for (const std::string name : {"vorendal-no-such-disk", "/nonexistent-dir/card.img"}) {
        try {
            PhysicalDisk d(name);
            // ADD_FAILURE records the failure and carries on, so the second name is still tried;
            // FAIL would leave the test here.
            ADD_FAILURE() << name << " opened";
        } catch (const diskio::IOError& e) {
#ifdef _WIN32
            EXPECT_TRUE(e.code() == ERROR_FILE_NOT_FOUND || e.code() == ERROR_PATH_NOT_FOUND)
                << name << ": " << e.code();
#else
            EXPECT_EQ(e.code(), ENOENT) << name;
#endif
        }
    }
}

// A read from the null device returns zero bytes at once. A loop that gathers the requested bytes
// has to take that as the end and throw, since asking again for the one missing byte would never
// finish.
TEST(PhysicalDiskNames, NullDeviceEndsAtOnceInsteadOfWaiting) {
    PhysicalDisk null(NULL_DEVICE);
    EXPECT_THROW(null.readData(0, 1), diskio::IOError);
}

// ---- reading --------------------------------------------------------------------------------

TEST_F(PhysicalDiskOnImage, ReadingNoSectorsGivesNoBytes) {
    // With a count of 0 the start sector doesn't matter: 1 << 30 sectors is 512 GiB into an image
    // of 8 MiB, and still there is no error.
    EXPECT_TRUE(disk->readData(5, 0).empty());
    EXPECT_TRUE(disk->readData(1u << 30, 0).empty()); // even far past the end
}

struct PastEndCase {
    const char* name;
    // Both are counted in sectors of 512 bytes, not in bytes.
    std::uint64_t start, count;
};

class ReadPastEnd : public PhysicalDiskOnImage, public ::testing::WithParamInterface<PastEndCase> {};

// The returning and the filling read must fail alike. The buffer has room for the whole count
// because part of the data may arrive before the failure: with start 16382 and count 4, two
// sectors exist and two don't. A partial result must not pass as success.
TEST_P(ReadPastEnd, FailsWithAnIOError) {
    EXPECT_THROW(disk->readData(GetParam().start, GetParam().count), diskio::IOError);
    Bytes buffer(GetParam().count * 512);
    EXPECT_THROW(disk->readInto(GetParam().start, GetParam().count, buffer.data()), diskio::IOError);
}

// The image holds 16384 sectors.
INSTANTIATE_TEST_SUITE_P(Cases, ReadPastEnd,
                         ::testing::Values(PastEndCase{"StartsAtTheEnd", 16384, 1},
                                           PastEndCase{"StartsBeyond", 20000, 8},
                                           // The system hands over the part up to the end, then nothing.
                                           PastEndCase{"SpansTheEnd", 16382, 4},
                                           PastEndCase{"WholeImagePlusOne", 0, 16385}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicalDiskOnImage, LargeReadGathersEverything) {
    disk->setSafeToWrite(true);
    // That is 12289 sectors, written to 100 through 12388 and so inside the image. The single
    // sector over the round 6 MiB makes a lost remainder visible if the transfer is split into
    // larger pieces.
    const Bytes content = pattern(6 * MiB + 512);
    disk->writeData(100, content);
    const Bytes back = disk->readData(100, content.size() / 512);
    EXPECT_EQ(back.size(), content.size());
    EXPECT_TRUE(back == content);
    EXPECT_EQ(disk->readData(16383, 1).size(), 512u); // the last sector
}

TEST_F(PhysicalDiskOnImage, ReadIntoFillsExactlyTheCallersBytes) {
    disk->setSafeToWrite(true);
    const Bytes content = pattern(3 * MiB);
    disk->writeData(200, content);
    // One guard sector of 0xC3 lies on each side of the target area. The read gets a pointer just
    // behind the first guard, and both guards must be intact afterwards, so a write before or
    // after the caller's range shows.
    Bytes buffer(content.size() + 2 * 512, 0xC3);
    disk->readInto(200, content.size() / 512, buffer.data() + 512);
    EXPECT_TRUE(std::equal(content.begin(), content.end(), buffer.begin() + 512));
    EXPECT_EQ(Bytes(buffer.begin(), buffer.begin() + 512), Bytes(512, 0xC3));
    EXPECT_EQ(Bytes(buffer.end() - 512, buffer.end()), Bytes(512, 0xC3));
    // A closed disk has to report an error and not leave the buffer silently unfilled.
    disk->closeDisk();
    EXPECT_THROW(disk->readInto(200, 1, buffer.data()), diskio::IOError);
}

// Sector numbers whose byte offset does not fit a file offset must not wrap around to a sector
// near the start (the sector server passes start sectors from the network).
TEST_F(PhysicalDiskOnImage, SectorRangeBeyondAnyOffsetIsRefused) {
    disk->setSafeToWrite(true);
    // Sector 1 gets a known content because it is the one a wrapped offset would reach: 2^64 + 512
    // cut to 64 bits is 512.
    disk->writeData(1, Bytes(512, 0x11));
    const std::uint64_t wrapsToOne = (std::uint64_t(1) << 55) + 1; // times 512 is 2^64 + 512
    EXPECT_THROW(disk->readData(wrapsToOne, 1), diskio::IOError);
    // Here the length overflows, not the start: 2^55 sectors are 2^64 bytes, which wraps to 0 and
    // would look like an empty read that succeeds.
    EXPECT_THROW(disk->readData(0, std::uint64_t(1) << 55), diskio::IOError);
    // Start and length are 2^63 bytes each. Either one fits an unsigned 64-bit number but not a
    // signed file offset, and their sum wraps to 0, so checking only the end of the range would
    // not be enough.
    EXPECT_THROW(disk->readData(std::uint64_t(1) << 54, std::uint64_t(1) << 54), diskio::IOError);
    // Refused before anything is read into the (one-sector) buffer.
    Bytes one(512, 0x33);
    EXPECT_THROW(disk->readInto(wrapsToOne, 1, one.data()), diskio::IOError);
    EXPECT_THROW(disk->readInto(0, std::uint64_t(1) << 55, one.data()), diskio::IOError);
    EXPECT_EQ(one, Bytes(512, 0x33));
    EXPECT_THROW(disk->writeData(wrapsToOne, Bytes(512, 0x22)), diskio::IOError);
    // The text is a valid decimal number, so it passes the parsing and must fail on the range,
    // with IOError and not with the ContractError that malformed text gets.
    EXPECT_THROW(disk->writeData(std::to_string(wrapsToOne), Bytes(512, 0x22)), diskio::IOError);
    disk->closeDisk();
    // Had one of the two writes wrapped around, sector 1 would now hold 0x22.
    EXPECT_EQ(fileBytes(image->path(), 512, 512), Bytes(512, 0x11));
}

// ---- writing and the write gate ---------------------------------------------------------------

struct GateCase {
    const char* name;
    // Brings the freshly opened disk into the state in which the writes are then tried.
    std::function<void(PhysicalDisk&)> prepare;
};

class WriteGateClosed : public PhysicalDiskOnImage, public ::testing::WithParamInterface<GateCase> {};

// Both overloads of writeData must meet the gate. ContractError tells this refusal apart from
// IOError, which stands for a failure of the device. The 1024 bytes checked afterwards cover
// sectors 3 and 4, all that either write could have touched.
TEST_P(WriteGateClosed, RefusesAndLeavesTheImageUnchanged) {
    GetParam().prepare(*disk);
    EXPECT_THROW(disk->writeData(3, Bytes(1024, 0x77)), diskio::ContractError);
    EXPECT_THROW(disk->writeData(std::string("3"), Bytes(512, 0x77)), diskio::ContractError);
    disk->closeDisk();
    EXPECT_EQ(fileBytes(image->path(), 3 * 512, 1024), Bytes(1024, 0));
    EXPECT_EQ(image->fileSize(), 8 * MiB);
}

// The second case shows that the gate follows the last call: having been open once doesn't keep it
// open.
INSTANTIATE_TEST_SUITE_P(Cases, WriteGateClosed,
                         ::testing::Values(GateCase{"FreshlyOpened", [](PhysicalDisk&) {}},
                                           GateCase{"ClosedAgain",
                                                    [](PhysicalDisk& d) {
                                                        d.setSafeToWrite(true);
                                                        d.setSafeToWrite(false);
                                                    }}),
                         [](const auto& info) { return std::string(info.param.name); });

// Sector 2 starts at byte 1024 and sector "10" at 5120. The sectors on both sides of the first
// write, 1 and 4, are compared as well, so a write that is too long or shifted is noticed.
TEST_F(PhysicalDiskOnImage, OpenGateWritesExactlyTheGivenBytes) {
    disk->setSafeToWrite(true);
    disk->writeData(2, Bytes(1024, 0x66));
    disk->writeData(std::string("10"), Bytes(512, 0x55));
    disk->flush();
    EXPECT_EQ(fileBytes(image->path(), 1024, 1024), Bytes(1024, 0x66));
    EXPECT_EQ(fileBytes(image->path(), 5120, 512), Bytes(512, 0x55));
    EXPECT_EQ(fileBytes(image->path(), 1024 - 512, 512), Bytes(512, 0));
    EXPECT_EQ(fileBytes(image->path(), 2048, 512), Bytes(512, 0));
    EXPECT_TRUE(log.lines.empty()) << "a flush that works prints nothing";
}

TEST_F(PhysicalDiskOnImage, StartSectorAsTextMustBeADecimalNumber) {
    disk->setSafeToWrite(true);
    // Covers empty text, a sign, trailing characters, a hex prefix, letters and a number too large
    // for 64 bits. A parser that stopped at the first odd character would accept "12x" as 12 and
    // "0x10" as 0.
    for (const std::string bad : {"", "-1", "12x", "0x10", "abc", "99999999999999999999999"})
        EXPECT_THROW(disk->writeData(bad, Bytes(512, 1)), diskio::ContractError) << "'" << bad << "'";
    // The gate is open here, so the unchanged sectors are owed to the check of the text alone.
    disk->closeDisk();
    EXPECT_EQ(fileBytes(image->path(), 0, 8 * 512), Bytes(8 * 512, 0));
}

// ---- flush, close and size ------------------------------------------------------------------

TEST_F(PhysicalDiskOnImage, FlushFailureIsOnlyPrinted) {
    // Closing first is what makes the flush fail. The failure reaches the log but not the caller,
    // so code that needs to know whether a flush worked can't learn it from an exception.
    disk->closeDisk();
    EXPECT_NO_THROW(disk->flush());
    EXPECT_EQ(log.lines, std::vector<std::string>{"Flush Invalid Argument"});
    EXPECT_THROW(disk->readData(0, 1), diskio::IOError);
    // With the gate open, the write gets as far as the closed device and fails with IOError; with
    // a shut gate the refusal could be ContractError. The call also shows that the gate can be set
    // on a closed disk.
    disk->setSafeToWrite(true);
    EXPECT_THROW(disk->writeData(0, Bytes(512)), diskio::IOError);
    EXPECT_NO_THROW(disk->closeDisk()); // closing twice is harmless
}

// This device is open, yet can't be synced. It yields the same line as the closed disk, so the
// text doesn't tell the two causes apart.
TEST(PhysicalDiskFlush, DeviceThatCannotBeSyncedPrintsTheLine) {
    LogCapture log;
    PhysicalDisk null(NULL_DEVICE);
    null.flush();
    EXPECT_EQ(log.lines, std::vector<std::string>{"Flush Invalid Argument"});
}

TEST_F(PhysicalDiskOnImage, SizeOfAnImageIsItsLength) {
    EXPECT_EQ(disk->getSize(), std::int64_t(8 * MiB));
    EXPECT_EQ(DiskSize::getSize(image->path()), std::int64_t(8 * MiB));
#ifdef _WIN32
    // Windows asks the drive-size query, which answers -1 for what it cannot open.
    EXPECT_EQ(DiskSize::getSize(image->path() + ".missing"), -1);
#else
    EXPECT_THROW(DiskSize::getSize(image->path() + ".missing"), diskio::IOError);
#endif
}

TEST_F(PhysicalDiskOnImage, RecordedSizeIsReturnedWithoutAskingTheSystem) {
    // The value is 16 GiB, unlike the real 8 MiB, so an answer taken from the file would be
    // noticed even if the file were still there.
    disk->setSize(17179869184);
#ifdef _WIN32
    disk->closeDisk(); // Windows removes no open file
#endif
    std::filesystem::remove(image->path()); // the path no longer answers
    EXPECT_EQ(disk->getSize(), 17179869184);
}

// ---- a looper disk over a card image ----------------------------------------------------------

TEST(CardImageFile, FormattedImageIsRecognisedAndStaysSparse) {
    LogCapture log;
    const CardImage img = CardImage::formatted(64 * MiB + 300 * MiB, 3);
#ifndef _WIN32 // Windows' stat tells no allocated size
    struct stat st {};
    ASSERT_EQ(::stat(img.path().c_str(), &st), 0);
    // On Linux st_blocks counts units of 512 bytes, whatever the block size of the file system.
    // Less than 4 MiB may be allocated although the image is 364 MiB long.
    EXPECT_LT(std::uint64_t(st.st_blocks) * 512, 4 * MiB);
#endif

    auto disk = img.open();
    // The order matters: the gate is shut after opening, and isFormatted() opens it once it has
    // recognised the card. Nothing in this test calls setSafeToWrite.
    EXPECT_FALSE(disk->device().SafeToWrite());
    EXPECT_TRUE(disk->isFormatted());
    EXPECT_TRUE(disk->device().SafeToWrite());
    const auto slots = disk->getSlotsInfo()["Slots"].list();
    ASSERT_EQ(slots.size(), 3u);
    EXPECT_EQ(slots[0].u32("SizeInMB"), disk->getSlotSizeInMB(3));
    EXPECT_EQ(disk->toString(), "LooperDisk(PhysicalDisk('" + img.path() + "'))");
}

TEST(CardImageFile, BaseRoundTripThroughTheImage) {
    LogCapture log;
    const CardImage img = CardImage::formatted(64 * MiB + 200 * MiB, 2, 90);
    const Bytes content = pattern(300 * 512);
    {
        auto disk = img.open();
        // Needed before the writes below, because recognising the format opens the gate. ASSERT
        // stops the test here, since the rest would only fail for the same reason.
        ASSERT_TRUE(disk->isFormatted());
        NamedItems h = disk->getSlotHeader(1);
        // Length counts 128 per sector, so 38400 stands for the 153600 bytes of the content. Entry
        // at(1) is the loop that the calls below name as 2.
        h.rec("Loop").at(1).rec()["Length"] = 300 * 128;
        h.rec("Loop").at(1).rec()["BasePosition"] = 2;
        disk->writeSlotHeader(1, h);
        // Yields pieces of 64 sectors; 300 sectors make four full pieces and one of 44, which the
        // min() keeps from running past the end. The lambda has a name because the coroutine
        // reaches its captures through the lambda object, which must therefore outlive the
        // generator.
        auto source = [&]() -> Generator<Bytes> {
            for (std::size_t off = 0; off < content.size(); off += 64 * 512)
                co_yield Bytes(content.begin() + std::ptrdiff_t(off),
                               content.begin() + std::ptrdiff_t(std::min(content.size(), off + 64 * 512)));
        };
        // The yielded numbers are the progress in bytes, and the last one has to be the full
        // 153600.
        std::uint64_t last = 0;
        for (std::uint64_t p : disk->doBaseWriteWithIterator(1, 2, source()))
            last = p;
        EXPECT_EQ(last, content.size());
        disk->flush();
        disk->closeDisk();
    }
    // A second disk object on the same image: the header and the data must come from what was
    // stored, not from anything the first object remembered.
    auto disk = img.open();
    Bytes back;
    for (const Bytes& chunk : disk->getBaseReadIterator(1, 2, 4096))
        back.insert(back.end(), chunk.begin(), chunk.end());
    EXPECT_TRUE(back == content);
    // The same through one reused buffer, in chunks that do not divide the loop.
    Bytes viewed;
    // Each view shows the shared buffer, whose bytes change with the next step, so they are copied
    // out before the loop goes on.
    for (ByteView chunk : disk->readBaseChunks(1, 2, 64))
        viewed.insert(viewed.end(), chunk.begin(), chunk.end());
    EXPECT_TRUE(viewed == content);
}

TEST(CardImageFile, TooShortImageFailsWithAnIOErrorAndIsNotWritten) {
    LogCapture log;
    const CardImage img = CardImage::blank(1 * MiB); // ends long before the partition
    auto disk = img.open();
    // When the card can't be read far enough, the answer is an exception and not false, so a short
    // image is never mistaken for an unformatted one.
    EXPECT_THROW(disk->isFormatted(), diskio::IOError);
    // The kind of error is IOError here, whereas the same write on the 80 MiB blank image below
    // ends in ContractError.
    EXPECT_THROW(disk->writeRawSectors(0, Bytes(512, 9)), diskio::IOError);
    EXPECT_THROW(disk->getSlotsInfo(), diskio::IOError);
    disk->closeDisk();
    EXPECT_EQ(img.fileSize(), 1 * MiB);
    EXPECT_EQ(fileBytes(img.path(), 0, 1 * MiB), Bytes(1 * MiB, 0));
}

TEST(CardImageFile, BlankImageOfFullSizeRefusesWrites) {
    LogCapture log;
    const CardImage img = CardImage::blank(80 * MiB);
    auto disk = img.open();
    // This image is long enough to be examined, so the result is a plain false, and the gate stays
    // shut for the write that follows.
    EXPECT_FALSE(disk->isFormatted());
    EXPECT_THROW(disk->writeRawSectors(0, Bytes(512, 9)), diskio::ContractError);
    disk->closeDisk();
    EXPECT_EQ(fileBytes(img.path(), 64 * MiB, 512), Bytes(512, 0));
}

} // namespace

// ==== Access modes (read from /proc: Linux only)

#ifndef _WIN32
TEST(PhysicalDiskAccess, ReadOnlyOpensForReadingOnlyAndRefusesWrites) {
    CardImage image = CardImage::blank(4 * MiB);
    const Bytes before = fileBytes(image.path(), 0, 4096);
    PhysicalDisk disk(image.path(), PhysicalDisk::Access::ReadOnly);
    EXPECT_EQ(disk.access(), PhysicalDisk::Access::ReadOnly);
    // A list with exactly one entry also shows that the image is open only once. The stream in
    // fileBytes is closed again when that function returns, so it doesn't count.
    EXPECT_EQ(openModesOf(image.path()), std::vector<int>{O_RDONLY});
    EXPECT_EQ(disk.readData(0, 2).size(), 1024u);
    // Opening the gate lets the write through to the system, which answers EBADF for a descriptor
    // opened for reading only. The access mode thus protects the image independently of the gate.
    disk.setSafeToWrite(true);
    try {
        disk.writeData(0, pattern(512));
        FAIL() << "a read-only disk wrote";
    } catch (const diskio::IOError& e) {
        EXPECT_EQ(e.code(), EBADF);
    }
    EXPECT_EQ(fileBytes(image.path(), 0, 4096), before);
}

TEST(PhysicalDiskAccess, ReopenChangesTheModeAndKeepsGateAndSize) {
    CardImage image = CardImage::blank(4 * MiB);
    PhysicalDisk disk(image.path(), PhysicalDisk::Access::ReadOnly);
    // Unlike the real 4 MiB, so the later getSize() proves that the recorded value survived the
    // reopening.
    disk.setSize(12345);
    disk.setSafeToWrite(true);
    disk.reopen(PhysicalDisk::Access::ReadWrite);
    // One entry, not two: the earlier read-only descriptor must be gone once the disk has been
    // reopened.
    EXPECT_EQ(openModesOf(image.path()), std::vector<int>{O_RDWR});
    EXPECT_TRUE(disk.SafeToWrite());
    EXPECT_EQ(disk.getSize(), 12345);
    // Succeeds without another setSafeToWrite call, because the gate set before the reopening
    // still holds.
    disk.writeData(3, pattern(512));
    EXPECT_EQ(fileBytes(image.path(), 3 * 512, 512), pattern(512));
    disk.reopen(PhysicalDisk::Access::ReadOnly);
    EXPECT_EQ(openModesOf(image.path()), std::vector<int>{O_RDONLY});
    disk.closeDisk();
    EXPECT_TRUE(openModesOf(image.path()).empty());
}

TEST(PhysicalDiskAccess, DefaultIsReadWrite) {
    CardImage image = CardImage::blank(MiB);
    PhysicalDisk disk(image.path());
    EXPECT_EQ(openModesOf(image.path()), std::vector<int>{O_RDWR});
}
#endif

TEST_F(PhysicalDiskOnImage, DroppingTheCacheKeepsWhatWasWritten) {
    disk->setSafeToWrite(true);
    disk->writeData(8, pattern(4096));
    // Sectors 8 to 15 are the 4096 bytes just written, with no flush in between. Dropping them
    // from the cache must not lose data that hasn't reached the image yet.
    disk->dropCachedSectors(8, 8);
    EXPECT_EQ(disk->readData(8, 8), pattern(4096));
    disk->closeDisk();
    EXPECT_THROW(disk->dropCachedSectors(0, 1), diskio::IOError);
}
