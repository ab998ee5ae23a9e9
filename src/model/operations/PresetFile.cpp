/*
 * Packs one preset into a zip archive and reads it back: preset.json carries the header fields and
 * a description, and raw members carry the loops' audio. Writing hands libzip callbacks that pull
 * loop bytes from generators while the archive is closed, so hashes form during the copy and
 * preset.json, added last, can quote them. Reading checks the archive's structure, header and
 * loops in the constructor, then leaves each loop as a function that streams it again from the
 * archive. Export and import join both halves to a card, and import starts no card write until the
 * constructor has accepted the file.
 */
#include "PresetFile.h"

#include "CardAccess.h"
#include "CardBackup.h"
#include "CardFacts.h"
#include "DiskSectorLayout.h"
#include "Feedback.h"
#include "LooperHW.h"
#include "Preset.h"
#include "StreamDigest.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

#include <zip.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <exception>
#include <limits>
#include <optional>
#include <set>
#include <vector>

using presettransfer::LoopContent;
using presettransfer::PresetContent;
using presettransfer::TransferError;

const char* const PresetFile::EXTENSION = "vpreset";
// Only marks the text for translation; whoever shows the dialog has to translate it in the
// PresetFile context.
const char* const PresetFile::DIALOG_FILTER = QT_TRANSLATE_NOOP("PresetFile", "Vorendal preset (*.vpreset)");

