/*
 * Records in an SQLite index what each change to a card replaced and what it left, so that changes
 * can be undone, redone, or found cut off. begin() stores the replaced items before the card is
 * written, add() extends them while the change runs, and finish() stores the resulting items and
 * marks the change done. Large contents lie in the blob store, and items refer to them by digest.
 * An undo or redo is itself a change that links to the one it takes back, so the current undo and
 * redo targets are computed from the list, not stored.
 */
#include "CardHistory.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>
#include <QStringList>

#include <sqlite3.h>

#include <functional>
#include <map>
#include <set>

namespace history {

namespace {

// Runs at every opening, hence IF NOT EXISTS. AUTOINCREMENT keeps ids from being reused after
// prune() deletes rows, so links, lock file names and the order by id stay unambiguous. The ids
// start at 1, which leaves 0 in undoes and redoes free to mean no link.
const char* const SCHEMA = R"(
CREATE TABLE IF NOT EXISTS changes(
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    time TEXT NOT NULL,
    operation TEXT NOT NULL,
    words TEXT NOT NULL,
    presets TEXT NOT NULL,
    finished INTEGER NOT NULL DEFAULT 0,
    undoes INTEGER NOT NULL DEFAULT 0,
    redoes INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS items(
    change INTEGER NOT NULL REFERENCES changes(id) ON DELETE CASCADE,
    side INTEGER NOT NULL,
    seq INTEGER NOT NULL,
    kind INTEGER NOT NULL,
    slot INTEGER NOT NULL,
    loop INTEGER NOT NULL,
    sector INTEGER NOT NULL,
    sectors INTEGER NOT NULL,
    bytes BLOB,
    blob TEXT NOT NULL,
    digest INTEGER NOT NULL,
    PRIMARY KEY(change, side, seq));
CREATE INDEX IF NOT EXISTS items_by_blob ON items(blob);
)";

// These values are stored in items.side and also written as plain numbers in several queries
// below, so they cannot be renumbered.
enum Side { Replaced = 0, Left = 1 };

// One prepared statement, finalised when it goes.
class Statement {
  public:
    Statement(sqlite3* db, const char* sql) : db_(db) {
        if (sqlite3_prepare_v2(db, sql, -1, &s_, nullptr) != SQLITE_OK) fail();
    }
    ~Statement() { sqlite3_finalize(s_); }
    Statement& bind(int i, qint64 v) {
        sqlite3_bind_int64(s_, i, v);
        return *this;
    }
    Statement& bind(int i, const QString& v) {
        const QByteArray u = v.toUtf8();
        // SQLITE_TRANSIENT makes SQLite copy the text at once, as the UTF-8 buffer is gone when
        // this method returns.
        sqlite3_bind_text(s_, i, u.constData(), int(u.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Statement& bind(int i, const Bytes& v) {
        // Empty bytes are stored as NULL, and bytes() turns NULL back into an empty value, so the
        // round trip holds.
        if (v.empty())
            sqlite3_bind_null(s_, i);
        else
            sqlite3_bind_blob(s_, i, v.data(), int(v.size()), SQLITE_TRANSIENT);
        return *this;
    }
    // Steps once: true while there is a row.
    bool step() {
        const int r = sqlite3_step(s_);
        if (r == SQLITE_ROW) return true;
        if (r == SQLITE_DONE) return false;
        fail();
    }
    // Steps to the end and resets, so the same statement can be bound and run again, as
    // insertItems() does for each item. The old bindings survive the reset until they are
    // overwritten.
    void run() {
        while (step()) {
        }
        sqlite3_reset(s_);
    }
    qint64 integer(int col) const { return sqlite3_column_int64(s_, col); }
    QString text(int col) const {
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s_, col)),
                                 sqlite3_column_bytes(s_, col));
    }
    Bytes bytes(int col) const {
        const auto* p = static_cast<const std::uint8_t*>(sqlite3_column_blob(s_, col));
        return p ? Bytes(p, p + sqlite3_column_bytes(s_, col)) : Bytes();
    }

