// Shared pieces of the audio transfer tests: recorders for popups, progress and log lines, card
// images with a selected looper, sounds made by the real SoX, and small WAV readers and writers
// that do not go through the code under test.
#pragma once

#include "CardImage.h"
#include "Feedback.h"
#include "Log.h"
#include "LooperConnection.h"
#include "LooperFormatConstants.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

// Thrown by the popup recorder where the application would end.
struct ApplicationExit {};

struct Popup {
    QString title;
    QString text;
    bool operator==(const Popup&) const = default;
};

inline void PrintTo(const Popup& p, std::ostream* os) {
    *os << "(\"" << p.title.toStdString() << "\", \"" << p.text.toStdString() << "\")";
}

class RecordingPopups : public PopupSink {
  public:
    void createPopup(const QString& title, const QString& text) override { shown.push_back({title, text}); }
    [[noreturn]] void exitApplication() override {
        ++exits;
        throw ApplicationExit{};
    }
    std::vector<Popup> shown;
    int exits = 0;
};

// Every call made on every progress dialog as a text line ("create Creating Temporary File... 0..100
// steps 3 parent 1", "label ...", "value 12", "hide", "destroy").
class RecordingProgress : public ProgressFactory {
  public:
    class Reporter : public ProgressReporter {
      public:
        explicit Reporter(std::vector<std::string>& calls) : calls_(calls) {}
        ~Reporter() override { calls_.push_back("destroy"); }
        void setWindowTitle(const QString& t) override { calls_.push_back("title " + t.toStdString()); }
        void setLabel(const QString& t) override { calls_.push_back("label " + t.toStdString()); }
        void nextTask() override { calls_.push_back("nextTask"); }
        void setRange(long long a, long long b) override {
            calls_.push_back("range " + std::to_string(a) + ".." + std::to_string(b));
        }
        void setValue(long long v) override { calls_.push_back("value " + std::to_string(v)); }
        void show() override { calls_.push_back("show"); }
        void hide() override { calls_.push_back("hide"); }

      private:
        std::vector<std::string>& calls_;
    };

    std::unique_ptr<ProgressReporter> create(const QString& text, long long minimum, long long maximum,
                                             int steps, bool overMainWindow) override {
        calls.push_back("create " + text.toStdString() + " " + std::to_string(minimum) + ".." +
                        std::to_string(maximum) + " steps " + std::to_string(steps) + " parent " +
                        std::to_string(int(overMainWindow)));
        return std::make_unique<Reporter>(calls);
    }

    // The call `back` places before the last one ("" when there are fewer).
    std::string last(std::size_t back = 0) const {
        return back < calls.size() ? calls[calls.size() - 1 - back] : "";
    }

    long count(const std::string& prefix) const {
        return std::count_if(calls.begin(), calls.end(),
                             [&](const std::string& c) { return c.rfind(prefix, 0) == 0; });
    }
    std::vector<std::string> calls;
};

// ---- files and processes

inline QString soxProgram() {
    const QString sox = QStandardPaths::findExecutable("sox");
    if (sox.isEmpty()) throw std::runtime_error("sox is not installed (PATH)");
    return sox;
}

// Standard output of a program; throws with its error output when it fails.
inline QByteArray runOrThrow(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForStarted(-1)) throw std::runtime_error("cannot start " + program.toStdString());
    p.closeWriteChannel();
    p.waitForFinished(-1);
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        throw std::runtime_error(program.toStdString() + " " + args.join(' ').toStdString() + ": " +
                                 p.readAllStandardError().toStdString());
    return p.readAllStandardOutput();
}

inline QByteArray soxOut(const QStringList& args) {
    return runOrThrow(soxProgram(), args);
}

// A synthesised sound of an exact number of frames. The default tone differs per channel
// (440 Hz left, 660 Hz right) so a channel mix-up shows.
inline QString makeSound(const QString& path, int rate, int channels, int bits, long long frames,
                         const QStringList& synth = {"sine", "440", "sine", "660"}, double gainDb = -1.0) {
    // Rate and channels before -n set the null input, so "Ns" counts frames at that rate.
    QStringList args{"-r",
                     QString::number(rate),
                     "-c",
                     QString::number(channels),
                     "-n",
                     "-b",
                     QString::number(bits),
                     path,
                     "synth",
                     QString("%1s").arg(frames)};
    args << synth << "gain" << QString::number(gainDb);
    soxOut(args);
    return path;
}

inline std::int32_t signExtend(std::uint32_t v, int bits) {
    const std::uint32_t sign = 1u << (bits - 1);
    return std::int32_t((v ^ sign) - sign);
}

// Big-endian signed samples of `bytes` bytes each.
inline std::vector<std::int32_t> parseBigEndian(const QByteArray& raw, int bytes) {
    std::vector<std::int32_t> out;
    const auto* p = reinterpret_cast<const std::uint8_t*>(raw.constData());
    for (qsizetype i = 0; i + bytes <= raw.size(); i += bytes) {
        std::uint32_t v = 0;
        for (int k = 0; k < bytes; ++k)
            v = (v << 8) | p[i + k];
        out.push_back(bytes == 4 ? std::int32_t(v) : signExtend(v, bytes * 8));
    }
    return out;
}