namespace {

// Written as the "format" value and compared exactly on reading, so changing this text makes
// existing files unreadable.
constexpr const char* FORMAT_NAME = "Vorendal preset";
constexpr const char* DESCRIPTION_MEMBER = "preset.json";
// preset.json is small; anything larger is not ours.
constexpr zip_uint64_t MAX_DESCRIPTION_BYTES = 1 << 20;
// Whole sectors, because the progress counts divide chunk sizes by the sector size.
constexpr std::size_t CHUNK_BYTES = presettransfer::CHUNK_SECTORS * LooperFormatConstants::SECTOR_SIZE;

// The header fields that belong to the slot, not to the preset: never in the file.
const std::set<std::string> SLOT_FIELDS = {"HEAD", "MBLength", "ThisAddress", "StartedAs", "Checksum"};
// The header's signed fields.
const std::set<std::string> SIGNED_FIELDS = {"VarispeedExp1", "VarispeedExp2", "VarispeedNote1",
                                             "VarispeedNote2"};

// Maps the index 0 or 1 to the user's numbering: index 0 gives loop-1.raw. Writer and reader both
// build names here, so the two cannot drift apart.
QString memberName(int index) {
    return QString("loop-%1.raw").arg(index + 1);
}

// The text belongs to the error object, so it is copied into a QString before zip_error_fini
// releases it.
QString zipErrorText(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    const QString text = QString::fromLocal8Bit(zip_error_strerror(&error));
    zip_error_fini(&error);
    return text;
}

// ---- the header as JSON -----------------------------------------------------------------------------

QJsonValue toJson(const Value& v) {
    // Walks the record depth first. The slot's own fields are skipped at every level, so a name in
    // SLOT_FIELDS is left out inside a nested record too, and fromJson skips the same names.
    if (v.isRecord()) {
        QJsonObject o;
        const NamedItems& r = v.rec();
        for (std::size_t i = 0; i < r.size(); ++i) {
            const std::string& name = r.Fields()[i];
            if (SLOT_FIELDS.count(name)) continue;
            o.insert(QString::fromStdString(name), toJson(r.at(std::ptrdiff_t(i))));
        }
        return o;
    }
    if (v.isBytes()) {
        const Bytes& b = v.bytes();
        return QString::fromLatin1(
            QByteArray(reinterpret_cast<const char*>(b.data()), int(b.size())).toHex());
    }
    // A double holds every 32-bit integer exactly, so header numbers survive the trip through JSON
    // unchanged.
    return double(v.toInt()); // integers and the flag word
}

// Sets every preset field of `into` (a record of the header's layout) from the JSON object. where names
// the object in messages.
void fromJson(NamedItems& into, const QJsonObject& o, const QString& where) {
    // The record's layout drives the walk, not the JSON: a missing field is an error, while an
    // extra key in the object is simply never looked at. Fields are set one by one, so after a
    // throw the record is partly filled and must be dropped.
    for (std::size_t i = 0; i < into.size(); ++i) {
        const std::string& name = into.Fields()[i];
        if (SLOT_FIELDS.count(name)) continue;
        // Builds a dotted path as the recursion goes deeper, so a message can tell a nested field
        // from one of the same name elsewhere.
        const QString field =
            where.isEmpty() ? QString::fromStdString(name) : where + "." + QString::fromStdString(name);
        const QJsonValue jv = o.value(QString::fromStdString(name));
        if (jv.isUndefined())
            throw TransferError(
                QCoreApplication::translate("PresetFile", "the header field %1 is missing").arg(field));
        Value& v = into.at(std::ptrdiff_t(i));
        if (v.isRecord()) {
            if (!jv.isObject())
                throw TransferError(
                    QCoreApplication::translate("PresetFile", "the header field %1 must be an object")
                        .arg(field));
            fromJson(v.rec(), jv.toObject(), field);
        } else if (v.isBytes()) {
            const QString text = jv.toString();
            const QByteArray raw = QByteArray::fromHex(text.toLatin1());
            // fromHex skips characters that are not hexadecimal, so the result is turned back into
            // text and compared. For a one-byte field, "zz12" decodes to the single byte 12, but
            // its text "12" differs from the input and the field is refused. Upper-case digits are
            // accepted through toLower.
            if (!jv.isString() || std::size_t(raw.size()) != v.bytes().size() ||
                raw.toHex() != text.toLower().toLatin1())
                throw TransferError(QCoreApplication::translate(
                                        "PresetFile", "the header field %1 must be %2 bytes in hexadecimal")
                                        .arg(field)
                                        .arg(v.bytes().size()));
            v = Bytes(raw.begin(), raw.end());
        } else {
            const bool isSigned = SIGNED_FIELDS.count(name) != 0;
            // The range is that of the 32-bit field: 0 to 4294967295, or -2147483648 to 2147483647
            // for the names in SIGNED_FIELDS. It must be checked before the casts below, since
            // converting an out-of-range double to an integer is undefined.
            const double low = isSigned ? double(std::numeric_limits<std::int32_t>::min()) : 0.0;
            const double high = isSigned ? double(std::numeric_limits<std::int32_t>::max())
                                         : double(std::numeric_limits<std::uint32_t>::max());
            const double d = jv.toDouble(std::nan(""));
            // The NaN default makes a value that is not a number fail here, and the floor
            // comparison refuses fractions such as 1.5 instead of cutting them to 1.
            if (!jv.isDouble() || std::isnan(d) || d != std::floor(d) || d < low || d > high)
                throw TransferError(
                    QCoreApplication::translate("PresetFile",
                                                "the header field %1 must be a whole number from %2 to %3")
                        .arg(field)
                        .arg((long long)low)
                        .arg((long long)high));
            if (v.isBits())
                v.bits().setFromInt(std::uint32_t(d));
            else
                v = std::int64_t(d);
        }
    }
}

// ---- writing ----------------------------------------------------------------------------------------

// A loop's bytes handed to libzip chunk by chunk, hashed on the way.
struct LoopSource {
    // Stays null for a loop that is not written; write uses that at the end to tell which digests
    // are real.
    const LoopContent* loop = nullptr;
    std::optional<Generator<Bytes>> chunks;
    // The chunk being handed out; offset is how much of it libzip has already taken.
    Bytes current;
    std::size_t offset = 0;
    std::uint64_t total = 0;
    Sha256 hash;
    // Filled only when the stream has ended with the right size, so it is empty until libzip has
    // read the whole loop.
    QByteArray digest;
    // The one fast digest of the same bytes, for a caller that reads the file back (a swap).
    StreamDigest check;
    // The exact reason for a failure, kept here because the libzip error code reported for it is
    // only a general read error.
    std::string error;
    ProgressReporter* progress = nullptr;
    // Sectors copied so far, shared by both loops so that the progress runs on from the first into
    // the second.
    std::uint64_t* done = nullptr;
};

// preset.json, made when libzip comes to it: after the loops, whose hashes it carries.
struct DescriptionSource {
    std::function<QByteArray()> make;
    QByteArray data;
    qsizetype offset = 0;
};

// The commands a member's source answers. Seeking is not among them, so such a source can be read
// only from front to back after each open.
zip_int64_t supports() {
    return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                          ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
}

// What a source callback answers to ZIP_SOURCE_ERROR: the libzip error of the given code.
zip_int64_t errorData(int code, void* data, zip_uint64_t len) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    const zip_int64_t r = zip_error_to_data(&error, data, len);
    zip_error_fini(&error);
    return r;
}

// Leaves every field marked as not valid, so libzip learns the size by reading to the end. For
// preset.json there is no size to give yet, because its text is made only on opening. The return
// value is the size of the structure, as libzip expects from this command.
zip_int64_t statUnknown(void* data) {
    zip_stat_t* st = static_cast<zip_stat_t*>(data);
    zip_stat_init(st);
    return sizeof(*st);
}

