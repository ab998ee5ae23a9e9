// The preview's audio output: QAudioSink in Qt 6, QAudioOutput in Qt 5, both in pull mode over one
// PreviewSource at a time.
#include "PreviewPlayer.h"

#include "CardAccess.h"
#include "Log.h"
#include "LooperConnection.h"
#include "LooperHW.h"
#include "Preset.h"
#include "Sanitizers.h"

#include <QAudioFormat>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTemporaryFile>
#include <QTimer>
#include <QtGlobal>

#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
#include <QAudioDevice>
#include <QAudioSink>
#include <QMediaDevices>
#else
#include <QAudioDeviceInfo>
#include <QAudioOutput>
#endif

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <utility>
#include <vector>

namespace {

using Format = PreviewSource::SampleFormat;

#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
using AudioDevice = QAudioDevice;
using AudioSink = QAudioSink;

QList<AudioDevice> audioOutputs() {
    return QMediaDevices::audioOutputs();
}
AudioDevice defaultOutput() {
    return QMediaDevices::defaultAudioOutput();
}
QString nameOf(const AudioDevice& d) {
    return d.description();
}
QByteArray idOf(const AudioDevice& d) {
    return d.id();
}

QAudioFormat formatFor(Format f) {
    QAudioFormat format;
    format.setSampleRate(PreviewSource::SAMPLE_RATE);
    format.setChannelCount(PreviewSource::CHANNELS);
    format.setSampleFormat(f == Format::Int16   ? QAudioFormat::Int16
                           : f == Format::Int32 ? QAudioFormat::Int32
                                                : QAudioFormat::Float);
    return format;
}

std::optional<Format> formatOf(const QAudioFormat& format) {
    switch (format.sampleFormat()) {
    case QAudioFormat::Int16:
        return Format::Int16;
    case QAudioFormat::Int32:
        return Format::Int32;
    case QAudioFormat::Float:
        return Format::Float;
    default:
        return std::nullopt;
    }
}
#else
using AudioDevice = QAudioDeviceInfo;
using AudioSink = QAudioOutput;

QList<AudioDevice> audioOutputs() {
    return QAudioDeviceInfo::availableDevices(QAudio::AudioOutput);
}
AudioDevice defaultOutput() {
    return QAudioDeviceInfo::defaultOutputDevice();
}
QString nameOf(const AudioDevice& d) {
    return d.deviceName();
}
QByteArray idOf(const AudioDevice& d) {
    return d.deviceName().toUtf8();
}

QAudioFormat formatFor(Format f) {
    QAudioFormat format;
    format.setSampleRate(PreviewSource::SAMPLE_RATE);
    format.setChannelCount(PreviewSource::CHANNELS);
    format.setCodec(QStringLiteral("audio/pcm"));
    format.setByteOrder(QAudioFormat::Endian(QSysInfo::ByteOrder));
    format.setSampleSize(f == Format::Int16 ? 16 : 32);
    format.setSampleType(f == Format::Float ? QAudioFormat::Float : QAudioFormat::SignedInt);
    return format;
}

std::optional<Format> formatOf(const QAudioFormat& format) {
    if (format.sampleType() == QAudioFormat::Float && format.sampleSize() == 32) return Format::Float;
    if (format.sampleType() == QAudioFormat::SignedInt && format.sampleSize() == 16) return Format::Int16;
    if (format.sampleType() == QAudioFormat::SignedInt && format.sampleSize() == 32) return Format::Int32;
    return std::nullopt;
}
#endif

QString errorName(QAudio::Error e) {
    switch (e) {
    case QAudio::NoError:
        return QCoreApplication::translate("PreviewPlayer", "no error");
    case QAudio::OpenError:
        return QCoreApplication::translate("PreviewPlayer", "it could not be opened");
    case QAudio::IOError:
        return QCoreApplication::translate("PreviewPlayer", "it could not be written to");
    case QAudio::UnderrunError:
        return QCoreApplication::translate("PreviewPlayer", "it ran out of data");
    case QAudio::FatalError:
        return QCoreApplication::translate("PreviewPlayer", "the sound system is not running");
    }
    return QCoreApplication::translate("PreviewPlayer", "error %1").arg(int(e));
}

// A converted file played from its start again right after its end. Whole frames only: SoX writes them.
class LoopingFile : public QIODevice {
  public:
    LoopingFile(const QString& path, QObject* parent) : QIODevice(parent), file_(path) {
        file_.open(QIODevice::ReadOnly);
        open(QIODevice::ReadOnly);
    }
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override {
        return (file_.size() > 0 ? qint64(1) << 20 : 0) + QIODevice::bytesAvailable();
    }

