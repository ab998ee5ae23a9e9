// The private temporary folder of a run and the removal of the leftovers of killed runs, and the signals
// that end a program through its normal exit path.
#include "Interrupts.h"
#include "PrivateTempDir.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <memory>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A folder of the kind, made by a child process that then dies without cleaning up (as under SIGKILL).
QString leftoverOfADeadRun(const QString& prefix) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeFds[0]);
        auto* dir = new PrivateTempDir(prefix); // never destroyed: the process dies with it in place
        const QByteArray path = dir->path().toUtf8();
        [[maybe_unused]] ssize_t n = ::write(pipeFds[1], path.constData(), size_t(path.size()));
        ::close(pipeFds[1]);
        ::kill(::getpid(), SIGKILL);
    }
    ::close(pipeFds[1]);
    char buffer[4096];
    const ssize_t n = ::read(pipeFds[0], buffer, sizeof buffer);
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return n > 0 ? QString::fromUtf8(buffer, int(n)) : QString();
}

} // namespace

TEST(PrivateTempDir, IsPrivateHoldsItsOwnerLockAndIsRemovedWithItsContents) {
    QString path;
    {
        PrivateTempDir dir("vorendal-test");
        ASSERT_TRUE(dir.isValid()) << dir.errorString().toStdString();
        path = dir.path();
        EXPECT_TRUE(QFileInfo(path).fileName().startsWith("vorendal-test-"));
        EXPECT_EQ(QFileInfo(path).permissions() & (QFile::ReadOther | QFile::WriteOther | QFile::ExeOther |
                                                   QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup),
                  QFile::Permissions());
        EXPECT_TRUE(QFileInfo::exists(QDir(path).filePath(PrivateTempDir::LOCK_FILE_NAME)));
        QFile converted(QDir(path).filePath("takep.wav"));
        ASSERT_TRUE(converted.open(QIODevice::WriteOnly));
        converted.write("RIFF");
    }
    EXPECT_FALSE(QFileInfo::exists(path));
}

TEST(PrivateTempDir, LeftoversOfDeadRunsOfTheKindAreRemovedAndNothingElse) {
    const QString prefix = QString("vorendal-test%1").arg(::getpid());
    const QString dead = leftoverOfADeadRun(prefix);
    ASSERT_FALSE(dead.isEmpty());
    ASSERT_TRUE(QFileInfo(dead).isDir());

    PrivateTempDir alive(prefix); // a run of the same kind that is still going
    ASSERT_TRUE(alive.isValid());
    const QString otherKind = leftoverOfADeadRun(prefix + "-card");
    ASSERT_FALSE(otherKind.isEmpty());
    const QString noLock = QDir::tempPath() + "/" + prefix + "-nolock";
    ASSERT_TRUE(QDir().mkpath(noLock));
    const QString link = QDir::tempPath() + "/" + prefix + "-symlnk";
    QFile::remove(link);
    ASSERT_TRUE(QFile::link(dead, link));

    EXPECT_EQ(PrivateTempDir::removeLeftovers(prefix), 1);
    EXPECT_FALSE(QFileInfo::exists(dead));
    EXPECT_TRUE(QFileInfo(alive.path()).isDir());
    EXPECT_TRUE(QFileInfo(otherKind).isDir());
    EXPECT_TRUE(QFileInfo(noLock).isDir());

    QFile::remove(link);
    QDir(noLock).removeRecursively();
    EXPECT_EQ(PrivateTempDir::removeLeftovers(prefix + "-card"), 1);
    EXPECT_FALSE(QFileInfo::exists(otherKind));
}