zip_int64_t loopCallback(void* user, void* data, zip_uint64_t len, zip_source_cmd_t cmd) {
    auto* s = static_cast<LoopSource*>(user);
    switch (cmd) {
    case ZIP_SOURCE_OPEN:
        // No exception may leave this callback, since its caller is C code; the text is stored and
        // -1 returned instead. Opening also resets the hashes and the count, so a second open
        // would start a clean stream.
        try {
            s->chunks.emplace(s->loop->open());
        } catch (const std::exception& e) {
            s->error = e.what();
            return -1;
        }
        s->current.clear();
        s->offset = 0;
        s->total = 0;
        s->hash.reset();
        s->check.reset();
        return 0;
    case ZIP_SOURCE_READ: {
        try {
            // Fetches the next chunk only when the current one is used up. Hashes and counts are
            // updated once per chunk here, not per read, so they cover each byte once however
            // small the reads are.
            if (s->offset == s->current.size()) {
                std::optional<Bytes> next = s->chunks->next();
                if (!next) {
                    // Returning 0 tells libzip the member is complete, so a stream of the wrong
                    // length must be turned into a failure first; otherwise the file would hold a
                    // loop that does not fit its header.
                    if (s->total != s->loop->bytes) {
                        s->error = "the loop gave " + std::to_string(s->total) + " bytes, not " +
                                   std::to_string(s->loop->bytes);
                        return -1;
                    }
                    s->digest = s->hash.result();
                    return 0;
                }
                s->current = std::move(*next);
                s->offset = 0;
                s->hash.add(s->current);
                s->check.add(s->current);
                s->total += s->current.size();
                if (s->done) *s->done += s->current.size() / LooperFormatConstants::SECTOR_SIZE;
                if (s->progress && s->done) s->progress->setValue((long long)*s->done);
            }
        } catch (const std::exception& e) {
            s->error = e.what();
            return -1;
        }
        // Gives no more than the current chunk still holds. With a 20000-byte chunk and reads of
        // 8192, the answers are 8192, 8192 and 3616, and the read after that fetches a new chunk.
        const std::size_t n = std::min<std::size_t>(len, s->current.size() - s->offset);
        std::memcpy(data, s->current.data() + s->offset, n);
        s->offset += n;
        return zip_int64_t(n);
    }
    case ZIP_SOURCE_CLOSE:
        // Ends the generator, and with it whatever it holds open, as soon as libzip is done with
        // this loop.
        s->chunks.reset();
        return 0;
    case ZIP_SOURCE_STAT:
        return statUnknown(data);
    case ZIP_SOURCE_ERROR:
        return errorData(ZIP_ER_READ, data, len);
    case ZIP_SOURCE_FREE:
        return 0;
    case ZIP_SOURCE_SUPPORTS:
        return supports();
    default:
        return -1;
    }
}

zip_int64_t descriptionCallback(void* user, void* data, zip_uint64_t len, zip_source_cmd_t cmd) {
    auto* s = static_cast<DescriptionSource*>(user);
    switch (cmd) {
    case ZIP_SOURCE_OPEN:
        // The text is built here and not when the member is added, because the loop digests it
        // quotes exist only after the loops have been streamed.
        s->data = s->make();
        s->offset = 0;
        return 0;
    case ZIP_SOURCE_READ: {
        // At the end of the text this gives 0, which libzip takes as the end of the member.
        const qsizetype n = std::min<qsizetype>(qsizetype(len), s->data.size() - s->offset);
        std::memcpy(data, s->data.constData() + s->offset, std::size_t(n));
        s->offset += n;
        return zip_int64_t(n);
    }
    case ZIP_SOURCE_CLOSE:
        return 0;
    case ZIP_SOURCE_STAT:
        return statUnknown(data);
    case ZIP_SOURCE_ERROR:
        return errorData(ZIP_ER_INTERNAL, data, len);
    case ZIP_SOURCE_FREE:
        return 0;
    case ZIP_SOURCE_SUPPORTS:
        return supports();
    default:
        return -1;
    }
}

// libzip's own output to the file, with the archive's bytes gathered into large writes: libzip hands its
// output over 8 KiB at a time, and its file output passes each piece on through stdio as system calls of
// 4 KiB, which for loops of hundreds of megabytes cost more than the bytes themselves. Everything else (the
// temporary file beside the destination, renamed over it once complete and removed otherwise) is libzip's.
struct GatheredOutput {
    static constexpr std::size_t GATHER_BYTES = 256 * 1024; // stays in the processor's cache
    zip_source_t* file = nullptr;                           // libzip's output to the destination
    // Bytes libzip believes written but the file has not received. It never grows beyond
    // GATHER_BYTES, so the reserved space is enough and is reused.
    std::vector<std::uint8_t> pending;
    zip_error_t error; // this source's own failure, when the last one was not the file's

    explicit GatheredOutput(zip_source_t* f) : file(f) {
        zip_error_init(&error);
        pending.reserve(GATHER_BYTES);
    }
    ~GatheredOutput() { zip_error_fini(&error); }

    // Copies the codes into this source's own error, where ZIP_SOURCE_ERROR reads them, and
    // returns the -1 that callbacks answer on failure.
    zip_int64_t fail(zip_error_t* cause) {
        zip_error_set(&error, zip_error_code_zip(cause), zip_error_code_system(cause));
        return -1;
    }
    // Empties the buffer whether or not the write worked, so after a false the bytes are gone and
    // the caller must report failure. A short write counts as a failure too.
    bool flush() {
        if (pending.empty()) return true;
        const zip_int64_t n = zip_source_write(file, pending.data(), pending.size());
        const bool whole = n == zip_int64_t(pending.size());
        pending.clear();
        if (!whole) fail(zip_source_error(file));
        return whole;
    }
    zip_int64_t write(const void* data, zip_uint64_t len) {
        // Flushing first keeps the bytes in order. With pieces of 8 KiB, 32 of them fill the 256
        // KiB exactly and the 33rd triggers the flush. A piece of GATHER_BYTES or more goes
        // straight to the file below, and by then the buffer is empty: any pending byte would have
        // pushed the sum over the limit.
        if (pending.size() + len > GATHER_BYTES && !flush()) return -1;
        if (len >= GATHER_BYTES) {
            const zip_int64_t n = zip_source_write(file, data, len);
            return n < 0 ? fail(zip_source_error(file)) : n;
        }
        const auto* bytes = static_cast<const std::uint8_t*>(data);
        pending.insert(pending.end(), bytes, bytes + len);
        return zip_int64_t(len);
    }
    // What the file answers, its error kept for ZIP_SOURCE_ERROR.
    zip_int64_t answer(zip_int64_t result) { return result < 0 ? fail(zip_source_error(file)) : result; }
};

