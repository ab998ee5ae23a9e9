#include "CardLock.h"

#include "Log.h"
#include "PhysicalDisk.h"
#include "SectorDevice.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>

#if defined(Q_OS_UNIX)
#include <unistd.h>
#endif

CardLock::CardLock(std::unique_ptr<QLockFile> file) : file_(std::move(file)) {}

CardLock::~CardLock() {
    if (file_) file_->unlock();
}

QString CardLock::keyFor(const QString& location) {
    const QFileInfo info(location);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

QString CardLock::keyFor(SectorDevice& device) {
    if (auto* physical = dynamic_cast<PhysicalDisk*>(&device))
        return keyFor(QString::fromStdString(physical->DrivePath.empty()
                                                 ? PhysicalDisk::pathForName(physical->DriveName)
                                                 : physical->DrivePath));
    return device.toString().c_str();
}

QString CardLock::lockPath(const QString& key) {
    const QString name = QString::fromLatin1(
        QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha1).toHex().left(24));
    // The user's runtime folder; where the system names none (a bare session, a service), the temporary
    // folder with the user's number in the name, without Qt's warning about it.
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return QDir(QDir::tempPath())
            .filePath(QStringLiteral("vorendal-lock-%1-%2").arg(::getuid()).arg(name));
#endif
    return QDir(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation))
        .filePath(QStringLiteral("vorendal-lock-%1").arg(name));
}

std::unique_ptr<CardLock> CardLock::take(const QString& key, QString* holder) {
    const QString path = lockPath(key);
    QDir().mkpath(QFileInfo(path).absolutePath());
    auto file = std::make_unique<QLockFile>(path);
    // Only a dead owner makes a lock stale, never its age: a window stays open for hours.
    file->setStaleLockTime(0);
    if (file->tryLock(0)) return std::unique_ptr<CardLock>(new CardLock(std::move(file)));
    if (file->error() != QLockFile::LockFailedError) {
        // No lock can be made here (a folder that cannot be written): the card is used without one rather
        // than refused.
        diskio::logLine("No lock can be made at " + path.toStdString() + "; the card is used without one");
        return std::unique_ptr<CardLock>(new CardLock(nullptr));
    }
    if (holder) {
        qint64 pid = 0;
        QString host, app;
        if (file->getLockInfo(&pid, &host, &app))
            *holder = QCoreApplication::translate("CardLock", "%1, process %2")
                          .arg(app.isEmpty() ? QCoreApplication::translate("CardLock", "a program") : app)
                          .arg(pid);
        else
            *holder = QCoreApplication::translate("CardLock", "another program");
    }
    return nullptr;
}
