// RemoteDisk against the real server: LooperDisk behaves the same over it, at either of the
// server's request paths, as over a local PhysicalDisk (one table of behaviours, three devices),
// the client's own contract, and a loop loaded
// and saved through the server gives the same card and the same file as one done directly.
#include "ServerTestSupport.h"

#include "DiskErrors.h"
#include "Feedback.h"
#include "LooperConnection.h"
#include "LooperDisk.h"
#include "PhysicalDisk.h"
#include "RemoteDisk.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

// A sector number, not a byte offset: the card file is addressed with PARTITION * 512, which is
// byte 67108864. Device calls count sectors from the start of the card, while the extents
// LooperDisk returns count from here, so the two differ by this amount.
constexpr std::uint64_t PARTITION = 131072;

// The i / 512 term keeps neighbouring sectors different. 512 * 13 is 6656, a multiple of 256, so
// without it every sector would hold the same bytes and a misplaced sector would go unnoticed.
// With seed 7, sector 0 starts with 7 and sector 1 with 8.
Bytes pattern(std::size_t bytes, std::uint8_t seed) {
    Bytes b(bytes);
    for (std::size_t i = 0; i < bytes; ++i)
        b[i] = std::uint8_t(seed + i * 13 + i / 512);
    return b;
}

// Changes the card file in place, behind the device's back: without O_TRUNC the other bytes stay
// as they are. A failed ASSERT returns from this helper only, and the calling test runs on.
void pokeFile(const std::string& path, std::uint64_t offset, const Bytes& data) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::pwrite(fd, data.data(), data.size(), off_t(offset)), ssize_t(data.size()));
    ::close(fd);
}

// A coroutine that holds data by reference, so the buffer must outlive the generator. The last
// chunk may be short: 4396 sectors in chunks of 64 give 68 full chunks and one of 44. Empty data
// yields nothing.
Generator<Bytes> chunks(const Bytes& data, std::size_t chunkBytes) {
    for (std::size_t pos = 0; pos < data.size(); pos += chunkBytes)
        co_yield Bytes(data.begin() + std::ptrdiff_t(pos),
                       data.begin() + std::ptrdiff_t(std::min(data.size(), pos + chunkBytes)));
}

} // namespace

// ---- one table of LooperDisk behaviours over both devices ---------------------------------------

struct Direct {
    static constexpr const char* name = "PhysicalDisk";
    // Null means no server: SetUp tests this at compile time and opens the card file directly.
    static constexpr const char* requestPath = nullptr;
};
// The server takes calls at both of its paths.
struct ThroughServer {
    static constexpr const char* name = "RemoteDisk";
    static constexpr const char* requestPath = "/RPC2";
};
struct ThroughServerAtRoot {
    static constexpr const char* name = "RemoteDiskAtRoot";
    static constexpr const char* requestPath = "/";
};

// Runs each test below once per entry in Devices. Path supplies only constants; the device it
// selects sits behind the same LooperDisk, so the test bodies need not know which one they have.
template <class Path> class LooperDiskOver : public ServerTest {
  protected:
    void SetUp() override {
        ServerTest::SetUp();
        if constexpr (Path::requestPath != nullptr) {
            startServer();
            disk = std::make_unique<LooperDisk>(
                std::make_unique<RemoteDisk>(secret, port, sectorserver::HOST, Path::requestPath));
        } else {
            disk = std::make_unique<LooperDisk>(std::make_unique<PhysicalDisk>(card->path()));
        }
    }
    void TearDown() override {
        // The disk goes first, so that its device is gone before the base fixture cleans up.
        disk.reset();
        ServerTest::TearDown();
    }
    SectorDevice& device() { return disk->device(); }
    std::unique_ptr<LooperDisk> disk;
};

using Devices = ::testing::Types<Direct, ThroughServer, ThroughServerAtRoot>;
class DeviceNames {
  public:
    // Replaces the numeric suffix gtest would give each type, so a failure names its device.
    template <class T> static std::string GetName(int) { return T::name; }
};
TYPED_TEST_SUITE(LooperDiskOver, Devices, DeviceNames);

TYPED_TEST(LooperDiskOver, RecognisesTheCardAndOpensTheWriteGate) {
    // Must come before isFormatted(), since recognising the card is what opens the gate.
    EXPECT_FALSE(this->device().SafeToWrite());
    EXPECT_TRUE(this->disk->isFormatted());
    EXPECT_TRUE(this->device().SafeToWrite());
    EXPECT_EQ(this->disk->getVersionNum(), 1u);
    EXPECT_EQ(this->device().getSize(), std::int64_t(ServerTest::cardBytes()));
}

TYPED_TEST(LooperDiskOver, ADamagedSuperblockIsNotRecognisedAndNothingIsWritten) {
    pokeFile(this->card->path(), PARTITION * 512 + 40, Bytes(4, 0x5A));
    // Taken after the damage, so the comparison at the end covers only what the disk itself did.
    const std::size_t before = fileDigest(this->card->path());
    EXPECT_FALSE(this->disk->isFormatted());
    EXPECT_FALSE(this->device().SafeToWrite());
    EXPECT_THROW(this->disk->writeRawSectors(8192, Bytes(512, 1)), diskio::ContractError);
    // The same refusal one layer down: the device rejects the write even when LooperDisk is
    // bypassed.
    EXPECT_THROW(this->device().writeData(PARTITION + 8192, Bytes(512, 1)), diskio::ContractError);
    EXPECT_EQ(fileDigest(this->card->path()), before);
}

