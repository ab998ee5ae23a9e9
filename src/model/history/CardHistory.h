// The history of one card on this computer: every change this program made to it, with what the change
// replaced (slot headers and the superblock byte for byte, and the loop sectors it overwrote as blobs) and
// what it left, so that a change can be undone byte for byte and a preset put back as it was before any of
// them. An index in SQLite (write-ahead log, every commit synced) beside a BlobStore. A change is begun,
// durably, before the card is first written, and finished once the write is over: a change that was cut off
// (a power cut, a kill) stays begun.
#pragma once

#include "BlobStore.h"
#include "Bytes.h"

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

struct sqlite3;
class QLockFile;

namespace history {

// The store cannot be used (not writable, damaged, the disk full).
class HistoryError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// One thing a change replaced or left: a slot header, the superblock, or a range of loop sectors.
struct Item {
    enum class Kind { Header, SuperBlock, Range };
    Kind kind = Kind::Header;
    int slot = -1;             // the preset (headers and ranges); -1 for the superblock
    int loop = 0;              // ranges: the loop (1 or 2) written there
    std::uint64_t sector = 0;  // partition sector
    std::uint64_t sectors = 1; // ranges: how many
    Bytes bytes;               // headers and the superblock: the sector
    // Ranges that were replaced: the blob of their bytes; ZEROS when they held zeros; empty when what they
    // held was no loop's audio and is not kept. Ranges that were left: empty.
    QString blob;
    // Ranges that were left: the StreamDigest of the bytes written there.
    std::uint64_t digest = 0;
};

inline const QString ZEROS = QStringLiteral("zeros");

struct Change {
    qint64 id = 0;
    QDateTime time;
    QString operation; // load, erase, settings, title, copy, move, swap, import, restore, undo, redo
    QString words;     // "Loaded kick.wav into Verse loop 1"
    std::vector<int> presets;
    bool finished = false;
    qint64 undoes = 0; // the change this one undid (an undo), 0 for none
    qint64 redoes = 0; // the undo this one undid (a redo), 0 for none
};

class CardHistory {
  public:
    // Opens the history of the card `cardId` under `root`, making it when missing. Throws HistoryError.
    CardHistory(const QString& root, const QString& cardId);
    ~CardHistory();
    CardHistory(const CardHistory&) = delete;
    CardHistory& operator=(const CardHistory&) = delete;

    // Where the histories of this user's cards live: ~/.local/share/vorendal/history and its kind elsewhere.
    static QString defaultRoot();
    // Whether a history of the card `cardId` was ever kept under root.
    static bool exists(const QString& root, const QString& cardId);
    const QString& folder() const { return folder_; }
    BlobStore& blobs() { return *blobs_; }

    // Begins a change, durably: its row and what it replaced (whose blobs are stored already).
    qint64 begin(const QString& operation, const QString& words, const std::vector<Item>& replaced);
    // Adds to a begun change what a later write of the same change replaced; a sector already recorded in
    // the change keeps its first content.
    void add(qint64 change, const std::vector<Item>& replaced);
    // Finishes a change with what it left (the last state of each sector it wrote wins).
    void finish(qint64 change, const std::vector<Item>& left);
    // Names the change a change undid or redid.
    void link(qint64 change, qint64 undoes, qint64 redoes);
    // Says afresh what a change was.
    void describe(qint64 change, const QString& operation, const QString& words);

    std::vector<Change> changes() const; // oldest first
    std::optional<Change> change(qint64 id) const;
    std::vector<Item> replaced(qint64 change) const; // in the order first replaced
    std::vector<Item> left(qint64 change) const;

    // The change Edit > Undo takes back: the newest one in effect that is not an undo or a redo.
    std::optional<Change> undoTarget() const;
    // The undo Edit > Redo takes back, when nothing has changed since it.
    std::optional<Change> redoTarget() const;
    // A change begun and never finished (the last one), if any: one that was cut off. A change that a
    // program still running is making (this history's own, or another program's on this card or on one laid
    // out alike) is not.
    std::optional<Change> unfinished() const;

    // Bytes the history takes on the disk (blobs and index).
    std::uint64_t diskSize() const;
    // Forgets the oldest changes, never the newest, until the history takes at most `limit` bytes; removes
    // blobs nothing refers to any more.
    void prune(std::uint64_t limit);
    // Turns the raw blobs into FLAC, oldest first, until stop turns true. Crash-safe at every point.
    void compress(const std::function<bool()>& stop = {});

  private:
    void exec(const char* sql);
    // The lock a program holds while it makes a change.
    QString underWayLock(qint64 change) const;
    std::map<qint64, std::unique_ptr<QLockFile>> underWay_;
    QString folder_;
    std::unique_ptr<BlobStore> blobs_;
    sqlite3* db_ = nullptr;
};

} // namespace history
