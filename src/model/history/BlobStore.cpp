/*
 * Stores byte streams as files named by the digest of their content, either as raw bytes or as
 * FLAC. New content is written under a temporary name and renamed once it is complete and synced,
 * so a final name does not stand for half a file. put() brings raw files in, compress() replaces
 * them with checked FLAC files, and read() takes whichever form is there. The temporary folder is
 * held by a lock file for the life of the store, which is how tidy() tells leftovers from folders
 * in use.
 */
#include "BlobStore.h"

#include "DurableFile.h"
#include "FlacBlob.h"
#include "StreamDigest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QUuid>

#include <stdexcept>

namespace {

constexpr std::size_t READ_CHUNK = std::size_t(1) << 20;

std::string native(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

// The path is taken by value because a coroutine keeps its own copy of such a parameter, while a
// reference could dangle between chunks. A file of 2.5 MiB comes out as 1 MiB, 1 MiB and 0.5 MiB;
// an empty file gives no chunk.
Generator<Bytes> rawChunks(QString path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read " + native(path));
    for (;;) {
        Bytes chunk(READ_CHUNK);
        const qint64 n = f.read(reinterpret_cast<char*>(chunk.data()), qint64(chunk.size()));
        if (n < 0) throw std::runtime_error("cannot read " + native(path));
        if (n == 0) break;
        chunk.resize(std::size_t(n));
        co_yield std::move(chunk);
    }
}

} // namespace

BlobStore::BlobStore(const QString& folder) : folder_(folder) {
    QDir().mkpath(QDir(folder_).filePath(QStringLiteral("tmp")));
}

BlobStore::~BlobStore() {
    // The test matters: QDir of an empty path is the current directory, which would be wiped. The
    // lock is a member, so it is still held while the folder goes.
    if (!temp_.isEmpty()) QDir(temp_).removeRecursively();
}

QString BlobStore::tempFile() {
    if (temp_.isEmpty()) {
        // A folder of this store's own, held by a lock so that another process's tidy() leaves it alone;
        // the lock comes first, so the folder never stands unheld.
        const QString folder =
            QDir(folder_).filePath(QStringLiteral("tmp/") + QUuid::createUuid().toString(QUuid::Id128));
        auto lock = std::make_unique<QLockFile>(folder + QStringLiteral(".lock"));
        lock->setStaleLockTime(0);
        if (!lock->tryLock(0) || !QDir().mkpath(folder))
            throw std::runtime_error("cannot make a temporary folder in " + native(folder_));
        // Both members are set after the lock and the folder are there, so a failed call leaves
        // temp_ empty and the next call tries again.
        tempLock_ = std::move(lock);
        temp_ = folder;
    }
    return QDir(temp_).filePath(QUuid::createUuid().toString(QUuid::Id128));
}

QString BlobStore::digestOf(ByteView bytes) {
    ContentDigest d;
    d.add(bytes);
    return d.hex();
}

QString BlobStore::path(const QString& digest, Format format) const {
    // The first two characters of the digest name a subfolder: "ab12..." lies at "ab/ab12....raw",
    // which keeps single folders small.
    return QDir(folder_).filePath(
        digest.left(2) + QLatin1Char('/') + digest +
        (format == Format::Flac ? QStringLiteral(".flac") : QStringLiteral(".raw")));
}

bool BlobStore::has(const QString& digest) const {
    return QFileInfo::exists(path(digest, Format::Raw)) || QFileInfo::exists(path(digest, Format::Flac));
}

BlobStore::Format BlobStore::format(const QString& digest) const {
    return QFileInfo::exists(path(digest, Format::Raw)) ? Format::Raw : Format::Flac;
}

std::uint64_t BlobStore::diskSize(const QString& digest) const {
    const QFileInfo raw(path(digest, Format::Raw)), flac(path(digest, Format::Flac));
    return std::uint64_t((raw.exists() ? raw.size() : 0) + (flac.exists() ? flac.size() : 0));
}

// The digest is known only after the last chunk, hence the temporary file. If a chunk throws
// midway, what was written lies in the temporary folder and goes with it at the latest when the
// store is destroyed.
BlobStore::Stored BlobStore::put(Generator<Bytes> chunks) {
    const QString temp = tempFile();
    ContentDigest digest;
    Stored stored;
    {
        DurableFile out(temp);
        while (auto chunk = chunks.next()) {
            digest.add(*chunk);
            out.write(*chunk);
            stored.size += chunk->size();
        }
        out.sync();
    }
    stored.digest = digest.hex();
    if (has(stored.digest)) {
        QFile::remove(temp);
        return stored;
    }
    const QString target = path(stored.digest, Format::Raw);
    QDir().mkpath(QFileInfo(target).absolutePath());
    DurableFile::rename(temp, target);
    return stored;
}

// The digest can be compared only after the last chunk has been handed out. A caller must
// therefore read to the end before relying on the bytes, and one that stops early gets no check.
Generator<Bytes> BlobStore::read(QString digest) const {
    const QString flac = path(digest, Format::Flac);
    Generator<Bytes> chunks =
        QFileInfo::exists(flac) ? flacblob::decode(native(flac)) : rawChunks(path(digest, Format::Raw));
    ContentDigest check;
    while (auto chunk = chunks.next()) {
        check.add(*chunk);
        co_yield std::move(*chunk);
    }
    if (check.hex() != digest)
        throw std::runtime_error("the kept audio " + digest.toStdString() +
                                 " is damaged (its digest does not match)");
}

bool BlobStore::compress(const QString& digest) {
    const QString raw = path(digest, Format::Raw), flac = path(digest, Format::Flac);
    if (!QFileInfo::exists(raw) || QFileInfo::exists(flac)) return false;
    const QString temp = tempFile();
    const std::uint64_t size = std::uint64_t(QFileInfo(raw).size());
    if (!flacblob::encode(rawChunks(raw), size, native(temp))) return false;
    // The FLAC file must give back exactly the raw bytes before it stands in for them.
    ContentDigest check;
    for (auto chunks = flacblob::decode(native(temp)); auto chunk = chunks.next();)
        check.add(*chunk);
    if (check.hex() != digest) {
        QFile::remove(temp);
        return false;
    }
    // Sync, rename, then remove, in this order: a crash between any two steps leaves at least one
    // complete file. Stopping before the last step leaves both forms, which tidy() resolves.
    DurableFile::syncPath(temp);
    DurableFile::rename(temp, flac);
    QFile::remove(raw);
    return true;
}

void BlobStore::remove(const QString& digest) {
    QFile::remove(path(digest, Format::Flac));
    QFile::remove(path(digest, Format::Raw));
}

void BlobStore::tidy() {
    // The temporary folders of stores that are gone: another process's store holds the lock of its own.
    QDir tmp(QDir(folder_).filePath(QStringLiteral("tmp")));
    for (const QString& name : tmp.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (tmp.filePath(name) == temp_) continue;
        QLockFile lock(tmp.filePath(name) + QStringLiteral(".lock"));
        lock.setStaleLockTime(0);
        if (!lock.tryLock(0)) continue;
        QDir(tmp.filePath(name)).removeRecursively();
    }
    const QDir root(folder_);
    for (const QString& sub : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (sub == QLatin1String("tmp")) continue;
        QDir d(root.filePath(sub));
        for (const QString& name : d.entryList({QStringLiteral("*.flac")}, QDir::Files)) {
            const QString digest = QFileInfo(name).completeBaseName();
            // A file has its final .flac name only after compress() decoded it and compared the
            // digest, so the raw twin is not needed.
            QFile::remove(path(digest, Format::Raw));
        }
    }
}