zip_int64_t gatheredCallback(void* user, void* data, zip_uint64_t len, zip_source_cmd_t cmd) {
    auto* out = static_cast<GatheredOutput*>(user);
    switch (cmd) {
    case ZIP_SOURCE_SUPPORTS:
        return ZIP_SOURCE_SUPPORTS_WRITABLE;
    case ZIP_SOURCE_STAT: {
        auto* st = ZIP_SOURCE_GET_ARGS(zip_stat_t, data, len, &out->error);
        if (!st) return -1;
        return out->answer(zip_source_stat(out->file, st) < 0 ? -1 : zip_int64_t(sizeof(zip_stat_t)));
    }
    case ZIP_SOURCE_OPEN:
        return out->answer(zip_source_open(out->file));
    case ZIP_SOURCE_READ:
        return out->answer(zip_source_read(out->file, data, len));
    case ZIP_SOURCE_CLOSE:
        return out->answer(zip_source_close(out->file));
    case ZIP_SOURCE_SEEK:
    case ZIP_SOURCE_SEEK_WRITE: {
        const auto* args = ZIP_SOURCE_GET_ARGS(zip_source_args_seek_t, data, len, &out->error);
        if (!args) return -1;
        if (cmd == ZIP_SOURCE_SEEK)
            return out->answer(zip_source_seek(out->file, args->offset, args->whence));
        // Gathered bytes belong at the old write position, so they must reach the file before the
        // position moves; otherwise they would land at the new one. A read seek leaves the write
        // position alone and needs no flush.
        if (!out->flush()) return -1;
        return out->answer(zip_source_seek_write(out->file, args->offset, args->whence));
    }
    case ZIP_SOURCE_TELL:
        return out->answer(zip_source_tell(out->file));
    case ZIP_SOURCE_BEGIN_WRITE:
        // Starts each write with nothing left over from an earlier one.
        out->pending.clear();
        return out->answer(zip_source_begin_write(out->file));
    case ZIP_SOURCE_WRITE:
        return out->write(data, len);
    case ZIP_SOURCE_TELL_WRITE: {
        const zip_int64_t at = zip_source_tell_write(out->file);
        // The file's own position lags behind by what is still gathered. With 262144 bytes in the
        // file and 8192 pending, libzip must hear 270336, since it records these positions as
        // member offsets.
        return at < 0 ? out->fail(zip_source_error(out->file)) : at + zip_int64_t(out->pending.size());
    }
    case ZIP_SOURCE_COMMIT_WRITE:
        // The last gathered bytes, usually the end of the archive's directory, must be in the file
        // before it takes its final name. If they cannot be written, the commit is not attempted.
        if (!out->flush()) return -1;
        return out->answer(zip_source_commit_write(out->file));
    case ZIP_SOURCE_ROLLBACK_WRITE:
        // Pending bytes belong to the abandoned output, so they are dropped, not flushed.
        out->pending.clear();
        zip_source_rollback_write(out->file);
        return 0;
    case ZIP_SOURCE_REMOVE:
        // Asked only of an archive left without members, which a preset file never is.
        zip_error_set(&out->error, ZIP_ER_OPNOTSUPP, 0);
        return -1;
    case ZIP_SOURCE_ERROR:
        return zip_error_to_data(&out->error, data, len);
    case ZIP_SOURCE_FREE:
        // The wrapper owns the file source and releases it when libzip releases the wrapper. The
        // GatheredOutput itself lives on the stack of write.
        zip_source_free(out->file);
        out->file = nullptr;
        return 0;
    default:
        zip_error_set(&out->error, ZIP_ER_OPNOTSUPP, 0);
        return -1;
    }
}

} // namespace

// ---- reading ----------------------------------------------------------------------------------------

struct PresetFile::Archive {
    // Null until the open succeeds, which the destructor allows for. The archive is discarded and
    // not closed, as nothing in it is ever to be written back.
    zip_t* zip = nullptr;
    QString path;
    ~Archive() {
        if (zip) zip_discard(zip);
    }

