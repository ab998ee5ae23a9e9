// Listing the library folder and reading its files' lengths and overviews, off the window's thread.
#include "LibraryScan.h"

#include "OverviewBuilder.h"
#include "OverviewCache.h"
#include "ProcessRunner.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStandardPaths>

#include <sndfile.h>

#if defined(__linux__)
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#elif defined(_WIN32)
#include <windows.h>
#endif

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// An empty string stands for no SoX on the path; readLength and readOverview then make do with
// libsndfile. The search runs once, on the first call, so a SoX installed later is noticed only by
// the next run of the program.
QString soxProgram() {
    static const QString sox = QStandardPaths::findExecutable(QStringLiteral("sox"));
    return sox;
}

// Names a file's contents as they are now, for the overview cache: another size or time is another entry.
std::uint32_t stampOf(const LibraryFile& f) {
    // The colon keeps the two numbers apart: size 12 with time 3 gives "12:3", size 1 with time 23
    // gives "1:23". The hash is cut to the 32 bits that the cache takes as its stamp.
    return std::uint32_t(qHash(QStringLiteral("%1:%2").arg(f.size).arg(f.modified)));
}

// The pane's threads yield to the window's: on two busy cores a listing that competes as an equal holds the
// window up for tens of milliseconds at a time, while one that gives way is hardly slower.
void giveWayToTheWindow() {
#if defined(__linux__)
    // Linux keeps a nice value for each thread, so the thread's own id is passed and the window's
    // thread keeps its priority. This has to run on the thread that is to yield, hence the call at
    // the start of each thread's body.
    setpriority(PRIO_PROCESS, id_t(syscall(SYS_gettid)), 10);
#elif defined(_WIN32)
    SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_BELOW_NORMAL);
#endif
}

// The prefix and path name the file within the cache directory shared with the card's loops. Size
// and time are left to stampOf, so a changed file keeps its key and is told apart by its stamp.
OverviewCache cacheFor(const LibraryFile& f) {
    return OverviewCache(OverviewCache::defaultDirectory(), QStringLiteral("library:") + f.path);
}

} // namespace

// ---- LibraryScanner ----

const QStringList& LibraryScanner::extensions() {
    // SoX 14.4.2 with libsox-fmt-all, its formats that carry their own rate and channels. The headerless
    // ones (raw, s16, u8, al, cdda, ...) are left out: SoX reads them only when told what they hold.
    static const QStringList list{
        QStringLiteral("8svx"),  QStringLiteral("aif"),  QStringLiteral("aifc"),   QStringLiteral("aiff"),
        QStringLiteral("aiffc"), QStringLiteral("amb"),  QStringLiteral("amr-nb"), QStringLiteral("amr-wb"),
        QStringLiteral("au"),    QStringLiteral("avr"),  QStringLiteral("caf"),    QStringLiteral("flac"),
        QStringLiteral("hcom"),  QStringLiteral("htk"),  QStringLiteral("ircam"),  QStringLiteral("maud"),
        QStringLiteral("mp2"),   QStringLiteral("mp3"),  QStringLiteral("nist"),   QStringLiteral("ogg"),
        QStringLiteral("paf"),   QStringLiteral("prc"),  QStringLiteral("pvf"),    QStringLiteral("sd2"),
        QStringLiteral("sds"),   QStringLiteral("sf"),   QStringLiteral("smp"),    QStringLiteral("snd"),
        QStringLiteral("sndr"),  QStringLiteral("sndt"), QStringLiteral("sou"),    QStringLiteral("sph"),
        QStringLiteral("txw"),   QStringLiteral("voc"),  QStringLiteral("vorbis"), QStringLiteral("w64"),
        QStringLiteral("wav"),   QStringLiteral("wv"),   QStringLiteral("wve"),    QStringLiteral("xa"),
        QStringLiteral("xi")};
    return list;
}

// Only what follows the last dot counts, in any case: "take.2.WAV" is looked up as "wav". A name
// without a dot, or ending in one, is not listed.
bool LibraryScanner::isAudioFile(const QString& fileName) {
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    if (dot < 0) return false;
    return extensions().contains(fileName.mid(dot + 1).toLower());
}

LibraryScanner::LibraryScanner(QObject* parent) : QObject(parent) {}

LibraryScanner::~LibraryScanner() {
    stop();
}

// Raising the generation makes the calls already queued for the window stale, and stop_ ends the
// thread's loop at its next file. The flag is lowered only after the join, ready for the next
// scan. Since a stopped listing sends neither finished nor failed, scanning_ is reset here.
void LibraryScanner::stop() {
    ++generation_;
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    stop_ = false;
    scanning_ = false;
}