  private:
    [[noreturn]] void fail() const {
        throw HistoryError(std::string("the card's history cannot be used: ") + sqlite3_errmsg(db_));
    }
    sqlite3* db_;
    sqlite3_stmt* s_ = nullptr;
};

// A transaction, rolled back unless committed.
class Transaction {
  public:
    explicit Transaction(CardHistory& h, const std::function<void(const char*)>& exec) : exec_(exec) {
        (void)h;
        // IMMEDIATE takes the write lock at the start, so waiting for another writer happens here,
        // under the busy timeout, and not halfway through the change.
        exec_("BEGIN IMMEDIATE");
    }
    ~Transaction() {
        if (!done_) {
            try {
                exec_("ROLLBACK");
            } catch (...) {
            }
        }
    }
    void commit() {
        exec_("COMMIT");
        // Set after COMMIT has succeeded: if it throws, the destructor still rolls back. The
        // destructor swallows errors because an exception leaving it would end the program.
        done_ = true;
    }

  private:
    std::function<void(const char*)> exec_;
    bool done_ = false;
};

// The set sorts the numbers and drops duplicates, and slots of 0 or less are left out: items with
// slots 3, 0, 1, 3 give "1,3". changeFrom() splits this text again.
QString presetsText(const std::vector<Item>& items) {
    std::set<int> presetNumbers;
    for (const Item& i : items)
        if (i.slot > 0) presetNumbers.insert(i.slot);
    QStringList out;
    for (int s : presetNumbers)
        out << QString::number(s);
    return out.join(QLatin1Char(','));
}

Change changeFrom(const Statement& s) {
    Change c;
    c.id = s.integer(0);
    c.time = QDateTime::fromString(s.text(1), Qt::ISODateWithMs);
    c.operation = s.text(2);
    c.words = s.text(3);
    for (const QString& p : s.text(4).split(QLatin1Char(','), Qt::SkipEmptyParts))
        c.presets.push_back(p.toInt());
    c.finished = s.integer(5) != 0;
    c.undoes = s.integer(6);
    c.redoes = s.integer(7);
    return c;
}

// changeFrom() reads these columns by position, so the order here and the indices there must
// change together.
const char* const CHANGE_COLUMNS =
    "SELECT id, time, operation, words, presets, finished, undoes, redoes FROM changes";

} // namespace

QString CardHistory::defaultRoot() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("vorendal/history"));
}

// Only looks for the index file. Constructing a CardHistory would create the folder and the index,
// so this answers without leaving anything behind.
bool CardHistory::exists(const QString& root, const QString& cardId) {
    return QFileInfo::exists(QDir(QDir(root).filePath(cardId)).filePath(QStringLiteral("index.sqlite")));
}

CardHistory::CardHistory(const QString& root, const QString& cardId) : folder_(QDir(root).filePath(cardId)) {
    if (!QDir().mkpath(folder_))
        throw HistoryError("the card's history cannot be kept in " + folder_.toStdString() +
                           ": the folder cannot be made");
    blobs_ = std::make_unique<BlobStore>(QDir(folder_).filePath(QStringLiteral("blobs")));
    const QByteArray index = QFile::encodeName(QDir(folder_).filePath(QStringLiteral("index.sqlite")));
    if (sqlite3_open_v2(index.constData(), &db_,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        const std::string why = db_ ? sqlite3_errmsg(db_) : "no memory";
        sqlite3_close(db_);
        db_ = nullptr;
        throw HistoryError("the card's history cannot be opened: " + why);
    }
    sqlite3_busy_timeout(db_, 5000);
    try {
        exec("PRAGMA journal_mode=WAL");
        // Every commit reaches the disk before it returns: a change is kept before the card is written.
        exec("PRAGMA synchronous=FULL");
        // SQLite keeps this setting per connection. Without it ON DELETE CASCADE does nothing, and
        // prune() would leave the items of the changes it deletes.
        exec("PRAGMA foreign_keys=ON");
        exec(SCHEMA);
        Statement check(db_, "PRAGMA quick_check");
        if (!check.step() || check.text(0) != QLatin1String("ok"))
            throw HistoryError("the card's history is damaged: " + check.text(0).toStdString());
    } catch (...) {
        // The destructor does not run when the constructor throws, so the connection must be
        // closed here.
        sqlite3_close(db_);
        db_ = nullptr;
        throw;
    }
    blobs_->tidy();
}

CardHistory::~CardHistory() {
    sqlite3_close(db_);
}

void CardHistory::exec(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string why = error ? error : sqlite3_errmsg(db_);
        sqlite3_free(error);
        throw HistoryError("the card's history cannot be used: " + why);
    }
}