    // Streams a member, checking its size and hash as it goes; a difference ends the stream with an error.
    // With an empty sha256 the caller checks the bytes itself.
    Generator<Bytes> read(zip_uint64_t index, std::uint64_t bytes, QByteArray sha256, QString what) {
        // This is a coroutine, so its parameters are taken by value: the body goes on running
        // after the caller's arguments are gone. It also uses this object between chunks, so the
        // Archive must outlive the generator.
        zip_file_t* f = zip_fopen_index(zip, index, 0);
        if (!f)
            throw TransferError(QCoreApplication::translate("PresetFile", "%1: cannot read %2: %3")
                                    .arg(path, what, QString(zip_strerror(zip))));
        // Closes the member on every way out, including a throw and a generator dropped halfway.
        struct Closer {
            zip_file_t* f;
            ~Closer() { zip_fclose(f); }
        } closer{f};
        Sha256 hash;
        const bool hashing = !sha256.isEmpty();
        std::uint64_t total = 0;
        for (;;) {
            // One byte more than is left shows a member longer than preset.json says.
            const std::uint64_t want =
                std::min<std::uint64_t>(CHUNK_BYTES, bytes - std::min(total, bytes) + 1);
            // For a member said to hold 1000 bytes, and a chunk size above that, 1001 are asked
            // for: 1000 received is right, 1001 proves the member too long. When the bytes left
            // fill a chunk exactly, no room remains for the extra one, and the read after the loop
            // finds it.
            Bytes chunk(want);
            std::uint64_t got = 0;
            // zip_fread may return less than was asked, so the chunk is filled in a loop; only the
            // end of the member leaves it short.
            while (got < want) {
                const zip_int64_t n = zip_fread(f, chunk.data() + got, want - got);
                if (n < 0)
                    throw TransferError(QCoreApplication::translate("PresetFile", "%1: %2 cannot be read: %3")
                                            .arg(path, what, QString(zip_file_strerror(f))));
                if (n == 0) break;
                got += zip_uint64_t(n);
            }
            chunk.resize(got);
            total += got;
            if (total > bytes)
                throw TransferError(QCoreApplication::translate(
                                        "PresetFile", "%1: %2 holds more than the %3 bytes preset.json gives")
                                        .arg(path, what)
                                        .arg(bytes));
            if (got == 0) break;
            if (hashing) hash.add(chunk);
            // The coroutine pauses at the yield, so the end-of-member and hash checks below run
            // only when the consumer asks once more after the last chunk. A consumer must
            // therefore read until the stream ends before it relies on the data.
            const bool last = total == bytes;
            co_yield std::move(chunk);
            if (last) break;
        }
        if (total != bytes)
            throw TransferError(QCoreApplication::translate(
                                    "PresetFile", "%1: %2 holds %3 bytes, not the %4 that preset.json gives")
                                    .arg(path, what)
                                    .arg(total)
                                    .arg(bytes));
        // The last byte read (EOF) makes libzip check the member's CRC as well.
        char extra;
        if (zip_fread(f, &extra, 1) != 0)
            throw TransferError(QCoreApplication::translate(
                                    "PresetFile", "%1: %2 holds more than the %3 bytes preset.json gives")
                                    .arg(path, what)
                                    .arg(bytes));
        if (hashing && hash.result() != sha256)
            throw TransferError(
                QCoreApplication::translate(
                    "PresetFile", "%1: %2 does not match its SHA-256 in preset.json; the file is damaged")
                    .arg(path, what));
    }
};