void LibraryScanner::scan(const QString& folder) {
    // This must come first: assigning to a std::thread that is still joinable ends the program.
    stop();
    scanning_ = true;
    // Each scan has a number of its own. From 0, the first stop makes it 1 and the first scan runs
    // as 2; the next scan's stop makes it 3, so whatever 2 still has queued is dropped, and the
    // new listing runs as 4.
    const std::uint64_t generation = ++generation_;
    thread_ = std::thread([this, folder, generation] {
        giveWayToTheWindow();
        run(folder, generation);
    });
}

void LibraryScanner::run(QString folder, std::uint64_t generation) {
    // Everything the thread reports goes through here to the object's own thread, in the order
    // posted. That is also why scanning_ needs no lock: the thread never writes it directly.
    auto post = [this, generation](auto&& call) {
        QMetaObject::invokeMethod(
            this,
            [this, generation, call] {
                // Checked on delivery, not when posting, because a stop or a new scan may come
                // while the call waits in the event queue.
                if (generation_ != generation) return;
                call();
            },
            Qt::QueuedConnection);
    };
    const QFileInfo root(folder);
    QString problem;
    if (!root.exists()) {
        problem = QCoreApplication::translate("LibraryScan", "The folder %1 is not there.")
                      .arg(QDir::toNativeSeparators(folder));
    } else if (!root.isDir()) {
        problem = QCoreApplication::translate("LibraryScan", "%1 is not a folder.")
                      .arg(QDir::toNativeSeparators(folder));
    } else if (!root.isReadable() || !root.isExecutable()) {
        // On Unix a folder needs the execute permission to be entered, so being readable is not
        // enough to reach its files.
        problem = QCoreApplication::translate("LibraryScan", "The folder %1 cannot be read.")
                      .arg(QDir::toNativeSeparators(folder));
    }
    if (!problem.isEmpty()) {
        post([this, problem] {
            scanning_ = false;
            emit failed(problem);
        });
        return;
    }
    const QDir base(root.absoluteFilePath());
    QVector<LibraryFile> batch;
    QElapsedTimer sinceBatch;
    sinceBatch.start();
    int count = 0;
    auto handOver = [&] {
        if (batch.isEmpty()) return;
        // The files are moved into the call, and the batch is then set to a fresh, empty list
        // before it is filled again.
        post([this, files = std::move(batch)] { emit found(files); });
        batch = QVector<LibraryFile>();
        sinceBatch.restart();
    };
    // Links to folders are not followed, so a link back to a parent cannot make the listing go
    // round for ever. Hidden files are left out too, as QDir::Hidden is not asked for.
    QDirIterator it(base.path(), QDir::Files | QDir::Readable | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        // Looked at for each file found, audio or not, so stop() need not wait for the whole tree.
        // Leaving here posts no finished.
        if (!current(generation)) return;
        it.next();
        const QFileInfo info = it.fileInfo();
        if (!isAudioFile(info.fileName())) continue;
        LibraryFile f;
        f.path = info.absoluteFilePath();
        // With the folder /music, the file /music/drums/a.wav is named "drums/a.wav", which keeps
        // files of the same name in different folders apart.
        f.name = base.relativeFilePath(f.path);
        f.size = info.size();
        f.modified = info.lastModified().toMSecsSinceEpoch();
        batch.push_back(std::move(f));
        ++count;
        // Whichever comes first: a fast disk fills batches of 256, while a slow one still shows
        // its files after about 40 ms.
        if (batch.size() >= BATCH || sinceBatch.elapsed() >= BATCH_MS) handOver();
    }
    // The last, partly filled batch goes out before finished, so the receiver has every file by
    // the time it gets the count.
    handOver();
    post([this, count] {
        scanning_ = false;
        emit finished(count);
    });
}

// ---- LibraryReader ----

LibraryReader::LibraryReader(int columns, QObject* parent) : QObject(parent), columns_(columns) {
    thread_ = std::thread([this] {
        giveWayToTheWindow();
        run();
    });
}

LibraryReader::~LibraryReader() {
    {
        // The flag is set under the lock so that the thread cannot miss it between testing its
        // condition and going to sleep. Jobs still queued are dropped, but the one in hand is
        // completed before the join returns.
        const std::lock_guard<std::mutex> lock(mutex_);
        quitting_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void LibraryReader::requestLength(const LibraryFile& file) {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        lengths_.push_back(Job{file, false});
    }
    wake_.notify_one();
}

void LibraryReader::requestOverview(const LibraryFile& file) {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        // A repeated request moves the file to the front instead of queueing it twice: A, B, A
        // leaves A, then B.
        std::erase_if(overviews_, [&](const Job& j) { return j.file.path == file.path; });
        overviews_.push_front(Job{file, true});
    }
    wake_.notify_one();
}

