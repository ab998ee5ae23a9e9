// The private temporary folder of one run of a program (converted audio, drag-out files): made in the
// system's temporary folder as <prefix>-XXXXXX, open only to its owner, with a lock file inside that names
// the owning process. A run that was killed outright leaves its folder behind, with a converted copy of the
// user's audio in it; the next start of a program of the same kind removes such folders, and only those:
// folders of this kind, owned by this user, whose lock says their process is gone.
#pragma once

#include <QFileDevice>
#include <QString>

#include <functional>
#include <memory>

class QLockFile;
class QTemporaryDir;

class PrivateTempDir {
  public:
    // prefix: the kind of folder, e.g. "vorendal" or "vorendal-card". permissions: the folder's mode.
    explicit PrivateTempDir(const QString& prefix,
                            QFileDevice::Permissions permissions = QFileDevice::ReadOwner |
                                                                   QFileDevice::WriteOwner |
                                                                   QFileDevice::ExeOwner);
    // Removes the folder with everything in it.
    ~PrivateTempDir();
    PrivateTempDir(const PrivateTempDir&) = delete;
    PrivateTempDir& operator=(const PrivateTempDir&) = delete;

    bool isValid() const;
    QString path() const;
    QString errorString() const;

    // Removes the leftover folders of this kind in tempRoot (the system's temporary folder when empty)
    // whose owner is gone. Returns how many were removed.
    static int removeLeftovers(const QString& prefix, const QString& tempRoot = QString());

    // The name of the lock file inside each folder.
    static const char* const LOCK_FILE_NAME;

    // Test seam: called by removeLeftovers with a leftover folder once everything in it is gone and its lock
    // given up, just before the empty folder itself is removed (when another run's clean-up may take the
    // lock in between).
    static std::function<void(const QString& folder)> leftoverEmptied;

  private:
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<QLockFile> lock_;
    QString error_;
};