namespace {

void insertItems(sqlite3* db, qint64 change, Side side, int firstSeq, const std::vector<Item>& items) {
    Statement s(
        db, "INSERT INTO items(change, side, seq, kind, slot, loop, sector, sectors, bytes, blob, digest) "
            "VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    int seq = firstSeq;
    for (const Item& i : items) {
        s.bind(1, change)
            .bind(2, qint64(side))
            .bind(3, qint64(seq++))
            .bind(4, qint64(i.kind))
            .bind(5, qint64(i.slot))
            .bind(6, qint64(i.loop))
            .bind(7, qint64(i.sector))
            .bind(8, qint64(i.sectors))
            .bind(9, i.bytes)
            .bind(10, i.blob)
            .bind(11, qint64(i.digest));
        // The unsigned 64-bit fields go through a signed column and keep their bits: a digest of
        // 2^64 - 1 is stored as -1, and the cast in readItems() gives 2^64 - 1 again.
        s.run();
    }
}

std::vector<Item> readItems(sqlite3* db, qint64 change, Side side) {
    Statement s(
        db, "SELECT kind, slot, loop, sector, sectors, bytes, blob, digest FROM items WHERE change = ? AND "
            "side = ? ORDER BY seq");
    s.bind(1, change).bind(2, qint64(side));
    std::vector<Item> out;
    while (s.step()) {
        Item i;
        i.kind = Item::Kind(s.integer(0));
        i.slot = int(s.integer(1));
        i.loop = int(s.integer(2));
        i.sector = std::uint64_t(s.integer(3));
        i.sectors = std::uint64_t(s.integer(4));
        i.bytes = s.bytes(5);
        i.blob = s.text(6);
        i.digest = std::uint64_t(s.integer(7));
        out.push_back(std::move(i));
    }
    return out;
}

} // namespace

qint64 CardHistory::begin(const QString& operation, const QString& words, const std::vector<Item>& replaced) {
    Transaction t(*this, [this](const char* sql) { exec(sql); });
    Statement s(db_, "INSERT INTO changes(time, operation, words, presets) VALUES(?, ?, ?, ?)");
    s.bind(1, QDateTime::currentDateTime().toString(Qt::ISODateWithMs))
        .bind(2, operation)
        .bind(3, words)
        .bind(4, presetsText(replaced));
    s.run();
    // Must be read before insertItems(), whose own inserts would move the last row id on.
    const qint64 id = sqlite3_last_insert_rowid(db_);
    insertItems(db_, id, Replaced, 0, replaced);
    // Held until the change is finished or this history goes (a kill or a power cut leaves a lock whose
    // process is gone): while it is held, no other program takes the change for one that was cut off.
    auto lock = std::make_unique<QLockFile>(underWayLock(id));
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) underWay_[id] = std::move(lock);
    // The commit comes after the lock, so other programs cannot see the new unfinished change
    // before its lock has been tried for.
    t.commit();
    return id;
}

QString CardHistory::underWayLock(qint64 change) const {
    return QDir(folder_).filePath(QString("change-%1.lock").arg(change));
}

// A range already recorded is skipped, because the first record holds what was there before the
// change and a later one could hold the change's own writes. Kind, first sector and length must
// all match to count as the same range.
void CardHistory::add(qint64 change, const std::vector<Item>& replaced) {
    std::vector<Item> known = this->replaced(change);
    std::vector<Item> fresh;
    for (const Item& i : replaced) {
        bool seen = false;
        for (const Item& k : known)
            if (k.kind == i.kind && k.sector == i.sector && k.sectors == i.sectors) seen = true;
        if (!seen) fresh.push_back(i);
    }
    if (fresh.empty()) return;
    Transaction t(*this, [this](const char* sql) { exec(sql); });
    // Numbering goes on where the stored items end, as change, side and seq form the primary key:
    // with three known items, two fresh ones get 3 and 4.
    insertItems(db_, change, Replaced, int(known.size()), fresh);
    known.insert(known.end(), fresh.begin(), fresh.end());
    Statement s(db_, "UPDATE changes SET presets = ? WHERE id = ?");
    s.bind(1, presetsText(known)).bind(2, change);
    s.run();
    t.commit();
}