// A run that is ending (its process exited, its parent has not reaped it yet) still owns its folder: another
// run's clean-up must not remove it under it, although Qt's lock takes such a holder for gone.
TEST(PrivateTempDir, TheFolderOfARunThatIsEndingIsKept) {
    const QString prefix = QString("vorendal-test%1-ending").arg(::getpid());
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeFds[0]);
        auto* dir = new PrivateTempDir(prefix); // left in place, as at the moment the process ends
        const QByteArray path = dir->path().toUtf8();
        [[maybe_unused]] ssize_t n = ::write(pipeFds[1], path.constData(), size_t(path.size()));
        ::_exit(0);
    }
    ::close(pipeFds[1]);
    char buffer[4096];
    const ssize_t n = ::read(pipeFds[0], buffer, sizeof buffer);
    ::close(pipeFds[0]);
    ASSERT_GT(n, 0);
    const QString ending = QString::fromUtf8(buffer, int(n));
    // Until the child is a zombie: exited, not reaped.
    siginfo_t info{};
    ASSERT_EQ(::waitid(P_PID, id_t(child), &info, WEXITED | WNOWAIT), 0);

    EXPECT_EQ(PrivateTempDir::removeLeftovers(prefix), 0);
    EXPECT_TRUE(QFileInfo(ending).isDir());

    ASSERT_EQ(::waitpid(child, nullptr, 0), child);
    EXPECT_EQ(PrivateTempDir::removeLeftovers(prefix), 1);
    EXPECT_FALSE(QFileInfo::exists(ending));
}

// Two programs starting at once clean up the same leftover folder. The second takes the lock at the moment
// the first has given it up: its lock must not be removed under it (Qt then warns "Could not remove our own
// lock file" on the second's standard error), and the folder goes once the second has done.
TEST(PrivateTempDir, ALockTakenByAnotherCleanUpMeanwhileIsLeftToIt) {
    const QString prefix = QString("vorendal-test%1-twice").arg(::getpid());
    const QString leftover = leftoverOfADeadRun(prefix);
    ASSERT_FALSE(leftover.isEmpty());
    QFile converted(QDir(leftover).filePath("takep.wav"));
    ASSERT_TRUE(converted.open(QIODevice::WriteOnly));
    converted.close();
    ASSERT_TRUE(QDir(leftover).mkpath("drag/deeper"));

    const QString lockPath = QDir(leftover).filePath(PrivateTempDir::LOCK_FILE_NAME);
    std::unique_ptr<QLockFile> other;
    QStringList leftWhenEmptied;
    PrivateTempDir::leftoverEmptied = [&](const QString& folder) {
        EXPECT_EQ(folder, leftover);
        leftWhenEmptied = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        other = std::make_unique<QLockFile>(lockPath);
        other->setStaleLockTime(0);
        EXPECT_TRUE(other->tryLock(0));
    };
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& m) { warnings << m; });

    EXPECT_EQ(PrivateTempDir::removeLeftovers(prefix), 0);
    PrivateTempDir::leftoverEmptied = nullptr;
    // The audio and the folders went while the first held the lock; the second's lock is still there.
    EXPECT_EQ(leftWhenEmptied, QStringList());
    ASSERT_TRUE(other);
    EXPECT_TRUE(QFileInfo::exists(lockPath));
    other->unlock();
    other.reset();
    qInstallMessageHandler(previous);
    EXPECT_EQ(warnings, QStringList());
    // The second one's clean-up ends as the first one's would have: the folder, empty, goes.
    EXPECT_TRUE(QDir().rmdir(leftover));
}

TEST(Interrupts, TheFirstSignalIsRecordedAndReportedOnTheEventLoop) {
    interrupts::reset();
    interrupts::Notifier notifier;
    int reported = 0;
    QObject::connect(&notifier, &interrupts::Notifier::interrupted, [&](int sig) { reported = sig; });
    ASSERT_FALSE(interrupts::requested());
    ::raise(SIGTERM);
    EXPECT_TRUE(interrupts::requested());
    EXPECT_EQ(interrupts::signalNumber(), SIGTERM);
    for (int i = 0; i < 100 && reported == 0; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(reported, SIGTERM);
    interrupts::reset();
    EXPECT_FALSE(interrupts::requested());
}

TEST(Interrupts, ASecondSignalEndsTheProgramAtOnce) {
    const pid_t child = ::fork();
    if (child == 0) {
        interrupts::install();
        ::raise(SIGINT);
        if (!interrupts::requested()) ::_exit(3);
        ::raise(SIGINT);
        ::_exit(4); // not reached when the second signal ends the process
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << WEXITSTATUS(status);
    EXPECT_EQ(WTERMSIG(status), SIGINT);
}

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
