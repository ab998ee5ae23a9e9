/*
 * Stores loop overviews on disk and reads them back, one small binary file per card, slot, loop
 * and column count. Both directions derive the path and the embedded key from the same helpers, so
 * an entry is found by its name and then accepted only when the checksum, frame count and key
 * inside it match the caller's. An entry that fails a check reads as a miss, and a later store for
 * the same slot, loop and column count replaces it.
 */
#include "OverviewCache.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QtEndian>

#include <exception>
#include <utility>

namespace {

// Layout of an entry, little-endian: magic, header checksum (u32), columns (u32), frames (u64), length of
// the entry key (u32), the entry key, then per column the minimum and the maximum (i32 each).
constexpr char MAGIC[8] = {'V', 'R', 'D', 'L', 'O', 'V', 'W', '1'};
// 28 bytes, so the key starts at offset 28. The offsets 8, 12, 16 and 24 that find() reads follow
// the same layout and must change with it.
constexpr qint64 FIXED_BYTES = 8 + 4 + 4 + 8 + 4;

void putU32(QByteArray& out, std::uint32_t v) {
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}

void putU64(QByteArray& out, std::uint64_t v) {
    char b[8];
    qToLittleEndian(v, b);
    out.append(b, 8);
}

// Does no bounds check: find() compares the size of the data with the exact expected size before
// it calls this.
std::uint32_t u32At(const QByteArray& in, qint64 at) {
    return qFromLittleEndian<std::uint32_t>(in.constData() + at);
}

std::uint64_t u64At(const QByteArray& in, qint64 at) {
    return qFromLittleEndian<std::uint64_t>(in.constData() + at);
}

} // namespace

OverviewCache::OverviewCache(QString directory, QString cardKey)
    : directory_(std::move(directory)), cardKey_(std::move(cardKey)) {}

QString OverviewCache::defaultDirectory() {
    const QString base = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    return base.isEmpty() ? QString() : QDir(base).filePath(QStringLiteral("overviews"));
}

QByteArray OverviewCache::entryKey(int slot, int loop) const {
    return cardKey_.toUtf8() + "|slot " + QByteArray::number(slot) + "|loop " + QByteArray::number(loop);
}

// The path carries only 24 hex digits of the card key's hash, a fixed-length name that is legal
// whatever the key contains. The full key inside the file settles whether the entry really belongs
// to this card.
QString OverviewCache::fileFor(int slot, int loop, int columns) const {
    const QByteArray card = QCryptographicHash::hash(cardKey_.toUtf8(), QCryptographicHash::Sha1).toHex();
    return QDir(directory_)
        .filePath(QString::fromLatin1(card.left(24)) +
                  QStringLiteral("/slot%1-loop%2-%3.overview").arg(slot).arg(loop).arg(columns));
}

std::optional<LoopOverview> OverviewCache::find(int slot, int loop, int columns, std::uint32_t headerChecksum,
                                                std::uint64_t frames) const {
    if (!enabled() || columns < 1 || columns > LoopOverview::MAX_COLUMNS) return std::nullopt;
    try {
        const QByteArray key = entryKey(slot, loop);
        // With a 40-byte key and 200 columns: 28 + 40 + 1600 = 1668 bytes.
        const qint64 expectedSize = FIXED_BYTES + key.size() + qint64(columns) * 8;
        QFile file(fileFor(slot, loop, columns));
        // The size first: a file of any other size is not one of ours, and nothing bigger is ever read.
        if (!file.exists() || file.size() != expectedSize || !file.open(QIODevice::ReadOnly))
            return std::nullopt;
        const QByteArray in = file.read(expectedSize);
        if (in.size() != expectedSize || in.left(8) != QByteArray(MAGIC, 8)) return std::nullopt;
        if (u32At(in, 8) != headerChecksum || u32At(in, 12) != std::uint32_t(columns) ||
            u64At(in, 16) != frames || u32At(in, 24) != std::uint32_t(key.size()) ||
            in.mid(FIXED_BYTES, key.size()) != key)
            return std::nullopt;
        LoopOverview overview;
        overview.frames = frames;
        overview.columns.resize(std::size_t(columns));
        const char* p = in.constData() + FIXED_BYTES + key.size();
        for (auto& c : overview.columns) {
            c.min = qFromLittleEndian<std::int32_t>(p);
            c.max = qFromLittleEndian<std::int32_t>(p + 4);
            p += 8;
            // A column without frames is stored as 0 and 0, so a minimum above the maximum means
            // damaged data, and the whole entry counts as a miss.
            if (c.min > c.max) return std::nullopt;
        }
        return overview;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

bool OverviewCache::store(int slot, int loop, std::uint32_t headerChecksum,
                          const LoopOverview& overview) const {
    const int columns = int(overview.columns.size());
    if (!enabled() || columns < 1 || columns > LoopOverview::MAX_COLUMNS) return false;
    try {
        const QByteArray key = entryKey(slot, loop);
        QByteArray out;
        // At most 65536 columns take 524288 bytes, so the column data stays far inside an int.
        out.reserve(int(FIXED_BYTES + key.size() + qint64(columns) * 8));
        out.append(MAGIC, 8);
        putU32(out, headerChecksum);
        putU32(out, std::uint32_t(columns));
        putU64(out, overview.frames);
        putU32(out, std::uint32_t(key.size()));
        out.append(key);
        for (const auto& c : overview.columns) {
            // The cast keeps the bit pattern: -2 is written as fe ff ff ff, and find() reads it
            // back as signed.
            putU32(out, std::uint32_t(c.min));
            putU32(out, std::uint32_t(c.max));
        }
        const QString path = fileFor(slot, loop, columns);
        // QSaveFile does not create folders, so the card's own must exist first.
        if (!QDir().mkpath(QFileInfo(path).absolutePath())) return false;
        // The data goes to a temporary file that commit() renames into place, so a reader meets
        // the previous entry or the complete new one.
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly)) return false;
        if (file.write(out) != out.size()) {
            file.cancelWriting();
            return false;
        }
        return file.commit();
    } catch (const std::exception&) {
        return false;
    }
}