  protected:
    qint64 readData(char* data, qint64 maxSize) override {
        if (file_.size() <= 0) return 0;
        qint64 done = 0;
        while (done < maxSize) {
            const qint64 n = file_.read(data + done, maxSize - done);
            if (n < 0) return done > 0 ? done : -1;
            if (n == 0 && !file_.seek(0)) break;
            done += n;
        }
        return done;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

  private:
    QFile file_;
};

} // namespace

struct PreviewPlayer::Output {
    AudioDevice device;
    QAudioFormat format;
    // The playing output, and stopped ones waiting to be deleted. Not QObject children of the player, and
    // never deleteLater(): a sink's destructor may let events run, and a deferred delete of the same sink
    // delivered then would delete it twice.
    std::unique_ptr<AudioSink> sink;
    std::vector<std::unique_ptr<AudioSink>> retired;
};

PreviewPlayer::PreviewPlayer(QObject* parent) : QObject(parent), out_(std::make_unique<Output>()) {
    // Qt 6.4 announces some changes of the outputs and not others (a sink that goes away), Qt 5 none: look
    // now and then as well. Reading the lists is cheap; they are kept by Qt.
    watch_ = new QTimer(this);
    watch_->setInterval(WATCH_MS);
    connect(watch_, &QTimer::timeout, this, &PreviewPlayer::outputsMayHaveChanged);
    watch_->start();
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    auto* devices = new QMediaDevices(this);
    connect(devices, &QMediaDevices::audioOutputsChanged, this, &PreviewPlayer::outputsMayHaveChanged);
#endif
    selectOutput();
    if (QCoreApplication* app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &PreviewPlayer::stop);
}

QList<QByteArray> PreviewPlayer::outputIds() {
    QList<QByteArray> ids;
    for (const AudioDevice& d : audioOutputs())
        ids.append(idOf(d));
    return ids;
}

void PreviewPlayer::selectOutput() {
    out_->device = AudioDevice();
    out_->format = QAudioFormat();
    outputName_.clear();
    const QList<AudioDevice> outputs = audioOutputs();
    if (outputs.isEmpty()) {
        reason_ = QCoreApplication::translate("PreviewPlayer",
                                              "Preview is not available: this computer has no audio output.");
        return;
    }
    out_->device = defaultOutput();
    if (out_->device.isNull() || !outputs.contains(out_->device)) out_->device = outputs.first();
    outputName_ = nameOf(out_->device);
    // The output's own format first, when it is one that the loops convert to; then the others.
    std::vector<Format> candidates;
    if (const auto preferred = formatOf(out_->device.preferredFormat())) candidates.push_back(*preferred);
    for (Format f : {Format::Int16, Format::Int32, Format::Float})
        if (candidates.empty() || candidates.front() != f) candidates.push_back(f);
    for (Format f : candidates) {
        if (out_->device.isFormatSupported(formatFor(f))) {
            format_ = f;
            out_->format = formatFor(f);
            reason_.clear();
            return;
        }
    }
    reason_ = QCoreApplication::translate(
                  "PreviewPlayer",
                  "Preview is not available: the audio output \"%1\" does not play 44.1 kHz stereo.")
                  .arg(outputName_);
}

void PreviewPlayer::chooseOutput() {
    // An output that refused to open stays refused while Qt lists the same outputs: a sound server that
    // died leaves its list behind.
    if (openFailed_) {
        if (outputIds() == failedOutputs_) return;
        openFailed_ = false;
    }
    const QString reasonBefore = reason_;
    const QString nameBefore = outputName_;
    selectOutput();
    if (reason_ != reasonBefore || outputName_ != nameBefore) emit availabilityChanged();
}

void PreviewPlayer::outputsMayHaveChanged() {
    // A playing stream stays on its output; the choice is made again once nothing plays.
    if (!isPlaying()) chooseOutput();
}

PreviewPlayer::~PreviewPlayer() {
    stop();
    // Before the player's children (QMediaDevices among them) go.
    deleteRetiredOutputs();
}

void PreviewPlayer::retireSink() {
    out_->sink->stop();
    out_->retired.push_back(std::move(out_->sink));
    out_->sink.reset();
    // From the event loop, not inside the caller (a load, an erase, a looper going away).
    QMetaObject::invokeMethod(this, &PreviewPlayer::deleteRetiredOutputs, Qt::QueuedConnection);
}

void PreviewPlayer::deleteRetiredOutputs() {
    // Moved out first: a destructor that lets events run may bring this call round again.
    auto dead = std::move(out_->retired);
    out_->retired.clear();
    dead.clear();
}

bool PreviewPlayer::isPlaying(const Preset* preset, int loopNumber) const {
    return isPlaying() && preset && preset_ == preset && loop_ == loopNumber;
}

void PreviewPlayer::markUnavailable(const QString& reason) {
    diskio::logLine("Preview: " + reason.toStdString());
    openFailed_ = true;
    failedOutputs_ = outputIds();
    reason_ = reason;
    emit availabilityChanged();
}

bool PreviewPlayer::play(LooperHW& looper, Preset& preset, int loopNumber) {
    stop();
    // The default output as it is now; Qt would wait forever for a stream to an output that has gone away.
    chooseOutput();
    if (!available() || (loopNumber != 1 && loopNumber != 2) || !looper.looperData ||
        !preset.loopRec[std::size_t(loopNumber - 1)])
        return false;

    std::optional<PreviewSource::Loop> loop;
    try {
        // A foreground operation that holds the card is changing it: no preview meanwhile.
        const CardAccess::Chunk turn(looper.cardAccess, std::try_to_lock);
        if (!turn.acquired()) return false;
        loop = PreviewSource::describe(*looper.looperData, std::size_t(preset.presetNum), loopNumber);
    } catch (const std::exception& e) {
        emit failed(QCoreApplication::translate("PreviewPlayer",
                                                "Loop %1 of preset %2 could not be read from the card: %3")
                        .arg(loopNumber)
                        .arg(preset.presetNum)
                        .arg(QString::fromStdString(e.what())));
        return false;
    }
    if (!loop) return false;

    auto owned = std::make_unique<AudioSink>(out_->device, out_->format);
    AudioSink* sink = owned.get();
    auto* source = new PreviewSource(*looper.looperData, looper.cardAccess, *loop, format_,
                                     PreviewSource::DEFAULT_CHUNK_SECTORS, sink);
    sink->start(source);
    // An output that cannot open fails at once, and Qt then announces no state change: ask it directly.
    if (sink->error() != QAudio::NoError || sink->state() == QAudio::StoppedState) {
        const QAudio::Error error = sink->error();
        out_->sink = std::move(owned);
        retireSink();
        markUnavailable(QCoreApplication::translate(
                            "PreviewPlayer", "Preview is not available: the audio output \"%1\" failed, %2.")
                            .arg(outputName_, errorName(error)));
        return false;
    }

    out_->sink = std::move(owned);
    source_ = source;
    preset_ = &preset;
    loop_ = loopNumber;
    // Queued, so that nothing is stopped or deleted from inside the output's own calls.
    connect(sink, &AudioSink::stateChanged, this, &PreviewPlayer::outputStateChanged, Qt::QueuedConnection);
    connect(source, &PreviewSource::readFailed, this, &PreviewPlayer::sourceFailed);
    aboutToChange_ = connect(&preset, &Preset::audioAboutToChange, this, [this](int loopIndex) {
        if (loopIndex < 0 || loopIndex == loop_ - 1) stop();
    });
    presetGone_ = connect(&preset, &QObject::destroyed, this, &PreviewPlayer::stop);
    emit playingChanged();
    return true;
}

void PreviewPlayer::outputStateChanged() {
    if (!out_->sink) return;
    const QAudio::State state = out_->sink->state();
    if (state == QAudio::StoppedState && out_->sink->error() != QAudio::NoError) {
        const QAudio::Error error = out_->sink->error();
        stop();
        emit failed(QCoreApplication::translate("PreviewPlayer",
                                                "The preview stopped: the audio output \"%1\" failed, %2.")
                        .arg(outputName_, errorName(error)));
    } else if (state == QAudio::IdleState && source_ && source_->failed()) {
        sourceFailed();
    }
}

void PreviewPlayer::sourceFailed() {
    if (!source_) return;
    const QString message = source_->errorString();
    stop();
    emit failed(message);
}

bool PreviewPlayer::playFile(const QString& path) {
    stop();
    chooseOutput();
    if (!available() || path.isEmpty()) return false;
    QString sox = connection.soxPath;
    if (sox.isEmpty()) sox = QStandardPaths::findExecutable(QStringLiteral("sox"));
    if (sox.isEmpty()) {
        emit failed(QCoreApplication::translate(
                        "PreviewPlayer", "%1 cannot be played: SoX, the audio converter, was not found.")
                        .arg(QFileInfo(path).fileName()));
        return false;
    }
    const QString folder = QFileInfo(connection.tmpdir).isDir() ? connection.tmpdir : QDir::tempPath();
    raw_ = std::make_unique<QTemporaryFile>(QDir(folder).filePath(QStringLiteral("preview-XXXXXX.raw")));
    if (!raw_->open()) {
        emit failed(QCoreApplication::translate("PreviewPlayer", "%1 cannot be played: %2")
                        .arg(QFileInfo(path).fileName(), raw_->errorString()));
        raw_.reset();
        return false;
    }
    raw_->close();
    file_ = path;
    auto* process = new QProcess(this);
    converting_ = process;
    // Raw samples in the output's own format and byte order, 44.1 kHz stereo, as the card's loops play.
    const bool isFloat = format_ == PreviewSource::SampleFormat::Float;
    process->setProgram(sox);
    process->setArguments(
        {QStringLiteral("-q"), path, QStringLiteral("-t"), QStringLiteral("raw"), QStringLiteral("-r"),
         QString::number(PreviewSource::SAMPLE_RATE), QStringLiteral("-c"),
         QString::number(PreviewSource::CHANNELS), QStringLiteral("-e"),
         isFloat ? QStringLiteral("floating-point") : QStringLiteral("signed-integer"), QStringLiteral("-b"),
         QString::number(8 * PreviewSource::bytesPerSample(format_)), raw_->fileName()});
    process->setProcessChannelMode(QProcess::SeparateChannels);
    connect(process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), this,
            [this, process, path](int code, QProcess::ExitStatus status) {
                process->deleteLater();
                if (converting_ != process) return;
                converting_ = nullptr;
                if (status != QProcess::NormalExit || code != 0) {
                    const QString why = QString::fromLocal8Bit(process->readAllStandardError()).trimmed();
                    stop();
                    emit failed(QCoreApplication::translate("PreviewPlayer", "%1 cannot be played: %2")
                                    .arg(QFileInfo(path).fileName(),
                                         why.isEmpty() ? QCoreApplication::translate("PreviewPlayer",
                                                                                     "SoX could not read it.")
                                                       : why));
                    return;
                }
                startFile(path);
            });
    process->start();
    emit playingChanged();
    return true;
}

