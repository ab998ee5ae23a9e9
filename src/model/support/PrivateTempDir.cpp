#include "PrivateTempDir.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#if !defined(_WIN32)
#include <cerrno>
#include <csignal>
#include <unistd.h>
#endif

const char* const PrivateTempDir::LOCK_FILE_NAME = "owner.lock";
std::function<void(const QString&)> PrivateTempDir::leftoverEmptied;

namespace {

#if !defined(_WIN32)
// Whether the process a lock file names still exists: running, or ending and not yet reaped by its parent.
// QLockFile takes a lock for stale when it cannot read its holder's program name, which is so for a process
// that is ending: its folder must not be removed under it.
bool holderExists(const QString& lockPath) {
    QFile f(lockPath);
    if (!f.open(QIODevice::ReadOnly)) return false;
    bool ok = false;
    const qint64 pid = f.readLine().trimmed().toLongLong(&ok);
    if (!ok || pid <= 0) return false;
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}
#endif

} // namespace

PrivateTempDir::PrivateTempDir(const QString& prefix, QFileDevice::Permissions permissions)
    : dir_(std::make_unique<QTemporaryDir>(QDir::tempPath() + QLatin1Char('/') + prefix +
                                           QStringLiteral("-XXXXXX"))) {
    if (!dir_->isValid()) {
        error_ = dir_->errorString();
        return;
    }
    QFile::setPermissions(dir_->path(), permissions);
    lock_ = std::make_unique<QLockFile>(QDir(dir_->path()).filePath(QString::fromLatin1(LOCK_FILE_NAME)));
    // Never stale by age: only a process that is gone gives its folder up.
    lock_->setStaleLockTime(0);
    if (!lock_->tryLock(0)) {
        error_ = QStringLiteral("cannot lock %1").arg(dir_->path());
        lock_.reset();
        dir_.reset();
    }
}

PrivateTempDir::~PrivateTempDir() {
    if (lock_) lock_->unlock();
    lock_.reset();
    dir_.reset(); // QTemporaryDir removes the folder and its contents
}

bool PrivateTempDir::isValid() const {
    return dir_ && dir_->isValid();
}

QString PrivateTempDir::path() const {
    return isValid() ? dir_->path() : QString();
}

QString PrivateTempDir::errorString() const {
    return error_;
}

int PrivateTempDir::removeLeftovers(const QString& prefix, const QString& tempRoot) {
    const QDir root(tempRoot.isEmpty() ? QDir::tempPath() : tempRoot);
    // Exactly the names QTemporaryDir makes from the prefix: another kind ("vorendal-card-..." for
    // "vorendal") never matches.
    const QRegularExpression name(
        QStringLiteral("^%1-[A-Za-z0-9]{6}$").arg(QRegularExpression::escape(prefix)));
    int removed = 0;
    const QFileInfoList entries = root.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QFileInfo& entry : entries) {
        if (!name.match(entry.fileName()).hasMatch()) continue;
        if (entry.isSymLink() || !entry.isDir()) continue;
#if !defined(_WIN32)
        if (entry.ownerId() != ::getuid()) continue;
#endif
        const QString lockPath = QDir(entry.filePath()).filePath(QString::fromLatin1(LOCK_FILE_NAME));
        // A folder without our lock is not ours to judge.
        if (!QFileInfo(lockPath).isFile()) continue;
#if !defined(_WIN32)
        if (holderExists(lockPath)) continue;
#endif
        QLockFile lock(lockPath);
        lock.setStaleLockTime(0);
        // A lock held by a live process is kept; one whose process is gone is taken over.
        if (!lock.tryLock(0)) continue;
        // Another program starting beside this one may be cleaning up the same folder. Everything but the
        // lock files goes while the lock is held; the lock is given up; the folder goes only if it is then
        // empty. A lock the other one takes in between is never removed under it: the folder stays, and the
        // other one removes it.
        const QString lockName = QString::fromLatin1(LOCK_FILE_NAME);
        const QDir dir(entry.filePath());
        for (const QFileInfo& item :
             dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
            if (item.fileName().startsWith(lockName)) continue; // the lock and Qt's ".rmlock" beside it
            if (item.isDir() && !item.isSymLink())
                QDir(item.filePath()).removeRecursively();
            else
                QFile::remove(item.filePath());
        }
        lock.unlock();
        if (leftoverEmptied) leftoverEmptied(entry.filePath());
        if (root.rmdir(entry.fileName())) ++removed;
    }
    return removed;
}