void CardHistory::finish(qint64 change, const std::vector<Item>& left) {
    // The last state of each sector wins.
    std::vector<Item> last;
    // Walks from the back and inserts at the front, so the latest state is kept and the order
    // stays. For A at sector 10, B at 20 and C at 10, all of one kind, C is taken, then B goes
    // before it, and A is skipped: the result is B, C.
    for (auto it = left.rbegin(); it != left.rend(); ++it) {
        bool seen = false;
        for (const Item& k : last)
            if (k.kind == it->kind && k.sector == it->sector) seen = true;
        if (!seen) last.insert(last.begin(), *it);
    }
    Transaction t(*this, [this](const char* sql) { exec(sql); });
    // Clearing the side first lets finish() be called again for the same change without clashing
    // with the earlier sequence numbers.
    Statement clear(db_, "DELETE FROM items WHERE change = ? AND side = 1");
    clear.bind(1, change);
    clear.run();
    insertItems(db_, change, Left, 0, last);
    Statement s(db_, "UPDATE changes SET finished = 1 WHERE id = ?");
    s.bind(1, change);
    s.run();
    t.commit();
    // Releases the lock after the commit. The other way round, another program could find the
    // change unfinished with its lock free and take it for one cut off.
    underWay_.erase(change);
}

void CardHistory::link(qint64 change, qint64 undoes, qint64 redoes) {
    Statement s(db_, "UPDATE changes SET undoes = ?, redoes = ? WHERE id = ?");
    s.bind(1, undoes).bind(2, redoes).bind(3, change);
    s.run();
}

void CardHistory::describe(qint64 change, const QString& operation, const QString& words) {
    Statement s(db_, "UPDATE changes SET operation = ?, words = ? WHERE id = ?");
    s.bind(1, operation).bind(2, words).bind(3, change);
    s.run();
}

std::vector<Change> CardHistory::changes() const {
    Statement s(db_, (std::string(CHANGE_COLUMNS) + " ORDER BY id").c_str());
    std::vector<Change> out;
    while (s.step())
        out.push_back(changeFrom(s));
    return out;
}

std::optional<Change> CardHistory::change(qint64 id) const {
    Statement s(db_, (std::string(CHANGE_COLUMNS) + " WHERE id = ?").c_str());
    s.bind(1, id);
    if (!s.step()) return std::nullopt;
    return changeFrom(s);
}

std::vector<Item> CardHistory::replaced(qint64 change) const {
    return readItems(db_, change, Replaced);
}

std::vector<Item> CardHistory::left(qint64 change) const {
    return readItems(db_, change, Left);
}

namespace {

// The changes no longer in effect: taken back by an undo or a redo that is itself in effect. (An undo or
// redo is always newer than what it takes back, so one pass from the newest decides.)
std::set<qint64> takenBack(const std::vector<Change>& all) {
    std::set<qint64> out;
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        if (out.count(it->id)) continue;
        if (it->undoes) out.insert(it->undoes);
        if (it->redoes) out.insert(it->redoes);
    }
    return out;
}

} // namespace

// A redo can be the target too, as its undoes is 0. If 2 undoes 1 and 3 redoes 2, the result is 3;
// once 4 undoes 3, both 3 and 1 are taken back and nothing is left to undo.
std::optional<Change> CardHistory::undoTarget() const {
    const std::vector<Change> all = changes();
    const std::set<qint64> back = takenBack(all);
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if (!it->undoes && !back.count(it->id)) return *it;
    return std::nullopt;
}