void PreviewPlayer::startFile(const QString& path) {
    chooseOutput();
    if (!available() || !raw_) {
        stop();
        return;
    }
    auto owned = std::make_unique<AudioSink>(out_->device, out_->format);
    AudioSink* sink = owned.get();
    auto* source = new LoopingFile(raw_->fileName(), sink);
    sink->start(source);
    if (sink->error() != QAudio::NoError || sink->state() == QAudio::StoppedState) {
        const QAudio::Error error = sink->error();
        out_->sink = std::move(owned);
        retireSink();
        file_.clear();
        raw_.reset();
        markUnavailable(QCoreApplication::translate(
                            "PreviewPlayer", "Preview is not available: the audio output \"%1\" failed, %2.")
                            .arg(outputName_, errorName(error)));
        emit playingChanged();
        return;
    }
    out_->sink = std::move(owned);
    fileSource_ = source;
    file_ = path;
    connect(sink, &AudioSink::stateChanged, this, &PreviewPlayer::outputStateChanged, Qt::QueuedConnection);
    emit playingChanged();
}

void PreviewPlayer::stop() {
    const bool hadFile = !file_.isEmpty();
    if (converting_) {
        QProcess* process = converting_;
        converting_ = nullptr;
        disconnect(process, nullptr, this, nullptr);
        process->kill();
        process->waitForFinished(1000);
        process->deleteLater();
    }
    file_.clear();
    fileSource_ = nullptr;
    AudioSink* sink = out_->sink.get();
    if (!sink) {
        raw_.reset();
        if (hadFile) emit playingChanged();
        return;
    }
    PreviewSource* source = std::exchange(source_, nullptr);
    preset_ = nullptr;
    loop_ = 0;
    disconnect(aboutToChange_);
    disconnect(presetGone_);
    disconnect(sink, nullptr, this, nullptr);
    if (source) disconnect(source, nullptr, this, nullptr);
    // Once stopped the output reads no more, so the card (and even the looper) may go before the source
    // does, which the sink owns.
    retireSink();
    raw_.reset();
    emit playingChanged();
}

void PreviewPlayer::endProcess(int status) {
    std::fflush(nullptr);
#if defined(VORENDAL_ASAN)
    // The leak check normally runs among the exit handlers that _Exit skips.
    __lsan_do_leak_check();
#endif
    std::_Exit(status);
}
