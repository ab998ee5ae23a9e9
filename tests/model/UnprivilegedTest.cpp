// The helper that runs the permission checks of these tests as an unprivileged user when the tests run as
// root (tests/support/Unprivileged.h): the check meets the permissions, the way to its files is open,
// and whatever it asserts comes back to the running test.
#include "Unprivileged.h"
#include "TempDir.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Gives the permission bits alone: the mask strips the file type, so a private folder compares
// equal to 0700. A failed stat gives 0, the same value as a file of mode 0.
mode_t modeOf(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return 0;
    return st.st_mode & 07777;
}

// A file that cannot be opened gives an empty string, so the caller sees a failed comparison and
// not an error.
std::string contentOf(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

} // namespace

TEST(Unprivileged, TheCheckMeetsThePermissionsThatRootPasses) {
    const TempDir dir;
    const std::string file = dir.file("private");
    // The temporary stream closes at the end of this statement, so the text is written before the
    // mode drops to 0.
    std::ofstream(file) << "not for anyone";
    ASSERT_EQ(::chmod(file.c_str(), 0), 0);
    // Both values are taken before the check runs, because inside it the effective user may be
    // another one.
    const bool root = unprivileged::needed();
    const uid_t me = ::geteuid();
    if (root) {
        const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        EXPECT_GE(fd, 0) << "root reads a file of mode 0";
        if (fd >= 0) ::close(fd);
    }
    // Without the way opened, the private temporary folder itself would refuse the other user, and
    // the opens below would fail with EACCES whatever the file's own mode. The stat in the check
    // rules that out.
    const unprivileged::Reach reach(file);
    EXPECT_TRUE(unprivileged::run([&] {
        EXPECT_EQ(::geteuid(), root ? unprivileged::USER : me);
        EXPECT_NE(::geteuid(), 0u);
        if (root) {
            EXPECT_EQ(::getegid(), unprivileged::GROUP);
            // With a size of 0, getgroups only returns the number of groups and writes no list.
            EXPECT_EQ(::getgroups(0, nullptr), 0) << "root's supplementary groups are gone";
        }
        // The file is there to be seen (its folder may be searched) but not to be read or written.
        struct stat st {};
        EXPECT_EQ(::stat(file.c_str(), &st), 0) << std::strerror(errno);
        for (int mode : {O_RDONLY, O_WRONLY, O_RDWR}) {
            // Cleared on each pass, so an EACCES left by the previous mode cannot satisfy the
            // expectation.
            errno = 0;
            // Mode 0 refuses the file's owner too, so the same results are expected when the tests
            // already run as an ordinary user.
            const int fd = ::open(file.c_str(), mode | O_CLOEXEC);
            EXPECT_EQ(fd, -1) << "open mode " << mode;
            EXPECT_EQ(errno, EACCES) << "open mode " << mode;
            if (fd >= 0) ::close(fd);
        }
    }));
}

TEST(Unprivileged, ReachOpensTheFoldersAboveAndGivesTheirModesBack) {
    const TempDir dir;
    const std::string open = dir.file("open"), inner = dir.file("open/inner");
    ASSERT_EQ(::mkdir(open.c_str(), 0755), 0);
    ASSERT_EQ(::mkdir(inner.c_str(), 0700), 0);
    ASSERT_EQ(::chmod(open.c_str(), 0755), 0); // whatever the umask
    ASSERT_EQ(modeOf(dir.str()), 0700u) << "a private folder, as mkdtemp makes it";
    {
        // The card image is never created: only the folders on its path matter here. The modes
        // come back when reach leaves this block, which the expectations after it rely on.
        const unprivileged::Reach reach(inner + "/card.img");
        // 0701 is 0700 plus search permission for others: they can pass through the folder but not
        // list it.
        const mode_t expected = unprivileged::needed() ? 0701 : 0700;
        EXPECT_EQ(modeOf(dir.str()), expected);
        EXPECT_EQ(modeOf(open), 0755u) << "a folder that others may search already stays as it is";
        EXPECT_EQ(modeOf(inner), expected);
    }
    EXPECT_EQ(modeOf(dir.str()), 0700u);
    EXPECT_EQ(modeOf(open), 0755u);
    EXPECT_EQ(modeOf(inner), 0700u);
}

