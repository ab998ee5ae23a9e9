// Windows only: the shared Windows helpers (Win32Path.h), the raw device on an image opened through the
// \\?\ namespace (unbuffered, as a \\.\PhysicalDriveN is: whole sectors through the bounce buffer) and
// the drive-size query (Win32DiskSize). Run under Wine by scripts/check-windows-build.sh.
#include "CardImage.h"
#include "DiskErrors.h"
#include "DiskSize.h"
#include "LogCapture.h"
#include "PhysicalDisk.h"
#include "Win32DiskSize.h"
#include "Win32Path.h"

#include <gtest/gtest.h>

#include <shellapi.h>

#include <cwctype>
#include <fstream>
#include <optional>

namespace {

using diskio::win32::errorText;
using diskio::win32::modulePath;
using diskio::win32::quoteArgument;
using diskio::win32::widen;

constexpr std::uint64_t MiB = CardImage::MiB;

// The class, not the system call of the same name.
using DriveSizeQuery = class DeviceIoControl;

Bytes fileBytes(const std::string& path, std::uint64_t offset, std::size_t n) {
    std::ifstream f(path, std::ios::binary);
    f.seekg(std::streamoff(offset));
    Bytes b(n);
    f.read(reinterpret_cast<char*>(b.data()), std::streamsize(n));
    b.resize(std::size_t(f.gcount()));
    return b;
}

Bytes pattern(std::size_t n) {
    Bytes b(n);
    for (std::size_t i = 0; i < n; ++i)
        b[i] = std::uint8_t(i * 29 + i / 512 + 1);
    return b;
}

// ---- Win32Path.h ------------------------------------------------------------------------------

struct WidenCase {
    const char* name;
    std::string utf8;
    std::wstring wide;
};

class Widen : public ::testing::TestWithParam<WidenCase> {};

TEST_P(Widen, DecodesUtf8) {
    EXPECT_EQ(widen(GetParam().utf8), GetParam().wide);
}

INSTANTIATE_TEST_SUITE_P(Cases, Widen,
                         ::testing::Values(WidenCase{"Empty", "", L""},
                                           WidenCase{"Ascii", "card.img", L"card.img"},
                                           WidenCase{"Latin", "Z\xc3\xbcrich", L"Z\u00fcrich"},
                                           WidenCase{"Euro", "\xe2\x82\xac", L"\u20ac"},
                                           // Beyond the basic plane: a surrogate pair.
                                           WidenCase{"Clef", "\xf0\x9d\x84\x9e", L"\xd834\xdd1e"}),
                         [](const auto& info) { return std::string(info.param.name); });

class QuoteArgument : public ::testing::TestWithParam<std::wstring> {};

// What the started program reads back (CommandLineToArgvW, the rule of the C runtime) is the argument.
TEST_P(QuoteArgument, ReadsBackAsTheSameArgument) {
    const std::wstring commandLine = L"RPCServer.exe " + quoteArgument(GetParam()) + L" next";
    int argc = 0;
    LPWSTR* argv = ::CommandLineToArgvW(commandLine.c_str(), &argc);
    ASSERT_NE(argv, nullptr);
    ASSERT_EQ(argc, 3) << std::string(commandLine.begin(), commandLine.end());
    EXPECT_EQ(std::wstring(argv[1]), GetParam());
    EXPECT_EQ(std::wstring(argv[2]), L"next");
    ::LocalFree(argv);
}

INSTANTIATE_TEST_SUITE_P(Cases, QuoteArgument,
                         ::testing::Values(L"plain", L"", L"with space", L"tab\there", L"say \"hi\"",
                                           L"C:\\Program Files\\Vorendal\\", L"trailing\\\\",
                                           L"back\\\"slash",
                                           L"C:\\Users\\me\\AppData\\Roaming\\vorendal\\rpc-secret"));

TEST(QuoteArgumentText, LeavesAPlainArgumentAlone) {
    EXPECT_EQ(quoteArgument(L"--card"), L"--card");
    EXPECT_EQ(quoteArgument(L"C:\\dir\\file"), L"C:\\dir\\file");
    EXPECT_EQ(quoteArgument(L"a b"), L"\"a b\"");
}

TEST(ModulePath, NamesThisProgram) {
    const std::wstring path = modulePath();
    ASSERT_GT(path.size(), 3u);
    EXPECT_EQ(path[1], L':');
    std::wstring name = path.substr(path.find_last_of(L"\\/") + 1);
    for (wchar_t& c : name)
        c = wchar_t(std::towlower(c));
    EXPECT_EQ(name, L"diskio_tests.exe");
}

TEST(ErrorText, IsTheSystemsLineWithoutItsLineBreak) {
    const std::string known = errorText(ERROR_FILE_NOT_FOUND);
    ASSERT_FALSE(known.empty());
    EXPECT_NE(known.back(), '\n');
    EXPECT_NE(known.back(), '\r');
    EXPECT_NE(known.back(), ' ');
    EXPECT_EQ(known.find("error "), std::string::npos) << known;
    // A code the system has no text for.
    EXPECT_EQ(errorText(0x2000F00D), "error " + std::to_string(0x2000F00D));
}

// ---- PhysicalDisk_windows.cpp, unbuffered ------------------------------------------------------

// The image opened as \\?\C:\...\card.img: the device namespace, so FILE_FLAG_NO_BUFFERING as for a drive.
class UnbufferedImage : public ::testing::Test {
  protected:
    void SetUp() override {
        image.emplace(CardImage::blank(8 * MiB));
        disk = std::make_unique<PhysicalDisk>("\\\\?\\" + image->path());
    }
    std::optional<CardImage> image;
    std::unique_ptr<PhysicalDisk> disk;
    LogCapture log;
};

TEST_F(UnbufferedImage, WholeSectorsRoundTripThroughTheBounceBuffer) {
    disk->setSafeToWrite(true);
    // More than the 1 MiB bounce buffer, and not a multiple of it.
    const Bytes content = pattern(3 * MiB + 512);
    disk->writeData(7, content);
    disk->flush();
    const Bytes back = disk->readData(7, content.size() / 512);
    EXPECT_TRUE(back == content);
    disk->closeDisk();
    EXPECT_TRUE(fileBytes(image->path(), 7 * 512, content.size()) == content);
    EXPECT_EQ(fileBytes(image->path(), 6 * 512, 512), Bytes(512, 0));
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
}

TEST_F(UnbufferedImage, PartOfASectorIsRefusedAndWritesNothing) {
    disk->setSafeToWrite(true);
    EXPECT_THROW(disk->writeData(2, Bytes(700, 0x44)), diskio::ContractError);
    EXPECT_THROW(disk->writeData(2, Bytes(100, 0x44)), diskio::ContractError);
    disk->closeDisk();
    EXPECT_EQ(fileBytes(image->path(), 0, 8 * 512), Bytes(8 * 512, 0));
}

TEST_F(UnbufferedImage, ReadingPastTheEndIsAnIOError) {
    EXPECT_THROW(disk->readData(16384, 1), diskio::IOError);
    EXPECT_EQ(disk->readData(16383, 1).size(), 512u);
}

TEST_F(UnbufferedImage, ClosedDiskAnswersWithAnInvalidHandle) {
    disk->closeDisk();
    try {
        disk->readData(0, 1);
        ADD_FAILURE() << "read from a closed disk";
    } catch (const diskio::IOError& e) {
        EXPECT_EQ(e.code(), int(ERROR_INVALID_HANDLE));
    }
}

// A buffered image takes a part of a sector (the sector server never sends one, the tests of the
// looper disk do).
TEST(BufferedImage, TakesAPartOfASector) {
    const CardImage image = CardImage::blank(1 * MiB);
    PhysicalDisk disk(image.path());
    disk.setSafeToWrite(true);
    disk.writeData(1, Bytes(100, 0x5a));
    disk.closeDisk();
    EXPECT_EQ(fileBytes(image.path(), 512, 101), [] {
        Bytes b(100, 0x5a);
        b.push_back(0);
        return b;
    }());
}

TEST(MissingImage, IsAnIOErrorWithTheSystemsText) {
    try {
        PhysicalDisk disk("C:\\vorendal-no-such-dir\\card.img");
        ADD_FAILURE() << "opened";
    } catch (const diskio::IOError& e) {
        EXPECT_EQ(e.code(), int(ERROR_PATH_NOT_FOUND));
        EXPECT_NE(std::string(e.what()).find(errorText(ERROR_PATH_NOT_FOUND)), std::string::npos) << e.what();
    }
}

// ---- Win32DiskSize.cpp and DiskSize on Windows ---------------------------------------------------

TEST(DriveSize, OfAnImageIsItsLengthWithoutTheGeometryQuery) {
    const CardImage image = CardImage::blank(5 * MiB + 512);
    EXPECT_EQ(DiskSize::getSize(image.path()), std::int64_t(5 * MiB + 512));
}

TEST(DriveSize, DeviceThatCannotBeOpenedGivesMinusOne) {
    EXPECT_EQ(DriveSizeQuery("\\\\.\\VorendalNoSuchDrive").getDriveSize(), -1);
    EXPECT_EQ(DriveSizeQuery("C:\\vorendal-no-such-dir\\card.img").getDriveSize(), -1);
}

// A plain file opens but has no drive geometry: the query fails with its own failure type.
TEST(DriveSize, FileWithoutGeometryFailsTheQuery) {
    const CardImage image = CardImage::blank(1 * MiB);
    try {
        DriveSizeQuery(image.path()).getDriveSize();
        ADD_FAILURE() << "a plain file answered the geometry query";
    } catch (const Win32GetDriveGeometryFailure& e) {
        EXPECT_STREQ(e.what(), "Could not get drive geometry");
    }
}

} // namespace