PresetFile::PresetFile(const QString& path, ProgressReporter* progress,
                       const std::array<std::uint64_t, 2>* digests)
    : archive_(std::make_shared<Archive>()), path_(path) {
    archive_->path = path;
    // Gives every complaint about the file's content the same opening words and the path. It
    // returns the error, so that the throw stays visible at each call.
    auto refuse = [&](const QString& why) -> TransferError {
        return TransferError(
            QCoreApplication::translate("PresetFile", "%1 is not a preset file Vorendal can read: %2")
                .arg(path, why));
    };
    if (!QFileInfo(path).isFile())
        throw TransferError(QCoreApplication::translate("PresetFile", "%1: no such file").arg(path));
    int code = 0;
    // Opened read-only, and with ZIP_CHECKCONS libzip compares the archive's directory with the
    // members' own headers and refuses one where they disagree.
    archive_->zip = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!archive_->zip) throw refuse(zipErrorText(code));
    zip_t* z = archive_->zip;

    // The members: preset.json and the loops it names, nothing else.
    std::map<QString, zip_uint64_t> members;
    const zip_int64_t count = zip_get_num_entries(z, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* raw = zip_get_name(z, zip_uint64_t(i), ZIP_FL_ENC_RAW);
        const QString name = raw ? QString::fromUtf8(raw) : QString();
        // A name libzip cannot give becomes an empty string and is refused here as well.
        if (name != DESCRIPTION_MEMBER && name != memberName(0) && name != memberName(1))
            throw refuse(
                QCoreApplication::translate("PresetFile", "it holds a member \"%1\" that no preset file has")
                    .arg(name));
        if (members.count(name))
            throw refuse(QCoreApplication::translate("PresetFile", "it holds \"%1\" twice").arg(name));
        members[name] = zip_uint64_t(i);
    }
    if (!members.count(DESCRIPTION_MEMBER))
        throw refuse(QCoreApplication::translate("PresetFile", "preset.json is missing"));

    // preset.json.
    zip_stat_t st;
    if (zip_stat_index(z, members[DESCRIPTION_MEMBER], 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE) ||
        st.size > MAX_DESCRIPTION_BYTES)
        throw refuse(QCoreApplication::translate("PresetFile", "preset.json is missing or too large"));
    // One byte larger than the stated size, so that the loop below runs into the end of the
    // member. For 100 stated bytes there is room for 101: stopping at 100 is right, while 101
    // means the member is longer than stated.
    QByteArray json(qsizetype(st.size) + 1, '\0');
    {
        zip_file_t* f = zip_fopen_index(z, members[DESCRIPTION_MEMBER], 0);
        if (!f)
            throw refuse(QCoreApplication::translate("PresetFile", "preset.json cannot be read: %1")
                             .arg(zip_strerror(z)));
        qsizetype got = 0;
        zip_int64_t n = 0;
        while (got < json.size() &&
               (n = zip_fread(f, json.data() + got, zip_uint64_t(json.size() - got))) > 0)
            got += qsizetype(n);
        zip_fclose(f);
        // A negative n is a read error, including a failed CRC check at the end of the member.
        if (n < 0 || got != qsizetype(st.size))
            throw refuse(QCoreApplication::translate("PresetFile", "preset.json cannot be read whole"));
        json.resize(got);
    }
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    if (!doc.isObject())
        throw refuse(QCoreApplication::translate("PresetFile", "preset.json is not a JSON object: %1")
                         .arg(error.errorString()));
    const QJsonObject top = doc.object();
    if (top.value("format").toString() != FORMAT_NAME)
        throw refuse(QCoreApplication::translate("PresetFile",
                                                 "preset.json does not name the Vorendal preset format"));
    // Only the exact version is accepted, neither older nor newer; a version that is not a number
    // is refused as well.
    if (!top.value("version").isDouble() || top.value("version").toDouble() != FORMAT_VERSION)
        throw refuse(QCoreApplication::translate("PresetFile",
                                                 "its format version is %1; this Vorendal reads version %2")
                         .arg(top.value("version").toVariant().toString())
                         .arg(FORMAT_VERSION));
    description_ = top.value("preset").toObject();
    // The preset it was on its card, for its default title; anything else counts as not known.
    content_.number = std::max(0, description_.value("number").toInt(0));

    // The header's preset fields, each in range.
    NamedItems header = DiskSectorLayout::makeZeroedSlotHeader();
    // fromJson leaves the slot's fields alone, so the marker is set here; the other slot fields
    // stay as the zeroed header has them.
    header["HEAD"] = bytesOf("HEAD");
    try {
        fromJson(header, top.value("header").toObject(), QString());
    } catch (const TransferError& e) {
        throw refuse(e.text);
    }
    const std::uint32_t multiplier = header.u32("Multiplier");
    if (Preset::multiplierIndexOf(multiplier) < 0)
        throw refuse(
            QCoreApplication::translate("PresetFile", "its multiplier %1 is not one of 1, 2, 3, 4 and 6")
                .arg(multiplier));
    try {
        // Every flag field's width is kept by the flag word itself; the whole record must pack.
        DiskSectorLayout::convertSlotHeaderToData(header);
    } catch (const std::exception& e) {
        throw refuse(QCoreApplication::translate("PresetFile", "its header cannot be written: %1")
                         .arg(QString::fromLocal8Bit(e.what())));
    }
    content_.header = header;

    // The loops: what preset.json says of each against the header and the members.
    const QJsonArray loops = description_.value("loops").toArray();
    if (loops.size() != 2)
        throw refuse(
            QCoreApplication::translate("PresetFile", "preset.json must describe loop 1 and loop 2"));
    const Bytes& slotName = header.bytes("SlotName");
    // The name field has a fixed width, so its zero bytes are removed before it is used as text.
    // The result serves only messages; the header keeps the original bytes.
    const QString title = QString::fromUtf8(
        QByteArray(reinterpret_cast<const char*>(slotName.data()), int(slotName.size())).replace('\0', ""));
    content_.name =
        QCoreApplication::translate("PresetFile", "the preset \"%1\" in %2")
            .arg(title.isEmpty() ? QCoreApplication::translate("PresetFile", "(untitled)") : title, path);
    std::uint64_t totalSectors = 0;
    std::array<QByteArray, 2> hashes;
    for (int i = 0; i < 2; ++i) {
        // An entry that is not an object becomes an empty one here and then fails the "recorded"
        // check below.
        const QJsonObject l = loops[i].toObject();
        const NamedItems& loop = header.rec("Loop").at(i).rec();
        const QString member = memberName(i);
        const QString where = QCoreApplication::translate("PresetFile", "loop %1").arg(i + 1);
        const std::uint32_t basePosition = loop.u32("BasePosition");
        if (basePosition > 3)
            throw refuse(QCoreApplication::translate("PresetFile", "%1 names base position %2; there are 3")
                             .arg(where)
                             .arg(basePosition));
        LoopContent& c = content_.loops[std::size_t(i)];
        c.recorded = cardfacts::loopRecorded(header, i);
        c.length = loop.u32("Length");
        // The size follows from the header, not from what preset.json claims; the claimed size is
        // only compared with it further down.
        c.bytes = presettransfer::loopSectors(header, i) * LooperFormatConstants::SECTOR_SIZE;
        // The default is the opposite of the header's answer, so a missing or non-boolean
        // "recorded" counts as a contradiction and is refused.
        if (l.value("recorded").toBool(!c.recorded) != c.recorded)
            throw refuse(
                QCoreApplication::translate("PresetFile", "%1 is %2 in the header but not in the description")
                    .arg(where, c.recorded ? "recorded" : "empty"));
        if (c.bytes == 0) {
            if (members.count(member))
                throw refuse(QCoreApplication::translate("PresetFile", "it holds %1, but %2 holds no audio")
                                 .arg(member, where));
            continue;
        }
        if (!members.count(member))
            throw refuse(QCoreApplication::translate("PresetFile", "%1 is missing").arg(member));
        if (!l.value("bytes").isDouble() || l.value("bytes").toDouble() != double(c.bytes))
            throw refuse(QCoreApplication::translate("PresetFile", "%1 must hold %2 bytes for its Length %3")
                             .arg(where)
                             .arg(c.bytes)
                             .arg(c.length));
        const QByteArray sha = QByteArray::fromHex(l.value("sha256").toString().toLatin1());
        // A SHA-256 is 32 bytes. This check also ensures that the hash handed to Archive::read
        // below is not empty, which would switch its hashing off.
        if (sha.size() != 32)
            throw refuse(QCoreApplication::translate("PresetFile", "%1 has no SHA-256").arg(where));
        hashes[std::size_t(i)] = sha;
        totalSectors += c.bytes / LooperFormatConstants::SECTOR_SIZE;
    }

    // Every loop read once, its size and hash checked, before anything is written.
    if (progress) {
        progress->setLabel(
            QCoreApplication::translate("PresetFile", "Checking %1...").arg(QFileInfo(path).fileName()));
        progress->nextTask();
        progress->setRange(0, (long long)totalSectors);
    }
    std::uint64_t done = 0;
    for (int i = 0; i < 2; ++i) {
        LoopContent& c = content_.loops[std::size_t(i)];
        if (c.bytes == 0) continue;
        const zip_uint64_t index = members[memberName(i)];
        // The copy captured by the open function keeps the archive open for as long as the loop
        // content exists, even if this PresetFile is gone by then.
        std::shared_ptr<Archive> archive = archive_;
        const QByteArray sha = hashes[std::size_t(i)];
        const std::uint64_t bytes = c.bytes;
        const QString what = memberName(i);
        // Once the file is checked, its loops are read again only to be written: their fast digest,
        // taken now, stands for the SHA-256, and the writer checks it.
        c.open = [archive, index, bytes, what] { return archive->read(index, bytes, QByteArray(), what); };
        // The caller already has the fast digests, such as those write returned for this very
        // file, so the full reading pass is skipped. The SHA-256 values are then not compared; the
        // given digests take their place.
        if (digests) {
            c.digest = (*digests)[std::size_t(i)];
            continue;
        }
        try {
            StreamDigest digest;
            // Runs to the end of the stream, which is what brings about the CRC and SHA-256 checks
            // after the last chunk.
            for (auto chunks = archive->read(index, bytes, sha, what); auto chunk = chunks.next();) {
                digest.add(*chunk);
                done += chunk->size() / LooperFormatConstants::SECTOR_SIZE;
                if (progress) progress->setValue((long long)done);
            }
            c.digest = digest.value();
        } catch (const TransferError& e) {
            throw TransferError(e.kind, e.text + "; nothing was written");
        }
    }
}