TEST(Unprivileged, AHandedOverFolderTakesTheChecksFiles) {
    const TempDir dir;
    const std::string work = dir.file("work");
    ASSERT_EQ(::mkdir(work.c_str(), 0700), 0);
    // Made before the folder is handed over, so the append below shows that files already inside
    // are handed over as well.
    std::ofstream(work + "/old") << "before";
    unprivileged::handOver(work);
    const unprivileged::Reach reach(work + "/new");
    EXPECT_TRUE(unprivileged::run([&] {
        std::ofstream(work + "/new") << "written by the check";
        // Append mode keeps the first text; the default mode would truncate the file and lose
        // "before".
        std::ofstream(work + "/old", std::ios::app) << ", after";
    }));
    EXPECT_EQ(contentOf(work + "/new"), "written by the check");
    EXPECT_EQ(contentOf(work + "/old"), "before, after");
}

TEST(Unprivileged, AFailedAssertionFailsTheTestWhereTheCheckMadeIt) {
    ::testing::TestPartResultArray parts;
    bool passed = true;
    {
        ::testing::ScopedFakeTestPartResultReporter reporter(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &parts);
        // The message carries its own __LINE__, so the position reported for the failure can be
        // compared with the place where the check made it.
        passed = unprivileged::run([] { EXPECT_EQ(1 + 1, 3) << "made on line " << __LINE__ << "."; });
    }
    EXPECT_FALSE(passed);
    // Fatal, because the result at index 0 is read next.
    ASSERT_EQ(parts.size(), 1);
    const ::testing::TestPartResult& part = parts.GetTestPartResult(0);
    EXPECT_EQ(part.type(), ::testing::TestPartResult::kNonFatalFailure);
    ASSERT_NE(part.file_name(), nullptr);
    EXPECT_EQ(std::string(part.file_name()), __FILE__);
    const std::string message = part.message();
    const std::size_t at = message.find("made on line ");
    ASSERT_NE(at, std::string::npos) << message;
    EXPECT_EQ(part.line_number(), std::atoi(message.c_str() + at + 13)) << message;
    EXPECT_NE(message.find("1 + 1"), std::string::npos) << message;
}

struct FailingCheck {
    const char* name;
    std::function<void()> check;
    const char* words; // in the one failure the test gets
};
void PrintTo(const FailingCheck& c, std::ostream* os) {
    *os << c.name;
}

class UnprivilegedFailures : public ::testing::TestWithParam<FailingCheck> {};

TEST_P(UnprivilegedFailures, FailTheTestOnceAndTheRunSaysSo) {
    bool passed = true;
    // Passes only if exactly one non-fatal failure containing the words is reported. The check's
    // fatal assertion must therefore arrive as a non-fatal one too.
    EXPECT_NONFATAL_FAILURE(passed = unprivileged::run(GetParam().check), GetParam().words);
    EXPECT_FALSE(passed);
}

// Only a child process may end inside the check: here it would end the test program.
const FailingCheck childFailures[] = {
    {"Crash", [] { std::raise(SIGKILL); }, "was ended by signal 9"},
    {"ExitWithFailure", [] { ::_exit(3); }, "ended with status 3"},
    {"ExitWithSuccess", [] { ::_exit(0); }, "ended without a report"},
};

INSTANTIATE_TEST_SUITE_P(Checks, UnprivilegedFailures, ::testing::ValuesIn([] {
                             std::vector<FailingCheck> cases = {
                                 {"FailedExpectation", [] { EXPECT_TRUE(false) << "the check's own words"; },
                                  "the check's own words"},
                                 {"FailedAssertionEndsTheCheck",
                                  [] {
                                      ASSERT_TRUE(false) << "stopped here";
                                      // The assertion above returns from the lambda. If this were
                                      // reached, a second failure would break the count of one.
                                      ADD_FAILURE() << "not reached";
                                  },
                                  "stopped here"},
                                 {"Exception", [] { throw std::runtime_error("thrown by the check"); },
                                  "thrown by the check"},
                                 {"Skip", [] { GTEST_SKIP() << "nothing to do"; }, "a check may not skip"},
                             };
                             // Four cases for an ordinary user, seven as root.
                             if (unprivileged::needed())
                                 cases.insert(cases.end(), std::begin(childFailures),
                                              std::end(childFailures));
                             return cases;
                         }()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Unprivileged, ACheckWithoutFailuresPasses) {
    int ran = 0;
    // As root the counter cannot show that the check ran, so the returned value has to; the
    // ExitWithSuccess case covers a child that ends with status 0 but reports nothing.
    EXPECT_TRUE(unprivileged::run([&] {
        ++ran;
        EXPECT_EQ(1 + 1, 2);
        SUCCEED();
    }));
    // As root the check ran in the child, which has its own copy of ran.
    EXPECT_EQ(ran, unprivileged::needed() ? 0 : 1);
}