TYPED_TEST(LooperDiskOver, ASlotHeaderWrittenIsReadBack) {
    // Needed for its effect as well as its answer: it opens the write gate for the header write
    // below.
    ASSERT_TRUE(this->disk->isFormatted());
    NamedItems h = this->disk->getSlotHeader(1);
    h["SlotName"] = bytesOf("Intro");
    this->disk->writeSlotHeader(1, h);
    const NamedItems back = this->disk->getSlotHeader(1);
    // Compares five characters only, so whatever follows the text in the stored field does not
    // matter.
    EXPECT_EQ(stringOf(back.bytes("SlotName")).substr(0, 5), "Intro");
    // What another reader of the card sees.
    EXPECT_EQ(LooperDisk(std::make_unique<PhysicalDisk>(this->card->path())).getSlotHeader(1).toString(),
              back.toString());
}

TYPED_TEST(LooperDiskOver, ABaseWrittenIn64SectorChunksIsReadBackIn4096SectorChunks) {
    ASSERT_TRUE(this->disk->isFormatted());
    const std::size_t sectors = 4096 + 300; // two read chunks, the second one short
    NamedItems h = this->disk->getSlotHeader(1);
    NamedItems& loop = h.rec("Loop").at(0).rec();
    // Length counts 128 units to a 512-byte sector, four bytes each: 4396 sectors make 562688.
    loop["Length"] = std::uint32_t(sectors * 128);
    loop["BasePosition"] = 1u;
    this->disk->writeSlotHeader(1, h);

    const Bytes data = pattern(sectors * 512, 7);
    std::vector<std::uint64_t> progress;
    // The loop drives the write, as the iterator reports progress while it consumes the chunks.
    // The reports are running totals in bytes, so the last must be 4396 * 512 = 2250752.
    for (std::uint64_t p : this->disk->doBaseWriteWithIterator(1, 1, chunks(data, 64 * 512)))
        progress.push_back(p);
    this->disk->flush();
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back(), data.size());

    Bytes read;
    int reads = 0;
    for (const Bytes& chunk : this->disk->getBaseReadIterator(1, 1, 4096)) {
        read.insert(read.end(), chunk.begin(), chunk.end());
        ++reads;
    }
    EXPECT_EQ(reads, 2);
    EXPECT_EQ(read, data);
    const BaseExtent extent = *this->disk->getBaseAddress(1, 1);
    // Reads the card file without the device, so a matching mistake in writing and reading could
    // not hide a wrong position.
    EXPECT_EQ(readFileBytes(this->card->path(), (PARTITION + extent.start) * 512, data.size()), data);
}

TYPED_TEST(LooperDiskOver, ReadingPastTheEndIsAnIOError) {
    const std::uint64_t last = ServerTest::cardBytes() / 512 - 1;
    EXPECT_EQ(this->device().readData(last, 1).size(), 512u);
    EXPECT_THROW(this->device().readData(last, 2), diskio::IOError);
    // A count of zero is valid and gives an empty result, not an error.
    EXPECT_TRUE(this->device().readData(PARTITION, 0).empty());
}

// ---- RemoteDisk's own contract --------------------------------------------------------------------

TEST_F(ServerTest, RemoteDiskSplitsTransfersAboveTheCallLimit) {
    startServer();
    RemoteDisk remote(secret, port);
    EXPECT_EQ(remote.toString(), "RemoteDisk('127.0.0.1', " + std::to_string(port) + ")");
    // No LooperDisk is here to recognise the card, so the gate is opened by hand.
    remote.setSafeToWrite(true);
    EXPECT_TRUE(remote.SafeToWrite());
    const std::uint64_t start = PARTITION + 8192;
    const Bytes data = pattern(10000 * 512, 3); // more than one call carries
    remote.writeData(start, data);
    remote.flush();
    EXPECT_EQ(readFileBytes(card->path(), start * 512, data.size()), data);
    EXPECT_EQ(remote.readData(start, 10000), data);
}

TEST_F(ServerTest, RemoteDiskWithAWrongSecretIsRefusedAndWritesNothing) {
    startServer();
    // Shows that the right secret is accepted, so the refusals below come down to the secret
    // alone.
    ASSERT_NO_THROW(RemoteDisk(secret, port).setSafeToWrite(true));
    const std::size_t before = fileDigest(card->path());
    // As long as the real secret, so only its content can give it away.
    RemoteDisk stranger(std::string(secret.size(), 'f'), port);
    try {
        stranger.writeData(PARTITION + 8192, Bytes(512, 1));
        ADD_FAILURE() << "the write went through";
    } catch (const RemoteFault& e) {
        EXPECT_EQ(e.code(), sectorserver::FAULT_NOT_AUTHORISED) << e.what();
    }
    EXPECT_THROW(stranger.getSize(), RemoteFault);
    EXPECT_THROW(stranger.getCurrentTime(), RemoteFault);
    // Unlike the direct calls, multicall does not throw here: the fault comes back as the text of
    // that call's entry.
    EXPECT_EQ(stranger.multicall({"kill"}).at(0),
              "{'faultCode': 4, 'faultString': 'Not authorised: the call does not carry the shared secret'}");
    EXPECT_EQ(fileDigest(card->path()), before);
}