// The job in hand is not interrupted, so its results may still arrive afterwards. handOverPosted_
// is left alone because the posted call is still to come and lowers it itself; with nothing found
// since, that call brings an empty list.
void LibraryReader::clear() {
    const std::lock_guard<std::mutex> lock(mutex_);
    overviews_.clear();
    lengths_.clear();
    lengthsDone_.clear();
    found_.clear();
}

bool LibraryReader::isIdle() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    // Lengths found but not yet delivered count as work, so the reader is not idle until the
    // window has taken them.
    return !busy_ && !handOverPosted_ && overviews_.empty() && lengths_.empty();
}

void LibraryReader::run() {
    for (;;) {
        Job job;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            busy_ = false;
            wake_.wait(lock, [this] { return quitting_ || !overviews_.empty() || !lengths_.empty(); });
            if (quitting_) return;
            if (!overviews_.empty()) {
                job = overviews_.front();
                overviews_.pop_front();
            } else {
                job = lengths_.front();
                lengths_.pop_front();
                // An overview already brought the length.
                if (lengthsDone_.count(job.file.path)) continue;
            }
            // Set under the same lock that took the job out, so isIdle() never sees empty queues
            // while a job is on its way to process().
            busy_ = true;
        }
        process(job);
    }
}

void LibraryReader::process(const Job& job) {
    // The length is read for overview jobs too: the overview needs the frame count, and the queued
    // length job for the same file can then be skipped. A file that fails is also marked done, so
    // it is not tried twice.
    const std::optional<Audio> audio = readLength(job.file.path);
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        lengthsDone_.insert(job.file.path);
    }
    handOver(LibraryLength{job.file.path, audio ? audio->seconds() : -1.0});
    if (!job.overview || !audio) return;

    const OverviewCache cache = cacheFor(job.file);
    const std::uint32_t stamp = stampOf(job.file);
    // The key from cacheFor already singles out the file, so the first two arguments are the same
    // for every file. Width, stamp and frame count must fit as well; otherwise the audio is read
    // and the result stored.
    std::optional<LoopOverview> overview = cache.find(0, 1, columns_, stamp, audio->frames);
    if (!overview) {
        overview = readOverview(job.file.path, *audio, columns_);
        if (overview) cache.store(0, 1, stamp, *overview);
    }
    if (overview)
        QMetaObject::invokeMethod(
            this, [this, path = job.file.path, o = *overview] { emit overviewReady(path, o); },
            Qt::QueuedConnection);
}

void LibraryReader::handOver(LibraryLength length) {
    bool post = false;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        found_.push_back(std::move(length));
        // Only the length that finds the flag down posts a call. If three are found before the
        // window gets to it, the first posts and all three travel together.
        post = !std::exchange(handOverPosted_, true);
    }
    // One call takes whatever has come by the time the window gets to it: thousands of lengths are a few
    // updates of the list, not thousands.
    if (post)
        QMetaObject::invokeMethod(
            this,
            [this] {
                QVector<LibraryLength> lengths;
                {
                    const std::lock_guard<std::mutex> lock(mutex_);
                    lengths.swap(found_);
                    handOverPosted_ = false;
                }
                // Emitted after the lock is released: a slot may call requestLength or
                // requestOverview, which take the same mutex and would otherwise deadlock.
                emit lengthsReady(lengths);
            },
            Qt::QueuedConnection);
}

