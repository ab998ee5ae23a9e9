/*
 * Builds the display name and the key of a card from what the device object and the file system
 * report, in one of three forms: a device that is no PhysicalDisk by its text, a regular file by
 * canonical path, size and file identity, and anything else by path and size.
 */
#include "CardIdentity.h"

#include "LooperHW.h"
#include "PhysicalDisk.h"

#include <QFileInfo>

#if !defined(_WIN32)
#include <sys/stat.h>
#endif

CardIdentity CardIdentity::of(LooperHW& looper) {
    return of(looper.looperName, looper.looperData->device());
}

CardIdentity CardIdentity::of(const QString& looperName, SectorDevice& device) {
    CardIdentity id;
    auto* physical = dynamic_cast<PhysicalDisk*>(&device);
    if (!physical) {
        id.name = QString::fromStdString(device.toString());
        id.key = looperName + QStringLiteral("|") + id.name;
        return id;
    }
    const QString path = QString::fromStdString(
        physical->DrivePath.empty() ? PhysicalDisk::pathForName(physical->DriveName) : physical->DrivePath);
    const QFileInfo info(path);
    id.name = info.fileName().isEmpty() ? QString::fromStdString(physical->DriveName) : info.fileName();
    if (info.isFile()) {
        // An image: the same path may later hold another file, so its identity on the file system counts.
        QString fileId;
#if !defined(_WIN32)
        struct stat st {};
        // When stat fails, the key goes without this part and rests on path and size.
        if (::stat(QFile::encodeName(path).constData(), &st) == 0)
            fileId = QStringLiteral("|dev %1|inode %2").arg(qulonglong(st.st_dev)).arg(qulonglong(st.st_ino));
#endif
        id.key = looperName + QStringLiteral("|image ") + info.canonicalFilePath() +
                 QStringLiteral("|size %1").arg(info.size()) + fileId;
    } else {
        // A size that cannot be read stays -1 in the key, so a card still gets an identity.
        long long size = -1;
        try {
            size = physical->getSize();
        } catch (...) {
        }
        id.key = looperName + QStringLiteral("|device ") + path + QStringLiteral("|size %1").arg(size);
    }
    return id;
}
