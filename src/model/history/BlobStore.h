// Loop audio kept by the card's history: content-addressed files, one per distinct content (the same bytes
// kept twice are one file), named by a 128-bit digest of the bytes. A blob is first kept as it is, written
// and synced to the disk before put() returns; compress() later turns it into FLAC (decoded back to the same
// bytes), and the raw file goes only once the FLAC file is synced in its place. Either file serves a read.
#pragma once

#include "Bytes.h"
#include "Generator.h"

#include <QString>

#include <cstdint>
#include <memory>

class QLockFile;

class BlobStore {
  public:
    // The blobs live in `folder` (made when missing).
    explicit BlobStore(const QString& folder);
    ~BlobStore();
    BlobStore(const BlobStore&) = delete;
    BlobStore& operator=(const BlobStore&) = delete;

    enum class Format { Raw, Flac };
    struct Stored {
        QString digest;
        std::uint64_t size = 0; // bytes of content
    };

    // Keeps the bytes the chunks give; durable when it returns. Throws std::runtime_error (disk full, a
    // folder that cannot be written).
    Stored put(Generator<Bytes> chunks);
    // The content of a blob; checks it against its digest as it is read (a damaged blob throws).
    Generator<Bytes> read(QString digest) const;
    // Whether the blob is there in either form.
    bool has(const QString& digest) const;
    // Turns a raw blob into FLAC. Returns false when it stays raw (samples beyond 24 bits, or already FLAC).
    bool compress(const QString& digest);
    // Which form a blob is kept in (Raw when both are there: the raw file goes last).
    Format format(const QString& digest) const;
    // Bytes the blob takes on the disk.
    std::uint64_t diskSize(const QString& digest) const;
    void remove(const QString& digest);
    // Removes what a crash can leave: the temporary files of stores that are gone (those of a store at work,
    // in this process or another, stay), and a raw file whose FLAC file is complete.
    void tidy();

    // The digest of bytes, as blobs are named.
    static QString digestOf(ByteView bytes);

  private:
    QString path(const QString& digest, Format format) const;
    // A new temporary file's name in this store's own temporary folder.
    QString tempFile();
    QString folder_;
    QString temp_;
    std::unique_ptr<QLockFile> tempLock_;
};