// What SoX itself makes of a source as interleaved stereo at 44.1 kHz: 24-bit values (the card's
// value for sources of up to 24 bits), or 32-bit values for 32-bit sources.
inline std::vector<std::int32_t> soxReference(const QString& path, int bits) {
    const QByteArray raw = soxOut({path, "-c", "2", "-r", "44100", "-b", QString::number(bits), "-e",
                                   "signed", "-B", "-t", "raw", "-"});
    return parseBigEndian(raw, bits / 8);
}

// A digest of a sparse file's contents: its size and every data extent with its offset. Holes
// read as zeros and are skipped, so a card image of a hundred MB hashes in a few milliseconds;
// any write into the file shows, even one that writes zeros into a hole.
inline QByteArray digestOfFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw std::runtime_error("cannot read " + path);
    QCryptographicHash h(QCryptographicHash::Sha1);
    const off_t size = ::lseek(fd, 0, SEEK_END);
    h.addData(QByteArray::number(qint64(size)));
    std::vector<char> buf(1 << 20);
    off_t pos = 0;
    while (pos < size) {
        off_t data = ::lseek(fd, pos, SEEK_DATA);
        if (data < 0) break; // only a hole is left
        off_t hole = ::lseek(fd, data, SEEK_HOLE);
        if (hole < 0) hole = size;
        h.addData(QByteArray("@") + QByteArray::number(qint64(data)));
        for (off_t at = data; at < hole;) {
            const ssize_t n =
                ::pread(fd, buf.data(), std::size_t(std::min<off_t>(hole - at, off_t(buf.size()))), at);
            if (n <= 0) {
                ::close(fd);
                throw std::runtime_error("cannot read " + path);
            }
            h.addData(QByteArray::fromRawData(buf.data(), qsizetype(n)));
            at += n;
        }
        pos = hole;
    }
    ::close(fd);
    return h.result();
}

// Names and sizes of everything in a folder, hidden files included.
inline QStringList listing(const QString& dir) {
    QStringList out;
    for (const QFileInfo& fi : QDir(dir).entryInfoList(
             QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name))
        out << QString("%1 %2").arg(fi.fileName()).arg(fi.isDir() ? -1 : fi.size());
    return out;
}

// ---- WAV files, read and written by hand

struct WavFile {
    int formatTag = 0;
    int channels = 0;
    int rate = 0;
    int byteRate = 0;
    int blockAlign = 0;
    int bits = 0;
    std::uint32_t riffSize = 0;
    long long dataOffset = 0;
    QByteArray data;
    std::int64_t fileSize = 0;

    long long frames() const { return blockAlign ? data.size() / blockAlign : 0; }
    // Little-endian samples, sign-extended.
    std::vector<std::int32_t> samples() const {
        std::vector<std::int32_t> out;
        const int bytes = bits / 8;
        const auto* p = reinterpret_cast<const std::uint8_t*>(data.constData());
        for (qsizetype i = 0; i + bytes <= data.size(); i += bytes) {
            std::uint32_t v = 0;
            for (int k = bytes - 1; k >= 0; --k)
                v = (v << 8) | p[i + k];
            out.push_back(bytes == 4 ? std::int32_t(v) : signExtend(v, bytes * 8));
        }
        return out;
    }
};

inline std::uint32_t le(const char* p, int n) {
    std::uint32_t v = 0;
    for (int k = n - 1; k >= 0; --k)
        v = (v << 8) | std::uint8_t(p[k]);
    return v;
}

inline WavFile readWav(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot open " + path.toStdString());
    const QByteArray all = f.readAll();
    if (all.size() < 12 || all.left(4) != "RIFF" || all.mid(8, 4) != "WAVE")
        throw std::runtime_error(path.toStdString() + " is not a RIFF WAVE file");
    WavFile w;
    w.fileSize = all.size();
    w.riffSize = le(all.constData() + 4, 4);
    qsizetype pos = 12;
    while (pos + 8 <= all.size()) {
        const QByteArray id = all.mid(pos, 4);
        const std::uint32_t size = le(all.constData() + pos + 4, 4);
        const char* body = all.constData() + pos + 8;
        if (id == "fmt ") {
            w.formatTag = int(le(body, 2));
            w.channels = int(le(body + 2, 2));
            w.rate = int(le(body + 4, 4));
            w.byteRate = int(le(body + 8, 4));
            w.blockAlign = int(le(body + 12, 2));
            w.bits = int(le(body + 14, 2));
        } else if (id == "data") {
            w.dataOffset = pos + 8;
            w.data = all.mid(pos + 8, qsizetype(size));
            break;
        }
        pos += 8 + qsizetype(size) + (size & 1);
    }
    return w;
}