PresetFile::~PresetFile() = default;

std::array<std::uint64_t, 2> PresetFile::write(const PresetContent& content, const QJsonObject& description,
                                               const QString& path, ProgressReporter* progress) {
    // Shared by the three opening steps and released exactly once: by openFailure on a failure, or
    // after the last step has succeeded.
    zip_error_t openError;
    zip_error_init(&openError);
    auto openFailure = [&] {
        const QString why = QString::fromLocal8Bit(zip_error_strerror(&openError));
        zip_error_fini(&openError);
        return TransferError(QCoreApplication::translate("PresetFile", "cannot write %1: %2").arg(path, why));
    };
    zip_source_t* file = zip_source_file_create(QFile::encodeName(path).constData(), 0, -1, &openError);
    if (!file) throw openFailure();
    GatheredOutput output(file);
    zip_source_t* gathered = zip_source_function_create(gatheredCallback, &output, &openError);
    if (!gathered) {
        // Each step takes over the source from the one before. Here the wrapper was never made, so
        // the file source is still ours to free; once it exists, freeing the wrapper frees the
        // file source too.
        zip_source_free(file);
        throw openFailure();
    }
    // ZIP_TRUNCATE starts from an empty archive even when the path already holds one.
    zip_t* z = zip_open_from_source(gathered, ZIP_CREATE | ZIP_TRUNCATE, &openError);
    if (!z) {
        zip_source_free(gathered);
        throw openFailure();
    }
    zip_error_fini(&openError);
    // The callbacks get the addresses of these objects and use them during zip_close, so they must
    // stay in place until it returns.
    std::array<LoopSource, 2> loops;
    DescriptionSource json;
    std::uint64_t done = 0, total = 0;
    for (const LoopContent& l : content.loops)
        total += l.bytes / LooperFormatConstants::SECTOR_SIZE;
    if (progress) {
        progress->setLabel(
            QCoreApplication::translate("PresetFile", "Writing %1...").arg(QFileInfo(path).fileName()));
        progress->nextTask();
        progress->setRange(0, (long long)total);
    }
    // Discards the archive, which ends z. The reason is passed in as a QString because
    // zip_strerror's text belongs to z and must be copied before that.
    auto fail = [&](const QString& why) {
        zip_discard(z);
        return TransferError(QCoreApplication::translate("PresetFile", "cannot write %1: %2").arg(path, why));
    };
    auto add = [&](const QString& name, zip_source_callback callback, void* user) {
        zip_source_t* src = zip_source_function(z, callback, user);
        if (!src) throw fail(QString(zip_strerror(z)));
        const zip_int64_t index = zip_file_add(z, name.toUtf8().constData(), src, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            // The archive owns the source only once zip_file_add has succeeded; until then it has
            // to be freed here.
            zip_source_free(src);
            throw fail(QString(zip_strerror(z)));
        }
        zip_set_file_compression(z, zip_uint64_t(index), ZIP_CM_STORE, 0);
    };
    for (int i = 0; i < 2; ++i) {
        const LoopContent& l = content.loops[std::size_t(i)];
        // Loops without audio get no member, matching the constructor, which refuses a member for
        // a loop of zero bytes.
        if (!l.recorded || l.bytes == 0) continue;
        LoopSource& s = loops[std::size_t(i)];
        s.loop = &l;
        s.progress = progress;
        s.done = &done;
        add(memberName(i), loopCallback, &s);
    }
    json.make = [&] {
        QJsonObject preset = description;
        QJsonArray list = preset.value("loops").toArray();
        // Ensures an entry for each loop even when the caller's description has none, since the
        // reader insists on exactly two.
        while (list.size() < 2)
            list.append(QJsonObject());
        for (int i = 0; i < 2; ++i) {
            const LoopContent& l = content.loops[std::size_t(i)];
            QJsonObject o = list[i].toObject();
            // These values replace whatever the caller's description said, so the entry agrees
            // with the content actually written.
            o.insert("recorded", l.recorded);
            o.insert("length", double(l.length));
            if (l.recorded && l.bytes > 0) {
                o.insert("file", memberName(i));
                o.insert("bytes", double(l.bytes));
                o.insert("sha256", QString::fromLatin1(loops[std::size_t(i)].digest.toHex()));
            }
            list[i] = o;
        }
        preset.insert("loops", list);
        const QJsonObject top{{"format", FORMAT_NAME},
                              {"version", FORMAT_VERSION},
                              {"preset", preset},
                              {"header", toJson(Value(content.header))}};
        return QJsonDocument(top).toJson(QJsonDocument::Indented);
    };
    add(DESCRIPTION_MEMBER, descriptionCallback, &json);
    // libzip writes everything into a temporary file beside `path` and renames it over `path` only when
    // the whole archive is written; on failure it removes the temporary file.
    if (zip_close(z) != 0) {
        QString why = QString(zip_strerror(z));
        // A loop's own message says what went wrong on the reading side, so it replaces libzip's
        // general text.
        for (const LoopSource& s : loops)
            if (!s.error.empty()) why = QString::fromLocal8Bit(s.error.c_str());
        throw fail(why + (QFileInfo::exists(path) ? "; the file that was there is unchanged" : ""));
    }
    // A loop that was not written keeps the digest 0. The array has the form the constructor takes
    // as digests.
    std::array<std::uint64_t, 2> digests{};
    for (int i = 0; i < 2; ++i)
        if (loops[std::size_t(i)].loop) digests[std::size_t(i)] = loops[std::size_t(i)].check.value();
    return digests;
}

void PresetFile::exportPreset(LooperHW& looper, int number, const QString& card, const QString& path,
                              ProgressReporter* progress) {
    // Held until the file is complete, not just until readFromCard returns: write opens and drains
    // the loops' streams.
    CardAccess::Exclusive hold(looper.cardAccess);
    const PresetContent content = presettransfer::readFromCard(looper, number, card);
    write(content, cardbackup::describePreset(*looper.Presets[std::size_t(number)]), path, progress);
}

void PresetFile::importPreset(LooperHW& looper, int number, const QString& card, const QString& path,
                              const presettransfer::Options& options) {
    // Constructed before anything is written, so a damaged file throws here and the card stays as
    // it was. It must also live through writePreset, which gets a reference to its content.
    const PresetFile file(path, options.progress);
    presettransfer::Options o = options;
    // A description given by the caller is kept; only an empty one is replaced by the standard
    // wording.
    if (o.description.words.isEmpty())
        o.description = {
            QStringLiteral("import"),
            QStringLiteral("Imported %1 onto preset %2").arg(QFileInfo(path).fileName()).arg(number)};
    presettransfer::writePreset(looper, number, file.content(), o, card);
}