std::optional<LibraryReader::Audio> LibraryReader::readLength(const QString& path) {
    SF_INFO info{};
    if (SNDFILE* f = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info)) {
        sf_close(f);
        // A header without a usable rate or length does not end the search; SoX is asked next.
        if (info.samplerate > 0 && info.frames >= 0)
            return Audio{std::uint64_t(info.frames), info.samplerate};
    }
    // What libsndfile does not read, SoX may.
    if (soxProgram().isEmpty()) return std::nullopt;
    try {
        process::RunOptions options;
        options.timeoutMs = 10000;
        // SOX_OPTS holds default options that SoX would add to the command, so the user's
        // environment could change the result.
        options.unsetEnvironment = QStringList{QStringLiteral("SOX_OPTS")};
        const QByteArray samples =
            process::run({soxProgram(), QStringLiteral("--i"), QStringLiteral("-s"), path}, options);
        const QByteArray rate =
            process::run({soxProgram(), QStringLiteral("--i"), QStringLiteral("-r"), path}, options);
        bool okFrames = false, okRate = false;
        const qulonglong frames = samples.trimmed().toULongLong(&okFrames);
        const int r = rate.trimmed().toInt(&okRate);
        // Both answers must parse as numbers: "441000" and "44100" make 10 seconds. Anything else,
        // like a failed run, gives no length.
        if (okFrames && okRate && r > 0) return Audio{frames, r};
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

std::optional<LoopOverview> LibraryReader::readOverview(const QString& path, const Audio& audio,
                                                        int columns) {
    // Card bytes (24-bit values in signed 32-bit big-endian words, stereo) as the overview code takes them.
    auto toCardBytes = [](const std::int32_t* samples, std::int64_t frames, int channels,
                          std::vector<std::uint8_t>& out) {
        // Each frame takes 8 bytes, two channels of 4, whatever the file's own channel count.
        out.resize(std::size_t(frames) * 8);
        std::uint8_t* p = out.data();
        for (std::int64_t i = 0; i < frames; ++i) {
            const std::int32_t* frame = samples + i * channels;
            for (int c = 0; c < 2; ++c) {
                // libsndfile fills the whole 32 bits, so the shift leaves the upper 24 with the
                // sign extended: 0x12345600 becomes the bytes 00 12 34 56. A mono file has its one
                // channel written twice; of more than two channels, the first two are used.
                const std::uint32_t v = std::uint32_t(frame[std::min(c, channels - 1)] >> 8);
                *p++ = std::uint8_t(v >> 24);
                *p++ = std::uint8_t(v >> 16);
                *p++ = std::uint8_t(v >> 8);
                *p++ = std::uint8_t(v);
            }
        }
    };
    SF_INFO info{};
    if (SNDFILE* f = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info)) {
        OverviewBuilder builder(audio.frames, columns);
        constexpr std::int64_t CHUNK = 4096;
        // Sized for 4096 frames of all channels, as sf_readf_int counts frames, not single
        // samples. Reading in chunks keeps the memory small however long the file is.
        std::vector<std::int32_t> samples(std::size_t(CHUNK * std::max(1, info.channels)));
        std::vector<std::uint8_t> bytes;
        for (;;) {
            const sf_count_t got = sf_readf_int(f, samples.data(), CHUNK);
            if (got <= 0) break;
            toCardBytes(samples.data(), got, std::max(1, info.channels), bytes);
            builder.add(ByteView(bytes.data(), bytes.size()));
        }
        sf_close(f);
        return builder.finish();
    }
    if (soxProgram().isEmpty()) return std::nullopt;
    try {
        // A picture needs no more than 8 kHz: a tenth of the memory of the whole file.
        process::RunOptions options;
        options.timeoutMs = 60000;
        options.unsetEnvironment = QStringList{QStringLiteral("SOX_OPTS")};
        const QByteArray raw = process::run({soxProgram(), path, QStringLiteral("-t"), QStringLiteral("raw"),
                                             QStringLiteral("-e"), QStringLiteral("signed-integer"),
                                             QStringLiteral("-b"), QStringLiteral("32"), QStringLiteral("-B"),
                                             QStringLiteral("-c"), QStringLiteral("2"), QStringLiteral("-r"),
                                             QStringLiteral("8000"), QStringLiteral("-")},
                                            options);
        // The samples are full 32-bit values: bring them to 24 bits as the card holds them.
        std::vector<std::uint8_t> bytes(std::size_t(raw.size() / 8) * 8);
        for (std::size_t i = 0; i + 4 <= bytes.size(); i += 4) {
            const auto* s = reinterpret_cast<const std::uint8_t*>(raw.constData()) + i;
            // Put together as unsigned, then shifted as signed, so that negative samples keep
            // their sign in the top byte.
            const std::int32_t v = std::int32_t(std::uint32_t(s[0]) << 24 | std::uint32_t(s[1]) << 16 |
                                                std::uint32_t(s[2]) << 8 | s[3]) >>
                                   8;
            bytes[i] = std::uint8_t(std::uint32_t(v) >> 24);
            bytes[i + 1] = std::uint8_t(std::uint32_t(v) >> 16);
            bytes[i + 2] = std::uint8_t(std::uint32_t(v) >> 8);
            bytes[i + 3] = std::uint8_t(v);
        }
        OverviewBuilder builder(bytes.size() / 8, columns);
        builder.add(ByteView(bytes.data(), bytes.size()));
        LoopOverview overview = builder.finish();
        // The builder counted frames at 8 kHz. Ten seconds at 44100 Hz came in as 80000 frames,
        // but the overview has to carry the file's own 441000.
        overview.frames = audio.frames;
        return overview;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}