TEST_F(ServerTest, AfterCloseDiskTheServerIsGoneAndCallsAreIOErrors) {
    ServerProcess& server = startServer();
    RemoteDisk remote(secret, port);
    EXPECT_EQ(remote.getSize(), std::int64_t(cardBytes()));
    remote.closeDisk();
    // Waiting for the exit makes sure the calls below meet a server that has already ended.
    EXPECT_EQ(server.waitForExit(), std::optional<int>(0));
    EXPECT_THROW(remote.getSize(), diskio::IOError);
    EXPECT_THROW(remote.readData(PARTITION, 1), diskio::IOError);
}

// ---- a loop through the server and directly -----------------------------------------------------

namespace {

struct ThrowingPopups : PopupSink {
    void createPopup(const QString& title, const QString& text) override {
        shown.push_back((title + ": " + text).toStdString());
    }
    // It may not return, so it throws, which fails the test instead of ending the whole test
    // program.
    [[noreturn]] void exitApplication() override { throw std::runtime_error("the application would end"); }
    std::vector<std::string> shown;
};

// A file that cannot be opened gives an empty array, the same as an empty file, so callers must
// check the size too.
QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST_F(ServerTest, ALoopLoadedAndSavedThroughTheServerEqualsOneDoneDirectly) {
    const QString sox = QStandardPaths::findExecutable("sox");
    ASSERT_FALSE(sox.isEmpty()) << "SoX is needed (PATH)";
    ThrowingPopups popups;
    // The sink is a local object, so the old one is put back at the end before popups goes out of
    // scope.
    PopupSink* oldPopups = feedback::setPopupSink(&popups);
    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    const QString source = work.filePath("take.wav");
    QProcess synth;
    synth.start(sox, {"-r", "48000", "-c", "2", "-n", "-b", "24", source, "synth", "3", "sine", "440", "sine",
                      "660", "gain", "-3"});
    ASSERT_TRUE(synth.waitForFinished(60000) && synth.exitCode() == 0)
        << synth.readAllStandardError().toStdString();

    // Same size and slot layout as the fixture's card, so any later difference comes from the
    // route taken.
    CardImage direct = CardImage::formatted(cardBytes(), SLOTS, SLOT_MB);
    ASSERT_EQ(fileDigest(direct.path()), fileDigest(card->path())) << "two fresh cards start out equal";
    startServer();

    auto prepare = [&](LooperConnection& c, const char* name) {
        c.soxPath = sox;
        // Each connection gets its own directory, so their working files cannot mix.
        c.tmpdir = work.filePath(name);
        QDir().mkpath(c.tmpdir);
    };
    LooperConnection local;
    prepare(local, "local");
    local.selectCard(QString::fromStdString(direct.path()));

    LooperConnection remote;
    prepare(remote, "remote");
    auto disk = std::make_unique<LooperDisk>(std::make_unique<RemoteDisk>(secret, port));
    // Opens the write gate, without which the load below would be refused.
    ASSERT_TRUE(disk->isFormatted());
    remote.looperOwner = std::make_unique<LooperHW>("Vorendal Looper", std::move(disk));
    // looper and preset are plain pointers into what looperOwner holds, so they are set after it
    // and last only as long as it does.
    remote.looper = remote.looperOwner.get();
    remote.preset = remote.looper->Presets.at(0).get();

    ASSERT_EQ(local.loadAudioToSlot(1, 1, source, false), 0);
    ASSERT_EQ(remote.loadAudioToSlot(1, 1, source, false), 0);
    EXPECT_TRUE(popups.shown.empty()) << popups.shown.front();
    EXPECT_EQ(fileDigest(card->path()), fileDigest(direct.path())) << "the same bytes on both cards";

    ASSERT_TRUE(local.saveAudioFromSlot(1, 1, work.filePath("local.wav")));
    ASSERT_TRUE(remote.saveAudioFromSlot(1, 1, work.filePath("remote.wav")));
    const QByteArray saved = fileBytes(work.filePath("local.wav"));
    // Half of three seconds at 44100 frames of 6 bytes, plus 44 for the header: 396944 bytes. It
    // also stops two unreadable files from passing as equal below.
    EXPECT_GT(saved.size(), 44 + 3 * 44100 * 6 / 2);
    EXPECT_EQ(fileBytes(work.filePath("remote.wav")), saved);

    local.closeLooper();
    remote.closeLooper(); // ends the server
    EXPECT_EQ(servers.back()->waitForExit(), std::optional<int>(0));
    feedback::setPopupSink(oldPopups);
}