// A plain PCM WAV file (format tag 1) of interleaved samples of the given width.
inline void writeWav(const QString& path, int channels, int rate, int bits,
                     const std::vector<std::int32_t>& samples) {
    const int bytes = bits / 8;
    QByteArray data;
    for (std::int32_t s : samples)
        for (int k = 0; k < bytes; ++k)
            data.append(char(std::uint32_t(s) >> (8 * k)));
    auto u32 = [](std::uint32_t v) {
        QByteArray b;
        for (int k = 0; k < 4; ++k)
            b.append(char(v >> (8 * k)));
        return b;
    };
    auto u16 = [](std::uint32_t v) {
        QByteArray b;
        b.append(char(v)).append(char(v >> 8));
        return b;
    };
    QByteArray out = "RIFF" + u32(std::uint32_t(36 + data.size())) + "WAVEfmt " + u32(16) + u16(1) +
                     u16(channels) + u32(rate) + u32(std::uint32_t(rate * channels * bytes)) +
                     u16(channels * bytes) + u16(bits) + "data" + u32(std::uint32_t(data.size())) + data;
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(out) != out.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

inline void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

// ---- the fixture

// One connection per test, on a formatted card image of its own, with the recorders installed,
// a folder for sources and the connection's private temporary folder.
class ConnectionTest : public ::testing::Test {
  protected:
    static constexpr std::uint32_t FRAMES_PER_MB = 131072;

    void SetUp() override {
        oldPopups_ = feedback::setPopupSink(&popups);
        oldProgress_ = feedback::setProgressFactory(&progress);
        diskio::setLogSink([this](const std::string& line) { logLines.push_back(line); });
        ASSERT_TRUE(work_.isValid());
        srcDir = work_.filePath("sources");
        tmpDir = work_.filePath("tmp");
        ASSERT_TRUE(QDir().mkpath(srcDir));
        ASSERT_TRUE(QDir().mkpath(tmpDir));
        conn.soxPath = soxProgram();
        conn.tmpdir = tmpDir;
    }

    void TearDown() override {
        conn.closeLooper();
        diskio::setLogSink({});
        feedback::setPopupSink(oldPopups_);
        feedback::setProgressFactory(oldProgress_);
    }

    // A card of slotCount slots (preset 0 included) of slotMB each; a formatted card gives slot n
    // (1 to 6) the multiplier n, so preset 1 has x1 and preset 2 has x2.
    void openCard(std::uint32_t slotCount = 3, std::uint32_t slotMB = 16) {
        conn.closeLooper();
        card.reset();
        const std::uint64_t size =
            CardImage::PARTITION_BYTES + (std::uint64_t(slotCount) * slotMB + 1) * CardImage::MiB;
        card = std::make_unique<CardImage>(CardImage::formatted(size, slotCount, slotMB));
        conn.selectCard(QString::fromStdString(card->path()));
        progress.calls.clear();
        logLines.clear();
    }

    LooperDisk& disk() { return *conn.looper->looperData; }
    Preset& preset(int slot) { return *conn.looper->Presets.at(std::size_t(slot)); }
    NamedItems cardLoop(int slot, int loop) {
        return disk().getSlotHeader(std::size_t(slot)).rec("Loop").at(loop - 1).rec();
    }

    // Partition sector where a loop's base layer 1 starts, as the card's header lays it out.
    std::uint64_t baseStart(int slot, int loop) {
        return disk().getLayerStartAddresses(std::size_t(slot)).at(std::size_t(3 * (loop - 1))).start;
    }
    std::vector<std::int32_t> cardSamples(int slot, int loop, std::uint64_t sectors, std::uint64_t from = 0) {
        Bytes b = disk().readRawSectors(baseStart(slot, loop) + from, sectors);
        return parseBigEndian(QByteArray(reinterpret_cast<const char*>(b.data()), qsizetype(b.size())), 4);
    }
    void fillBase(int slot, int loop, std::uint64_t fromSector, std::uint64_t sectors, std::uint8_t byte) {
        disk().device().setSafeToWrite(true);
        disk().writeRawSectors(baseStart(slot, loop) + fromSector,
                               Bytes(sectors * LooperFormatConstants::SECTOR_SIZE, byte));
    }
    QByteArray cardHash() { return digestOfFile(card->path()); }

    QString src(const QString& name) const { return srcDir + "/" + name; }

    std::string shownPopups() const {
        std::string out;
        for (const Popup& p : popups.shown)
            out += p.title.toStdString() + ": " + p.text.toStdString() + "\n";
        return out;
    }

    bool logged(const std::string& line) const {
        return std::find(logLines.begin(), logLines.end(), line) != logLines.end();
    }

    RecordingPopups popups;
    RecordingProgress progress;
    std::vector<std::string> logLines;
    LooperConnection conn;
    std::unique_ptr<CardImage> card;
    QString srcDir;
    QString tmpDir;

  private:
    QTemporaryDir work_;
    PopupSink* oldPopups_ = nullptr;
    ProgressFactory* oldProgress_ = nullptr;
};
