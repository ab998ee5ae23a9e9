// Hearing a loop straight from the card: plays at most one loop at a time through the computer's default
// audio output (Qt Multimedia, pull mode over a PreviewSource), repeating it until it is stopped, another
// preview starts, or a load, erase or restore is about to change that preset's audio.
//
// Choosing the output: only while nothing plays. Every preview starts on the default output as it is at
// that moment (so one the user has switched to, or a headset plugged in, is taken, and one that has gone
// away is never waited for). While idle the player follows the list of outputs, so the buttons show
// whether a preview can play: through QMediaDevices' announcements in Qt 6 and by looking every few
// seconds (Qt 6.4 does not announce every change, Qt 5 none). A playing stream stays on its output; if that
// output goes away the stream fails and stops.
//
// A computer without an audio output makes the player unavailable with a reason that the buttons show;
// nothing fails. An output that refuses to open when a preview starts makes it unavailable the same way,
// until the list of outputs changes (Qt may keep listing an output whose sound server has died).
//
// Lifetime: create the player after the QApplication and destroy it before (a child of the main window, or
// an object in main() declared after the application). It stops its output when the application is about to
// quit and, at the latest, in its destructor, so no audio stream outlives the application object.
#pragma once

#include "Preset.h"
#include "PreviewSource.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QProcess>
#include <QString>
#include <QTemporaryFile>

#include <memory>

class LooperHW;
class QTimer;

class PreviewPlayer : public QObject {
    Q_OBJECT

  public:
    explicit PreviewPlayer(QObject* parent = nullptr);
    ~PreviewPlayer() override;

    // Whether previews can be played here; when not, unavailableReason() says why in words for the user.
    bool available() const { return reason_.isEmpty(); }
    QString unavailableReason() const { return reason_; }
    // The output's name and the sample format the loops are converted to (meaningful while available).
    QString outputName() const { return outputName_; }
    PreviewSource::SampleFormat sampleFormat() const { return format_; }

    // Starts loop 1 or 2 of the preset, stopping any preview that plays. Returns whether it plays: not
    // when the player is unavailable, the loop holds no audio, or its slot header cannot be read (then
    // failed() tells why).
    bool play(LooperHW& looper, Preset& preset, int loopNumber);
    // Plays a local audio file (any file SoX reads) over and over, as the pedal plays a loop, stopping any
    // preview that plays: SoX converts it first, without holding up the window, into the output's format in
    // the application's temporary folder. Returns whether that started; failed() tells when the file
    // cannot be played.
    bool playFile(const QString& path);
    // The file being converted or played (empty when none).
    const QString& playingFile() const { return file_; }
    // Stops the preview at once (the output's buffer is discarded). Safe to call at any time.
    void stop();

    bool isPlaying() const { return source_ != nullptr || fileSource_ != nullptr; }
    bool isPlaying(const Preset* preset, int loopNumber) const;
    const Preset* playingPreset() const { return preset_; }
    int playingLoop() const { return isPlaying() ? loop_ : 0; }
    // The stream being played, or null.
    const PreviewSource* source() const { return source_; }

    // Ends the process with the given status once main() has torn everything down (the player and the
    // application object included), without running the destructors of static objects: standard output and
    // error are flushed first, and a sanitizer build checks for leaks. Qt 6.4's PulseAudio engine is such a
    // static object, and its destructor disconnects from the sound server without holding the lock of the
    // thread that serves the connection; about one exit in three hundred of a process that had played audio
    // then aborted in libpulse. A process that never touched Qt Multimedia may simply return from main().
    [[noreturn]] static void endProcess(int status);

  signals:
    // A preview started or stopped.
    void playingChanged();
    // The player became unavailable (see unavailableReason()).
    void availabilityChanged();
    // A preview could not start or ended because the card could not be read or the output failed.
    void failed(const QString& message);

  private:
    struct Output;
    static constexpr int WATCH_MS = 2000;

    // Takes the default output (the first one when none is marked default) and the first sample format it
    // plays, or the reason why there is none; announces a change of availability or output. Only while
    // nothing plays.
    void chooseOutput();
    // Without announcing anything: what chooseOutput() decides.
    void selectOutput();
    void outputsMayHaveChanged();
    static QList<QByteArray> outputIds();
    void markUnavailable(const QString& reason);
    // Stops the output and deletes it from the event loop (at the latest in the destructor).
    void retireSink();
    void deleteRetiredOutputs();
    void outputStateChanged();
    void sourceFailed();

    std::unique_ptr<Output> out_;
    QTimer* watch_ = nullptr;
    QString reason_;
    // The chosen output refused to open while Qt listed failedOutputs_.
    bool openFailed_ = false;
    QList<QByteArray> failedOutputs_;
    QString outputName_;
    PreviewSource::SampleFormat format_ = PreviewSource::SampleFormat::Int16;

    PreviewSource* source_ = nullptr; // owned by the output's sink while playing
    // A local file: converting_ runs SoX into raw_, then fileSource_ (owned by the sink) plays it.
    void startFile(const QString& path);
    QString file_;
    QPointer<QProcess> converting_;
    std::unique_ptr<QTemporaryFile> raw_;
    QIODevice* fileSource_ = nullptr;
    QPointer<Preset> preset_;
    int loop_ = 0;
    QMetaObject::Connection aboutToChange_;
    QMetaObject::Connection presetGone_;
};
