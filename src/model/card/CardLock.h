// One writer per card across processes. The window holds the lock of the card it opened for as long as it
// is open; each command of the terminal tool that writes holds it while it runs. The lock is a file in the
// user's runtime folder named after the card (an image by its file, a device by its path), so that the
// same card reached under two names is one card; a lock whose process is gone is taken over.
#pragma once

#include <QString>

#include <memory>

class QLockFile;
class SectorDevice;

class CardLock {
  public:
    ~CardLock();
    CardLock(const CardLock&) = delete;
    CardLock& operator=(const CardLock&) = delete;

    // The key of a card: the canonical path of an image file, or the device's path.
    static QString keyFor(const QString& location);
    static QString keyFor(SectorDevice& device);
    // The lock file of a key.
    static QString lockPath(const QString& key);

    // Takes the lock of a card; nothing when another live process holds it, and then `holder` says which
    // ("vorendal-card, process 1234").
    static std::unique_ptr<CardLock> take(const QString& key, QString* holder = nullptr);

  private:
    explicit CardLock(std::unique_ptr<QLockFile> file);
    std::unique_ptr<QLockFile> file_;
};
