// The process runner: output exactly as the program wrote it, no shell, one wording of every failure, the
// time limit, cancelling, and variables kept from the program's environment.
#include "ProcessRunner.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using process::ProgramFailed;
using Reason = process::ProgramFailed::Reason;

// The word after a -c script becomes the shell's own $0, so "ignored" leaves the output as it is.
// What the script sends to standard error must not show up in the returned bytes.
TEST(ProcessRunner, ReturnsStandardOutputExactlyAndPassesArgumentsWithoutAShell) {
    const QByteArray out =
        process::run({"sh", "-c", "printf 'samples\\0\\n2880000\\n'; echo noise >&2", "ignored"});
    // The length is given because the expected text holds a NUL: 7 + 1 + 1 + 7 + 1 = 17 bytes.
    // Without it the literal would be cut after "samples".
    EXPECT_EQ(out, QByteArray("samples\0\n2880000\n", 17));
    EXPECT_EQ(process::run({"printf", "%s", "a b;$HOME|*"}), QByteArray("a b;$HOME|*"));
}

// One row of the failure table. The name becomes part of the test's name, so it must be unique and
// made of letters, digits or underscores.
struct FailureCase {
    const char* name;
    QStringList args;
    Reason reason;
    const char* inMessage;
};
// GoogleTest finds this overload by argument type and prints the row's name instead of its raw
// bytes.
void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name;
}

class ProcessFailures : public ::testing::TestWithParam<FailureCase> {};

TEST_P(ProcessFailures, AreReportedWithTheirReasonAndWords) {
    try {
        process::run(GetParam().args);
        FAIL() << "no exception";
    } catch (const ProgramFailed& e) {
        EXPECT_EQ(e.reason, GetParam().reason);
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(GetParam().inMessage)) << e.what();
    }
}

// $$ is the shell's own process id, so the crash row ends sh itself. In the progress row printf
// turns %% into %, and the carriage returns split the output into six lines, of which the message
// keeps the last four, joined by line feeds.
INSTANTIATE_TEST_SUITE_P(
    Programs, ProcessFailures,
    ::testing::Values(
        FailureCase{"ErrorOutputIsTheMessage",
                    {"sh", "-c", "echo 'sox FAIL formats: no handler' >&2; exit 2"},
                    Reason::ExitStatus,
                    "sox FAIL formats: no handler"},
        FailureCase{
            "ProgressLinesAreCutToTheEnd",
            {"sh", "-c",
             "printf 'In:10%%\\rIn:20%%\\rIn:30%%\\rIn:40%%\\rIn:50%%\\rsox FAIL end\\n' >&2; exit 1"},
            Reason::ExitStatus,
            "In:30%\nIn:40%\nIn:50%\nsox FAIL end"},
        FailureCase{"SilentFailureNamesTheStatus",
                    {"sh", "-c", "exit 7"},
                    Reason::ExitStatus,
                    "sh ended with status 7"},
        FailureCase{"Crash", {"sh", "-c", "kill -SEGV $$"}, Reason::Crashed, "sh crashed"},
        FailureCase{"MissingProgram", {"/nonexistent/vorendal-sox"}, Reason::NotStarted, "Could not start"},
        FailureCase{"NothingToRun", {}, Reason::NotStarted, "No program to run"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ProcessRunner, AProgramPastItsTimeLimitIsStoppedAndReported) {
    process::RunOptions options;
    // The limit is in milliseconds and the message gives it in seconds, so 300 appears as 0.3 s.
    options.timeoutMs = 300;
    QElapsedTimer clock;
    clock.start();
    try {
        process::run({"sleep", "30"}, options);
        FAIL() << "no exception";
    } catch (const ProgramFailed& e) {
        EXPECT_EQ(e.reason, Reason::TimedOut);
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains("did not finish within 0.3 s")) << e.what();
    }
    // Stopped, not waited for: far sooner than the program would have ended.
    EXPECT_LT(clock.elapsed(), 20000);
}

TEST(ProcessRunner, CancellingStopsTheProgram) {
    std::atomic<bool> cancel{false};
    process::RunOptions options;
    options.cancel = &cancel;
    std::thread canceller([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        cancel = true;
    });
    try {
        process::run({"sleep", "30"}, options);
        // FAIL() would return from the test here and destroy a thread that is still joinable,
        // which ends the whole program. ADD_FAILURE() records the failure and goes on to the join.
        ADD_FAILURE() << "no exception";
    } catch (const ProgramFailed& e) {
        EXPECT_EQ(e.reason, Reason::Cancelled);
    }
    canceller.join();
}

// The shell's ${SOX_OPTS-unset} gives "unset" just when the variable does not exist; one that is
// merely empty would print nothing. The kept variable shows that the rest of the environment still
// gets through.
TEST(ProcessRunner, NamedVariablesDoNotReachTheProgram) {
    qputenv("VORENDAL_TEST_KEPT", "kept");
    qputenv("SOX_OPTS", "--no-clobber");
    process::RunOptions options;
    options.unsetEnvironment = QStringList{"SOX_OPTS"};
    EXPECT_EQ(
        process::run({"sh", "-c", "printf '%s|%s' \"$VORENDAL_TEST_KEPT\" \"${SOX_OPTS-unset}\""}, options),
        QByteArray("kept|unset"));
    qunsetenv("SOX_OPTS");
    qunsetenv("VORENDAL_TEST_KEPT");
}

TEST(ProcessRunner, RunAllWaitsForEveryProgramAndThrowsTheFirstFailureInOrder) {
    // The process id keeps two runs of this test at the same time from sharing a marker file.
    const QString marker = QString("/tmp/vorendal-runall-%1").arg(QCoreApplication::applicationPid());
    try {
        process::runAll({{"sh", "-c", "echo first >&2; exit 3"},
                         {"sh", "-c", "echo second >&2; exit 4"},
                         {"sh", "-c", QString("sleep 0.3; touch %1").arg(marker)}});
        FAIL() << "no exception";
    } catch (const ProgramFailed& e) {
        EXPECT_STREQ(e.what(), "first");
    }
    // The slow third program had ended before the failure was thrown.
    EXPECT_TRUE(QFile::remove(marker));
}

int main(int argc, char** argv) {
    // Qt expects one application object; on main's stack it outlives all the tests.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
