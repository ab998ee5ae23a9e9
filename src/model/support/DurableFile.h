// A file written so that it is on the disk when sync() returns, and renamed so that the new name is on the
// disk when rename() returns: what the card's history keeps must survive a power cut before the card is
// written.
#pragma once

#include "Bytes.h"

#include <QString>

class DurableFile {
  public:
    // Creates (or empties) path for writing. Throws std::runtime_error.
    explicit DurableFile(const QString& path);
    ~DurableFile();
    DurableFile(const DurableFile&) = delete;
    DurableFile& operator=(const DurableFile&) = delete;

    void write(ByteView bytes);
    // Pushes the file's bytes to the disk.
    void sync();

    // Syncs a file written elsewhere, and the folder that names it.
    static void syncPath(const QString& path);
    static void syncFolderOf(const QString& path);
    // Renames, replacing the target, and syncs the folder so the new name lasts.
    static void rename(const QString& from, const QString& to);

  private:
    QString path_;
    int fd_ = -1;
};