// Returns the undo to be taken back, not the change that undo had reverted. If 3 undoes 2, 4
// undoes 1 and 5 redoes 4, then 5 and 4 are passed over and 3 is next.
std::optional<Change> CardHistory::redoTarget() const {
    const std::vector<Change> all = changes();
    const std::set<qint64> back = takenBack(all);
    // The newest undo in effect, unless a change was made since it (redos aside).
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        if (back.count(it->id) || it->redoes) continue; // redos are part of the undoing and redoing
        if (it->undoes) return *it;
        return std::nullopt;
    }
    return std::nullopt;
}

// Looks at the newest change alone; an older unfinished one is not reported once another change
// follows it.
std::optional<Change> CardHistory::unfinished() const {
    const std::vector<Change> all = changes();
    if (all.empty() || all.back().finished) return std::nullopt;
    // A change that a live program (this one or another, on this card or one laid out alike) is still
    // making was not cut off.
    if (underWay_.count(all.back().id)) return std::nullopt;
    QLockFile lock(underWayLock(all.back().id));
    lock.setStaleLockTime(0);
    // Only a lock held by someone else counts as a change under way. Other failures, such as a
    // folder that cannot be written, still report the change.
    if (!lock.tryLock(0) && lock.error() == QLockFile::LockFailedError) return std::nullopt;
    lock.unlock();
    return all.back();
}

std::uint64_t CardHistory::diskSize() const {
    std::uint64_t total = 0;
    // DISTINCT, because several items can share one blob file that takes its room once. Items with
    // an empty name or 'zeros' are not counted as blob files.
    Statement s(db_, "SELECT DISTINCT blob FROM items WHERE side = 0 AND blob != '' AND blob != 'zeros'");
    while (s.step())
        total += blobs_->diskSize(s.text(0));
    for (const QString& name : {QStringLiteral("index.sqlite"), QStringLiteral("index.sqlite-wal")})
        total += std::uint64_t(QFileInfo(QDir(folder_).filePath(name)).size());
    return total;
}

// Deletes whole changes, oldest first, measuring again after each. The newest change stays even
// when it alone exceeds the limit.
void CardHistory::prune(std::uint64_t limit) {
    for (;;) {
        if (diskSize() <= limit) return;
        const std::vector<Change> all = changes();
        if (all.size() <= 1) return;
        // The oldest goes, with the blobs only it refers to.
        const qint64 oldest = all.front().id;
        std::set<QString> blobs;
        // The names are collected before the delete, since the cascade takes the item rows along
        // with the change.
        for (const Item& i : replaced(oldest))
            if (!i.blob.isEmpty() && i.blob != ZEROS) blobs.insert(i.blob);
        {
            Transaction t(*this, [this](const char* sql) { exec(sql); });
            Statement s(db_, "DELETE FROM changes WHERE id = ?");
            s.bind(1, oldest);
            s.run();
            // Committing before any file is removed means a crash in between leaves an unused
            // file, not an index that refers to a missing one.
            t.commit();
        }
        for (const QString& blob : blobs) {
            Statement used(db_, "SELECT COUNT(*) FROM items WHERE blob = ?");
            used.bind(1, blob);
            if (used.step() && used.integer(0) == 0) blobs_->remove(blob);
        }
        // The log of the index is folded into it, so what was forgotten frees its room too.
        exec("PRAGMA wal_checkpoint(TRUNCATE)");
    }
}

// Works through the blobs by the oldest change that uses them. The names are gathered first, so no
// query stays open during the slow encoding. The stop function may be empty and is asked between
// blobs, so a blob already begun is completed.
void CardHistory::compress(const std::function<bool()>& stop) {
    std::vector<QString> pending;
    {
        Statement s(db_, "SELECT blob FROM items WHERE side = 0 AND blob != '' AND blob != 'zeros' "
                         "GROUP BY blob ORDER BY MIN(change)");
        while (s.step())
            pending.push_back(s.text(0));
    }
    for (const QString& blob : pending) {
        if (stop && stop()) return;
        if (blobs_->has(blob) && blobs_->format(blob) == BlobStore::Format::Raw) blobs_->compress(blob);
    }
}

} // namespace history
